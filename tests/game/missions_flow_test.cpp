// The daily missions on the home screen, through the pointer and a moved clock: the first drawing,
// five missions reached, claimed and paid, the ticket for all five, the renewal a day later, a
// restart in between, and stored lists that cannot be used.
#include "missions_fixture.h"

#include "content/views/missions/DailyViews.h"
#include "engine/core/Scene.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/meta/missions/MIssionController.h"
#include "game/meta/missions/MissionItem.h"
#include "game/profile/MainManager.h"
#include "game/profile/MissionCounters.h"

#include <algorithm>
#include <fmt/format.h>
#include <set>

#include <cstdlib>
#include <sstream>

using namespace Korvane;

namespace
{
// These tests read the same state from two sides: the preferences that outlive the home screen,
// and the live panel that exists only while it is open. Chosen and Int see the stored side, Row
// and ItemOf the live one, so a test can check that both agree after a reopening or a restart.
class Missions : public DailyGame
{
protected:
    // Needs an open home screen: once HomeMenu is closed, Existing() yields nothing, as the ticket
    // test checks.
    static MIssionController& Panel()
    {
        auto panel = MIssionController::Existing();
        EXPECT_TRUE(panel);
        return *panel;
    }
    // Parses the stored text, so "0,3,5" gives {0, 3, 5} and an empty text gives an empty list.
    // std::stoi throws on an entry such as "x" or "", so the text must already be a usable list.
    static std::vector<int> Chosen()
    {
        std::vector<int> list;
        std::stringstream text(Pref(MIssionController::DailyMissionKeysKey));
        for (std::string entry; std::getline(text, entry, ',');)
            list.push_back(std::stoi(entry));
        return list;
    }
    // The position is a place in today's set, not a catalogue index: MissionIDs turns it into the
    // index, and at() throws if that lies outside the catalogue.
    static const MissionData& Row(int position) { return Panel().Data->MissionList.at(Panel().MissionIDs()[position]); }
    // Looks a row up by key because the order on screen changes: a reached mission moves to the
    // top and a claimed one to the bottom. Throwing ends the test, as there is no row to return a
    // reference to.
    static MissionItem& ItemOf(const std::string& key)
    {
        for (auto& item : Panel().Items())
            if (item->Key == key)
                return *item;
        throw std::runtime_error("no row shows " + key);
    }
    static bool Dot() { return Panel().Notification->ActiveSelf(); }
};

TEST_F(Missions, TheFirstHomeVisitDrawsFiveMissionsWhileThePanelIsStillLocked)
{
    // Level 5 keeps the panel locked, while the other tests pass 12, the first level that unlocks
    // it.
    OpenHome(5);
    const auto list = Chosen();
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0], 0) << "row 0 is among every day's missions";
    // A set drops repeats, so a size of five proves that no mission was drawn twice.
    EXPECT_EQ(std::set<int>(list.begin(), list.end()).size(), 5u);
    EXPECT_FALSE(Pref(MIssionController::LastMissionTimeKey).empty());
    EXPECT_FALSE(Tap("MissionsButton")) << "the panel opens from stage 13";

    // Counters count while locked, but the dot is left alone.
    const auto& first = Row(0);
    // Bumped by exactly its target, the mission is fully reached, so only the lock can account for
    // the dot staying off.
    MissionCounters::Bump(first.Key, first.Target);
    EXPECT_EQ(Int(first.Key), first.Target);
    EXPECT_FALSE(Dot());
}

