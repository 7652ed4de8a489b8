/*
 * Runs the fade as a tween over the view's canvas group and holds off input while the view is
 * open. CRFadeIn goes from 0 to 1; CRFadeOut goes back from 1 to 0 and then closes the view.
 */
#include "game/profile/FadeUi.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/UIManager.h"

namespace Korvane
{
Routine FadeUi::CRFade(FadeUi* self, float from, float to)
{
    auto& group = self->CanvasGroup();
    group.SetAlpha(from);
    // Both tween callbacks hold this weak reference and test it, since the view and its group can
    // go before the tween ends.
    Ref<Engine::CanvasGroup> target(&group);
    auto fade = Tweens::To<float>(
        *self, [target] { return target ? target->Alpha() : 0.0f; },
        [target](float alpha) {
            if (target)
                target->SetAlpha(alpha);
        },
        to, self->_fadeTime);
    co_await WaitForCompletion(fade);
}

void FadeUi::OnOpen()
{
    BaseUIView::OnOpen();
    if (auto views = UIManager::I())
        views->DisableInteract(this);
}

void FadeUi::OnClose()
{
    BaseUIView::OnClose();
    if (auto views = UIManager::I())
        views->EnableInteract(this);
}

Routine FadeUi::CRFadeIn()
{
    co_await CRFade(this, 0, 1);
}

Routine FadeUi::CRFadeOut()
{
    // The view may be closed by someone else while it fades; then there is nothing left to close.
    Ref<FadeUi> self(this);
    co_await CRFade(this, 1, 0);
    if (self)
        CloseSelf(true);
}
}
