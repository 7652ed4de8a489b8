// The player profile: the saved record and its silent setters, currency operations, loading, and
// the preference entries with their defaults, keys and helpers.
#include "engine/base/Random.h"
#include "engine/storage/Preferences.h"
#include "game/profile/AdsController.h"
#include "game/profile/MissionCounters.h"
#include "game/profile/UserData.h"
#include "sdk/EventLog.h"
#include "tests/framework/FakePlatform.h"

#include <nlohmann/json.hpp>

using namespace Korvane;

namespace
{
class Profile : public Testing::FrameworkTest
{
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        user = &SceneObject::Create("UserData")->AddComponent<UserData>();
        user->SetData("");
        // Cleared so that a raised flag in a test comes from that test's own calls.
        user->SetDataChanged(false);
    }
    void TearDown() override
    {
        FrameworkTest::TearDown();
        UserData::ResetStatics();
    }
    // Takes the whole log and returns one service's names, so entries of other services are
    // discarded along the way.
    std::vector<std::string> Sent(const std::string& service)
    {
        std::vector<std::string> names;
        for (auto& call : Sdk::EventLog::Current().Take())
            if (call.service == service)
                names.push_back(call.name);
        return names;
    }

    UserData* user = nullptr;
};
}

TEST_F(Profile, SettersActOnlyOnARealChange)
{
    std::vector<int> cash, levels;
    int tickets = 0;
    UserData::OnCashChanged.Subscribe([&](int value) { cash.push_back(value); });
    UserData::OnLevelIndexChanged.Subscribe([&](int value) { levels.push_back(value); });
    UserData::OnTicketChange.Subscribe([&] { ++tickets; });

    // Equal to the value already held, so neither the flag nor the event may fire.
    user->SetCash(0);
    EXPECT_FALSE(user->DataChanged());
    user->SetCash(25);
    EXPECT_TRUE(user->DataChanged());
    user->SetDataChanged(false);
    user->SetCash(25);
    EXPECT_FALSE(user->DataChanged());
    // Three calls to SetCash, one event: 0 to 0 and 25 to 25 are no change.
    EXPECT_EQ(cash, (std::vector<int>{25}));

    user->SetNormalTicket(1);
    user->SetPremiumTicket(1);
    user->SetPremiumTicket(1);
    // Both kinds of ticket share one event. Of the three calls the repeated premium one is silent,
    // which leaves two.
    EXPECT_EQ(tickets, 2);

    user->SetLevelMax(6);
    user->SetLevelMax(6);
    // The maximum can only rise: 3 is below 6, so the value stays and no event is sent.
    user->SetLevelMax(3);
    EXPECT_EQ(user->LevelMax(), 6);
    EXPECT_EQ(levels, (std::vector<int>{6}));

    // The display amount is not saved.
    user->SetDataChanged(false);
    user->SetDisplayCash(9);
    EXPECT_FALSE(user->DataChanged());
    user->SetGA_Gauge(1);
    EXPECT_TRUE(user->DataChanged());
    EXPECT_EQ(user->Record().GA_Gauge, 1);
}

// The same accessors serve both modes and pick the fields by the current game mode. Values written
// in mode 1 go to the hard fields, and the normal 4 and 5 are found untouched on return.
TEST_F(Profile, HardModeReadsAndWritesItsOwnLevelFields)
{
    user->SetLevelIndex(4);
    user->SetLevelMax(5);
    UserData::SetGameMode(1);
    EXPECT_EQ(user->LevelIndex(), 0);
    EXPECT_EQ(user->LevelMax(), 0);
    user->SetLevelIndex(2);
    user->SetLevelMax(3);
    EXPECT_EQ(user->Record().levelHardIndex, 2);
    EXPECT_EQ(user->Record().levelHardMax, 3);
    UserData::SetGameMode(0);
    EXPECT_EQ(user->LevelIndex(), 4);
    EXPECT_EQ(user->LevelMax(), 5);
}