TEST_F(Missions, FiveMissionsAreClaimedForCoinsAndATicketThenRenewedADayLater)
{
    // The upgrade screen's pointer, which would close the other home pointers, was seen before.
    UserData::SetTutorialAmmo(1);
    OpenHome(12);
    ASSERT_TRUE(Panel().Tutorial->ActiveSelf()) << "the first unlocked visit points at the panel";
    // Kept to compare with the stored list after the restart in the middle of the claims.
    const auto drawn = Chosen();
    EXPECT_FALSE(Dot());
    ASSERT_TRUE(Tap("MissionsButton"));
    Run("wait 0.5");
    EXPECT_TRUE(Panel().Popup->ActiveSelf());
    EXPECT_FALSE(Panel().Tutorial->ActiveSelf());
    EXPECT_TRUE(Panel().Tutorial2->ActiveSelf());
    EXPECT_EQ(UserData::GetTutorialMission(), 2);
    EXPECT_FALSE(Tap("CollectBtn")) << "nothing is reached yet";
    EXPECT_FALSE(Pressable("PlayButton")) << "the popup covers the home screen";
    EXPECT_FALSE(Pressable("AmmoButton")) << "and the navigation bar";

    const int tickets = UserData::I()->NormalTicket();
    // Each turn takes one mission from untouched to claimed. Only one is claimable at a time, so
    // the dot must light and go out again in every turn.
    for (int claimed = 0; claimed < 5; ++claimed)
    {
        // A counter that passes the target reads target/target with a full bar, at the top.
        const auto row = Row(claimed);
        // Overshoots on purpose: with a target of 3 the counter reaches 10, yet the label must
        // read 3/3 and the bar must stop at 1.
        MissionCounters::Bump(row.Key, row.Target + 7);
        Run("wait 0.1");
        auto& item = ItemOf(row.Key);
        EXPECT_EQ(item.ProgressLbl->Text(), std::to_string(row.Target) + "/" + std::to_string(row.Target));
        EXPECT_FLOAT_EQ(item.ProgressBar->Value(), 1);
        EXPECT_EQ(item.Owner().SiblingIndex(), 0);
        EXPECT_TRUE(item.Available->ActiveSelf());
        EXPECT_TRUE(Dot());

        // Read after the bump and just before the tap, so the difference is this claim's reward
        // alone.
        const int cash = UserData::I()->Cash();
        ASSERT_TRUE(Tap("CollectBtn")) << claimed;
        EXPECT_FALSE(Panel().Tutorial2->ActiveSelf());
        // Long enough to pass the delay of about a second between the fifth claim and the reward
        // popup.
        Run("wait 2");
        EXPECT_EQ(UserData::I()->Cash(), cash + MissionItem::Reward) << claimed;
        // The claim is stored beside the counter, under the same key with "_STATUS" added. It is 1
        // once claimed and 0 again after a renewal.
        EXPECT_EQ(Int(row.Key + "_STATUS"), 1);
        EXPECT_TRUE(item.Collected->ActiveSelf());
        EXPECT_EQ(item.Owner().SiblingIndex(), 4) << "a claimed row goes to the bottom";
        EXPECT_FALSE(Dot());
        // Claims 0 to 3 leave the tickets alone, and the fifth, claimed == 4, adds one.
        EXPECT_EQ(UserData::I()->NormalTicket(), tickets + (claimed == 4 ? 1 : 0));
        EXPECT_EQ(Panel().PopupReward->ActiveSelf(), claimed == 4);

        // Runs after the third claim, so rows 0 to 2 must come back collected while 3 and 4 are
        // left for the remaining turns. The restart replaces the panel, so the popup has to be
        // opened again here and `item` must not be used past this point.
        if (claimed == 2)
        {
            // A restart between two claims keeps the set and its claims.
            Restart();
            OpenHome(12);
            EXPECT_EQ(Chosen(), drawn);
            EXPECT_FALSE(Panel().Tutorial->ActiveSelf());
            ASSERT_TRUE(Tap("MissionsButton"));
            Run("wait 0.5");
            EXPECT_FALSE(Panel().Tutorial2->ActiveSelf()) << "the claim pointer shows once";
            for (int i = 0; i <= claimed; ++i)
                EXPECT_TRUE(ItemOf(Row(i).Key).Collected->ActiveSelf());
        }
    }
    ASSERT_TRUE(Tap("CloseReward"));
    EXPECT_FALSE(Panel().PopupReward->ActiveSelf());
    EXPECT_FALSE(Tap("CollectBtn")) << "every row stays claimed";
    ASSERT_TRUE(Tap("MIssionController/CloseButton"));
    EXPECT_FALSE(Panel().Popup->ActiveSelf());

    // A day later the next home visit draws a new set, every counter and claim cleared.
    const auto drawnAt = Pref(MIssionController::LastMissionTimeKey);
    // Copies the key, because after the renewal position 1 may hold another mission. Whether or
    // not the old one is drawn again, its counter and claim must read 0.
    const auto first = Row(1).Key;
    // The two steps stand six minutes either side of a full day, 23.9 and then 24.1 hours, so the
    // few seconds the test itself spends cannot tip the result.
    Away(23.9);
    OpenHome(12);
    EXPECT_EQ(Pref(MIssionController::LastMissionTimeKey), drawnAt) << "not yet a day";
    Away(0.2);
    OpenHome(12);
    EXPECT_NE(Pref(MIssionController::LastMissionTimeKey), drawnAt);
    EXPECT_EQ(Chosen()[0], 0);
    EXPECT_EQ(Int(first), 0);
    EXPECT_EQ(Int(first + "_STATUS"), 0);
    ASSERT_TRUE(Tap("MissionsButton"));
    Run("wait 0.5");
    for (auto& item : Panel().Items())
        EXPECT_TRUE(item->Unavailable->ActiveSelf());
    // The renewal clears counters and claims but must leave the earned ticket in place.
    EXPECT_EQ(UserData::I()->NormalTicket(), tickets + 1);
}

