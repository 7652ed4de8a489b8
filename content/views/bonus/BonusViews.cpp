/*
 * Builds the bonus stage's screen in code and registers the builder under the view's resource
 * path. The builder makes the root, adds a BonusStageReadout to it and hands that component
 * references to the labels and the coin icon it creates, so the displayed values can change
 * without a search by name. The opening hint runs on its own: FadeAway starts on enable, waits,
 * fades the hint's CanvasGroup and switches the hint off.
 */
#include "content/views/bonus/BonusViews.h"

#include "content/kit/Art.h"
#include "content/kit/Kit.h"
#include "content/views/Views.h"
#include "engine/storage/Resources.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/BaseUIView.h"
#include "game/combat/bonus/BonusStageReadout.h"

namespace Korvane::Content
{
namespace
{
using namespace Kit;

// The bottom of every screen belongs to the banner.
constexpr float Banner = 150;
constexpr Color Pill = Palette::PlateOf(0.8f);

// Nothing of this screen takes a press: the gun and the camera read the pointer themselves.
void PassThrough(Image& image)
{
    // The image still draws; it only stops being a target for presses. A new picture or icon on
    // this screen needs this call too.
    image.SetRaycastTarget(false);
}

// A dark pill with an icon at its left and a value.
Label& Readout(SceneObject& parent, const std::string& name, const std::string& icon, const Place& place,
               Image** iconOut = nullptr)
{
    auto& pill = Picture(parent, name, Art::Rounded, place, Pill, true);
    PassThrough(pill);
    auto& mark = Icon(pill.Owner(), "Icon", icon,
                      Place::At({0, 0.5f}, {place.size.y * 0.5f, 0}, {place.size.y * 0.9f, place.size.y * 0.9f}));
    PassThrough(mark);
    if (iconOut)
        *iconOut = &mark;
    // Sizes follow the pill's height. In a 280 by 104 pill the icon is 93.6 square, and the value
    // gets 280 - 104 = 176 of width, shifted 46.8 right to clear it.
    return Text(pill.Owner(), name + "TMP", "0",
                Place::Centre({place.size.x - place.size.y, place.size.y * 0.84f}, {place.size.y * 0.45f, 0}),
                place.size.y * 0.55f, false);
}

// The opening hint: it floats for a few seconds, then fades away.
class FadeAway : public Component
{
public:
    float stay = 3.5f;

protected:
    void OnEnable() override
    {
        auto group = GetComponent<Engine::CanvasGroup>();
        if (!group)
            return;
        // An earlier run leaves the alpha at 0, so without this reset a hint switched on again
        // would stay invisible.
        group->SetAlpha(1);
        // With the default stay the hint is gone after 3.5 + 0.6 = 4.1 seconds.
        Tweens::Sequence(*this)
            .AppendInterval(stay)
            .Append(Tweens::Fade(
                *this, [g = group.Get()] { return g->Alpha(); }, [g = group.Get()](float a) { g->SetAlpha(a); }, 0.0f,
                0.6f))
            .AppendCallback([this] { Owner().SetActive(false); });
    }
};

Ref<SceneObject> BuildGameplayBonusMenu()
{
    auto [root, view] = View<BaseUIView>("GameplayBonusMenu", EUILayer::Background);
    auto& readout = root->AddComponent<BonusStageReadout>();

    auto& scope = Picture(*root, "Scope", "scope", Place::Centre({760, 760}, {0, 40}), {1, 0.86f, 0.4f, 0.34f});
    PassThrough(scope);

    // Top: the stage's name over the clock and the coins taken.
    auto& top = Rect(*root, "TopBar", Place::At({0.5f, 1}, {0, -190}, {1080, 380}));
    auto& plate = Picture(top.Owner(), "TitlePlate", Art::Rounded, Place::At({0.5f, 1}, {0, -80}, {620, 112}),
                          {0.45f, 0.28f, 0.03f, 0.88f}, true);
    PassThrough(plate);
    auto& title = Text(plate.Owner(), "Title", "BONUS STAGE", Place::Centre({580, 90}, {0, 4}), 60);
    title.SetColor(Palette::Gold);
    auto& stage = Text(top.Owner(), "StageTMP", "STAGE-1", Place::At({0.5f, 1}, {0, -168}, {400, 56}), 40, false);
    readout._stageTMP = R(stage);
    readout._timerRemainTMP =
        R(Readout(top.Owner(), "TimerRemain", "stopwatch", Place::At({0, 1}, {170, -270}, {280, 104})));
    readout._timerRemainTMP->SetColor(Palette::Countdown);
    // Readout fills this in through its last argument, so it must run before the icon's owner is
    // taken below.
    Image* coin = nullptr;
    readout._coinTakenTMP =
        R(Readout(top.Owner(), "CoinTaken", "coin", Place::At({1, 1}, {-170, -270}, {300, 104}), &coin));
    readout._coinTakenTMP->SetColor(Palette::Gold);
    readout._coinIcon = Ref<SceneObject>(&coin->Owner());

    // Bottom: the bullets left, centred above the banner.
    auto& bottom = Rect(*root, "Bottom", Place::At({0.5f, 0}, {0, Banner + 120}, {1080, 240}));
    // The strip's centre is at 150 + 120 = 270 and its height is 240, so it begins right at the
    // banner's top edge.
    readout._bulletRemainTMP =
        R(Readout(bottom.Owner(), "BulletRemain", "bullet", Place::Centre({300, 104}, {0, -20})));

    auto& hint = Rect(*root, "Hint", Place::Centre({760, 260}, {0, -300}));
    // The group goes on before FadeAway, whose OnEnable gives up if it finds none.
    hint.Owner().AddComponent<Engine::CanvasGroup>();
    hint.Owner().AddComponent<FadeAway>();
    auto& hand = Icon(hint.Owner(), "Hand", "hand", Place::Centre({150, 150}, {0, 60}));
    PassThrough(hand);
    auto& bob = hand.Owner().AddComponent<Engine::TweenAnimation>();
    bob.kind = Engine::TweenKind::LocalMove;
    // Relative to where the hand rests: it glides 160 sideways in 0.8 seconds and back in the next
    // 0.8, without end.
    bob.endValue = {160, 0, 0};
    bob.isRelative = true;
    bob.duration = 0.8f;
    bob.loops = -1;
    bob.loopType = Engine::LoopType::Yoyo;
    bob.ease = Engine::Ease::InOutSine;
    auto& line = Picture(hint.Owner(), "Line", Art::Rounded, Place::Centre({740, 100}, {0, -70}), Pill, true);
    PassThrough(line);
    Text(line.Owner(), "Text", "Hold to fire, drag to aim", Place::Centre({700, 84}), 42);
    return root;
}
}

void RegisterBonusViews()
{
    Engine::Resources::Register(std::string(ViewFolder) + "/GameplayBonusMenu", BuildGameplayBonusMenu);
}
}