TEST_F(Profile, AddingNoCashStillReportsAndFeedsTheMissions)
{
    // Reports go through the ads controller, so one has to exist; the single token is enough to
    // see the attribution call.
    SceneObject::Create("Ads")->AddComponent<AdsController>().attributionTokens = {
        {"virtual_resource_transaction", "v4romd"}};
    Sent("analytics");
    int cashEvents = 0;
    std::vector<std::string> keys;
    UserData::OnCashChanged.Subscribe([&](int) { ++cashEvents; });
    UserData::OnMissionDataChange.Subscribe([&](std::string key) { keys.push_back(key); });
    // An amount of zero leaves the balance alone, so there is no cash event, but analytics and
    // each of the CoinEarned mission keys are still notified.
    user->AddCash(0, true);
    EXPECT_EQ(cashEvents, 0);
    EXPECT_EQ(Sent("analytics"), (std::vector<std::string>{"earn_virtual_currency"}));
    std::vector<std::string> expected(MissionCounters::CoinEarned.begin(), MissionCounters::CoinEarned.end());
    EXPECT_EQ(keys, expected);

    // With false as the second argument the display amount stays behind at 0 while the balance is
    // 30. The caller then has to bring the display up to date.
    user->AddCash(30, false);
    EXPECT_EQ(user->Cash(), 30);
    EXPECT_EQ(user->DisplayCash(), 0);
    EXPECT_EQ(Engine::Preferences::GetInt(expected[2], 0), 30);
    user->SpendCash(12, true);
    // With true the display takes the new balance, 30 - 12 = 18; it is not the old display of 0
    // less 12.
    EXPECT_EQ(user->DisplayCash(), 18);
    auto analytics = Sent("analytics");
    EXPECT_EQ(analytics.back(), "spend_virtual_currency");
    user->SpendGem(3, true);
    EXPECT_EQ(user->Gem(), -3);
    // The earlier Sent("analytics") also discarded the attribution entry of the cash spending, so
    // the one token left here belongs to the gem spending.
    EXPECT_EQ(Sent("attribution"), (std::vector<std::string>{"v4romd"}));
}

TEST_F(Profile, LoadingFillsDefaultsAndKeepsTheMemberOrder)
{
    auto fresh = UserData::SaveData{}.ToJson();
    // Searching backwards from position 0 can match at the start alone, so this tests the prefix
    // and with it the order of the first members.
    EXPECT_EQ(fresh.rfind("{\"lastCheckDay\":-1,\"cash\":0,\"gem\":0,", 0), 0u) << fresh;
    EXPECT_EQ(fresh.find(' '), std::string::npos);
    // Adding or removing a saved member changes this count, and it has to be updated along with
    // the record.
    EXPECT_EQ(nlohmann::json::parse(fresh).size(), 38u);

    // The array is valid JSON but not an object, and it is treated like unreadable text.
    for (auto text : {"", "not json", "[1,2]"})
    {
        // A non-zero balance first, so the return to 0 shows that the old record was replaced.
        user->SetCash(5);
        user->SetDataChanged(false);
        user->SetData(text);
        // Falling back to defaults counts as a change, so the fresh record will be saved.
        EXPECT_TRUE(user->DataChanged()) << text;
        EXPECT_EQ(user->Record().lastCheckDay, -1);
        EXPECT_EQ(user->Cash(), 0);
        EXPECT_EQ(user->DisplayCash(), 0);
    }

    user->SetDataChanged(false);
    user->SetData(R"({"lastCheckDay":3,"cash":40,"GA_Gauge":2,"unknown":9})");
    // A readable record does not raise the flag, even with an unknown member, which is ignored.
    EXPECT_FALSE(user->DataChanged());
    EXPECT_EQ(user->Record().lastCheckDay, 3);
    // The display amount is not in the text; loading sets it from the saved cash.
    EXPECT_EQ(user->DisplayCash(), 40);
    EXPECT_EQ(user->GA_Gauge(), 2);
    // Members absent from the text read as 0.
    EXPECT_EQ(user->GA_Roulette(), 0);
    EXPECT_EQ(user->GA_Show_Video_Ship(), 0);
}

