// The weekly leaderboard's clock and its generated names, in the running game: when a week ends,
// what the countdown says in each language, the result sentence, and what word lists too small
// or broken give.
#include "engine/base/DateTime.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "game/meta/ranking/NicknameGenerator.h"
#include "game/meta/ranking/RankingMenu.h"
#include "game/meta/ranking/RankingTimeUtil.h"
#include "tools/playtest/driver/Driver.h"
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <set>

using namespace Korvane;
using Engine::DateTime;

namespace
{
// The utilities under test are static and work on the running game's clock, preferences and
// language, so a driver must be alive whenever a test calls them.
class RankingPeriod : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps two runs of the same test at the same time from sharing a folder.
        folder = std::filesystem::temp_directory_path() /
                 ("ranking_period_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                  "-" + std::to_string(::getpid()));
        // A folder left behind by a crashed run would bring its old preferences in.
        std::filesystem::remove_all(folder);
        Start("en");
    }
    void TearDown() override
    {
        driver.reset();
        std::filesystem::remove_all(folder);
    }
    void Start(const std::string& language)
    {
        // The old game is gone before the new one is built, so two never run at once. The folder
        // stays, so this is a restart in another language and not a fresh install.
        driver.reset();
        Host::HeadlessOptions options;
        options.dataFolder = folder.string();
        options.language = language;
        driver = std::make_unique<Playtest::Driver>(options);
        Run("wait 1");
    }
    nlohmann::json Run(const std::string& line)
    {
        auto answer = driver->Execute(line);
        // EXPECT and not ASSERT, as a fatal assertion needs a function that returns void. A
        // refused command is reported with its answer and the test goes on.
        EXPECT_TRUE(answer.value("ok", false)) << line << ": " << answer.dump();
        return answer;
    }
    void SetNow(const char* utc) { driver->Host().Clock().Set(DateTime::Parse(utc).Ticks()); }
    std::vector<std::string> Errors() { return Run("state")["errors"].get<std::vector<std::string>>(); }
    static void Words(const std::string& json)
    {
        Engine::Resources::RegisterText("RandomNameData", [json] { return json; });
    }

    std::filesystem::path folder;
    std::unique_ptr<Playtest::Driver> driver;
};

TEST_F(RankingPeriod, AWeekRunsToTheComingMondayAndEndsOnTheTick)
{
    struct Case
    {
        const char* now;
        const char* end;
    };
    // 5 January 2026 is a Monday. One minute before it the week still has that minute to run,
    // while on its first tick a full week begins and the end is seven days on, the 12th.
    for (Case c :
         {Case{"2026-01-04T23:59:00Z", "2026-01-05T00:00:00Z"}, Case{"2026-01-05T00:00:01Z", "2026-01-12T00:00:00Z"},
          Case{"2026-01-05T00:00:00Z", "2026-01-12T00:00:00Z"}, Case{"2026-01-07T15:30:00Z", "2026-01-12T00:00:00Z"},
          Case{"2026-01-10T23:00:00Z", "2026-01-12T00:00:00Z"}})
    {
        SetNow(c.now);
        EXPECT_EQ(RankingTimeUtil::CalculateNextSundayMidnight(), DateTime::Parse(c.end)) << c.now;
    }

    SetNow("2026-01-07T15:30:00Z");
    RankingTimeUtil::DeleteRankingData();
    // Three answers, not a yes or no: 0 with no end stored, 1 while the week runs, -1 once it has
    // ended.
    EXPECT_EQ(RankingTimeUtil::IsNewRanking(), 0);
    RankingTimeUtil::CreateNewRanking();
    EXPECT_EQ(RankingTimeUtil::IsNewRanking(), 1);
    // Stored as the tick count of the end, in decimal.
    EXPECT_EQ(Engine::Preferences::GetString(RankingTimeUtil::RANKING_END_KEY),
              std::to_string(DateTime::Parse("2026-01-12T00:00:00Z").Ticks()));
    SetNow("2026-01-11T23:59:59Z");
    EXPECT_EQ(RankingTimeUtil::IsNewRanking(), 1);
    // The end tick already belongs to the ended week; one second earlier the answer was still 1.
    SetNow("2026-01-12T00:00:00Z");
    EXPECT_EQ(RankingTimeUtil::IsNewRanking(), -1);
    RankingTimeUtil::DeleteRankingData();
    EXPECT_EQ(RankingTimeUtil::IsNewRanking(), 0);
    EXPECT_TRUE(Errors().empty());
}

