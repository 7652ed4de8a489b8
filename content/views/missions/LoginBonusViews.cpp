/*
 * Builds the seven-day login bonus over the home screen and hands its parts to a
 * DailyBonusController. WireLoginBonusButton puts the controller on a panel filling the home
 * screen, ties it to the feature button, then fills a hidden popup with seven tiles. Each tile
 * comes from Day, which gives a DailyBonusItem its index, its coins and the objects that show its
 * states. Badge, pointers, popup and state objects start inactive: the code here builds and
 * connects, and the claiming is left to the controller and its items.
 */
#include "content/kit/Art.h"
#include "content/kit/Texts.h"
#include "content/views/missions/DailyViews.h"
#include "engine/ui/CanvasGroup.h"
#include "game/meta/HomeMenu.h"
#include "game/meta/login/DailyBonusController.h"
#include "game/meta/login/DailyBonusItem.h"
#include "game/profile/Localization.h"

#include <array>

namespace Korvane::Content
{
using namespace Kit;

namespace
{
// The reward of each day: coins, and on the seventh the bundle.
constexpr std::array<int, DailyBonusController::MaxDays> Rewards{100, 150, 200, 250, 300, 400, 0};

constexpr Color Tile{0.1f, 0.25f, 0.5f, 1};
constexpr Color Pill = Palette::PlateOf(0.85f);

// "Day {0}" with the day's number, in every language.
Label& DayCaption(SceneObject& parent, int day, const Place& place)
{
    // The label is made with the placeholder still in it, and the number goes in afterwards, both
    // into the shown text and into the four language strings of the LocalizeTMP, if there is one.
    // Were only the label filled, those strings would still hold the raw {0}. Day 3 reads "Day 3"
    // in English.
    auto& label = Text(parent, "Caption", "Day {0}", place, 40);
    // Replaces the first {0}; a text without one is left as it is.
    auto fill = [day](std::string& text) {
        if (auto at = text.find("{0}"); at != std::string::npos)
            text.replace(at, 3, std::to_string(day));
    };
    std::string english = "Day {0}";
    fill(english);
    label.SetText(english);
    if (auto localize = label.Owner().GetComponent<LocalizeTMP>())
        for (auto* text : {&localize->JP, &localize->PS, &localize->CNS, &localize->CNT})
            fill(*text);
    return label;
}

// The bundle's picture: a premium ticket over the four special torpedoes.
void Bundle(SceneObject& icon)
{
    Icon(icon, "Ticket", "ticket", Place::At({0.5f, 0.5f}, {-250, 0}, {150, 150})).SetColor(Palette::Gold);
    const char* torpedoes[] = {"torpedo_guided", "torpedo_homing", "torpedo_triple", "torpedo_spread"};
    // The centres run -80, 25, 130, 235, so pictures 100 wide stand 5 apart, clear of the ticket,
    // whose right edge is at -175.
    for (int i = 0; i < 4; ++i)
        Icon(icon, torpedoes[i], torpedoes[i], Place::At({0.5f, 0.5f}, {-80.0f + 105.0f * i, 0}, {100, 130}));
}

// Builds one day's tile. The index counts from 0, so index 0 becomes "Day1" with the caption "Day
// 1"; it must stay below MaxDays because it also picks the entry of Rewards.
DailyBonusItem& Day(SceneObject& grid, int index, const Place& place)
{
    auto& tile = Picture(grid, "Day" + std::to_string(index + 1), Art::Rounded, place, Tile, true);
    // The button sits on the tile's own picture, so that picture has to take raycasts for the tile
    // to be tapped.
    tile.SetRaycastTarget(true);
    auto& button = tile.Owner().AddComponent<Engine::Button>();
    button.SetPressedScale(0.95f);
    auto& item = tile.Owner().AddComponent<DailyBonusItem>();
    item.Index = index;
    item.Value = Rewards[index];
    const bool last = index == DailyBonusController::MaxDays - 1;
    const Vector2 size = place.size;

    // The frame is 22 larger than the tile each way, so 11 shows on every side: 282 by 352 around
    // a tile of 260 by 330.
    auto& focus =
        Picture(tile.Owner(), "FocusFrame", Art::Rim, Place::Centre(size + Vector2(22, 22)), Palette::Gold, true);
    item.FocusFrame = R(focus.Owner());
    DayCaption(tile.Owner(), index + 1, Place::Top({size.x - 20, 56}, 12));

    // Icon and amount share one CanvasGroup, so a single alpha can fade both while the day's
    // caption keeps its own look.
    auto& group = Fill(tile.Owner(), "IconGroup").Owner();
    item.IconGroup = R(group.AddComponent<Engine::CanvasGroup>());
    auto& icon = Rect(group, "Icon", Place::Centre({size.x - 40, size.y - 160}, {0, 6})).Owner();
    if (last)
        Bundle(icon);
    else
        Icon(icon, "Coins", "coin", Place::Centre({130, 130}));
    item.Icon = R(icon);
    auto& badge = Picture(group, "Amount", Art::Rounded, Place::Bottom({size.x - 50, 64}, 16), Pill, true);
    // The seventh day's Value is 0 because its prize is no sum of coins, so its plate carries
    // words instead of a number.
    auto& amount = last ? Text(badge.Owner(), "ValueLable", "Grand prize", Place::Centre({size.x - 70, 56}), 38)
                        : Text(badge.Owner(), "ValueLable", "0", Place::Centre({size.x - 70, 56}), 40, false);
    amount.SetColor(Palette::Gold);
    item.ValueLable = R(amount);

    auto& ahead = Rect(tile.Owner(), "Unlocked", Place::Centre({size.x, size.y - 120}, {0, -10})).Owner();
    // The wide last tile names what waits behind its lock, so that it is not an empty box.
    const float lockX = last ? -200 : 0;
    Picture(ahead, "Plate", Art::Circle, Place::Centre({130, 130}, {lockX, 0}), Palette::PlateOf(0.7f));
    Icon(ahead, "Lock", "lock", Place::Centre({60, 70}, {lockX, 0}));
    if (last)
        Text(ahead, "Prize", "Grand prize", Place::Centre({420, 90}, {90, 0}), 52).SetColor(Palette::Gold);
    item.Unlocked = R(ahead);

    auto& clear = Rect(tile.Owner(), "ClearFrame", Place::Centre({size.x, size.y - 60}, {0, -10})).Owner();
    Picture(clear, "Ring", Art::Circle, Place::Centre({120, 120}), {0.1f, 0.45f, 0.2f, 0.9f});
    Icon(clear, "Check", "check", Place::Centre({84, 84})).SetColor({0.6f, 1, 0.62f, 1});
    item.ClearFrame = R(clear);
    // All three state looks start hidden, leaving a plain tile with caption, icon and amount until
    // one is switched on.
    for (auto* look : {&focus.Owner(), &ahead, &clear})
        look->SetActive(false);
    return item;
}
}

void WireLoginBonusButton(Engine::Button& button, HomeMenu& home)
{
    auto& panel = Fill(home.Owner(), "DailyBonusController").Owner();
    // The controller lives on the panel, which stays active, and not on the popup, which starts
    // inactive.
    auto& controller = panel.AddComponent<DailyBonusController>();
    controller.OpenButton = R(button);
    controller.Unlock = R(button.Owner());
    controller.Notification = R(Daily::Badge(button.Owner()));
    // Without a coin counter on the home screen the target stays unset.
    if (auto* coins = Daily::CoinCounter(home))
        controller.targetTransform = R(*coins);
    // The pointer is a sibling of the button, not its child, and is also listed in the home
    // screen's Tutorials.
    auto& pointer = Daily::Pointer(*button.Owner().Parent(), "Tutorial1", "Your daily reward!",
                                   Place::At({1, 0.5f}, {10, -10}, {10, 10}), {320, -50});
    controller.Tutorial1 = R(pointer);
    home.Tutorials.push_back(controller.Tutorial1);

    Engine::Button* close = nullptr;
    SceneObject* popup = nullptr;
    auto& card = Daily::Popup(panel, "Popup", {980, 1460}, &close, popup);
    controller.dailyBonusPopup = R(*popup);
    controller.CloseButton = R(*close);
    Title(card, "Title", "Login Bonus", Place::Top({760, 110}, 36));
    controller.TimerLbl = R(Daily::TimerLine(card, Place::Top({760, 60}, 146)));

    auto& grid = Rect(card, "Days", Place::Top({900, 1040}, 236)).Owner();
    for (int i = 0; i < DailyBonusController::MaxDays - 1; ++i)
    {
        // The remainder gives the column and the whole-number quotient the row. For i = 4 that is
        // column 1, row 1: x = 0 and 530 from the top. Steps of 290 and 360 leave gaps of 30
        // between tiles of 260 by 330.
        const float x = -290.0f + 290.0f * static_cast<float>(i % 3);
        const float fromTop = 170.0f + 360.0f * static_cast<float>(i / 3);
        Day(grid, i, Place::At({0.5f, 1}, {x, -fromTop}, {260, 330}));
    }
    // Its width of 840 spans the three columns above with their two gaps: 3 * 260 + 2 * 30.
    Day(grid, DailyBonusController::MaxDays - 1, Place::At({0.5f, 1}, {0, -875}, {840, 300}));
    Text(card, "Hint", "Come back every day for bigger rewards!", Place::Bottom({860, 70}, 44), 38);

    // The place is fixed under the first day's tile, whose lower edge lies 236 + 170 + 165 = 571
    // below the card's top. Moving the grid means moving this too.
    auto& hint =
        Daily::Pointer(card, "Tutorial2", "Tap to claim", Place::At({0.5f, 1}, {-240, -585}, {10, 10}), {300, -50});
    controller.Tutorial2 = R(hint);
}
}