TEST_F(Profile, PreferenceEntriesReadTheirDefaultsAndFlushEveryWrite)
{
    struct Entry
    {
        const char* key;
        int fallback;
        int (*get)();
        void (*set)(int);
    };
    // The keys and defaults are what existing installs rely on, so a change here changes what
    // players see after an update.
    const Entry entries[] = {
        {"SHOW_TUTORIAL_IM", 0, UserData::GetTutorialIM, UserData::SetTutorialIM},
        {"DAILY_TUTORIAL_STEP", 0, UserData::GetTutorialDaily, UserData::SetTutorialDaily},
        {"TEST_MODE", 1, UserData::GetTestMode, UserData::SetTestMode},
        {"DATA_MODE", -1, UserData::GetDataMode, UserData::SetDataMode},
        {"DATA_VALUE", 16, UserData::GetDataValue, UserData::SetDataValue},
        {"LIVES_COUNTDOWN", 900, UserData::GetLivesCountdown, UserData::SetLivesCountdown},
        {"PLAYER_RANK", 999, UserData::GetUserRanking, UserData::SetUserRanking},
        {"SELECTED_SHIP", 4, UserData::GetSelectedShip, UserData::SetSelectedShip},
        {"CURRENT_HP", 1000, UserData::GetHP, UserData::SetHP},
        {"ISLAND_QUEST_PLAYER", 100, UserData::GetIslandQuestPlayer, UserData::SetIslandQuestPlayer},
        {"FREE_CONTINUE", 0, UserData::FreeContinue, UserData::SetFreeContinue},
        {"SE_SETTING", 1, UserData::SE, UserData::SetSE},
        {"BGM_SETTING", 1, UserData::BGM, UserData::SetBGM},
    };
    for (auto& entry : entries)
    {
        EXPECT_EQ(entry.get(), entry.fallback) << entry.key;
        auto writes = preferenceWriter.writes.size();
        // Adding 7 gives a value that differs from the default and from the 0 used as fallback
        // below: DATA_MODE goes from -1 to 6.
        entry.set(entry.fallback + 7);
        // The store writes a flushed change at the end of the frame.
        Frames(1);
        EXPECT_EQ(Engine::Preferences::GetInt(entry.key, 0), entry.fallback + 7) << entry.key;
        EXPECT_GT(preferenceWriter.writes.size(), writes) << entry.key;
    }
    EXPECT_FLOAT_EQ(UserData::GetReloadRate(), 2.0f);
    UserData::SetObjectVideoCount(2, 3);
    // The index is appended to the key without a separator, unlike the upgrade key below, which
    // ends in an underscore.
    EXPECT_EQ(Engine::Preferences::GetInt("OBJECT_VIDEO_COUNT2", 0), 3);
    UserData::SetUpgradeLevel(1, 4);
    // The key is matched as spelled; correcting the spelling would lose the stored levels.
    EXPECT_EQ(Engine::Preferences::GetInt("UPGRAGE_AMMO_1", 0), 4);
}

TEST_F(Profile, RatingsOnlyRiseAndBelongToTheGameMode)
{
    EXPECT_EQ(UserData::GetRating(5), 0);
    UserData::SetRating(5, 2);
    // A lower rating is ignored, so replaying a stage badly keeps the 2.
    UserData::SetRating(5, 1);
    EXPECT_EQ(UserData::GetRating(5), 2);
    // The key holds the level and then the game mode, which is why mode 1 finds no rating for the
    // same level.
    EXPECT_EQ(Engine::Preferences::GetInt("STAGE_RATING_5_0", 0), 2);
    UserData::SetGameMode(1);
    EXPECT_EQ(UserData::GetRating(5), 0);
}

TEST_F(Profile, SkinFollowsTheStageNumber)
{
    // Skins 1 and 2 do not last until the next one: index 29 gives 2 and index 30 is back to 0.
    // The pairs test both sides of such steps, as 13 and 14 do.
    const std::pair<int, int> cases[] = {{0, 0}, {13, 0}, {14, 1}, {19, 2}, {24, 1}, {29, 2}, {30, 0}, {44, 1}};
    for (auto [index, skin] : cases)
    {
        user->SetLevelIndex(index);
        // GetSkin takes no argument and reads the level index of the live profile.
        EXPECT_EQ(UserData::GetSkin(), skin) << "level index " << index;
    }
}

TEST_F(Profile, GeneratedLadderFallsInBlocksOfTheBandsSizes)
{
    for (int seed = 1; seed <= 200; ++seed)
    {
        // A fixed seed makes a failing ladder repeatable; the seed is named in the messages.
        Engine::Rng().SetSeed(seed);
        auto ladder = UserData::GenerateRanking();
        ASSERT_EQ(ladder.size(), 1000u);
        EXPECT_EQ(ladder[999], 0);
        // The top eight slots fall by exactly one point each, so slot 0 is 7 above slot 7.
        for (int slot = 0; slot < 7; ++slot)
            EXPECT_EQ(ladder[slot], ladder[slot + 1] + 1) << "seed " << seed;
        for (int slot = 0; slot < 999; ++slot)
            ASSERT_GE(ladder[slot], ladder[slot + 1]) << "seed " << seed;
        // Blocks are found from the bottom: a block that starts (at its highest slot) in the
        // band 100 to 299 holds 10 to 18 slots.
        int slot = 999;
        // Walks from the bottom up, one block of equal scores per turn. A block has at least one
        // slot, so the walk always advances, and it stops at the top eight, which are not blocks.
        while (slot >= 8)
        {
            int size = 0;
            // The bound is tested before the index is used, so a run reaching slot 0 ends there.
            while (slot - size >= 0 && ladder[slot - size] == ladder[slot])
                ++size;
            // A block running into the top eight may have been cut short or merged with slot 7, so
            // its size is not judged. From slot 20, size 12 ends at 8 and counts; size 13 ends at
            // 7 and does not.
            bool whole = slot - size >= 8;
            // The band is chosen by the block's highest slot alone: one starting at 305 and
            // reaching 290 is not tested here.
            if (whole && slot >= 100 && slot < 300)
            {
                ASSERT_TRUE(size >= 10 && size <= 18) << "seed " << seed << " slot " << slot << " size " << size;
            }
            if (whole && slot >= 700)
            {
                ASSERT_TRUE(size >= 30 && size <= 49) << "seed " << seed << " slot " << slot << " size " << size;
            }
            slot -= size;
        }
    }
}

