// The submarine stage's heads-up display: stage, clock and boats left along the top with the
// compass that marks each enemy, the scope and the hit banners in the middle, and the torpedo
// stock over the large round fire button under the right thumb.
#include "content/views/submarine/SubmarineViews.h"

#include "content/kit/Art.h"
#include "content/kit/Kit.h"
#include "content/kit/Texts.h"
#include "content/views/Views.h"
#include "engine/storage/Resources.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SpriteRegistry.h"
#include "game/combat/screens/BattleWidgets.h"
#include "game/combat/submarine/GameplaySubmarineMenu.h"
#include "game/profile/UserData.h"

namespace Korvane::Content
{
namespace
{
using namespace Kit;

// The gap kept free under the bottom block. The block is 460 high, so its centre goes at Banner +
// 230 = 380 and its lower edge rests at 150.
constexpr float Banner = 150;
const Color Pill{0.02f, 0.10f, 0.18f, 0.78f};
// Countdowns are cyan.
const Color Cyan{0.19f, 0.99f, 1.0f, 1};

// A dark pill with an icon and a value.
Label& Readout(SceneObject& parent, const std::string& name, const std::string& icon, const Place& place,
               const std::string& text)
{
    // The parts scale from the pill's height, so one Place sets the whole look. In a pill of 240
    // by 96 the icon is centred 52.8 from the left edge, the text box is 144 wide and shifted 43.2
    // to the right to clear the icon, and the type size is 48. The label is returned, not the
    // pill, so that the caller can colour it and hand it to the menu.
    auto& pill = Picture(parent, name, Art::Rounded, place, Pill, true);
    Icon(pill.Owner(), "Icon", icon,
         Place::At({0, 0.5f}, {place.size.y * 0.55f, 0}, {place.size.y * 0.85f, place.size.y * 0.7f}));
    return Text(pill.Owner(), name + "TMP", text,
                Place::Centre({place.size.x - place.size.y, place.size.y * 0.84f}, {place.size.y * 0.45f, 0}),
                place.size.y * 0.5f, false);
}

// The compass strip with a mark for each enemy boat and the heading needle over its middle.
void Compass(SceneObject& parent)
{
    auto& strip = Rect(parent, "Compass", Place::At({0.5f, 1}, {0, -250}, {760, 64}));
    Picture(strip.Owner(), "Back", Art::Rounded, Place::Centre({760, 64}), {0.02f, 0.10f, 0.18f, 0.7f}, true);
    auto& picture = Fill(strip.Owner(), "Strip", 4);
    // A RawImage draws a chosen window of a texture, which the strip needs because only a part of
    // it is in view.
    auto& raw = picture.Owner().AddComponent<Engine::RawImage>();
    raw.SetRaycastTarget(false);
    raw.SetColor({0.8f, 1, 0.97f, 0.9f});
    auto& compass = picture.Owner().AddComponent<CompassUi>();
    compass._compassImage = R(raw);
    // Without the sprite the texture, the window and the two bounds keep their defaults, and the
    // rest of the compass is still built.
    if (auto sprite = Engine::SpriteRegistry::Current().Find("compass_strip"))
    {
        raw.SetTexture(sprite->textureId);
        compass._stripUvMin = sprite->uvMin;
        compass._stripUvMax = sprite->uvMax;
        // The rectangle is an origin and a size, and the width is halved, so half of the strip is
        // in view at a time. If the sprite ran from 0.2 to 0.6 across its texture, the window
        // would start at 0.2 and be 0.2 wide. CompassUi gets the full bounds as well, since a
        // sprite need not fill its texture.
        raw.SetUvRect({sprite->uvMin.x, sprite->uvMin.y, (sprite->uvMax.x - sprite->uvMin.x) / 2,
                       sprite->uvMax.y - sprite->uvMin.y});
    }
    // This is a factory: a call builds a new marker with its own label and returns it without a
    // parent. The anchors lie on the left edge at half height, so under a parent its x position
    // counts from that parent's left edge.
    compass._enemyCompassPointPf = [] {
        auto& marker = RectTransform::Create("EnemyPoint");
        marker.SetAnchors({0, 0.5f}, {0, 0.5f});
        marker.SetSizeDelta({56, 44});
        auto& dot = Icon(marker.Owner(), "Mark", "submarine", Place::Centre({60, 48}));
        dot.SetColor({1, 0.4f, 0.32f, 1});
        auto& point = marker.Owner().AddComponent<EnemyCompassPointUi>();
        auto& box = Rect(marker.Owner(), "TextContainer", Place::Centre({170, 50}, {0, -58}));
        point._textContainer = Ref<SceneObject>(&box.Owner());
        point._distanceTMP = R(Text(box.Owner(), "DistanceTMP", "0.0m", Place::Centre({170, 50}), 32, false));
        // The distance starts hidden; _textContainer is the handle that switches the box and its
        // text together.
        box.Owner().SetActive(false);
        return Ref<SceneObject>(&marker.Owner());
    };
    Icon(strip.Owner(), "Needle", "compass_needle", Place::At({0.5f, 1}, {0, 14}, {40, 40})).SetColor(Palette::Gold);
}

// "HIT!" and "CRITICAL HIT!" banners and the health bar of the boat just hit.
void HitBanners(SceneObject& parent)
{
    auto& hits = Fill(parent, "HitUi");
    auto& hitUi = hits.Owner().AddComponent<HitUi>();
    // Both banners get the same place, so they would cover each other if shown together.
    auto banner = [&](const std::string& name, const std::string& text, Color colour) {
        auto& pill = Picture(hits.Owner(), name, Art::Rounded, Place::Centre({560, 110}, {0, 430}), Pill, true);
        auto& label = Text(pill.Owner(), "Text", text, Place::Centre({540, 96}), 64);
        label.SetColor(colour);
        auto& punch = pill.Owner().AddComponent<Engine::TweenAnimation>();
        punch.kind = Engine::TweenKind::PunchScale;
        punch.endValue = Vector3(0.25f);
        punch.duration = 0.35f;
        return O(pill);
    };
    hitUi._gotHitUI = banner("GotHitUI", "HIT!", Palette::Gold);
    hitUi._perfectShotUi = banner("PerfectShotUi", "CRITICAL HIT!", {1, 0.4f, 0.3f, 1});
    auto& health = Rect(hits.Owner(), "HealthUi", Place::Centre({520, 90}, {0, 330}));
    hitUi._healthUi = Ref<SceneObject>(&health.Owner());
    // The group sits above both the bar and the number, so one alpha value fades them together.
    hitUi._healthBarCanvasGroup = R(health.Owner().AddComponent<Engine::CanvasGroup>());
    Picture(health.Owner(), "Back", Art::Rounded, Place::Centre({520, 44}, {0, -18}), Pill, true);
    auto& bar =
        Picture(health.Owner(), "HealthBar", Art::Rounded, Place::Centre({508, 32}, {0, -18}), {1, 0.3f, 0.25f, 1});
    // A filled picture is cut off at its fill amount instead of being resized, so its rounded end
    // is not squeezed. At 508 by 32 inside a back of 520 by 44 it leaves a border of 6 all round.
    bar.SetType(Engine::ImageType::Filled);
    bar.SetFillMethod(Engine::FillMethod::Horizontal);
    hitUi._healthBarSlider = R(bar);
    hitUi._healthTMP = R(Text(health.Owner(), "HealthTMP", "0/0", Place::Centre({400, 44}, {0, 26}), 34, false));
}

// Builds the object tree from back to front and stores references to the parts that change in play
// in the GameplaySubmarineMenu component. The texts set here are starting values.
Ref<SceneObject> BuildGameplaySubmarineMenu()
{
    auto [root, menu] = View<GameplaySubmarineMenu>("GameplaySubmarineMenu", EUILayer::Background);
    auto& rootRect = *root->GetComponent<RectTransform>();
    auto& hud = Fill(*root, "Hud");
    // The parts below hang under this one object, so it can be switched off while the root with
    // the menu component stays active.
    menu->_canvas = Ref<SceneObject>(&hud.Owner());

    auto& scope = Picture(hud.Owner(), "Scope", "scope", Place::Centre({880, 880}, {0, 40}), {0.75f, 1, 0.95f, 0.42f});
    menu->_scopeRectTf = scope.Owner().GetComponent<RectTransform>();
    menu->_scopeScaleTargetRectTf = R(rootRect);

    auto& top = Rect(hud.Owner(), "TopBar", Place::At({0.5f, 1}, {0, -170}, {1080, 340}));
    auto& stage = Text(top.Owner(), "StageTMP", "STAGE-1", Place::At({0.5f, 1}, {0, -52}, {420, 70}), 54, false);
    stage.SetColor(Palette::Gold);
    menu->_stageTMP = R(stage);
    auto& clock = Readout(top.Owner(), "TimerRemain", "stopwatch", Place::At({0, 1}, {150, -150}, {240, 96}), "0");
    clock.SetColor(Cyan);
    menu->_timerRemainTMP = R(clock);
    menu->_targetRemainTMP =
        R(Readout(top.Owner(), "TargetRemain", "submarine", Place::At({1, 1}, {-150, -150}, {240, 96}), "0"));
    // The strip's centre is 250 below the top and it is 64 high, so it begins at 218, clear of the
    // readouts, which end at 198.
    Compass(top.Owner());

    HitBanners(hud.Owner());

    // Bottom: the torpedo stock over the fire button under the right thumb.
    auto& bottom = Rect(hud.Owner(), "Bottom", Place::At({0.5f, 0}, {0, Banner + 230}, {1080, 460}));
    // The button reaches from 30 to 330 above the block's lower edge, which leaves 25 free below
    // the stock readout that starts at 355.
    auto& fire = RoundButton(bottom.Owner(), "FireButton", "torpedo", Place::At({1, 0}, {-200, 180}, {300, 300}),
                             ButtonStyle::Primary);
    menu->_fireButton = R(fire);
    // Round, as a fire button under the thumb is: disc lip and face, a shine, a large torpedo.
    for (auto image : {fire.GetComponent<Image>(), fire.Owner().Find("Face")->GetComponent<Image>()})
    {
        // The lip and the face must both change, or the old outline would show around the circle.
        image->SetSprite(Art::Circle);
        image->SetType(Engine::ImageType::Simple);
    }
    if (auto gloss = fire.Owner().Find("Face/Gloss"))
        gloss->SetActive(false);
    // The face must exist under this name, while the gloss and the icon are optional and are
    // tested first.
    auto& faceObject = *fire.Owner().Find("Face");
    Picture(faceObject, "Shine", "gloss", Place::Centre({180, 110}, {0, 70}), {1, 1, 1, 0.22f});
    if (auto icon = faceObject.Find("Icon"))
    {
        auto rect = icon->GetComponent<RectTransform>();
        rect->SetSizeDelta({132, 132});
        rect->SetAnchoredPosition({0, 22});
        // The shine was added after the icon and would cover it, so the icon moves to the end of
        // the drawing order.
        icon->SetAsLastSibling();
    }
    menu->_fireText = Texts::Translated("Fire");
    // One label serves for the word and for the reload time: it starts with _fireText and is
    // handed over as _reloadTimerTMP.
    auto& word = Text(fire.Owner(), "ReloadTimerTMP", "", Place::Centre({240, 70}, {0, -78}), 50, false);
    word.SetText(menu->_fireText);
    menu->_reloadTimerTMP = R(word);
    menu->_torepdoRemainTMP =
        R(Readout(bottom.Owner(), "TorpedoRemain", "torpedo", Place::At({1, 0}, {-200, 400}, {260, 90}), "0"));
    return root;
}
}

void RegisterSubmarineViews()
{
    // This stores the builder under its path without running it, so it has to happen before the
    // view is first loaded by that path.
    Engine::Resources::Register(std::string(ViewFolder) + "/GameplaySubmarineMenu", BuildGameplaySubmarineMenu);
}
}