TEST_F(Missions, TheTicketForAllFiveIsGrantedOnceEvenWhenHomeClosesAtOnce)
{
    OpenHome(12);
    for (int i = 0; i < 5; ++i)
        MissionCounters::Bump(Row(i).Key, Row(i).Target);
    ASSERT_TRUE(Tap("MissionsButton"));
    Run("wait 0.5");
    // Four claims in a row with no wait: a claimed row stops offering its button, so each tap
    // lands on another row.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(Tap("CollectBtn"));
    // Read between the fourth and the fifth claim, so the one ticket expected later can only come
    // from the fifth.
    const int tickets = UserData::I()->NormalTicket();
    ASSERT_TRUE(Tap("CollectBtn"));
    // The player leaves the home screen within the second before the popup.
    Run("wait 0.2");
    UIManager::I()->CloseAll("HomeMenu", true);
    // Runs past the moment the popup was due, so a grant made twice, at the claim and again after
    // the delay, would show in the count.
    Run("wait 2");
    EXPECT_FALSE(MIssionController::Existing());
    EXPECT_EQ(UserData::I()->NormalTicket(), tickets + 1);

    // Opening the panel again with all five claimed is another chance to pay the ticket twice, so
    // the count is checked once more below.
    OpenHome(12);
    ASSERT_TRUE(Tap("MissionsButton"));
    Run("wait 0.5");
    EXPECT_FALSE(Tap("CollectBtn"));
    // A claim reached again by code pays nothing more.
    EXPECT_FALSE(Panel().Collect(nullptr, Row(4).Key));
    EXPECT_EQ(UserData::I()->NormalTicket(), tickets + 1);
    EXPECT_TRUE(Run("state")["errors"].empty());
}

TEST_F(Missions, AStoredListThatCannotBeUsedIsDrawnAgain)
{
    OpenHome(12);
    // One past the last valid index, which makes it the smallest number the range check must
    // refuse.
    const int size = static_cast<int>(Panel().Data->MissionList.size());
    struct Case
    {
        std::string stored;
        bool kept;
    };
    // `kept` tells whether the text must survive as it stands. A list shorter than five is
    // accepted, but an empty one, an empty or non-numeric entry, a sixth entry, an index below 0
    // or from `size` up, and a number too large for int each force a new drawing.
    const Case cases[] = {
        {"0,3,5,7,9", true},
        {"0,3", true},
        {"", false},
        {"0,x,5,7,9", false},
        {"0,3,,7,9", false},
        {"0,3,5,7,9,11", false},
        {"0,3,5,7," + std::to_string(size), false},
        {"0,-3,5,7,9", false},
        {"0,3,5,7,99999999999999", false},
    };
    for (const auto& c : cases)
    {
        // Written while a home screen is open. It takes effect at the next OpenHome, which closes
        // that screen and builds a new one.
        Engine::Preferences::SetString(MIssionController::DailyMissionKeysKey, c.stored);
        const auto key = Panel().Data->MissionList[9].Key;
        // The 4 is a marker on catalogue row 9: a kept list leaves it alone, and a new drawing
        // clears it to 0 even when row 9 is not in the new set.
        Engine::Preferences::SetInt(key, 4);
        OpenHome(12);
        // Parsed only after the reopening, since the refused texts would make std::stoi throw if
        // they were still stored.
        const auto list = Chosen();
        if (c.kept)
        {
            EXPECT_EQ(Pref(MIssionController::DailyMissionKeysKey), c.stored);
            EXPECT_EQ(Int(key), 4) << c.stored;
            if (c.stored == "0,3")
            {
                EXPECT_EQ(Panel().MissionIDs()[4], 0) << "a missing position reads row 0";
            }
            continue;
        }
        ASSERT_EQ(list.size(), 5u) << c.stored;
        EXPECT_EQ(list[0], 0);
        EXPECT_EQ(std::set<int>(list.begin(), list.end()).size(), 5u) << c.stored;
        for (int index : list)
            EXPECT_LT(index, size);
        EXPECT_EQ(Int(key), 0) << "a new drawing starts every counter again: " << c.stored;
    }
    EXPECT_TRUE(Run("state")["errors"].empty());
}