TEST_F(Profile, ShipsIslandEventAndLives)
{
    EXPECT_EQ(UserData::GetObjectStatus(4), 1);
    EXPECT_EQ(UserData::GetObjectStatus(5), 0);
    // Ship 4 is also the default selection; it stays available even when its status is set to 0.
    UserData::SetObjectStatus(4, 0);
    EXPECT_EQ(UserData::GetObjectStatus(4), 1);

    auto before = Engine::DateTime::UtcNow();
    // With nothing stored, the first read creates an end time 24 hours ahead and stores it, so the
    // second read below returns the same moment.
    auto end = UserData::LoadIslandQuestTime();
    auto ahead = (end - before).TotalHours();
    EXPECT_NEAR(ahead, 24.0, 0.01);
    EXPECT_EQ(UserData::LoadIslandQuestTime(), end);
    UserData::SetIslandQuestTime();
    // Setting the time replaces the 24 hours by 3, counted from now. The tolerance of 0.01 hours
    // is 36 s, enough for the test's own running time.
    EXPECT_NEAR((UserData::LoadIslandQuestTime() - before).TotalHours(), 3.0, 0.01);
    for (auto damaged : {"4611686018427387903", "soon"})
    {
        SCOPED_TRACE(damaged);
        Engine::Preferences::SetString("EndTime", damaged);
        EXPECT_NEAR((UserData::LoadIslandQuestTime() - before).TotalHours(), 24.0, 0.01) << "read as absent";
        EXPECT_NE(Engine::Preferences::GetString("EndTime", ""), damaged) << "and stored afresh";
    }

    UserData::SetIslandQuestPlayer(100);
    // The list is stored under the same key as the player number, so it replaces the 100 written
    // just before.
    UserData::SetIslandQuestIDs({3, 1, 4});
    EXPECT_EQ(UserData::GetIslandQuestIDs(), (std::vector<int>{3, 1, 4}));
    EXPECT_EQ(Engine::Preferences::GetString("ISLAND_QUEST_PLAYER", ""), R"({"values":[3,1,4]})");

    UserData::SaveRankingToPrefs({5, 3, 0}, "RankingData");
    EXPECT_EQ(Engine::Preferences::GetString("RankingData", ""), "5,3,0");
    EXPECT_EQ(UserData::LoadRankingFromPrefs("RankingData"), (std::vector<int>{5, 3, 0}));
    // A key never written gives an empty ladder, not an error.
    EXPECT_TRUE(UserData::LoadRankingFromPrefs("Elsewhere").empty());
    UserData::SaveNames({"Ada", "Bo"});
    EXPECT_EQ(Engine::Preferences::GetString("RANKING_NAMES", ""), R"({"Names":["Ada","Bo"]})");
    user->ClearRankingData();
    EXPECT_TRUE(UserData::LoadNames().empty());
    // Clearing brings the rank back to its default of 999.
    EXPECT_EQ(UserData::GetUserRanking(), 999);

    SceneObject::Create("Ads")->AddComponent<AdsController>();
    int changes = 0;
    UserData::OnLiveChange.Subscribe([&] { ++changes; });
    Sent("ads");
    UserData::SetLives(1);
    EXPECT_TRUE(Sent("ads").empty());
    UserData::SetLives(0);
    // Reaching 0 reports the event, which appears twice in the ads service; dropping to 1 reports
    // nothing. The change event fires both times.
    EXPECT_EQ(Sent("ads"), (std::vector<std::string>{"energy_depleted", "energy_depleted"}));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(UserData::GetLives(), 0);
}
