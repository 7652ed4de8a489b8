/*
 * Turns the stored win streak into bonus torpedoes at the start of a stage. The streak works as a
 * small state: 11 plays the banner and moves it on to 12, anything above 11 goes straight to the
 * icons, and below 11 the object switches itself off. Both playing paths end in the same routine,
 * which sends icons out under the canvas. The bonus is paid when an icon lands, not when it is
 * sent.
 */
#include "game/meta/streak/SuperTornadoWarning.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/stage/GameManager.h"
#include "game/combat/torpedo/PlayerController.h"
#include "game/meta/CoinFx.h"
#include "game/profile/UserData.h"

namespace Korvane
{
void SuperTornadoWarning::OnStart()
{
    canvas = GetComponentInParent<Engine::Canvas>();
    int streak = UserData::GetWinStreak();
    if (streak == 11)
    {
        // Stored before the banner plays, so the next start finds 12 and skips it.
        UserData::SetWinStreak(12);
        Play();
    }
    else if (streak > 11)
        Play2();
    else
        Owner().SetActive(false);
}

void SuperTornadoWarning::Play()
{
    if (Owner().ChildCount() > 0)
        Owner().Child(0).SetActive(true);
    auto group = canvasGroup.Get();
    // Without a banner group the icons still fly, so the bonus does not depend on it.
    if (!group)
    {
        Play2();
        return;
    }
    // Made transparent before it is activated, or it could show at its old alpha until the fade
    // begins. With the default times the banner takes 0.25 + 1 + 0.25 = 1.5 seconds.
    group->SetAlpha(0);
    group->Owner().SetActive(true);
    auto alpha = [group] { return group->Alpha(); };
    auto setAlpha = [group](float a) { group->SetAlpha(a); };
    Tweens::Sequence(*group)
        .Append(Tweens::Fade(*group, alpha, setAlpha, 1.0f, fadeIn))
        .AppendInterval(stay)
        .Append(Tweens::Fade(*group, alpha, setAlpha, 0.0f, fadeOut))
        .AppendCallback([this, group] {
            group->Owner().SetActive(false);
            Play2();
        });
}

void SuperTornadoWarning::Play2()
{
    StartRoutine(ShowFx(Torpedoes, target, 1));
}

Routine SuperTornadoWarning::ShowFx(int value, Ref<SceneObject> flyTo, float scale)
{
    return CRShowFx(this, value, flyTo, scale);
}

Vector2 SuperTornadoWarning::WorldToLocalUIPosition(const Vector3& worldPos, const Engine::RectTransform& targetParent)
{
    return CoinFx::WorldToLocalUIPosition(worldPos, targetParent);
}

Routine SuperTornadoWarning::CRShowFx(SuperTornadoWarning* self, int value, Ref<SceneObject> flyTo, float scale)
{
    co_await WaitSeconds(0.25f);
    for (int index = 0; index < value; ++index)
    {
        // Only the opening delay holds back the first icon: three leave at about 0.25, 0.275 and
        // 0.3 seconds.
        if (index > 0)
            co_await WaitSeconds(0.025f);
        SceneObject* parent = self->canvas ? &self->canvas->Owner() : &self->Owner();
        auto icon = self->coinPrefab ? Instantiate(self->coinPrefab, parent) : Ref<SceneObject>();
        if (!icon)
            continue;
        icon->SetActive(true);
        auto rect = icon->GetComponent<Engine::RectTransform>();
        auto parentRect = icon->Parent() ? icon->Parent()->GetComponent<Engine::RectTransform>() : nullptr;
        // Both rects are needed to convert positions; an icon without them is dropped and adds no
        // torpedo.
        if (!rect || !parentRect)
        {
            Destroy(*icon);
            continue;
        }
        Vector2 start = WorldToLocalUIPosition(icon->transform.Position(), *parentRect);
        // With no target the icon ends where it began, yet still lands and counts.
        Vector2 end = flyTo ? WorldToLocalUIPosition(flyTo->transform.Position(), *parentRect) : start;
        auto* landing = icon.Get();
        // The icons live under the canvas and can outlast the display that sent them.
        Ref<SuperTornadoWarning> sender(self);
        CoinFx::BurstAndFly(*icon, *rect, start, end, scale, self->burstRadius, self->burstTime, self->delayBeforeFly,
                            self->flyTime, [sender, landing] {
                                if (sender)
                                    sender->Land(landing);
                                else
                                    Destroy(*landing);
                            });
    }
}

void SuperTornadoWarning::Land(SceneObject* icon)
{
    Destroy(*icon);
    ++_landed;
    if (auto manager = GameManager::I())
        if (auto player = manager->PlayerController())
            player->Refill(1, 0, false);
    UserData::OnAmmoChange(0);
}
}