TEST_F(Missions, ClaimingTheLoginBonusMakesItsMissionClaimable)
{
    OpenHome(12);
    // Taken into a local because `rows` and `login` refer into this catalogue and are still used
    // after the home screen is opened again.
    const auto catalogue = Panel().Data;
    const auto& rows = catalogue->MissionList;
    const auto login = std::find_if(
        rows.begin(), rows.end(), [](const MissionData& row) { return row.Key == MissionCounters::LoginBonusClaimed; });
    ASSERT_NE(login, rows.end());
    // The distance from the start is the catalogue index, which is the number the stored list
    // holds.
    const int row = static_cast<int>(login - rows.begin());
    // Storing the list by hand puts the login mission in today's set at position 1 instead of
    // leaving it to the drawing. With a row of 12 the text would be "0,12,3,5,7".
    Engine::Preferences::SetString(MIssionController::DailyMissionKeysKey, "0," + std::to_string(row) + ",3,5,7");
    OpenHome(12);
    ASSERT_EQ(Panel().MissionIDs()[1], row);
    EXPECT_FALSE(Dot());
    ASSERT_TRUE(Tap("LoginBonusButton"));
    ASSERT_TRUE(Tap("Day1"));
    EXPECT_TRUE(Dot()) << "the claim counted at once";
    ASSERT_TRUE(Tap("DailyBonusController/CloseButton"));
    ASSERT_TRUE(Tap("MissionsButton"));
    Run("wait 0.5");
    EXPECT_TRUE(ItemOf(login->Key).Available->ActiveSelf());
    // The mission was stored second, so index 0 shows that reaching it moved it to the top.
    EXPECT_EQ(ItemOf(login->Key).Owner().SiblingIndex(), 0);
}

TEST_F(Missions, TheTimerCountsDownAndAClockSetBackKeepsTheSet)
{
    OpenHome(12);
    ASSERT_TRUE(Tap("MissionsButton"));
    Run("wait 1.5");
    // The 26 characters are 12 of label, 9 of colour tag and 5 of "23:59". The seconds are cut off
    // because they depend on how long the test took.
    EXPECT_EQ(Panel().TimerLbl->Text().substr(0, 26), "Resets In : <#30fdff>23:59");
    const auto drawn = Chosen();
    auto& clock = driver->Host().Clock();
    // Five hours back makes the renewal about 29 hours away, less the seconds already spent, so
    // the label must begin with 28. The hours are not wrapped at 24.
    clock.Set(clock.UtcTicks() - Engine::TimeSpan::TicksPerHour * 5);
    OpenHome(12);
    EXPECT_EQ(Chosen(), drawn);
    Run("wait 0.1");
    EXPECT_EQ(Panel().TimerLbl->Text().substr(0, 23), "Resets In : <#30fdff>28");
    // An unreadable drawing time renews the set and reads zero until then.
    Engine::Preferences::SetString(MIssionController::LastMissionTimeKey, "yesterday");
    EXPECT_EQ(MIssionController::GetRemainingTime(), Engine::TimeSpan::Zero());
    OpenHome(12);
    EXPECT_NE(Pref(MIssionController::LastMissionTimeKey), "yesterday");
}

