/*
 * Adds the win streak to two screens. WireStreakButton turns a home screen button into a round
 * meter with a ring, a count, a glow and a tutorial pointer, then builds three hidden popups and
 * hands it all to a SuperTorpedoController. AddStreakBanner builds a hidden bonus banner for a
 * SuperTornadoWarning, along with a target and a function that makes the flying torpedo. Popup,
 * Pips, Torpedoes and Loop are the shared building blocks, and the numbers of pips and torpedoes
 * come from constants of those two classes.
 */
#include "content/views/streak/StreakViews.h"

#include "content/kit/Art.h"
#include "content/kit/Kit.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "game/meta/HomeMenu.h"
#include "game/meta/streak/SuperTornadoWarning.h"
#include "game/meta/streak/SuperTorpedoController.h"
#include "game/profile/UserData.h"

#include <algorithm>

namespace Korvane::Content
{
namespace
{
using namespace Kit;

Engine::TweenAnimation& Loop(SceneObject& object, Engine::TweenKind kind, Vector3 by, float seconds)
{
    auto& loop = object.AddComponent<Engine::TweenAnimation>();
    loop.kind = kind;
    loop.endValue = by;
    // A scale is given as the size to reach and a move as a distance from the start. Read as
    // relative, a scale of 1.12 would aim at 2.12 instead of a slight swell.
    loop.isRelative = kind != Engine::TweenKind::Scale;
    loop.duration = seconds;
    // Endless and back and forth, so one full swing lasts twice `seconds`: 1.2 s for the glow's
    // 0.6.
    loop.loops = -1;
    loop.loopType = Engine::LoopType::Yoyo;
    loop.ease = Engine::Ease::InOutSine;
    loop.unscaled = true;
    return loop;
}

// The popups are drawn over the whole home screen, the navigation bar included, however late
// the rest of the screen was built.
class OnTop : public Component
{
protected:
    // Runs once, so a sibling added after it would still be drawn above.
    void OnCreate() override { Owner().SetAsLastSibling(); }
};

constexpr Color Warm{0.55f, 0.2f, 0.05f, 1};

// Plain pointers into the scene, which owns the objects. Popup fills all three, so its callers use
// them without a null check.
struct Made
{
    SceneObject* popup = nullptr;
    SceneObject* card = nullptr;
    Engine::Button* close = nullptr;
};

// A dimmed popup, hidden: a card with a flame badge at its head, a title, a line and one button.
Made Popup(SceneObject& parent, const std::string& name, const std::string& title, const std::string& line,
           const std::string& button, Color badgeColour)
{
    auto& root = Fill(parent, name).Owner();
    Backdrop(root);
    auto& frame = Rect(root, "Frame", Place::Centre({900, 860}, {0, 60})).Owner();
    PopIn(frame);
    auto& card = Card(frame, "Card", Place::Centre({900, 860}));
    // A child of the frame made after the card, so it overlaps the card's top edge. Half of its
    // 210 units hangs 105 down into the card, and the title starts just below at 110.
    auto& badge = Picture(frame, "Badge", Art::Circle, Place::At({0.5f, 1}, {0, 0}, {210, 210}), badgeColour);
    Icon(badge.Owner(), "Flame", "flame", Place::Centre({150, 150}, {0, 6}));
    Title(card, "Title", title, Place::Top({760, 110}, 110));
    Text(card, "Line", line, Place::Top({760, 180}, 400), 44);
    auto& close = PrimaryButton(card, name + "Close", button, Place::Bottom({560, 160}, 60));
    root.SetActive(false);
    return {&root, &card, &close};
}

// Ten pips, lit up to `lit`, or three torpedoes: what the popup is about, in its middle.
void Pips(SceneObject& card, int lit)
{
    // Fits between the title, which ends at 220, and the line of text, which starts at 400. The
    // step of 72 runs from -324 to 324 for ten pips, so another goal needs a new start value to
    // stay centred.
    auto& row = Rect(card, "Pips", Place::Top({800, 90}, 265)).Owner();
    for (int i = 0; i < SuperTorpedoController::Goal; ++i)
    {
        bool on = i < lit;
        auto& pip = Picture(row, "Pip" + std::to_string(i), Art::Circle,
                            Place::Centre({64, 64}, {-324.0f + 72.0f * static_cast<float>(i), 0}),
                            on ? Palette::Gold : Palette::PlateOf(0.9f));
        if (on)
            Icon(pip.Owner(), "Flame", "flame", Place::Centre({44, 44}));
    }
}

void Torpedoes(SceneObject& card)
{
    auto& row = Rect(card, "Torpedoes", Place::Top({800, 190}, 215)).Owner();
    // Tiles of 190 at a step of 210 leave gaps of 20; the start of -210 centres exactly three.
    for (int i = 0; i < SuperTornadoWarning::Torpedoes; ++i)
    {
        auto& tile = Plate(row, "Torpedo" + std::to_string(i),
                           Place::Centre({190, 190}, {-210.0f + 210.0f * static_cast<float>(i), 0}), 0.7f);
        Icon(tile.Owner(), "Icon", "torpedo", Place::Centre({150, 120}, {0, 18}));
        Text(tile.Owner(), "Plus", "+1", Place::Centre({150, 56}, {0, -56}), 44, false).SetColor(Palette::Gold);
    }
}

// Returns a torpedo without a parent, so whoever calls it has to place it in the scene. It takes
// no raycasts and so blocks no taps on its way.
Ref<SceneObject> BuildFlyingTorpedo()
{
    auto& rect = RectTransform::Create("StreakTorpedo");
    rect.SetSizeDelta({150, 110});
    auto& icon = Icon(rect.Owner(), "Icon", "torpedo", Place::Centre({150, 110}));
    icon.SetRaycastTarget(false);
    return Ref<SceneObject>(&rect.Owner());
}
}

void WireStreakButton(Engine::Button& button, HomeMenu& home)
{
    auto& face = button.Owner();
    // The button must already have a parent, since the glow and the pointer are built beside it
    // there. As a child of the button the glow would be drawn over it rather than behind.
    auto& slot = *face.Parent();
    auto& meter = face.AddComponent<SuperTorpedoController>();

    // The glow of a full meter, behind the button.
    auto& glow = Picture(slot, "StreakGlow", Art::Circle, Place::Centre({230, 230}, {0, 14}), {1, 0.7f, 0.2f, 0.55f});
    glow.Owner().SetAsFirstSibling();
    Loop(glow.Owner(), Engine::TweenKind::Scale, {1.12f, 1.12f, 1}, 0.6f);
    // Switches off the picture but not its object, so showing the glow takes no more than enabling
    // the image.
    glow.SetEnabled(false);
    meter.Fx = R(glow);

    // A round disc under the round meter, so that no square corner shows past the ring.
    for (auto* object : {&face, face.Find("Face")})
        if (auto image = object ? object->GetComponent<Image>() : nullptr)
        {
            image->SetSprite(Art::Circle);
            image->SetType(Engine::ImageType::Simple);
        }
    if (auto gloss = face.Find("Face/Gloss"))
        gloss->SetActive(false);

    // The ring round the button fills towards ten wins.
    Picture(face, "Track", Art::Ring, Place::Centre({168, 168}), Palette::PlateOf(0.75f));
    auto& ring = Picture(face, "Frame", Art::Ring, Place::Centre({168, 168}), Palette::Gold);
    // The fill amount works with the Filled type. It runs from 0 to 1 starting at the top, so 0.4
    // would draw two fifths of the ring, over the full dark track below.
    ring.SetType(Engine::ImageType::Filled);
    ring.SetFillMethod(Engine::FillMethod::Radial360);
    ring.SetFillOrigin(Engine::FillOrigin::RadialTop);
    ring.SetFillAmount(0);
    meter.Frame = R(ring);
    // The count sits in the face under a smaller flame, clear of the captions around it.
    if (auto icon = face.Find("Icon"))
    {
        icon->transform.SetLocalScale(Vector3(0.72f, 0.72f, 1));
        if (auto rect = icon->GetComponent<RectTransform>())
            rect->SetAnchoredPosition(rect->AnchoredPosition() + Vector2(0, 20));
    }
    auto& pill = Plate(face, "Count", Place::Centre({124, 52}, {0, -38}));
    pill.SetRaycastTarget(false);
    meter.CountLbl = R(Text(pill.Owner(), "CountLbl", "0/10", Place::Centre({116, 50}), 30, false));
    meter.CountLbl->SetColor(Palette::Gold);

    // The first-time pointer, from the left of the button.
    auto& tutorial = Rect(slot, "TutorialSuper", Place::Centre({10, 10}, {-40, 14})).Owner();
    auto& hand = Icon(tutorial, "Hand", "hand", Place::Centre({150, 150}, {-120, -40}));
    hand.Owner().transform.SetLocalEulerAngles({0, 0, -70});
    hand.SetRaycastTarget(false);
    // The hand swings between its place and 30 units to the left, in line with its turned pose.
    Loop(hand.Owner(), Engine::TweenKind::LocalMove, {-30, 0, 0}, 0.55f);
    auto& line = Plate(tutorial, "Line", Place::Centre({520, 100}, {-430, -150}), 0.88f);
    line.SetRaycastTarget(false);
    Text(line.Owner(), "Text", "Win streak: tap to see", Place::Centre({490, 84}), 38);
    tutorial.SetActive(false);
    meter.Tutorial = Ref<SceneObject>(&tutorial);
    home.Tutorials.push_back(meter.Tutorial);

    auto& popups = Fill(home.Owner(), "StreakPopups").Owner();
    // The holder itself stays active and is moved as one, so the popups inside keep their own
    // order.
    popups.AddComponent<OnTop>();
    auto help = Popup(popups, "HelpUI", "WIN STREAK",
                      "Win 10 stages in a row and every stage starts with 3 extra torpedoes, until you lose one.",
                      "Got it!", Warm);
    // The streak is read once, while the button is wired, so these pips show that moment's count.
    // A streak of 13 is capped to ten.
    Pips(*help.card, std::min(UserData::GetWinStreak(), SuperTorpedoController::Goal));
    meter.HelpUI = Ref<SceneObject>(help.popup);
    meter.TutorialClose = R(*help.close);
    auto ready = Popup(popups, "ReadyUI", "BONUS READY!",
                       "Ten wins in a row! Every stage now starts with 3 extra torpedoes.", "Great!", Warm);
    Torpedoes(*ready.card);
    meter.ReadyUI = Ref<SceneObject>(ready.popup);
    meter.ReadyClose = R(*ready.close);
    auto fail = Popup(popups, "FailUI", "STREAK LOST",
                      "A stage was lost and the win streak is over. Win 10 in a row to earn the bonus again.", "OK",
                      Color{0.22f, 0.27f, 0.38f, 1});
    Pips(*fail.card, 0);
    meter.FailUI = Ref<SceneObject>(fail.popup);
    meter.FailClose = R(*fail.close);
}

void AddStreakBanner(SceneObject& root, SceneObject& slot)
{
    // The component sits on this active holder and not on the banner, which starts hidden and can
    // then be switched without switching the component.
    auto& holder = Fill(root, "SuperTornadoWarning").Owner();
    auto& warning = holder.AddComponent<SuperTornadoWarning>();
    auto& banner = Rect(holder, "Banner", Place::Centre({1080, 420}, {0, 180})).Owner();
    auto& group = banner.AddComponent<Engine::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    auto& band = Picture(banner, "Band", Art::Rounded, Place::Centre({1000, 360}), {0.45f, 0.16f, 0.04f, 0.92f}, true);
    band.SetRaycastTarget(false);
    auto& flame = Icon(banner, "Flame", "flame", Place::Centre({170, 170}, {-380, 40}));
    flame.SetRaycastTarget(false);
    Text(banner, "Title", "WIN STREAK BONUS!", Place::Centre({680, 110}, {60, 80}), 72).SetColor(Palette::Gold);
    Text(banner, "Line", "+3 torpedoes for this stage", Place::Centre({680, 70}, {60, -10}), 44);
    for (int i = 0; i < SuperTornadoWarning::Torpedoes; ++i)
    {
        // The three icons stand at -80, 60 and 200, centred on the same x = 60 as the two texts.
        auto& icon = Icon(banner, "Torpedo" + std::to_string(i), "torpedo",
                          Place::Centre({130, 96}, {-80.0f + 140.0f * static_cast<float>(i), -110}));
        icon.SetRaycastTarget(false);
    }
    banner.SetActive(false);
    warning.canvasGroup = R(group);
    warning.target = Ref<SceneObject>(&slot);
    // Hands over the function itself, not a finished torpedo, so nothing is built until it is
    // called.
    warning.coinPrefab = BuildFlyingTorpedo;
}
}
