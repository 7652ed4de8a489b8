/*
 * Builds the result, home and pre-stage screens as object trees in code and registers their
 * builders by view path. A builder asks View for a root and its typed component, takes its colours
 * from StageTone, lays out shared pieces such as Wash, Counters and NavigationBar, and stores
 * references to its widgets in the component's fields, through which the game fills and drives
 * them. Skin, stage type and selected ship are read while a screen is built or enabled, so a later
 * change does not recolour or relabel one that already stands. Order matters where one part needs
 * another: the home screen's lives popup is linked to its heart label after both exist.
 */
#include "content/views/meta/MetaViews.h"

#include "content/kit/Kit.h"
#include "content/views/Views.h"
#include "content/views/chest/ChestViews.h"
#include "content/views/island/IslandViews.h"
#include "content/views/map/MapMenuView.h"
#include "content/views/map/MapViews.h"
#include "content/views/missions/DailyViews.h"
#include "content/views/ranking/RankingViews.h"
#include "content/views/roulette/RouletteViews.h"
#include "content/views/streak/StreakViews.h"
#include "content/views/upgrades/UpgradeViews.h"
#include "content/world/PlayerShips.h"
#include "engine/physics/Collider2D.h"
#include "engine/storage/Resources.h"
#include "engine/tween/TweenAnimation.h"
#include "game/combat/stage/GameManager.h"
#include "game/combat/stage/LevelController.h"
#include "game/meta/CoinFx.h"
#include "game/meta/HomeMenu.h"
#include "game/meta/LoadoutMenu.h"
#include "game/meta/LoseMenu.h"
#include "game/meta/ProfileLabels.h"
#include "game/meta/WinMenu.h"
#include "game/profile/Localization.h"
#include "game/profile/UserData.h"