TEST_F(Missions, EveryTextOfBothPanelsFitsInEveryLanguage)
{
    // Lists the overflowing texts whose path contains the panel's name, so the home screen behind
    // cannot fail the check. Each entry carries path and text, which the comparison with an empty
    // vector prints on failure.
    auto clipped = [this](const char* panel) {
        std::vector<std::string> found;
        const auto screen = Run("screen");
        for (auto& text : screen["texts"])
            if (text["path"].get<std::string>().find(panel) != std::string::npos && text["overflow"].get<bool>())
                found.push_back(text["path"].get<std::string>() + ": " + text["text"].get<std::string>());
        return found;
    };
    for (const char* each : {"en", "ja", "pt", "zh-Hans", "zh-Hant"})
    {
        language = each;
        // The order matters: the running game goes first, then its data folder, then Start, so
        // that each language begins as a first launch and meets the accept button again.
        driver.reset();
        std::filesystem::remove_all(folder);
        Start();
        Run("tap AcceptButton");
        Run("wait 4");
        UserData::SetTutorialAmmo(1);
        OpenHome(12);
        ASSERT_TRUE(Tap("MissionsButton"));
        Run("wait 0.5");
        // Every mission name of the catalogue in the first row, in turn.
        auto& item = *Panel().Items()[0];
        const auto catalogue = Panel().Data;
        for (const auto& row : catalogue->MissionList)
        {
            // Overwrites the shown row in place, so every name is measured without having to be
            // drawn. The key stays that of the mission the row had.
            item.Name = row.Name;
            item.Target = row.Target;
            item.UpdateData();
            // Gives the new text a moment to be laid out before its overflow is read.
            Run("wait 0.02");
            EXPECT_EQ(clipped("MIssionController"), std::vector<std::string>()) << each << ": " << row.Name;
        }
        ASSERT_TRUE(Tap("MIssionController/CloseButton"));
        ASSERT_TRUE(Tap("LoginBonusButton"));
        ASSERT_TRUE(Tap("Day1"));
        Run("wait 0.5");
        EXPECT_EQ(clipped("DailyBonusController"), std::vector<std::string>()) << each;
    }
}

TEST_F(Missions, TheCatalogueHasARowForEveryCounterKeyAndRefusesAMalformedTable)
{
    using Language = Engine::Application::SystemLanguage;
    const auto text = Engine::Assets::ReadText("tables/missions.json");
    const auto catalogue = Content::ParseMissionCatalogue(text, Language::English);
    std::set<std::string> keys;
    for (const auto& row : catalogue->MissionList)
        keys.insert(row.Key);
    std::set<std::string> counters;
    // Folds over key groups of different lengths and adds the entries of each one. The single keys
    // have no begin() and go in through the loop below.
    auto add = [&](auto... groups) { ((counters.insert(groups.begin(), groups.end())), ...); };
    using namespace MissionCounters;
    add(MinutePlayed, CoinEarned, StageWon, NormalUpgraded, TripleUpgraded, HomingUpgraded, GuidedUpgraded);
    for (auto key : {VideoClosed, AmmoUpgraded, LoginBonusClaimed, RouletteSpun, DamageDealt, ShipSunk, TorpedoFired})
        counters.insert(std::string(key));
    // Equality works both ways: a row whose key no counter uses fails, and so does a counter
    // without a row.
    EXPECT_EQ(keys, counters);
    // The sets above hide repeated keys, so the number of rows is checked on its own.
    EXPECT_EQ(catalogue->MissionList.size(), 32u);
    EXPECT_EQ(catalogue->MissionList[0].Key, MinutePlayed[0]) << "row 0: a few minutes of play";
    EXPECT_LE(catalogue->MissionList[0].Target, 5);
    EXPECT_EQ(Content::ParseMissionCatalogue(text, Language::Japanese)->MissionList[0].Name, "3分間プレイする");

    const std::string good = R"({"Name": "n", "ja": "n", "pt": "n", "zh-Hans": "n", "zh-Hant": "n",
                                 "Key": "191b58eb-3f63-4a94-b1db-356ded26510b", "Target": 3})";
    // Repeats one row, so table(2, r) gives {"MissionList": [r,r]}. The parser must therefore
    // accept the same key more than once, as the five equal rows below show.
    auto table = [](int rows, const std::string& row) {
        std::string list;
        for (int i = 0; i < rows; ++i)
            list += (i ? "," : "") + row;
        return R"({"MissionList": [)" + list + "]}";
    };
    EXPECT_NO_THROW(Content::ParseMissionCatalogue(table(5, good), Language::English));
    // Changes the first match of `from` in the good row. `from` must occur there, because replace
    // throws std::out_of_range when find returns npos.
    auto with = [&](const std::string& from, const std::string& to) {
        auto row = good;
        row.replace(row.find(from), from.size(), to);
        return table(5, row);
    };
    // Each table breaks one rule: too few rows, a root that is not an object, cut-off JSON, a zero
    // target, a key in capitals, a key lacking a dash, a name that is not text, a target given as
    // text. The bad "ja" name must be refused even when English is asked for. Only
    // std::runtime_error passes, so an error of another type fails the test.
    for (const auto& bad : {table(4, good), std::string("[]"), std::string("{"), with("\"Target\": 3", "\"Target\": 0"),
                            with("191b58eb", "191B58EB"), with("191b58eb-", "191b58eb"),
                            with("\"ja\": \"n\"", "\"ja\": 3"), with("\"Target\": 3", "\"Target\": \"3\"")})
        EXPECT_THROW(Content::ParseMissionCatalogue(bad, Language::English), std::runtime_error) << bad;
}
}

