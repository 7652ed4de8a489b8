// The torpedo stage's screens: the heads-up display with its instruments, pause popup, stage-end
// offer and tutorial hints, and the bonus-ammunition screen. Both follow the stage skin.
#include "content/views/battle/BattleViews.h"

#include "content/kit/Art.h"
#include "content/kit/Kit.h"
#include "content/kit/Texts.h"
#include "content/views/Views.h"
#include "content/views/streak/StreakViews.h"
#include "engine/storage/Resources.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteRegistry.h"
#include "game/combat/airdefense/InteractableButton.h"
#include "game/combat/screens/AmmoSwitch.h"
#include "game/combat/screens/BattleWidgets.h"
#include "game/combat/screens/GameplayAirDefenseMenu.h"
#include "game/combat/screens/GameplayMenu.h"
#include "game/combat/screens/StageTutorials.h"
#include "game/combat/targeting/TargetLock.h"
#include "game/meta/ProfileLabels.h"
#include "game/profile/UserData.h"

#include <array>

namespace Korvane::Content
{
namespace
{
using namespace Kit;

// The bottom of every screen belongs to the banner.
constexpr float Banner = 150;

// Picks the card tone from the skin number: 1 is Danger, 2 is Violet, and 0 or a number without a
// case falls back to Navy. The builders read it while they build, so a view keeps the tone it was
// built with.
Tone SkinTone()
{
    switch (UserData::GetSkin())
    {
    case 1:
        return Tone::Danger;
    case 2:
        return Tone::Violet;
    default:
        return Tone::Navy;
    }
}

// Gives the hull bar its colour. The cases must stay in step with SkinTone, or the bar and the
// cards would show different skins.
Color SkinAccent()
{
    switch (UserData::GetSkin())
    {
    case 1:
        return {1.0f, 0.55f, 0.45f, 1};
    case 2:
        return {0.80f, 0.60f, 1.0f, 1};
    default:
        return {0.35f, 0.85f, 1.0f, 1};
    }
}

// Hides a notice a while after it shows.
class HideAfter : public Component
{
public:
    float seconds = 1.6f;

protected:
    void OnEnable() override
    {
        // The countdown starts on enabling, so showing the notice is all a caller has to do: it
        // goes away by itself after `seconds`. Switching the object off, rather than destroying
        // it, lets the same notice be shown again.
        Tweens::Sequence(*this).AppendInterval(seconds).AppendCallback([this] { Owner().SetActive(false); });
    }
};

// Swings an object between its place and its place plus `by`, without end. `seconds` is one leg,
// not the round trip: {0, 30, 0} over 0.55 rises 30 in 0.55 seconds and is back after 1.1. The
// offset is relative, so the object must already stand at its resting place, and unscaled time
// keeps it moving while the game is held.
Engine::TweenAnimation& Bob(SceneObject& object, Vector3 by, float seconds)
{
    auto& bob = object.AddComponent<Engine::TweenAnimation>();
    bob.kind = Engine::TweenKind::LocalMove;
    bob.endValue = by;
    bob.isRelative = true;
    bob.duration = seconds;
    bob.loops = -1;
    bob.loopType = Engine::LoopType::Yoyo;
    bob.ease = Engine::Ease::InOutSine;
    bob.unscaled = true;
    return bob;
}

// A tutorial hint: a bobbing hand at `at` (pointing up at it from below) and one short line.
Ref<SceneObject> Hint(SceneObject& parent, const std::string& name, const std::string& line, const Place& at,
                      Vector3 bob, Vector2 textOffset)
{
    // The hint's own position is the point it shows. The hand is 150 high with its middle 70 below
    // that point, so its top edge reaches 5 above it. The callers therefore pass a tiny 10 by 10
    // place: just its position matters.
    auto& hint = Rect(parent, name, at);
    auto& hand = Icon(hint.Owner(), "Hand", "hand", Place::Centre({150, 150}, {30, -70}));
    // The hand bobs, not the whole hint, so that the line of text stays still and readable.
    Bob(hand.Owner(), bob, 0.55f);
    auto& pill = Plate(hint.Owner(), "Line", Place::Centre({640, 110}, textOffset));
    Text(pill.Owner(), "Text", line, Place::Centre({600, 90}), 40);
    hint.Owner().SetActive(false);
    return O(hint);
}

// A flash along one edge of the screen where a shell landed.
Ref<Engine::TweenAnimation> EdgeFlash(SceneObject& root, const std::string& name, const Place& place)
{
    auto& rect = Rect(root, name, place);
    auto& image = rect.Owner().AddComponent<Image>();
    image.SetSprite(Art::Shadow);
    image.SetType(Engine::ImageType::Sliced);
    // The colour starts with alpha 0, so the edge is invisible until the animation raises it.
    image.SetColor({1, 0.12f, 0.1f, 0});
    image.SetRaycastTarget(false);
    auto& flash = rect.Owner().AddComponent<Engine::TweenAnimation>();
    Ref<Image> target(&image);
    // A fade needs to be told what it fades, so the two functions read and write the image's
    // alpha. Both test the reference first, since the tween may tick when the image is gone; the
    // setter changes alpha alone and leaves the red as it is.
    flash.kind = Engine::TweenKind::Fade;
    flash.getAlpha = [target] { return target ? target->Color().a : 0.0f; };
    flash.setAlpha = [target](float alpha) {
        if (!target)
            return;
        auto colour = target->Color();
        colour.a = alpha;
        target->SetColor(colour);
    };
    flash.endFloat = 0.7f;
    flash.duration = 0.15f;
    // Four yoyo legs of 0.15 seconds run 0 to 0.7, back, up and back again, which makes two
    // flashes in 0.6 seconds. The count has to be even: with three legs the edge would stay lit at
    // 0.7.
    flash.loops = 4;
    flash.loopType = Engine::LoopType::Yoyo;
    // Nothing plays when the menu opens; a flash waits until it is started through the list the
    // menu holds.
    flash.autoPlay = false;
    return R(flash);
}

// Builds the instruments along the top edge and hands the menu references to those that change.
// The texts given here, such as "0/0", are placeholders for the menu to overwrite.
void BuildTopBar(SceneObject& root, GameplayMenu& menu)
{
    // The bar is 380 high with its middle 190 below the screen's top, so its upper edge lies on
    // the screen's edge. A new height needs half its value as the offset.
    auto& top = Rect(root, "TopBar", Place::At({0.5f, 1}, {0, -190}, {1080, 380}));
    auto& pause = RoundButton(top.Owner(), "PauseButton", "pause", Place::At({0, 1}, {90, -80}, {120, 120}));
    menu._pauseBtn = R(pause);

    auto& stage = Text(top.Owner(), "StageTMP", "STAGE-1", Place::At({0.5f, 1}, {0, -52}, {420, 70}), 54, false);
    stage.SetColor(Palette::Gold);
    menu._stageTMP = R(stage);

    auto& kills = Plate(top.Owner(), "TargetRemain", Place::At({1, 1}, {-140, -80}, {230, 96}), 0.78f);
    Icon(kills.Owner(), "Icon", "ship", Place::At({0, 0.5f}, {48, 0}, {84, 84}));
    menu._targetRemainTMP =
        R(Text(kills.Owner(), "TargetRemainTMP", "0/0", Place::Centre({130, 80}, {40, 0}), 46, false));

    // The hull bar.
    auto& hull = Plate(top.Owner(), "Hull", Place::At({0.5f, 1}, {0, -140}, {560, 60}));
    // The fill is 548 by 48 inside a plate of 560 by 60, which leaves a rim of 6 on every side.
    auto& fill = Picture(hull.Owner(), "HP", Art::Rounded, Place::Centre({548, 48}), SkinAccent());
    fill.SetType(Engine::ImageType::Filled);
    fill.SetFillMethod(Engine::FillMethod::Horizontal);
    // A filled image shows the given share of its width, from 0 to 1: at 0.5, 274 of the 548 would
    // be drawn. The hull starts full.
    fill.SetFillAmount(1);
    menu.HP = R(fill);
    Icon(hull.Owner(), "Heart", "heart", Place::At({0, 0.5f}, {-20, 0}, {84, 84}));
    menu.HPLabel = R(Text(hull.Owner(), "HPLabel", "1000/1000", Place::Centre({500, 56}), 38, false));

    // The compass, with its heading needle over the middle.
    auto& strip = Rect(top.Owner(), "Compass", Place::At({0.5f, 1}, {0, -250}, {760, 64}));
    auto& back = strip.Owner().AddComponent<Image>();
    back.SetSprite(Art::Rounded);
    back.SetType(Engine::ImageType::Sliced);
    back.SetColor(Palette::PlateOf(0.7f));
    back.SetRaycastTarget(false);
    auto& picture = Fill(strip.Owner(), "Strip", 4);
    auto& raw = picture.Owner().AddComponent<Engine::RawImage>();
    raw.SetRaycastTarget(false);
    raw.SetColor({1, 1, 1, 0.9f});
    auto& compass = picture.Owner().AddComponent<CompassUi>();
    compass._compassImage = R(raw);
    // Without the sprite the strip gets no texture and the component's bounds are left as they
    // were; the markers and the needle are still built.
    if (auto sprite = Engine::SpriteRegistry::Current().Find("compass_strip"))
    {
        raw.SetTexture(sprite->textureId);
        compass._stripUvMin = sprite->uvMin;
        compass._stripUvMax = sprite->uvMax;
        // The strip is a part of a texture, so its window is given in that texture's coordinates.
        // It shows half of the strip's width and leaves the rest to scroll into: with bounds from
        // 0.2 to 0.6 the window runs from 0.2 to 0.4. The component gets the full bounds above,
        // since the window alone no longer tells where the strip ends.
        raw.SetUvRect({sprite->uvMin.x, sprite->uvMin.y, (sprite->uvMax.x - sprite->uvMin.x) / 2,
                       sprite->uvMax.y - sprite->uvMin.y});
    }
    // A recipe for enemy markers: a call builds a new one, so any number of ships can have their
    // own. It captures nothing from this build, and the marker comes back without a parent, which
    // leaves it to the caller to put it on the compass.
    compass._enemyCompassPointPf = [] {
        auto& marker = RectTransform::Create("EnemyPoint");
        // Both anchors sit at the left end, halfway up, so a marker's x position counts from the
        // strip's left edge.
        marker.SetAnchors({0, 0.5f}, {0, 0.5f});
        marker.SetSizeDelta({44, 44});
        auto& dot = Icon(marker.Owner(), "Mark", "ship", Place::Centre({48, 48}));
        dot.SetColor({1, 0.35f, 0.3f, 1});
        auto& point = marker.Owner().AddComponent<EnemyCompassPointUi>();
        auto& box = Rect(marker.Owner(), "TextContainer", Place::Centre({170, 50}, {0, -58}));
        point._textContainer = O(box);
        point._distanceTMP = R(Text(box.Owner(), "DistanceTMP", "0.0m", Place::Centre({170, 50}), 32, false));
        // The distance text starts hidden; the point component holds the container and can show it
        // apart from the ship mark.
        box.Owner().SetActive(false);
        return Ref<SceneObject>(&marker.Owner());
    };
    // The needle hangs on the strip's frame rather than on the scrolling picture, so it stays over
    // the middle while the heading moves under it.
    auto& needle = Icon(strip.Owner(), "Needle", "compass_needle", Place::At({0.5f, 1}, {0, 14}, {40, 40}));
    needle.SetColor(Palette::Gold);
}

// Builds what lies over the sea: scope, lock marker, hit banners and zoom gauge. It runs before
// the bars are built, so that these come later among the root's children and are drawn over it.
void BuildMiddle(SceneObject& root, GameplayMenu& menu, RectTransform& rootRect)
{
    auto& scope = Picture(root, "Scope", "scope", Place::Centre({880, 880}, {0, 40}), {1, 1, 1, 0.38f});
    menu._scopeRectTf = scope.Owner().GetComponent<RectTransform>();
    // The scope is sized against the whole screen, so the menu needs the root's rectangle beside
    // the scope's own.
    menu._scopeScaleTargetRectTf = R(rootRect);

    // The lock marker moves over the whole screen; its anchors sit at the middle.
    auto& lockArea = Fill(root, "LockArea");
    auto& lock = Picture(lockArea.Owner(), "TargetLock", "ring", Place::Centre({170, 170}), {1, 0.25f, 0.2f, 1});
    // The label hangs just under the ring: the ring's radius is 85, and a label 56 high at 118
    // below the middle starts at 90, which leaves a gap of 5. As a child of the ring it moves
    // along with it.
    auto& meter = Text(lock.Owner(), "MeterLbl", "", Place::Centre({260, 56}, {0, -118}), 36, false);
    auto& marker = lock.Owner().AddComponent<TargetLock>();
    marker.MeterLbl = R(meter);
    menu.TargetLock = O(lock);
    lock.Owner().SetActive(false);

    // Hit banners and the health bar of the enemy just hit.
    auto& hits = Fill(root, "HitUi");
    auto& hitUi = hits.Owner().AddComponent<HitUi>();
    // Builds one hit banner. The two made with it share the same spot, 430 above the middle, so
    // they would cover each other if shown together. The punch scale kicks the pill by a quarter
    // of its size and lets it settle back to its normal scale.
    auto banner = [&](const std::string& name, const std::string& text, Color colour) {
        auto& pill = Plate(hits.Owner(), name, Place::Centre({520, 110}, {0, 430}), 0.8f);
        auto& label = Text(pill.Owner(), "Text", text, Place::Centre({500, 96}), 64);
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
    hitUi._healthUi = O(health);
    // The group gives the back, the bar and the number one common alpha, so that the whole health
    // display can fade as a unit.
    hitUi._healthBarCanvasGroup = R(health.Owner().AddComponent<Engine::CanvasGroup>());
    Plate(health.Owner(), "Back", Place::Centre({520, 44}, {0, -18}));
    auto& bar =
        Picture(health.Owner(), "HealthBar", Art::Rounded, Place::Centre({508, 32}, {0, -18}), {1, 0.3f, 0.25f, 1});
    bar.SetType(Engine::ImageType::Filled);
    bar.SetFillMethod(Engine::FillMethod::Horizontal);
    hitUi._healthBarSlider = R(bar);
    hitUi._healthTMP = R(Text(health.Owner(), "HealthTMP", "0/0", Place::Centre({400, 44}, {0, 26}), 34, false));

    // The zoom gauge down the left side.
    auto& gauge = Rect(root, "Zoom", Place::At({0, 0.5f}, {70, 40}, {70, 560}));
    auto& zoom = gauge.Owner().AddComponent<ZoomUi>();
    Plate(gauge.Owner(), "Scale", Place::Centre({22, 520}), 0.7f);
    // Five ticks, 120 apart, run from -240 to 240. Those with an even index, at both ends and in
    // the middle, are 50 wide, and the two between them 34.
    for (int i = 0; i <= 4; ++i)
        Picture(gauge.Owner(), "Tick" + std::to_string(i), Art::Rounded,
                Place::Centre({i % 2 ? 34.0f : 50.0f, 6}, {0, -240.0f + 120.0f * i}), {1, 1, 1, 0.8f});
    auto& arrow = Rect(gauge.Owner(), "Arrow", Place::Centre({150, 60}, {70, -240}));
    auto& pointer = Icon(arrow.Owner(), "Pointer", "arrow_up", Place::Centre({40, 40}, {-50, 0}));
    // The picture points up; a quarter turn makes it point left, at the scale, because the arrow's
    // rectangle stands 70 to the right of it.
    pointer.Owner().transform.SetLocalEulerAngles({0, 0, 90});
    pointer.SetColor(Palette::Gold);
    zoom._arrowRectTf = R(arrow);
    // The arrow's range must match the outer ticks above, or the pointer would stop short of the
    // scale's ends or run past them. The arrow is also built at -240, the lowest position. The
    // zoom text is its child and travels with it.
    zoom._minArrowPos = -240;
    zoom._maxArrowPos = 240;
    auto& zoomText = Text(arrow.Owner(), "ZoomTMP", "1.0", Place::Centre({100, 50}, {20, 0}), 36, false);
    zoom._zoomTMP = R(zoomText);
    Icon(gauge.Owner(), "Lens", "scope", Place::Centre({70, 70}, {0, 320}));
}

// One torpedo slot: its kind's icon and count, the frame of the chosen slot, the lock before
// stage 5 and the rewarded refill above it.
SwitchAmmoButton& Slot(SceneObject& group, int id, float x, RectTransform*& videoOut)
{
    // The list is indexed by the torpedo's id, so an id must lie between 0 and 4, and the order
    // has to agree with the icons of the notify popup further down.
    static constexpr std::array<const char*, 5> icons{"torpedo", "torpedo_homing", "torpedo_triple", "torpedo_guided",
                                                      "torpedo_spread"};
    auto& button = Button(group, "AmmoButton" + std::to_string(id), "", Place::At({0, 0}, {x, 85}, {136, 170}));
    // The kit's button keeps its visible part in a child called "Face". The icon and count go onto
    // that child so that they belong to the button's face; the frames go onto the button itself,
    // over the face.
    auto& face = *button.Owner().Find("Face");
    auto& slot = button.Owner().AddComponent<SwitchAmmoButton>();
    slot.ID = id;
    Icon(face, "Icon", icons[id], Place::Centre({110, 96}, {0, 22}));
    auto& count = Text(face, "RemainLable", "0", Place::Centre({120, 54}, {0, -46}), 44, false);
    slot.RemainLable = R(count);
    count.Owner().AddComponent<StageSkinText>().Colors = {Color{1, 1, 1, 1}, Color{1, 0.88f, 0.82f, 1},
                                                          Color{0.94f, 0.88f, 1, 1}};
    auto& active = Picture(button.Owner(), "ActiveFrame", Art::Rim, Place::Centre({150, 184}), Palette::Gold, true);
    slot.ActiveFrame = O(active);
    // Slot 0 starts as the chosen one. The active and the inactive frame are set to opposite
    // states, so a slot begins with exactly one of the two showing.
    active.Owner().SetActive(id == 0);
    auto& inactive = Picture(button.Owner(), "InactiveFrame", Art::Rounded, Place::Centre({136, 170}),
                             {0.02f, 0.04f, 0.1f, 0.25f}, true);
    slot.InactiveFrame = O(inactive);
    inactive.Owner().SetActive(id != 0);
    // The lock cover is added after the frames, so it is drawn over them, and it is dark enough to
    // dim the torpedo under it. It starts hidden, as does the refill button.
    auto& lock = Picture(button.Owner(), "LockFrame", Art::Rounded, Place::Centre({136, 170}),
                         {0.02f, 0.04f, 0.1f, 0.82f}, true);
    Icon(lock.Owner(), "Lock", "lock", Place::Centre({60, 60}, {0, 46}));
    // Two lines' room: a longer stage word breaks before the number.
    auto& unlock = Text(lock.Owner(), "UnlockAmmoText", "Stage {0}", Place::Centre({130, 92}, {0, -36}), 30);
    // On the label itself, after its translation, so that the stage goes into the translated text.
    unlock.Owner().AddComponent<UnlockAmmoText>()._label = R(unlock);
    slot.LockFrame = O(lock);
    lock.Owner().SetActive(false);
    // The refill stands clear of its slot: the slot's top is at 170, while a button 100 high
    // around 230 starts at 180.
    auto& video = VideoButton(group, "VideoButton" + std::to_string(id), "+3", Place::At({0, 0}, {x, 230}, {136, 100}));
    slot.VideoButton = O(video);
    video.Owner().SetActive(false);
    videoOut = video.Owner().GetComponent<RectTransform>().Get();
    return slot;
}

void BuildBottom(SceneObject& root, GameplayMenu& menu)
{
    // The area is 460 high, so 230 is half of it: adding this to Banner puts its lower edge
    // exactly on the banner's upper edge at 150. Positions inside it count from there, not from
    // the screen's foot.
    auto& bottom = Rect(root, "Bottom", Place::At({0.5f, 0}, {0, Banner + 230}, {1080, 460}));
    auto& group = Rect(bottom.Owner(), "AmmoButtonGroup", Place::At({0, 0}, {380, 170}, {760, 340}));
    for (int id = 0; id < 5; ++id)
    {
        RectTransform* video = nullptr;
        // The first slot's middle is a margin of 24 plus half a slot, 68, which makes 92. The step
        // of 146 is a slot of 136 and a gap of 10, so the middles are 92, 238, 384, 530 and 676.
        // The last one ends at 744, inside the group's 760. BuildTutorials repeats this sum to
        // point at the slots.
        Slot(group.Owner(), id, 24 + 68 + id * 146.0f, video);
    }
    menu._ammoButtonGroup = O(group);
    // The whole row starts hidden, and the menu holds the group to show it. The slots exist
    // nonetheless, which the streak banner's lookup of "AmmoButton0" relies on.
    group.Owner().SetActive(false);

    auto& warning = Picture(bottom.Owner(), "WarningAmmo", Art::Rounded, Place::At({0, 0}, {380, 380}, {560, 76}),
                            {0.55f, 0.06f, 0.08f, 0.85f}, true);
    Text(warning.Owner(), "Text", "Running low on torpedoes!", Place::Centre({530, 66}), 36);
    Bob(warning.Owner(), {0, 8, 0}, 0.4f);
    menu.WarningAmmo = O(warning);
    warning.Owner().SetActive(false);

    auto& notify = Plate(bottom.Owner(), "NotifyPopup", Place::At({0, 0}, {380, 460}, {300, 110}), 0.9f);
    static constexpr std::array<const char*, 5> icons{"torpedo", "torpedo_homing", "torpedo_triple", "torpedo_guided",
                                                      "torpedo_spread"};
    for (int i = 0; i < 5; ++i)
    {
        auto& icon = Icon(notify.Owner(), "Icon" + std::to_string(i), icons[i], Place::Centre({100, 90}, {-70, 0}));
        // The icons lie on top of each other and are pushed in id order, so the index is the
        // torpedo's kind. Whoever shows the popup has to leave on just the one that was gained.
        menu._notifyPopupIcon.push_back(O(icon));
    }
    auto& plus = Text(notify.Owner(), "NotifyLabel", "+3", Place::Centre({140, 90}, {70, 0}), 60, false);
    plus.SetColor(Palette::Gold);
    menu._notifyLabel = R(plus);
    PopIn(notify.Owner());
    // The popup closes itself after the default 1.6 seconds. It is switched off at the end of its
    // setup, so that its next showing starts the pop-in and the countdown.
    notify.Owner().AddComponent<HideAfter>();
    menu._notifyPopup = O(notify);
    notify.Owner().SetActive(false);

    // The fire button: round, under the right thumb, its rim filling as the tube reloads.
    auto& fireRect = Rect(bottom.Owner(), "FireButton", Place::At({1, 0}, {-170, 150}, {280, 280}));
    auto& lip = fireRect.Owner().AddComponent<Image>();
    lip.SetSprite(Art::Circle);
    lip.SetColor({0.55f, 0.10f, 0.06f, 1});
    // The lip is the button's largest disc and takes the presses for the entire button; as the
    // target graphic it also stands for the button's state.
    lip.SetRaycastTarget(true);
    auto& fire = fireRect.Owner().AddComponent<Engine::Button>();
    fire.SetTargetGraphic(Ref<Engine::Graphic>(&lip));
    fire.SetPressedScale(0.94f);
    menu._fireButton = R(fire);
    // The ring is drawn before the face, which is 226 wide against its 280, so about 27 of it
    // remains visible as a rim. It fills clockwise or not as the kit sets it, beginning at the
    // top: 0.25 shows a quarter, and 1 is a loaded tube, as here at the start.
    auto& reload = Picture(fireRect.Owner(), "FireButtonBG", Art::Ring, Place::Centre({280, 280}), Palette::Gold);
    reload.SetType(Engine::ImageType::Filled);
    reload.SetFillMethod(Engine::FillMethod::Radial360);
    reload.SetFillOrigin(Engine::FillOrigin::RadialTop);
    reload.SetFillAmount(1);
    menu._fireButtonBG = R(reload);
    Picture(fireRect.Owner(), "Face", Art::Circle, Place::Centre({226, 226}, {0, 4}), {0.93f, 0.27f, 0.22f, 1});
    Icon(fireRect.Owner(), "Icon", "torpedo", Place::Centre({120, 80}, {0, 40}));
    auto& word = Text(fireRect.Owner(), "ReloadTimerTMP", "", Place::Centre({220, 70}, {0, -44}), 50, false);
    // The label serves both the word and the reload timer. The translated word is kept on the menu
    // so that it can be put back after a countdown without being looked up again.
    menu._fireText = Texts::Translated("Fire");
    word.SetText(menu._fireText);
    menu._reloadTimerTMP = R(word);
    auto& none = Picture(bottom.Owner(), "NoAmmoTMP", Art::Rounded, Place::At({1, 0}, {-190, 330}, {340, 70}),
                         {0.55f, 0.06f, 0.08f, 0.9f}, true);
    Text(none.Owner(), "Text", "No torpedoes", Place::Centre({320, 60}), 34);
    menu._noAmmoTMP = O(none);
    none.Owner().SetActive(false);
}

// Builds the popup as one card with two pages: the settings with resume and quit, and the question
// before leaving. The close button is on the card and not on a page, so it stays whichever page is
// showing.
void BuildPausePopup(SceneObject& root, GameplayMenu& menu, Tone tone)
{
    auto& popup = Fill(root, "PausePopup");
    Backdrop(popup.Owner());
    auto& card = Card(popup.Owner(), "Card", Place::Centre({860, 940}, {0, 60}), tone);
    // Card returns the inner surface, whose parent is the outer frame. The pop-in goes onto the
    // frame so that the entire card grows together; the surface itself is the fallback if it has
    // no parent.
    PopIn(card.Parent() ? *card.Parent() : card);
    menu._pausePopup = O(popup);
    menu._closePopupButton = R(
        RoundButton(card, "ClosePopupButton", "close", Place::At({1, 1}, {-20, -20}, {110, 110}), ButtonStyle::Danger));

    auto& page1 = Fill(card, "PauseG1");
    menu._pauseG1 = O(page1);
    Title(page1.Owner(), "Title", "PAUSED", Place::Top({700, 110}, 60));
    // Builds one sound setting as two buttons on the same spot, one for on and one for off, and
    // returns them through the last two parameters. The code that uses them must show just one of
    // the pair, or the upper one would take the presses of both.
    auto soundRow = [&](const std::string& name, const std::string& text, const std::string& icon, float y,
                        Ref<Engine::Button>& on, Ref<Engine::Button>& off) {
        Text(page1.Owner(), name + "Label", text, Place::Centre({380, 90}, {-150, y}), 48);
        on = R(RoundButton(page1.Owner(), name + "On", icon, Place::Centre({150, 120}, {210, y})));
        auto& offButton =
            RoundButton(page1.Owner(), name + "Off", icon, Place::Centre({150, 120}, {210, y}), ButtonStyle::Off);
        // The slash is a child of the off button, so it appears and disappears with it.
        Picture(offButton.Owner(), "Slash", Art::Rounded, Place::Centre({110, 12}), {0.93f, 0.27f, 0.27f, 1})
            .Owner()
            .transform.SetLocalEulerAngles({0, 0, 40});
        off = R(offButton);
    };
    soundRow("Se", "Sound", "sound", 190, menu._seOn, menu._seOff);
    soundRow("Bgm", "Music", "music", 40, menu._bgmOn, menu._bgmOff);
    menu._resumeBtn = R(PrimaryButton(page1.Owner(), "ResumeButton", "Resume", Place::Bottom({600, 150}, 230)));
    menu._quitBtn =
        R(Button(page1.Owner(), "QuitButton", "Quit stage", Place::Bottom({600, 130}, 70), ButtonStyle::Danger));

    auto& page2 = Fill(card, "PauseG2");
    menu._pauseG2 = O(page2);
    Title(page2.Owner(), "Title", "Leave the stage?", Place::Top({720, 110}, 60));
    Icon(page2.Owner(), "Heart", "heart", Place::Centre({200, 200}, {0, 120}));
    Text(page2.Owner(), "Warning", "You will lose one life.", Place::Centre({720, 120}, {0, -60}), 46);
    menu._confirmBtn =
        R(Button(page2.Owner(), "ConfirmButton", "Leave", Place::Bottom({600, 150}, 80), ButtonStyle::Danger));
    // Both pages fill the card, so the second has to start hidden or it would lie over the first.
    page2.Owner().SetActive(false);
    popup.Owner().SetActive(false);
}

// The continue card is as tall as the offer it shows: the free one has a single button under
// the gift, the paid one three.
class OfferCardFit : public Component
{
public:
    // The button that stands for the paid offer; whether it is switched on decides the height.
    // Left empty, it counts as the free offer.
    Ref<SceneObject> paid;

protected:
    // The height is chosen once per showing, so the offer's buttons must be switched before the
    // popup is. ActiveSelf reads the button's own switch, which is right even while its parents
    // are still hidden. The width stays as built.
    void OnEnable() override
    {
        if (auto rect = GetComponent<RectTransform>())
            rect->SetSizeDelta({rect->SizeDelta().x, paid && paid->ActiveSelf() ? 1160.0f : 855.0f});
    }
};

// Builds the continue offer and, over it, the popup for too few coins. The gift hangs from the
// card's top and the buttons stand on its foot, so changing the height alone moves the two parts
// closer or further apart.
void BuildOffer(SceneObject& root, GameplayMenu& menu, Tone tone)
{
    auto& popup = Fill(root, "ContinuePopup");
    Backdrop(popup.Owner());
    auto& card = Card(popup.Owner(), "Card", Place::Centre({900, 1160}, {0, 80}), tone);
    PopIn(*card.Parent());
    // The fit goes onto the outer frame, because its rectangle sets the size of the whole card.
    // The 1160 given above is the paid offer's height.
    auto& fit = card.Parent()->AddComponent<OfferCardFit>();
    menu._continuePopup = O(popup);
    Title(card, "Title", "CONTINUE?", Place::Top({760, 110}, 50));
    Text(card, "Info", "Keep fighting with more torpedoes and a repaired hull.", Place::Top({760, 130}, 170), 42);

    // What the offer gives, on a plate of its own under the line; the buttons sit at the foot.
    const Place gift = Place::Top({760, 240}, 325);
    // Plate and both gift groups use the same place, which spans 325 to 565 from the card's top.
    // On the short card of 855 the free button's upper edge, 110 plus 160 above the foot, lies at
    // 585, just under the plate.
    Plate(card, "Gift", gift, 0.7f);
    auto& plain = Rect(card, "DefaultGroup", gift);
    Picture(plain.Owner(), "Glow", Art::Circle, Place::Centre({220, 220}, {-90, 0}), {0.2f, 0.5f, 0.9f, 0.3f});
    Icon(plain.Owner(), "Torpedo", "torpedo", Place::Centre({260, 200}, {-90, 0}));
    Text(plain.Owner(), "Amount", "+5", Place::Centre({220, 130}, {150, 0}), 110, false).SetColor(Palette::Gold);
    menu._defaultGroup.push_back(O(plain));
    auto& big = Rect(card, "Stage35Group", gift);
    Icon(big.Owner(), "Torpedo", "torpedo", Place::Centre({180, 150}, {-260, 0}));
    Text(big.Owner(), "Amount", "+5", Place::Centre({140, 100}, {-110, 0}), 76, false).SetColor(Palette::Gold);
    Icon(big.Owner(), "Triple", "torpedo_triple", Place::Centre({180, 150}, {90, 0}));
    Text(big.Owner(), "TripleAmount", "+5", Place::Centre({140, 100}, {250, 0}), 76, false).SetColor(Palette::Gold);
    menu._stage35Group.push_back(O(big));
    // The two gift groups share the plate, so exactly one should be on; the plain one is the
    // default.
    big.Owner().SetActive(false);

    // The free offer comes alone on its shorter card; it is nudged 50 lower as it first shows.
    menu._continueFree = R(PrimaryButton(card, "ContinueFree", "Continue for free", Place::Bottom({660, 160}, 110)));
    // The paid buttons are stacked from the foot: giving up takes 60 to 190, the video 220 to 370
    // and the coins 390 to 540. The free button at 110 to 270 overlaps the lower two, so the free
    // and the paid set cannot be shown together.
    menu._continueCoin =
        R(Button(card, "ContinueCoin", "2000", Place::Bottom({660, 150}, 390), ButtonStyle::Primary, "coin"));
    // Ties the card's height to the coin button. An enabling before this line finds no object and
    // takes the short height; the next showing measures again.
    fit.paid = O(*menu._continueCoin);
    menu._continueVideo = R(VideoButton(card, "ContinueVideo", "Continue", Place::Bottom({660, 150}, 220)));
    auto& giveUp = Rect(card, "GiveUp", Place::Bottom({660, 130}, 60));
    menu._continueCancel =
        R(Button(giveUp.Owner(), "ContinueCancel", "Give up", Place::Centre({480, 120}), ButtonStyle::Off));
    // Grey is this button's colour, not a sign that it cannot be pressed.
    SetButtonStyle(*menu._continueCancel, ButtonStyle::Secondary);

    // Made after the offer and on the same root, so it is drawn over the offer when both are open.
    auto& coins = Fill(root, "CoinPopup");
    Backdrop(coins.Owner());
    auto& coinCard = Card(coins.Owner(), "Card", Place::Centre({820, 760}, {0, 80}), tone);
    PopIn(*coinCard.Parent());
    menu._coinPopup = O(coins);
    Title(coinCard, "Title", "Not enough coins", Place::Top({680, 110}, 50));
    Icon(coinCard, "Coin", "coin", Place::Centre({200, 200}, {0, 70}));
    Text(coinCard, "Info", "Watch a video to get 1000 coins.", Place::Centre({680, 110}, {0, -100}), 44);
    menu._coinClaim = R(VideoButton(coinCard, "CoinClaim", "+1000", Place::Bottom({560, 150}, 50)));
    menu._coinCancel =
        R(RoundButton(coinCard, "CoinCancel", "close", Place::At({1, 1}, {-20, -20}, {110, 110}), ButtonStyle::Danger));
    coins.Owner().SetActive(false);
    popup.Owner().SetActive(false);
}

void BuildTutorials(SceneObject& root, RectTransform& bottomAnchor)
{
    (void)bottomAnchor;
    // Two separate lessons follow, each on its own full-screen parent: the first battle's steps,
    // and the change of torpedo. Their hints are built hidden, so nothing shows until a lesson's
    // component turns one on.
    auto& lessons = Fill(root, "TutorialUi");
    auto& tutorial = lessons.Owner().AddComponent<TutorialUi>();
    // The fire button's place, from the bottom-right corner.
    Place fire = Place::At({1, 0}, {-170, Banner + 80}, {10, 10});
    tutorial._tutorialGroup.push_back(
        Hint(lessons.Owner(), "SinkHint", "Sink the ships: tap FIRE", fire, {0, 30, 0}, {-300, 250}));
    // The bob shows the gesture itself: sideways by 220 for turning, and up by 60 for the zoom
    // hint after it.
    tutorial._tutorialGroup.push_back(Hint(lessons.Owner(), "TurnHint", "Drag to turn (mouse: drag)",
                                           Place::Centre({10, 10}, {0, -200}), {220, 0, 0}, {0, -190}));
    tutorial._tutorialGroup.push_back(Hint(lessons.Owner(), "ZoomHint", "Pinch to zoom in (mouse: wheel)",
                                           Place::Centre({10, 10}, {0, -200}), {0, 60, 0}, {0, -190}));
    tutorial._tutorialGroup.push_back(
        Hint(lessons.Owner(), "FireHint", "Now tap FIRE!", fire, {0, 30, 0}, {-300, 250}));

    auto& ammo = Fill(root, "AmmoTutorial");
    auto& steps = ammo.Owner().AddComponent<AmmoTutorial>();
    // Uses the same x sum as BuildBottom and must change with it: slot 1 is at 238 and slot 0 at
    // 92. These hints hang on a full-screen parent instead of the bottom area, which is why Banner
    // is added to the height.
    auto slot = [](int id) { return Place::At({0, 0}, {24 + 68 + id * 146.0f, Banner + 60}, {10, 10}); };
    steps.Tut1 = Hint(ammo.Owner(), "Tut1", "Tap the homing torpedo", slot(1), {0, 30, 0}, {230, 330});
    steps.Tut2 = Hint(ammo.Owner(), "Tut2", "Now fire it!", fire, {0, 30, 0}, {-300, 250});
    steps.Tut11 = Hint(ammo.Owner(), "Tut11", "It steers itself to the target", Place::Centre({10, 10}, {0, -120}),
                       {0, 0, 0}, {0, 0});
    // Nothing is to be tapped in this step, so the hand that Hint adds is switched off and just
    // the line remains.
    if (auto hand = steps.Tut11->Find("Hand"))
        hand->SetActive(false);
    // The line is shifted by 300 to stay on the screen: centred on slot 0 at 92, its left end
    // would be at -228; shifted, it starts at 72.
    steps.Tut3 = Hint(ammo.Owner(), "Tut3", "Switch back to normal torpedoes", slot(0), {0, 30, 0}, {300, 330});
}

// Assembles the torpedo stage's menu. The order of the calls matters twice: later children are
// drawn over earlier ones, and the lookups by name need the parts they search for to be built
// already.
Ref<SceneObject> BuildGameplayMenu()
{
    auto [root, menu] = View<GameplayMenu>("GameplayMenu", EUILayer::Background);
    auto tone = SkinTone();
    auto& rootRect = *root->GetComponent<RectTransform>();
    // One flash for each place on the ship where a shell can land: port and starboard amidships,
    // the bow, and port and starboard aft.
    menu->_hitAnimation.push_back(EdgeFlash(*root, "HitLeft", Place::At({0, 0.5f}, {90, 0}, {180, 2200})));
    // A flash's index in this list is the place that was hit, so the order must stay as it is. The
    // rectangles lie flush with their edges: 180 wide with the middle 90 inside the screen.
    menu->_hitAnimation.push_back(EdgeFlash(*root, "HitRight", Place::At({1, 0.5f}, {-90, 0}, {180, 2200})));
    menu->_hitAnimation.push_back(EdgeFlash(*root, "HitFront", Place::At({0.5f, 1}, {0, -90}, {1300, 180})));
    // The aft flashes cover just the lower part of the sides, from the foot up to 1000, which
    // tells them apart from the full-height ones amidships.
    menu->_hitAnimation.push_back(EdgeFlash(*root, "HitLowLeft", Place::At({0, 0}, {90, 500}, {180, 1000})));
    menu->_hitAnimation.push_back(EdgeFlash(*root, "HitLowRight", Place::At({1, 0}, {-90, 500}, {180, 1000})));
    BuildMiddle(*root, *menu, rootRect);
    BuildTopBar(*root, *menu);
    BuildBottom(*root, *menu);
    // Needs BuildBottom to have run. The slot sits two levels below the root, inside a group that
    // is switched off, so the lookup has to reach that deep.
    AddStreakBanner(*root, *root->Find("AmmoButton0"));
    // These names must match the ones given in BuildTopBar, BuildBottom and BuildMiddle; a renamed
    // part would no longer be found and so not be hidden with the rest.
    menu->HideElements = {Ref<SceneObject>(root->Find("TopBar")), Ref<SceneObject>(root->Find("Bottom")),
                          Ref<SceneObject>(root->Find("Scope"))};
    menu->_editorHiddenObject = menu->HideElements;
    // Outside development builds the two buttons are not made and the menu's references to them
    // stay unset, so code that uses them must test them first.
    if (Engine::Application::IsDevelopmentBuild())
    {
        auto& tools = Rect(*root, "TestButtons", Place::At({1, 0.5f}, {-90, 120}, {150, 250}));
        menu->_cheatWinButton = R(
            Button(tools.Owner(), "CheatWinButton", "WIN", Place::Centre({150, 110}, {0, 65}), ButtonStyle::Secondary));
        menu->_cheatLoseButton = R(
            Button(tools.Owner(), "CheatLoseButton", "LOSE", Place::Centre({150, 110}, {0, -65}), ButtonStyle::Danger));
    }
    // The hints come after the instruments they point at, and the popups after the hints, so that
    // an open popup covers everything else.
    BuildTutorials(*root, rootRect);
    BuildPausePopup(*root, *menu, tone);
    BuildOffer(*root, *menu, tone);
    return root;
}

// A round fire button under a thumb: lip, face, icon and a word; presses reach its InteractableButton.
InteractableButton& FireButton(SceneObject& parent, const std::string& name, const Place& place, Color face,
                               Color lipColour, const std::string& icon)
{
    // The parts are sized as shares of the given place, so one function serves any size: at 290
    // the face is about 238 wide and the icon about 122. The lip keeps the full size and is the
    // part that takes the presses.
    auto& rect = Rect(parent, name, place);
    auto& lip = rect.Owner().AddComponent<Image>();
    lip.SetSprite(Art::Circle);
    lip.SetColor(lipColour);
    lip.SetRaycastTarget(true);
    auto size = place.size;
    Picture(rect.Owner(), "Face", Art::Circle, Place::Centre(size * 0.82f, {0, 4}), face);
    Picture(rect.Owner(), "Gloss", "gloss", Place::Centre(size * 0.6f, {0, size.y * 0.18f}), {1, 1, 1, 0.18f});
    Icon(rect.Owner(), "Icon", icon, Place::Centre(size * 0.42f, {0, size.y * 0.1f}));
    return rect.Owner().AddComponent<InteractableButton>();
}

// A dark pill with an icon and a value.
Label& Readout(SceneObject& parent, const std::string& name, const std::string& icon, const Place& place,
               const std::string& text)
{
    // All measures follow from the place. For 240 by 96 the icon is 76.8 square with its middle 48
    // from the left end, and the text gets the remaining 144 of width, shifted 43.2 to the right,
    // at size 48. The label is named after the pill: "TimerRemain" holds "TimerRemainTMP". The
    // place must be wider than high, or no room is left for the text.
    auto& pill = Plate(parent, name, place, 0.78f);
    Icon(pill.Owner(), "Icon", icon,
         Place::At({0, 0.5f}, {place.size.y * 0.5f, 0}, {place.size.y * 0.8f, place.size.y * 0.8f}));
    return Text(pill.Owner(), name + "TMP", text,
                Place::Centre({place.size.x - place.size.y, place.size.y * 0.84f}, {place.size.y * 0.45f, 0}),
                place.size.y * 0.5f, false);
}

// Builds the air-defence counterpart of the torpedo menu, with the same scope and bottom area.
// Values that change are handed to the menu as references and start at "0".
Ref<SceneObject> BuildGameplayAirDefenseMenu()
{
    auto [root, menu] = View<GameplayAirDefenseMenu>("GameplayAirDefenseMenu", EUILayer::Background);
    auto& rootRect = *root->GetComponent<RectTransform>();

    auto& scope = Picture(*root, "Scope", "scope", Place::Centre({880, 880}, {0, 40}), {1, 1, 1, 0.38f});
    menu->_scopeRectTf = scope.Owner().GetComponent<RectTransform>();
    menu->_scopeScaleTargetRectTf = R(rootRect);

    // Top: the stage, the clock and the aircraft left.
    auto& top = Rect(*root, "TopBar", Place::At({0.5f, 1}, {0, -170}, {1080, 340}));
    auto& stage = Text(top.Owner(), "StageTMP", "STAGE-1", Place::At({0.5f, 1}, {0, -52}, {420, 70}), 54, false);
    stage.SetColor(Palette::Gold);
    menu->_stageTMP = R(stage);
    menu->_timerRemainTMP =
        R(Readout(top.Owner(), "TimerRemain", "stopwatch", Place::At({0, 1}, {150, -80}, {240, 96}), "0"));
    menu->_targetRemainTMP =
        R(Readout(top.Owner(), "TargetRemain", "plane", Place::At({1, 1}, {-150, -80}, {240, 96}), "0"));

    // The gun's heat, under the stage label, with the overheat warning above it.
    auto& heatRect = Rect(top.Owner(), "Heat", Place::At({0.5f, 1}, {0, -150}, {600, 48}));
    Plate(heatRect.Owner(), "Back", Place::Centre({600, 48}));
    auto& fillArea = Rect(heatRect.Owner(), "FillArea", Place::Centre({584, 34}));
    auto& fill = Picture(fillArea.Owner(), "HeatFill", Art::Rounded, Place::Centre({584, 34}), {1, 0.92f, 0.02f, 1});
    // The picture was made 584 by 34; clearing that leaves the fill's extent to the slider alone.
    // A size left here would be added to it, and a cold gun would still show a bar.
    fill.Owner().GetComponent<RectTransform>()->SetSizeDelta({0, 0});
    auto& slider = heatRect.Owner().AddComponent<Engine::Slider>();
    // The slider is a gauge and not a control, so the player must not be able to drag the heat.
    slider.SetInteractable(false);
    slider.SetFillRect(fill.Owner().GetComponent<RectTransform>());
    // Sets the cold start without calling anyone who listens for changes.
    slider.SetValueWithoutNotify(0);
    menu->Heat = R(slider);
    menu->HeatFill = R(fill);
    Icon(heatRect.Owner(), "Flame", "flame", Place::At({0, 0.5f}, {-20, 0}, {84, 84}));
    auto& warning = Picture(top.Owner(), "HeatText", Art::Rounded, Place::At({0.5f, 1}, {0, -230}, {460, 76}),
                            {0.55f, 0.06f, 0.08f, 0.9f}, true);
    Text(warning.Owner(), "Text", "OVERHEAT!", Place::Centre({440, 66}), 42);
    Bob(warning.Owner(), {0, 8, 0}, 0.35f);
    menu->HeatText = O(warning);
    warning.Owner().SetActive(false);

    // Bottom: the gun under the left thumb, the missiles under the right.
    auto& bottom = Rect(*root, "Bottom", Place::At({0.5f, 0}, {0, Banner + 230}, {1080, 460}));
    // The two fire buttons mirror each other: 290 wide with the middle 190 from their side, which
    // leaves 45 to the edge for either thumb.
    auto& gun = FireButton(bottom.Owner(), "ButtonFireMachineGun", Place::At({0, 0}, {190, 170}, {290, 290}),
                           {0.96f, 0.72f, 0.18f, 1}, {0.58f, 0.36f, 0.05f, 1}, "bullet");
    menu->_buttonFireMachineGun = R(gun);
    menu->_bulletRemainTMP =
        R(Readout(bottom.Owner(), "BulletRemain", "bullet", Place::At({0, 0}, {190, 370}, {250, 84}), "0"));

    auto& missile = FireButton(bottom.Owner(), "ButtonFireMissile", Place::At({1, 0}, {-190, 170}, {290, 290}),
                               {0.93f, 0.27f, 0.22f, 1}, {0.55f, 0.10f, 0.06f, 1}, "missile");
    menu->_buttonFireMissile = R(missile);
    auto& word = Text(missile.Owner(), "MissileButtonTextTMP", "", Place::Centre({240, 70}, {0, -72}), 46, false);
    // As with the torpedo menu's fire word, the translation is kept so that the label can return
    // to it.
    menu->_missileText = Texts::Translated("Missile");
    word.SetText(menu->_missileText);
    menu->_missileButtonTextTMP = R(word);
    menu->_missileRemainTMP =
        R(Readout(bottom.Owner(), "MissileRemain", "missile", Place::At({1, 0}, {-190, 420}, {250, 84}), "0"));
    auto& barrel = Plate(bottom.Owner(), "MissileBarrel", Place::At({1, 0}, {-190, 345}, {250, 56}), 0.7f);
    // Four missiles stand at -84, -28, 28 and 84. At 52 wide and 56 apart they leave gaps of 4 and
    // end at 110 from the middle, inside the plate's 125. They are pushed from left to right, so
    // the index is the position in the barrel.
    for (int i = 0; i < 4; ++i)
    {
        auto& slot = Icon(barrel.Owner(), "Slot" + std::to_string(i), "missile",
                          Place::Centre({52, 52}, {-84.0f + 56.0f * static_cast<float>(i), 0}));
        menu->_missileBarrel.push_back(slot.Owner().GetComponent<RectTransform>());
    }
    return root;
}

// Builds the bonus screen. It just displays the gift: the amounts are fixed texts, and no torpedo
// is added to the player's stock here, so a change of the real gift has to be repeated in the
// table below.
Ref<SceneObject> BuildBonusMenu()
{
    auto [root, menu] = View<BonusMenu>("BonusMenu", EUILayer::Popup);
    Backdrop(*root);
    auto& card = Card(*root, "Card", Place::Centre({900, 1120}, {0, 60}), SkinTone());
    PopIn(*card.Parent());
    Title(card, "Title", "BONUS TORPEDOES!", Place::Top({780, 110}, 50));
    auto& stage = Text(card, "Label", "STAGE 5", Place::Top({500, 80}, 170), 56, false);
    stage.SetColor(Palette::Gold);
    menu->_label = R(stage);
    Text(card, "Info", "New torpedoes join your fleet. Try these for free:", Place::Top({780, 130}, 260), 42);
    struct Gift
    {
        const char* icon;
        const char* amount;
    };
    // The kinds that the gift gives a player: the spread torpedo is kept for the test mode.
    static constexpr std::array<Gift, 3> gifts{
        {{"torpedo_homing", "x2"}, {"torpedo_guided", "x1"}, {"torpedo_triple", "x1"}}};
    // The tiles' middles are -272, 0 and 272; at 248 wide this leaves gaps of 24 and a margin of
    // 54 to the card's sides. The loop follows the table's length, but the positions are meant for
    // three, so a fourth gift needs a new spacing.
    for (std::size_t i = 0; i < gifts.size(); ++i)
    {
        // Three plates that fill the card's width, each with its torpedo large enough to tell apart.
        float x = -272.0f + 272.0f * static_cast<float>(i);
        auto& tile = Plate(card, std::string("Gift") + std::to_string(i), Place::Centre({248, 330}, {x, -50}), 0.7f);
        Picture(tile.Owner(), "Glow", Art::Circle, Place::Centre({210, 210}, {0, 40}), {0.2f, 0.5f, 0.9f, 0.3f});
        Icon(tile.Owner(), "Icon", gifts[i].icon, Place::Centre({190, 170}, {0, 40}));
        Text(tile.Owner(), "Amount", gifts[i].amount, Place::Centre({200, 80}, {0, -110}), 64, false)
            .SetColor(Palette::Gold);
    }
    menu->_continueButton = R(PrimaryButton(card, "ContinueButton", "Continue", Place::Bottom({620, 160}, 70)));
    return root;
}
}

void RegisterBattleViews()
{
    // Registers the builder under the folder's path, as in "UI/BonusMenu". The identifiers repeat
    // the names that the builders pass to View, so both must be changed together.
    auto add = [](const char* identifier, Ref<SceneObject> (*build)()) {
        Engine::Resources::Register(std::string(ViewFolder) + "/" + identifier, build);
    };
    add("GameplayMenu", BuildGameplayMenu);
    add("BonusMenu", BuildBonusMenu);
    add("GameplayAirDefenseMenu", BuildGameplayAirDefenseMenu);
}
}