namespace Korvane::Content
{
namespace
{
using namespace Kit;

// The player's ship riding the sea in front of the menus' camera while the home screen is open.
class HomeShip : public Component
{
protected:
    // Reads the selected ship at each build, so a new choice shows the next time the home screen
    // opens. A ship that is already there is kept, so a repeated enable does not leave two at sea.
    void OnEnable() override
    {
        if (_ship)
            return;
        _ship = BuildPlayerShip(UserData::GetSelectedShip());
        _ship->transform.SetPosition({4, 0, 95});
        _ship->transform.SetEulerAngles({0, 135, 0});
    }
    void OnDisable() override
    {
        // The ship is built without a parent being passed, so it is destroyed here by hand. The
        // reference is cleared as well, because OnEnable takes a set one to mean that a ship is
        // already standing.
        if (_ship)
            Destroy(*_ship);
        _ship = {};
    }

private:
    Ref<SceneObject> _ship;
};
}

// What the result screens count, by the type of the stage that just ended: its icon and the
// two captions.
struct Foes
{
    const char* icon;
    const char* sunk;
    const char* left;
};

// Reads the type from the running GameManager, so it has to be called while the ended stage's
// level controller is still there. The strings are literals, so the returned Foes can be copied
// and kept.
Foes StageFoes()
{
    auto manager = GameManager::I();
    auto level = manager ? manager->LevelController() : nullptr;
    // With no manager or no level the type counts as Torpedo, which has no case of its own and so
    // gets the ship captions from the default branch.
    switch (level ? level->GameType() : LevelController::GamePlayType::Torpedo)
    {
    case LevelController::GamePlayType::AirDefense:
        return {"plane", "Aircraft downed", "Aircraft left"};
    case LevelController::GamePlayType::SubMarine:
        return {"submarine", "Submarines sunk", "Submarines left"};
    case LevelController::GamePlayType::Bonus:
        // The win screen counts the stage's coins, not those taken: a bonus stage can end on the clock.
        return {"coin", "Coins in the stage", "Coins left"};
    default:
        return {"ship", "Ships sunk", "Ships left"};
    }
}

// Skins 1 and 2 have tones of their own and any other number gives Navy, so a new skin looks navy
// until it gets a case here. Wash and BuildMapMenu pick their glow by the same three tones and
// would need a colour for a fourth.
Tone StageTone()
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

// A translated text with a number in place of its {0}, in every language.
Label& Numbered(SceneObject& parent, const std::string& name, const std::string& text, int number, const Place& place,
                float size)
{
    // The label is made with the {0} still in its text, and the number goes in afterwards, into
    // the English text and into the translations separately. With 5, "Stage {0}" becomes "Stage
    // 5".
    auto& label = Text(parent, name, text, place, size);
    auto fill = [number](std::string& format) {
        // Replaces the first {0} alone; a string without one, such as an empty translation, stays
        // as it is.
        if (auto at = format.find("{0}"); at != std::string::npos)
            format.replace(at, 3, std::to_string(number));
    };
    std::string english = text;
    fill(english);
    label.SetText(english);
    // The translated strings are filled too, so that the number is still there when one of them is
    // shown instead of the English. A label without this component just keeps the filled English
    // text.
    if (auto localize = label.Owner().GetComponent<LocalizeTMP>())
        for (auto* field : {&localize->JP, &localize->PS, &localize->CNS, &localize->CNT})
            fill(*field);
    return label;
}

// The sea-blue wash behind a result screen.
void Wash(SceneObject& root, Tone tone)
{
    auto& dim = Backdrop(root);
    (void)dim;
    // Made after the backdrop, so the glow lies over the dimming. The last colour is the violet
    // one and also serves any tone that is neither Navy nor Danger.
    Picture(root, "Glow", "circle", Place::Centre({1500, 1500}, {0, 220}),
            tone == Tone::Navy     ? Color{0.12f, 0.35f, 0.62f, 0.35f}
            : tone == Tone::Danger ? Color{0.6f, 0.16f, 0.12f, 0.35f}
                                   : Color{0.42f, 0.2f, 0.62f, 0.35f});
}

// The top row: lives, the coin counter the coins fly to, and the gems. Returns the coin icon.
SceneObject& Counters(SceneObject& root, bool withLives)
{
    auto& bar = Rect(root, "TopBar", Place::Top({1040, 110}, 40)).Owner();
    if (withLives)
    {
        auto& lives = Stat(bar, "Lives", "heart", Place::At({0, 0.5f}, {130, 0}, {240, 90}), "5");
        auto& heart = lives.Owner().AddComponent<HeartLabel>();
        heart._labelCD = R(Countdown(bar, "LivesCountdown", Place::At({0, 0}, {190, -34}, {240, 56}), 34));
        // Opens the screen's lives popup, which the screen hands over once it has built it.
        heart.Button =
            R(RoundButton(bar, "LivesButton", "plus", Place::At({0, 0.5f}, {288, 0}, {96, 96}), ButtonStyle::Primary));
    }
    // With lives, the coin plate spans 380 to 700 of the 1040 wide bar, between the plus button,
    // which ends at 336, and the gems, which begin at 740. Without lives it moves 170 to the left,
    // into the space that is free then.
    auto& coins = Stat(bar, "Coins", "coin", Place::At({0.5f, 0.5f}, {withLives ? 20.0f : -150.0f, 0}, {320, 90}));
    coins.Owner().AddComponent<CoinLable>();
    auto& gems = Stat(bar, "Gems", "gem", Place::At({1, 0.5f}, {-160, 0}, {280, 90}));
    gems.Owner().AddComponent<GemLabel>();
    // Relies on Stat putting the icon first under the object that also holds the number. If that
    // order changes, the win screen's coins get another target.
    return coins.Owner().Parent()->Child(0);
}

namespace
{

// The multiplier gauge: a fan of slots around a pivot, and a pointer that swings across them.
void Wheel(SceneObject& parent, WinMenu& view)
{
    auto& wheel = Rect(parent, "Wheel", Place::Centre({900, 460})).Owner();
    struct Slot
    {
        const char* name;
        float degrees;
        Color colour;
    };
    // The slots stand 28 degrees apart, and a positive angle leans to the left. The names give the
    // multiplier and do not identify a slot: X2 and X3 each occur twice.
    const Slot slots[] = {{"X2", 56, {0.35f, 0.62f, 0.95f, 1}},
                          {"X3", 28, {0.28f, 0.8f, 0.45f, 1}},
                          {"X5", 0, {1.0f, 0.76f, 0.16f, 1}},
                          {"X3", -28, {0.28f, 0.8f, 0.45f, 1}},
                          {"X2", -56, {0.35f, 0.62f, 0.95f, 1}}};
    const Vector2 pivotAt{0, -200};
    const float radius = 270;
    for (const auto& slot : slots)
    {
        // Turns the slot's angle into a point on the ring around the pivot. At 0 degrees that is
        // (0, 70), straight above it; at 56 degrees it is about (-224, -49). The slot is then
        // turned by the same angle, so its foot faces the pivot.
        const float radians = glm::radians(slot.degrees);
        const Vector2 at = pivotAt + Vector2(-radius * std::sin(radians), radius * std::cos(radians));
        auto& cell = Picture(wheel, slot.name, "rounded", Place::Centre({124, 130}, at), slot.colour, true);
        cell.Owner().transform.SetLocalEulerAngles({0, 0, slot.degrees});
        // The highlight is the slot's first child.
        auto& highlight = Picture(cell.Owner(), "Highlight", "rim", Place::Centre({142, 148}), Palette::Text, true);
        highlight.Owner().SetActive(false);
        // Skips the capital X of the name, so "X5" reads "x5".
        Text(cell.Owner(), "Value", std::string("x") + (slot.name + 1), Place::Centre({120, 80}), 54, false);
        cell.Owner().AddComponent<Engine::BoxCollider2D>(Vector2(118, 124)).isTrigger = true;
    }
    // The needle, the pointer and the tip are children of the pivot, so turning the pivot alone
    // carries them round. The tip lies at the slots' own radius and therefore travels along the
    // line of their centres.
    auto& pivot = Rect(wheel, "Pivot", Place::Centre({10, 10}, pivotAt)).Owner();
    Picture(pivot, "Hub", "circle", Place::Centre({70, 70}), {0.9f, 0.92f, 1, 1});
    Picture(pivot, "Needle", "rounded", Place::Centre({16, 160}, {0, 90}), {0.9f, 0.92f, 1, 1}, true);
    Icon(pivot, "Pointer", "arrow_up", Place::Centre({70, 80}, {0, 180}));
    // The pointer's tip sits in the slots' ring: what it touches there is the multiplier.
    auto& tip = Rect(pivot, "Routlett", Place::Centre({20, 20}, {0, radius})).Owner();
    auto& arrow = tip.AddComponent<RoutlettArrow>();
    tip.AddComponent<Engine::CircleCollider2D>(8.0f).isTrigger = true;
    // The swing starts from this angle and runs to -68, which is 12 degrees past the outer slots'
    // centres. There the tip is 270 * sin 12, about 56, from the middle of an x2 slot, still
    // inside its box of half-width 59. Midway between two slots it is about 65 from either middle,
    // and its radius of 8 bridges the 6 left over. So the tip touches a slot throughout the swing;
    // widening the angle or shrinking a collider can break that.
    pivot.transform.SetLocalEulerAngles({0, 0, 68});
    auto& swing = pivot.AddComponent<Engine::TweenAnimation>();
    swing.kind = Engine::TweenKind::LocalRotate;
    swing.endValue = {0, 0, -68};
    swing.duration = 1.2f;
    swing.loops = -1;
    swing.loopType = Engine::LoopType::Yoyo;
    swing.ease = Engine::Ease::InOutSine;
    view._routlett = Ref<RoutlettArrow>(&arrow);
    view._arrow = Ref<Engine::TweenAnimation>(&swing);
}
}

Ref<SceneObject> BuildFlyingCoin()
{
    auto& rect = RectTransform::Create("Coin");
    rect.SetSizeDelta({84, 84});
    auto& image = rect.Owner().AddComponent<Image>();
    image.SetSprite("coin");
    // A coin in flight passes over other parts of the screen and must not catch presses meant for
    // the buttons below it.
    image.SetRaycastTarget(false);
    return Ref<SceneObject>(&rect.Owner());
}

// The gauge in Group1 and the multiplied reward in Group3 share one area of the body, so Group3
// starts hidden; Group2 holds the video and home buttons below the body. The banner's foot is the
// sum of the body's foot, its height and a gap, 650 + 800 + 20 = 1470, so a change to the body's
// size or place has to be repeated there. The figures in the labels are placeholders until the
// view writes its own.
Ref<SceneObject> BuildWinMenu()
{
    auto [root, view] = View<WinMenu>("WinMenu", EUILayer::Popup);
    const Tone tone = StageTone();
    Wash(*root, tone);
    // The coin icon that Counters returns is kept as the target of the flying coins.
    view->_targetCoinUI = Ref<SceneObject>(&Counters(*root, false));

    // The banner stands on the body, so that a tall screen does not part them.
    auto& banner = Card(*root, "Banner", Place::Bottom({900, 260}, 650 + 800 + 20), tone);
    view->_stageLevelTMP = R(Text(banner, "StageLevel", "STAGE 1", Place::Top({800, 70}, 24), 48, false));
    auto& title = Text(banner, "Title", "VICTORY!", Place::Centre({820, 130}, {0, -30}), 110);
    title.SetColor(Palette::Gold);
    PopIn(banner);

    // The body stands on the buttons that take its reward, whatever the height of the screen.
    auto& body = Card(*root, "Body", Place::Bottom({960, 800}, 650), tone);
    const Foes foes = StageFoes();
    auto& sunk = Rect(body, "Sunk", Place::Top({860, 110}, 16)).Owner();
    Icon(sunk, "ShipIcon", foes.icon, Place::At({0, 0.5f}, {70, 0}, {120, 90}));
    Text(sunk, "SunkLabel", foes.sunk, Place::At({0, 0.5f}, {380, 0}, {420, 90}), 46)
        .SetAlignment(Engine::TextAlign::Left);
    view->_enemyKilledCountTMP =
        R(Text(sunk, "EnemyKilledCount", "0", Place::At({1, 0.5f}, {-100, 0}, {200, 90}), 64, false));
    auto& reward = Rect(body, "Reward", Place::Top({860, 150}, 120)).Owner();
    auto& coin = Icon(reward, "RewardCoin", "coin", Place::At({0.5f, 0.5f}, {-200, 0}, {130, 130}));
    view->_startUI = Ref<SceneObject>(&coin.Owner());
    auto& amount = Text(reward, "RewardAmount", "200", Place::At({0.5f, 0.5f}, {80, 0}, {400, 140}), 100, false);
    amount.SetColor(Palette::Gold);
    view->_rewardTMP = R(amount);

    auto& group1 = Rect(body, "Group1", Place::Centre({900, 480}, {0, -110})).Owner();
    Text(group1, "GaugeHint", "Stop the pointer to multiply your reward!", Place::Top({860, 80}, 0), 36);
    Wheel(group1, *view);
    view->_group1 = Ref<SceneObject>(&group1);

    auto& group3 = Rect(body, "Group3", Place::Centre({900, 480}, {0, -110})).Owner();
    auto& badge = Text(group3, "RewardMultiply", "x2", Place::Centre({600, 220}, {0, 140}), 180, false);
    badge.SetColor(Palette::Gold);
    badge.SetOutlineWidth(4);
    view->_rewardMultiplyTMP = R(badge);
    view->_claimButton = R(PrimaryButton(group3, "ClaimButton", "Collect", Place::Centre({620, 170}, {0, -120})));
    view->_group3 = Ref<SceneObject>(&group3);
    group3.SetActive(false);

    auto& group2 = Rect(*root, "Group2", Place::Bottom({1000, 420}, 190)).Owner();
    auto& video = VideoButton(group2, "VideoButton", "", Place::Top({760, 190}, 0));
    view->_videoButton = R(video);
    // The play badge moves to the left end, so that it reads "play, coin, amount" and never sits on the number.
    if (auto* badge = video.Owner().Find("Face/Icon"))
    {
        auto rect = badge->GetComponent<RectTransform>();
        rect->SetAnchors({0, 0.5f}, {0, 0.5f});
        rect->SetAnchoredPosition({90, 0});
    }
    // Measured from the button's middle, the play badge is centred at -290, the coin spans -158 to
    // -62 and the amount's box -60 to 260, so the three stand in a row without overlapping.
    Icon(video.Owner(), "Coin", "coin", Place::Centre({96, 96}, {-110, 4}));
    view->_multiplyTMP.push_back(
        R(Text(video.Owner(), "Multiply", "400", Place::Centre({320, 120}, {100, 4}), 80, false)));
    auto& home = Button(group2, "HomeButton", "Collect", Place::Bottom({440, 120}, 40), ButtonStyle::Secondary);
    view->_homeButton = R(home);
    view->_group2 = Ref<SceneObject>(&group2);

    // Built last, so that it lies over the rest of the screen.
    view->RankingPopup = Ref<SceneObject>(&BuildRankingPopup(*root));
    return root;
}

Ref<SceneObject> BuildLoseMenu()
{
    auto [root, view] = View<LoseMenu>("LoseMenu", EUILayer::Popup);
    const Tone tone = StageTone();
    // The wash is red for a defeat whatever the skin; the cards keep the skin's tone.
    Wash(*root, Tone::Danger);
    // Banner, body and button make one column in the middle of the screen, whatever its height.
    auto& banner = Card(*root, "Banner", Place::Centre({900, 260}, {0, 500}), tone);
    view->_stageLevelTMP.push_back(R(Text(banner, "StageLevel", "STAGE 1", Place::Top({800, 70}, 24), 48, false)));
    auto& title = Text(banner, "Title", "DEFEAT", Place::Centre({820, 130}, {0, -30}), 110);
    title.SetColor({1, 0.42f, 0.36f, 1});
    PopIn(banner);

    // Measured from the middle of the screen, the banner spans 370 to 630, the body -350 to 350
    // and the button -555 to -385. A taller body would need the other two moved outwards.
    auto& body = Card(*root, "Body", Place::Centre({960, 700}, {0, 0}), tone);
    const Foes foes = StageFoes();
    // The foe that got away, sailing off in its own pool of light.
    Picture(body, "Pool", "circle", Place::Top({420, 240}, 30), {0.6f, 0.16f, 0.12f, 0.35f});
    Icon(body, "Wreck", foes.icon, Place::Top({340, 250}, 30)).SetColor({0.8f, 0.8f, 0.86f, 1});
    // The captions share one left edge, the figures one right edge, each row on a plate of its own.
    auto row = [&](const char* name, float fromTop) -> SceneObject& {
        auto& plate = Plate(body, name, Place::Top({860, 150}, fromTop), 0.7f);
        return plate.Owner();
    };
    auto& left = row("Left", 320);
    // Centred at 300 and 520 wide, the caption's box begins 40 from the plate's left edge. The row
    // below uses the same numbers and the same left alignment, which is what keeps the two
    // captions in line.
    Text(left, "LeftLabel", foes.left, Place::At({0, 0.5f}, {300, 0}, {520, 90}), 46)
        .SetAlignment(Engine::TextAlign::Left);
    view->_enemyRemainingCountTMP.push_back(
        R(Text(left, "EnemyRemainingCount", "0", Place::At({1, 0.5f}, {-100, 0}, {200, 90}), 64, false)));
    auto& missed = row("Missed", 500);
    Text(missed, "MissedLabel", "Reward missed", Place::At({0, 0.5f}, {300, 0}, {520, 90}), 46)
        .SetAlignment(Engine::TextAlign::Left);
    Icon(missed, "MissedCoin", "coin", Place::At({1, 0.5f}, {-250, 0}, {90, 90}));
    auto& reward = Text(missed, "RewardAmount", "0", Place::At({1, 0.5f}, {-100, 0}, {220, 100}), 64, false);
    reward.SetColor(Palette::Gold);
    view->_rewardTMP = R(reward);

    view->_retryButton = R(PrimaryButton(*root, "RetryButton", "Back", Place::Centre({620, 170}, {0, -470})));
    return root;
}

// The bottom navigation bar between the four main screens; the tab of the screen it is on is gold.
MainMenu& NavigationBar(SceneObject& root, Tone tone, std::string_view current)
{
    auto& bar = Card(root, "NavigationBar", Place::Bottom({1080, 170}, 150), tone);
    auto& nav = bar.AddComponent<MainMenu>();
    // `current` is compared with the tabs' names, letter case included. The map passes "Map",
    // which matches none of them, so there no tab is gold and IsAtHome is false.
    nav.IsAtHome = current == "Home";
    struct Tab
    {
        const char* name;
        const char* icon;
        const char* text;
        float x;
        Ref<Engine::Button> MainMenu::*button;
        Ref<SceneObject> MainMenu::*lock;
    };
    // Each row names the MainMenu fields that its button and lock are stored in, so a new tab
    // needs a row here and matching members there. Home has a null lock because it is open from
    // the start.
    const Tab tabs[] = {{"Ammo", "torpedo", "Ammo", -390, &MainMenu::Ammo, &MainMenu::AmmoLock},
                        {"Home", "home", "Home", -130, &MainMenu::Home, nullptr},
                        {"Ranking", "trophy", "Ranking", 130, &MainMenu::Ranking, &MainMenu::RankingLock},
                        {"Chest", "chest", "Chest", 390, &MainMenu::Chest, &MainMenu::ChestLock}};
    for (const auto& tab : tabs)
    {
        auto& slot = Rect(bar, std::string(tab.name) + "Tab", Place::Centre({240, 150}, {tab.x, 0})).Owner();
        auto& button = Button(slot, std::string(tab.name) + "Button", "", Place::Centre({230, 140}),
                              current == tab.name ? ButtonStyle::Primary : ButtonStyle::Secondary, tab.icon);
        Text(button.Owner(), "Caption", tab.text, Place::Bottom({220, 44}, 4), 30);
        nav.*tab.button = R(button);
        // The lock is made after the button, in the same place and size, so it covers it, and it
        // repeats the caption in a fainter white. Both are left active here and the lock is handed
        // to MainMenu.
        if (tab.lock)
        {
            auto& lock = Rect(slot, std::string(tab.name) + "Lock", Place::Centre({230, 140})).Owner();
            Plate(lock, "Plate", Place::Centre({230, 140}));
            Icon(lock, "Lock", "lock", Place::Centre({60, 70}, {0, 12}));
            Text(lock, "Caption", tab.text, Place::Bottom({220, 44}, 4), 30).SetColor({1, 1, 1, 0.55f});
            nav.*tab.lock = Ref<SceneObject>(&lock);
        }
        if (tab.button == &MainMenu::Ammo)
        {
            // The pointer to the upgrade screen, once it opens.
            auto& hand = Icon(slot, "TutorialAmmo", "hand", Place::At({0.5f, 1}, {50, 30}, {130, 130}));
            // The hand overlaps the tab it points at, so it must let presses through to the
            // button.
            hand.SetRaycastTarget(false);
            hand.Owner().SetActive(false);
            nav.TutorialAmmo = Ref<SceneObject>(&hand.Owner());
        }
    }
    return nav;
}

Ref<SceneObject> BuildHomeMenu()
{
    auto [root, view] = View<HomeMenu>("HomeMenu", EUILayer::Menu);
    const Tone tone = StageTone();
    Counters(*root, true);

    // The ship at sea shows through the middle; a name plate above it.
    auto& title = Text(*root, "GameName", "KORVANE", Place::Top({900, 160}, 180), 130, false);
    title.SetColor(Palette::Gold);
    title.SetOutlineWidth(3.5f);
    // An otherwise empty object carries the ship's component, so the ship comes and goes as the
    // home screen is switched on and off.
    Rect(*root, "Ship", Place::Centre({10, 10})).Owner().AddComponent<HomeShip>();

    // Each feature's own code wires its button to its screen.
    using Wire = void (*)(Engine::Button&, HomeMenu&);
    struct Feature
    {
        const char* name;
        const char* icon;
        const char* text;
        int openAt;
        bool left;
        Wire wire;
    };
    // A feature's place in its column follows from its position in this table: moving a row moves
    // the button. `openAt` counts from zero while the lock's caption counts from one, so 4 reads
    // "Stage 5".
    const Feature features[] = {
        {"LoginBonusButton", "calendar", "Daily", 4, true, WireLoginBonusButton},
        {"MissionsButton", "missions", "Missions", 12, true, WireMissionsButton},
        {"RouletteButton", "wheel", "Spin", 15, true, WireRouletteButton},
        {"ChestsButton", "chest", "Chests", 14, true, WireChestsButton},
        {"IslandButton", "island", "Island", 25, false,
         [](Engine::Button& button, HomeMenu& home) { WireIslandButton(button, home); }},
        {"MapButton", "map", "Map", 0, false, [](Engine::Button& button, HomeMenu&) { WireMapButton(button); }},
        {"StreakButton", "flame", "Streak", 30, false,
         [](Engine::Button& button, HomeMenu& home) { WireStreakButton(button, home); }},
    };
    // Counts the buttons placed so far in the left and the right column separately. In either
    // column the first sits 380 below the top and each further one 215 lower, so Chests, the
    // fourth on the left, is at 380 + 3 * 215 = 1025.
    int rows[2] = {0, 0};
    for (const auto& feature : features)
    {
        int& row = rows[feature.left ? 0 : 1];
        Vector2 at{feature.left ? 100.0f : -100.0f, -380.0f - 215.0f * row++};
        auto& slot =
            Rect(*root, std::string(feature.name) + "Slot", Place::At({feature.left ? 0.0f : 1.0f, 1}, at, {170, 170}))
                .Owner();
        auto& button = RoundButton(slot, feature.name, feature.icon, Place::Centre({150, 150}, {0, 14}));
        // A feature with a null wire would still get its button, caption and lock, just no
        // handler.
        if (feature.wire)
            feature.wire(button, *view);
        Text(button.Owner(), "Caption", feature.text, Place::Bottom({200, 50}, -44), 32);
        auto& lock = Rect(slot, "Locked", Place::Centre({170, 170})).Owner();
        Picture(lock, "Plate", "circle", Place::Centre({150, 150}, {0, 14}), Palette::PlateOf(0.8f));
        Icon(lock, "Lock", "lock", Place::Centre({70, 80}, {0, 26}));
        Numbered(lock, "OpensAt", "Stage {0}", feature.openAt + 1, Place::Bottom({200, 50}, -44), 32);
        // The gate sits on the slot, the parent of the two objects it is handed, so hiding either
        // of them does not switch off the gate itself.
        auto& gate = slot.AddComponent<FeatureGate>();
        gate.openAt = feature.openAt;
        gate.unlocked = Ref<SceneObject>(&button.Owner());
        gate.locked = Ref<SceneObject>(&lock);
    }

    auto& upgrades = Rect(*root, "UpgradeGroup", Place::Bottom({1060, 240}, 545)).Owner();
    view->UpgradeGroup = Ref<SceneObject>(&upgrades);
    BuildQuickUpgrades(upgrades, *view);
    // The notice after a quick upgrade: each upgrade floats a copy of it up and away.
    auto notice = [] {
        auto& rect = RectTransform::Create("UpgradeNotification");
        rect.SetSizeDelta({600, 110});
        auto& text = Text(rect.Owner(), "Text", "Upgraded!", Place::Centre({600, 110}), 64);
        text.SetColor(Palette::Gold);
        auto& rise = rect.Owner().AddComponent<Engine::TweenAnimation>();
        rise.kind = Engine::TweenKind::LocalMove;
        rise.isRelative = true;
        rise.endValue = {0, 160, 0};
        rise.duration = 1.2f;
        // Each copy removes itself when its 1.2 seconds are over, so nothing else has to keep
        // track of it. The move is relative: it rises 160 from wherever the copy was placed.
        rise.onComplete = [object = &rect.Owner()] { Destroy(*object); };
        return Ref<SceneObject>(&rect.Owner());
    };
    // An inactive object without content that marks where the notice belongs; the notice itself
    // comes from the builder stored below.
    auto& pattern = Rect(*root, "UpgradeNotificationPlace", Place::Bottom({600, 110}, 920)).Owner();
    pattern.SetActive(false);
    view->UpgradeNotification = Ref<SceneObject>(&pattern);
    view->_notificationBuild = notice;

    auto& coinFx = Rect(*root, "CoinFx", Place::Centre({10, 10})).Owner();
    coinFx.SetActive(false);
    view->CoinFx = Ref<SceneObject>(&coinFx);
    auto& video = Rect(*root, "Video", Place::At({1, 0}, {-110, 875}, {170, 170})).Owner();
    RoundButton(video, "VideoShip", "play", Place::Centre({150, 150}), ButtonStyle::Video);
    view->Video = Ref<SceneObject>(&video);

    // The foot of the screen is stacked by fixed numbers from the bottom: the navigation bar from
    // 150 to 320, this button from 330 to 530 and the quick upgrades from 545 to 785. Making one
    // taller means moving those above it.
    auto& play = PrimaryButton(*root, "PlayButton", "", Place::Bottom({680, 200}, 330));
    view->_playButton = R(play);
    view->PlayLabel = R(Text(play.Owner(), "PlayLabel", "STAGE 1", Place::Centre({600, 140}, {0, 6}), 84, false));

    NavigationBar(*root, tone, "Home");
    // Above everything else of the screen, the navigation bar included.
    view->LivesPopup = Ref<SceneObject>(&BuildLivesPopup(*root));
    // Counters made the heart label near the start, before there was a popup to give it, so the
    // two are joined here. Without this the plus button beside the lives would have no popup to
    // open.
    if (auto heart = root->GetComponentInChildren<HeartLabel>(true))
        heart->PopupLive = view->LivesPopup;
    return root;
}

namespace
{
// A choice card of a pre-stage screen: an icon, a caption and an amount over its button.
SceneObject& Choice(SceneObject& parent, const std::string& name, const std::string& icon, const std::string& caption,
                    float y, Tone tone)
{
    auto& card = Card(parent, name, Place::Centre({920, 300}, {0, y}), tone);
    Icon(card, "Icon", icon, Place::At({0, 0.5f}, {120, 0}, {170, 170}));
    // The amount and the button are added by the caller. The caption has to stay the last child
    // made here, because BuildBoostMenu finds it by that position.
    Text(card, "Caption", caption, Place::At({0, 0.5f}, {400, 50}, {360, 70}), 44);
    return card;
}
}

Ref<SceneObject> BuildLoadoutMenu()
{
    auto [root, view] = View<LoadoutMenu>("LoadoutMenu", EUILayer::Popup);
    const Tone tone = StageTone();
    Wash(*root, tone);
    Counters(*root, false);
    auto& banner = Card(*root, "Banner", Place::Top({900, 240}, 180), tone);
    view->_titleLabel = R(Text(banner, "TitleLabel", "STAGE 1", Place::Top({800, 70}, 24), 48, false));
    auto& title = Text(banner, "Title", "Torpedoes", Place::Centre({820, 120}, {0, -26}), 96);
    title.SetColor(Palette::Gold);
    PopIn(banner);

    // Handed to the view as a whole, so that flame and text can be shown or hidden together.
    auto& streak = Rect(*root, "SuperTorpedo", Place::Top({700, 90}, 440)).Owner();
    Icon(streak, "Flame", "flame", Place::At({0, 0.5f}, {60, 0}, {80, 80}));
    Text(streak, "Streak", "Win streak bonus!", Place::Centre({560, 80}, {40, 0}), 44).SetColor(Palette::Gold);
    view->_superTorpedo = Ref<SceneObject>(&streak);

    auto& normal = Choice(*root, "Normal", "torpedo", "Standard", 330, tone);
    // The {0} is left in the text on purpose, unlike in Numbered: the label goes to the view as a
    // format whose count is not known here.
    view->_descLabel.push_back(
        R(Text(normal, "DescLabel", "x {0}", Place::At({0, 0.5f}, {400, -40}, {360, 90}), 70, false)));
    view->_normalButton.push_back(
        R(Button(normal, "NormalButton", "Start", Place::At({1, 0.5f}, {-170, 0}, {280, 150}))));

    auto& video = Choice(*root, "Video", "torpedo", "Bonus", 0, tone);
    auto& videoCount = Text(video, "VideoCount", "15", Place::At({0, 0.5f}, {400, -40}, {360, 90}), 70, false);
    videoCount.SetColor(Palette::Gold);
    // The lists keep the order in which the cards are built: in _labels the video card's count
    // comes first and the coin card's second. Swapping the two cards swaps these positions.
    view->_labels.push_back(R(videoCount));
    view->_videoButton.push_back(
        R(VideoButton(video, "VideoButton", "+3", Place::At({1, 0.5f}, {-170, 0}, {280, 150}))));

    auto& coins = Choice(*root, "Coins", "torpedo", "Full load", -330, tone);
    auto& coinCount = Text(coins, "CoinCount", "17", Place::At({0, 0.5f}, {400, -40}, {360, 90}), 70, false);
    coinCount.SetColor(Palette::Gold);
    view->_labels.push_back(R(coinCount));
    auto& buy = Button(coins, "CoinButton", "", Place::At({1, 0.5f}, {-170, 0}, {280, 150}), ButtonStyle::Primary);
    Icon(buy.Owner(), "Coin", "coin", Place::At({0, 0.5f}, {56, 6}, {70, 70}));
    // The price is plain text and its label is not handed to the view along with the button, so a
    // change of the price has to be made here too.
    Text(buy.Owner(), "Price", "2000", Place::Centre({170, 80}, {36, 6}), 50, false);
    view->_coinButton.push_back(R(buy));
    return root;
}

Ref<SceneObject> BuildBoostMenu()
{
    auto [root, view] = View<BoostMenu>("BoostMenu", EUILayer::Popup);
    const Tone tone = StageTone();
    Wash(*root, tone);
    auto& banner = Card(*root, "Banner", Place::Top({900, 240}, 180), tone);
    view->_stageLbl = R(Text(banner, "StageLbl", "STAGE 1", Place::Top({800, 70}, 24), 48, false));
    auto& title = Text(banner, "Title", "Boost", Place::Centre({820, 120}, {0, -26}), 96);
    title.SetColor(Palette::Gold);
    PopIn(banner);
    Text(*root, "Hint", "Take three special torpedoes into battle", Place::Top({900, 80}, 445), 40);

    struct Kind
    {
        const char* number;
        const char* icon;
        const char* caption;
        float y;
    };
    for (const Kind& kind : {Kind{"0", "torpedo_triple", "Triple", 270}, Kind{"1", "torpedo_homing", "Homing", -60},
                             Kind{"2", "torpedo_guided", "Guided", -390}})
    {
        auto& card = Choice(*root, std::string(kind.caption) + "Boost", kind.icon, kind.caption, kind.y, tone);
        // These cards show no amount, so the caption drops from 50 above the card's middle to the
        // middle itself. This has to come before the video button is added, since from then on the
        // last child would be the button.
        card.Child(card.ChildCount() - 1).GetComponent<RectTransform>()->SetAnchoredPosition({400, 0});
        // The button's name is the kind it grants.
        view->_videoButton.push_back(
            R(VideoButton(card, kind.number, "+3", Place::At({1, 0.5f}, {-170, 0}, {280, 150}))));
    }
    // Goes on to the stage from the foot of the screen, apart from the three cards, and is kept in
    // a field of its own, not in the list of video buttons.
    view->_continueButton = R(PrimaryButton(*root, "ContinueButton", "Start", Place::Bottom({620, 170}, 200)));
    return root;
}

// Hands over the builders without calling them, so the skin and the stage type are read when a
// screen is made and not at registration. The name given here, after the view folder and a slash,
// is the path a screen is found by: "WinMenu" is registered as the folder's "/WinMenu".
void RegisterMetaViews()
{
    auto add = [](const char* identifier, Ref<SceneObject> (*build)()) {
        Engine::Resources::Register(std::string(ViewFolder) + "/" + identifier, build);
    };
    add("WinMenu", BuildWinMenu);
    add("LoseMenu", BuildLoseMenu);
    add("HomeMenu", BuildHomeMenu);
    add("LoadoutMenu", BuildLoadoutMenu);
    add("BoostMenu", BuildBoostMenu);
}
}
