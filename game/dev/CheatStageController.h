// The stage chooser of the test tools: each child is a button that starts the stage of its place
// (the first child the tutorial stage), through the same reload as the stage map. Creating it
// marks every tutorial as done, so that a chosen stage plays without the hints of a first run;
// that is why the chooser waits, inactive, until a tester opens it.
#pragma once

#include "game/Prelude.h"

namespace Korvane
{
class CheatStageController : public Component
{
public:
    // The value that every tutorial entry takes: far past the last step of any tutorial.
    static constexpr int TutorialDone = 9999;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    static void PlayStage(const SceneObject& button);
};
}