// From 24 hours up the text gives whole days, rounded down: 47 hours on 10 January read as 1 day,
// three and a half days as 3 days. One second below 24 hours it turns to hours, and past the end
// it stays at 00:00:00.
TEST_F(RankingPeriod, TheTimeLeftReadsInWholeDaysThenInHoursAndStopsAtZero)
{
    struct Case
    {
        const char* language;
        const char* now;
        const char* text;
    };
    // The week ends on Monday 2026-01-12 00:00 UTC.
    const Case cases[] = {
        {"en", "2026-01-11T00:00:00Z", "1 day"},     {"en", "2026-01-11T00:00:01Z", "23:59:59"},
        {"en", "2026-01-10T01:00:00Z", "1 day"},     {"en", "2026-01-08T12:00:00Z", "3 days"},
        {"en", "2026-01-11T23:59:30Z", "00:00:30"},  {"en", "2026-01-12T00:05:00Z", "00:00:00"},
        {"en", "2026-01-20T09:00:00Z", "00:00:00"},  {"ja", "2026-01-09T00:00:00Z", "3 日"},
        {"pt", "2026-01-11T00:00:00Z", "1 dia"},     {"pt", "2026-01-09T00:00:00Z", "3 dias"},
        {"zh-Hans", "2026-01-09T00:00:00Z", "3 天"}, {"zh-Hant", "2026-01-09T00:00:00Z", "3 天"},
    };
    std::string language;
    for (const Case& c : cases)
    {
        if (language != c.language)
        {
            language = c.language;
            Start(language);
        }
        RankingTimeUtil::SaveEndTime(DateTime::Parse("2026-01-12T00:00:00Z"));
        SetNow(c.now);
        EXPECT_EQ(RankingTimeUtil::GetRemainingTimeFormatted(), c.text) << c.language << " " << c.now;
    }
}

TEST_F(RankingPeriod, TheResultSentenceNamesThePlaceInEachLanguage)
{
    struct Case
    {
        int rank;
        const char* text;
    };
    // The last two digits decide before the last one does: 11, 12, 13 and 111 take th, while 21,
    // 22, 23 and 101 go by their final digit.
    for (Case c : {Case{1, "1st"}, Case{2, "2nd"}, Case{3, "3rd"}, Case{4, "4th"}, Case{11, "11th"}, Case{12, "12th"},
                   Case{13, "13th"}, Case{21, "21st"}, Case{22, "22nd"}, Case{23, "23rd"}, Case{101, "101st"},
                   Case{111, "111th"}, Case{999, "999th"}})
        EXPECT_EQ(RankingMenu::FormatLocalizeRank(c.rank), std::string("You Finished <#30fdff>") + c.text);
    Start("ja");
    EXPECT_EQ(RankingMenu::FormatLocalizeRank(21), "21位で終了しました！");
    Start("pt");
    EXPECT_EQ(RankingMenu::FormatLocalizeRank(21), "Terminaste em 21.º lugar!");
    Start("zh-Hant");
    EXPECT_EQ(RankingMenu::FormatLocalizeRank(21), "你排名第21!");
}

