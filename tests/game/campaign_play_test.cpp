// The campaign played from an empty data folder through the real screens, as a player who watches
// no video would: the bot taps through home, the loadout and the boosts, spends its coins on the
// home screen's quick upgrades between stages, takes the one free continue, declines every paid
// one and plays each stage with the standard loadout, throwing every fourth shot wide.
// KORVANE_CAMPAIGN_STAGES sets how many stages are played (a short run by default; 120 for the
// whole campaign); each stage's result, tries, seconds, shots and hits are printed as a table.
#include "game/profile/UserData.h"
#include "tests/game/fresh_game.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
class CampaignPlay : public Testing::FreshGame
{
protected:
    struct Stage
    {
        int number = 0;
        std::string type;
        int real = 0; // the template it plays
        std::vector<std::string> results;
        double seconds = 0;
        int continues = 0;
        int shots = 0, hits = 0;
        bool won = false;
    };

    static int StagesToPlay()
    {
        const char* text = std::getenv("KORVANE_CAMPAIGN_STAGES");
        int stages = text ? std::atoi(text) : 0;
        return stages > 0 ? stages : 15;
    }

    std::vector<std::string> Buttons()
    {
        std::vector<std::string> paths;
        auto screen = Run("screen");
        for (auto& button : screen["buttons"])
        {
            std::string path = button["path"];
            // The development build's test panel is no part of what a player taps.
            if (button["enabled"].get<bool>() && path.find("/CheatUi/") == std::string::npos)
                paths.push_back(path);
        }
        return paths;
    }
    static bool Ends(const std::string& path, const std::string& end)
    {
        return path.size() >= end.size() && path.compare(path.size() - end.size(), end.size(), end) == 0;
    }
    // Taps the first shown button inside `within` whose name is one of `names`.
    bool TapButton(const std::string& within, std::initializer_list<const char*> names)
    {
        for (auto& path : Buttons())
            if (path.find(within) != std::string::npos)
                for (auto* name : names)
                    if (Ends(path, std::string("/") + name))
                    {
                        auto answer = driver->Execute("tap " + path);
                        return answer.value("ok", false);
                    }
        return false;
    }

    // A popup over the home screen (the lives, a win streak's news) is closed as a player would,
    // with its close button; answers the button tapped, or nothing when Play is free.
    std::string CloseHomePopup()
    {
        auto buttons = Buttons();
        if (std::find(buttons.begin(), buttons.end(), "UIManager/Menu/HomeMenu/PlayButton") != buttons.end())
            return {};
        for (auto& path : buttons)
            if (path.find("HomeMenu/") != std::string::npos &&
                path.substr(path.rfind('/') + 1).find("Close") != std::string::npos &&
                driver->Execute("tap " + path).value("ok", false))
                return path;
        return {};
    }

