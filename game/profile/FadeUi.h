// The full-screen fade that covers every scene change: it blocks input from its first frame,
// fades its canvas group in, and fades out and closes itself once the work behind it is done.
#pragma once

#include "framework/ui/BaseUIView.h"
#include "game/Prelude.h"

namespace Korvane
{
class FadeUi : public BaseUIView
{
public:
    float _fadeTime = 0.25f;

    // No view takes a press while a fade is open, from its first frame (when it is still clear).
    void OnOpen() override;
    void OnClose() override;

    Routine CRFadeIn();
    // Ends by closing (destroying) the view.
    Routine CRFadeOut();

private:
    static Routine CRFade(FadeUi* self, float from, float to);
};
}