TEST_F(RankingPeriod, TheWordListsMakeAThousandDifferentShortNames)
{
    auto names = NicknameGenerator::GenerateThousand(true);
    ASSERT_EQ(names.size(), 1000u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 1000u);
    int numbered = 0;
    for (auto& name : names)
    {
        EXPECT_LE(NicknameGenerator::Length(name), 12u) << name;
        EXPECT_FALSE(name.empty());
        // The cast is needed because isdigit is undefined for negative values, and a byte of a
        // non-ASCII letter can be negative in a plain char.
        numbered += std::isdigit(static_cast<unsigned char>(name.back())) ? 1 : 0;
    }
    // One in five draws carries a number.
    EXPECT_GT(numbered, 120);
    // About 200 are expected, with a spread near 13 for a thousand independent draws, so the wide
    // bounds do not fail by chance.
    EXPECT_LT(numbered, 300);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(RankingPeriod, NamesAreCutToTwelveCharactersAndNumbersHaveTwoDigits)
{
    Words(R"({"adjectives":["Stormy"],"firstNames":["Bartholomew"],"suffixes":["X"]})");
    // Stormy has 6 letters and leaves room for the first 6 of Bartholomew. The suffix and a number
    // fall beyond the cut, so every draw gives the same name, and false allows such repeats.
    for (auto& name : NicknameGenerator::GenerateThousand(false))
        EXPECT_EQ(name, "StormyBartho");
    // Fourteen letters are cut to twelve, counted as characters: the result takes 16 bytes. A cut
    // at 12 bytes would stop after ÅsaÖrnÄlv.
    EXPECT_EQ(NicknameGenerator::Cut("ÅsaÖrnÄlvÜberX"), "ÅsaÖrnÄlvÜbe");

    Start("en");
    Words(R"({"adjectives":["A"],"firstNames":["B"],"suffixes":["C"]})");
    std::set<std::string> seen;
    for (auto& name : NicknameGenerator::GenerateThousand(false))
        seen.insert(name);
    EXPECT_TRUE(seen.count("ABC"));
    // A number is written with two digits at least: 7 as 07, 123 as 123.
    std::set<std::size_t> lengths;
    for (auto& name : seen)
        lengths.insert(name.size());
    // ABC alone has 3 characters, with 07 it has 5 and with 123 it has 6. A length of 4 would mean
    // a missing leading zero, and 7 a number above 999.
    EXPECT_EQ(lengths, (std::set<std::size_t>{3, 5, 6}));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(RankingPeriod, WordListsThatCannotMakeTheNamesGiveAnErrorAndNoNames)
{
    struct Case
    {
        const char* json;
        bool unique;
        const char* error;
    };
    const Case cases[] = {
        // Every name fills its 12 characters before a number, so only one name exists.
        {R"({"adjectives":["Twelve"],"firstNames":["Charac"],"suffixes":["ters"]})", true, "too short"},
        {R"({"adjectives":[],"firstNames":["B"],"suffixes":["C"]})", false, "Missing required arrays"},
        {R"({"adjectives":["A"],"firstNames":["B"]})", true, "Missing required arrays"},
        {R"({"adjectives":["A"],"firstNames":["B"],"suffixes":[7]})", true, "Missing required arrays"},
        {"not json", false, "Missing required arrays"},
    };
    for (const Case& c : cases)
    {
        Start("en");
        Words(c.json);
        EXPECT_TRUE(NicknameGenerator::GenerateThousand(c.unique).empty()) << c.json;
        auto errors = Errors();
        ASSERT_EQ(errors.size(), 1u) << c.json;
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
    }
    // A thousand different names are just possible here: ten names with up to 1000 numbers each.
    Start("en");
    Words(R"({"adjectives":["A","B"],"firstNames":["C"],"suffixes":["D","E","F","G","H"]})");
    // Only ten of the names can come without a number, so at least 990 must carry one, although
    // most draws do not.
    auto names = NicknameGenerator::GenerateThousand(true);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 1000u);
    EXPECT_TRUE(Errors().empty());
}
}