namespace
{
// Pictures of both panels and their popups, for a person to look at: KORVANE_SHOTS=<folder>.
TEST_F(Missions, Pictures)
{
    const char* shots = std::getenv("KORVANE_SHOTS");
    if (!shots)
        GTEST_SKIP() << "set KORVANE_SHOTS to a folder";
    for (const char* each : {"en", "ja"})
    {
        language = each;
        driver.reset();
        std::filesystem::remove_all(folder);
        Start();
        Run("tap AcceptButton");
        Run("wait 4");
        // The panels as they stand with no stage behind them.
        Engine::SceneManager::UnloadScene(MainManager::BattleScene);
        UIManager::I()->Close("GameplayMenu", true);
        UserData::SetTutorialAmmo(1);
        // Waits for the screen to settle, then saves a file such as home_pointers_en.png, so the
        // two languages do not overwrite each other.
        auto shot = [&](const std::string& name) {
            Run("wait 0.6");
            Run(fmt::format("shot {}/{}_{}.png", shots, name, language));
        };
        OpenHome(12);
        shot("home_pointers");
        MissionCounters::Bump(Row(1).Key, Row(1).Target);
        // Just over half way: a target of 10 gives 6, which shows a partly filled bar. A target of
        // 1 gives 1 and is already reached.
        MissionCounters::Bump(Row(3).Key, Row(3).Target / 2 + 1);
        Tap("MissionsButton");
        shot("missions_popup");
        Tap("CollectBtn");
        // Reached after the first claim, so one picture holds a claimed, a claimable and a
        // part-filled row.
        MissionCounters::Bump(Row(0).Key, Row(0).Target);
        shot("missions_claimed");
        for (int i = 0; i < 5; ++i)
            MissionCounters::Bump(Row(i).Key, Row(i).Target);
        // Ends by itself, because a claimed row no longer takes a tap and all five are claimed in
        // turn.
        while (Tap("CollectBtn"))
            ;
        Run("wait 1.5");
        shot("missions_reward");
        Tap("CloseReward");
        Tap("MIssionController/CloseButton");
        // The bonus's own pointers, on a visit where the missions' pointer is already seen.
        OpenHome(12);
        shot("home_login_pointer");
        Tap("LoginBonusButton");
        shot("login_first");
        Tap("Day1");
        shot("login_claimed");
        // Day 1 is claimed above, so the six turns claim days 2 to 7, i == 0 being Day2 and i == 5
        // Day7. Moving on 25 hours puts each visit past a full day, and the last day is pictured
        // before its claim.
        for (int i = 0; i < 6; ++i)
        {
            Away(25);
            OpenHome(12);
            Tap("LoginBonusButton");
            if (i == 5)
                shot("login_day7");
            Run("wait 0.6");
            Tap("Day" + std::to_string(i + 2));
        }
        shot("login_week");
        OpenHome(3);
        shot("home_locked");
    }
}
}