    // Plays from the current screen until `stages` stages are won or one has failed `tries` times;
    // `turn` false plays every stage without dragging the camera.
    std::vector<Stage> PlayCampaign(int stages, int tries, bool turn)
    {
        // No video is ever watched: each is skipped, so the upgrade that offers one when coins are
        // short gets nothing.
        Run("ads skip");
        // A later start, for running the campaign in pieces side by side.
        if (const char* first = std::getenv("KORVANE_CAMPAIGN_FIRST"); first && std::atoi(first) > 1)
        {
            Korvane::UserData::I()->SetLevelMax(std::atoi(first) - 1);
            Korvane::UserData::I()->SetLevelIndex(std::atoi(first) - 1);
            // About what the stages before it pay.
            const int before = std::atoi(first) - 1;
            Korvane::UserData::I()->AddCash(before * 150 + 5 * before * (before - 1), true);
            Marrowkit::UIManager::I()->CloseAll("GameplayMenu", true);
            Marrowkit::UIManager::I()->CloseAll("HomeMenu", true);
            Marrowkit::UIManager::I()->Open("HomeMenu");
            Run("wait 1");
        }
        std::vector<Stage> played;
        Stage current;
        int idle = 0, homeVisits = 0;
        for (int step = 0; step < stages * 200 && idle < 20 && homeVisits < 20; ++step)
        {
            auto views = Run("screen")["views"];
            auto shown = [&](const char* name) {
                for (auto& view : views)
                    if (view == name)
                        return true;
                return false;
            };
            auto state = Run("state");
            const int level = state["record"]["levelIndex"].get<int>();
            auto& stage = state["stage"];
            bool battle = false;
            for (auto& view : views)
                battle = battle || view.get<std::string>().rfind("Gameplay", 0) == 0;
            if (!stage.is_null() && stage["state"] == "Playing" && battle)
            {
                idle = 0;
                homeVisits = 0;
                if (current.number != level + 1)
                    current = Stage{level + 1, stage["type"].is_null() ? "?" : stage["type"].get<std::string>(),
                                    level == 0 ? 0 : Korvane::UserData::RealIndex};
                auto answer = Run(turn ? "autoplay miss" : "autoplay still");
                std::string result = answer.value("result", "?");
                current.seconds += answer.value("seconds", 0.0);
                current.shots += answer.value("shots", 0);
                current.hits += answer.value("hits", 0);
                if (result == "offer")
                {
                    // The one free continue is taken; any other offer wants coins or a video, and a
                    // player without them gives up.
                    Run("wait 0.5");
                    if (TapButton("", {"ContinueCancel"}))
                        result = "lose";
                    else if (TapButton("", {"ContinueFree"}))
                    {
                        ++current.continues;
                        Run("wait 1");
                        continue;
                    }
                }
                current.results.push_back(result);
                current.won = result == "win";
                if (current.won || static_cast<int>(current.results.size()) >= tries)
                {
                    played.push_back(current);
                    Print(current);
                    if (!current.won || static_cast<int>(played.size()) >= stages)
                        return played;
                }
                Run("wait 3");
                continue;
            }
            if (shown("WinMenu"))
            {
                // The leaderboard's climb comes first, then its close button.
                Run("wait 1");
                TapButton("WinMenu", {"CloseBtn"});
                if (!TapButton("WinMenu", {"HomeButton"}))
                    Run("wait 1");
            }
            else if (shown("LoseMenu"))
            {
                if (!TapButton("LoseMenu", {"HomeButton", "RetryButton"}))
                    Run("wait 1");
            }
            else if (shown("LoadoutMenu"))
                TapButton("LoadoutMenu", {"NormalButton"});
            else if (shown("BoostMenu") || shown("BonusMenu"))
            {
                TapButton(
                    "", {"SkipButton", "NoThanksButton", "ContinueButton", "CloseButton", "PlayButton", "StartButton"});
            }
            else if (auto closed = shown("HomeMenu") ? CloseHomePopup() : std::string(); !closed.empty())
            {
                // Out of lives, Play opens the lives popup: the bot waits for lives as a player
                // would, rather than paying for one.
                if (closed.find("/LivesPopup/") != std::string::npos)
                    Run("away 1800");
            }
            else if (shown("HomeMenu"))
            {
                ++homeVisits;
                // The normal torpedo first, the one the bot fires most; each while it costs coins.
                auto buttons = Buttons();
                std::stable_partition(buttons.begin(), buttons.end(),
                                      [](auto& path) { return path.find("UpgradeNormal") != std::string::npos; });
                for (auto& path : buttons)
                    if (path.find("UpgradeGroup/") != std::string::npos && Ends(path, "/UpgrageBtn"))
                        for (int i = 0; i < 10; ++i)
                        {
                            const int cash = Run("state")["record"]["cash"].get<int>();
                            if (!driver->Execute("tap " + path).value("ok", false))
                                break;
                            Run("wait 0.3");
                            TapButton("AdPlaceholder", {"CloseButton"});
                            if (Run("state")["record"]["cash"].get<int>() >= cash)
                                break;
                        }
                // Out of lives, the bot waits for them as a player would.
                if (!TapButton("HomeMenu", {"PlayButton"}))
                {
                    Run("away 1800");
                }
            }
            else
            {
                ++idle;
                Run("wait 1");
                continue;
            }
            idle = 0;
            Run("wait 3");
        }
        if (idle >= 20 || homeVisits >= 20)
        {
            // Stuck on a screen the loop does not know: say which, so that it can be taught.
            auto screen = Run("screen");
            std::printf("stuck on views %s with buttons", screen["views"].dump().c_str());
            for (auto& path : Buttons())
                std::printf(" %s", path.c_str());
            std::printf("\n");
            std::fflush(stdout);
        }
        if (!current.results.empty() && !current.won)
            played.push_back(current);
        return played;
    }

    static void Print(const Stage& stage)
    {
        std::string results;
        for (auto& result : stage.results)
            results += (results.empty() ? "" : ",") + result;
        std::printf("stage %3d template %2d %-10s %-4s tries %zu %5.0f s  shots %3d hits %3d  free continues %d  %s\n",
                    stage.number, stage.real, stage.type.c_str(), stage.won ? "won" : "LOST", stage.results.size(),
                    stage.seconds, stage.shots, stage.hits, stage.continues, results.c_str());
        std::fflush(stdout);
    }
};

TEST_F(CampaignPlay, EveryStageIsWonWithTheStandardLoadoutAndCoinsSpentOnUpgrades)
{
    const int stages = StagesToPlay();
    auto played = PlayCampaign(stages, 4, true);
    ASSERT_FALSE(played.empty()) << "no stage was played";
    for (auto& stage : played)
        EXPECT_TRUE(stage.won) << "stage " << stage.number << " (" << stage.type << ") was lost "
                               << stage.results.size() << " times";
    EXPECT_EQ(static_cast<int>(played.size()), stages) << "the campaign stopped short";
}

TEST_F(CampaignPlay, ABotThatNeverTurnsTheCameraDoesNotGetFar)
{
    auto played = PlayCampaign(12, 2, false);
    ASSERT_FALSE(played.empty()) << "no stage was played";
    EXPECT_FALSE(played.back().won) << "the bot that only fires ahead won " << played.size() << " stages";
    EXPECT_LE(played.size(), 8u);
}
}
