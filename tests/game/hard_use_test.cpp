// Hard use, in short seeded forms: damaged save files and preferences, the process killed while it
// saves, and random play by taps, drags, keys, trips to the background, clock jumps and ad
// outcomes. Each trial's length comes from an environment variable, so the long forms run the same
// code: KORVANE_DAMAGED_FILES, KORVANE_KILLS, KORVANE_RANDOM_SEEDS (from KORVANE_RANDOM_FIRST_SEED) and
// KORVANE_RANDOM_MINUTES.
#include "engine/platform/Application.h"
#include "engine/storage/Preferences.h"
#include "framework/save/SaveManager.h"
#include "game/profile/UserData.h"
#include "tools/playtest/driver/Driver.h"
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace Korvane;
namespace fs = std::filesystem;

namespace
{
int Length(const char* variable, int shortForm)
{
    const char* value = std::getenv(variable);
    return value && std::atoi(value) > 0 ? std::atoi(value) : shortForm;
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

const std::string SaveFile = std::string("Save/") + Marrowkit::SaveManager::SAVE_NAME;
const std::string BackupFile = std::string("Save/") + Marrowkit::SaveManager::BACKUP_SAVE_NAME;

class HardUse : public ::testing::Test
{
protected:
    void SetUp() override
    {
        base = fs::temp_directory_path() /
               ("hard_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                std::to_string(::getpid()));
        fs::remove_all(base);
    }
    void TearDown() override
    {
        driver.reset();
        fs::remove_all(base);
    }
    void Start(const fs::path& folder, std::uint64_t seed = 1)
    {
        driver.reset();
        Host::HeadlessOptions options;
        options.dataFolder = folder.string();
        options.seed = seed;
        driver = std::make_unique<Playtest::Driver>(options);
    }
    nlohmann::json Run(const std::string& line) { return driver->Execute(line); }
    std::vector<std::string> Views()
    {
        std::vector<std::string> views;
        const auto screen = Run("screen");
        for (auto& view : screen["views"])
            views.push_back(view.get<std::string>());
        return views;
    }
    bool Showing(const std::string& identifier)
    {
        auto views = Views();
        return std::find(views.begin(), views.end(), identifier) != views.end();
    }
    // A profile a few stages in, with coins to spend, saved by a quit.
    void MakeAdvancedProfile(const fs::path& folder)
    {
        Start(folder);
        Run("wait 1");
        Run("tap AcceptButton");
        Run("wait 4");
        Run("autoplay");
        Run("wait 2");
        Run("tap WinMenu/HomeButton");
        Run("wait 4");
        auto user = UserData::I();
        user->SetLevelMax(7);
        user->SetLevelIndex(7);
        user->SetCash(4000);
        user->SetGem(60);
        Run("wait 1");
        driver->Quit();
        driver.reset();
    }
    // From whatever is showing to the home screen or a running stage, as a player would get there.
    // Taps what a player presses to leave a result, a popup or an offer, if one is shown.
    bool TapWayOut()
    {
        const auto screen = Run("screen");
        for (const std::string name : {"AcceptButton", "CloseBtn", "CloseButton", "ClaimButton", "HomeButton",
                                       "RetryButton", "ContinueCancel", "NoThanksButton"})
            for (auto& button : screen["buttons"])
            {
                const auto path = button["path"].get<std::string>();
                if (button.value("enabled", false) && path.find("Cheat") == std::string::npos &&
                    path.size() > name.size() &&
                    path.compare(path.size() - name.size() - 1, name.size() + 1, "/" + name) == 0)
                    return Run("tap " + path).value("ok", false);
            }
        return false;
    }
    bool ReachPlay()
    {
        for (int step = 0; step < 12; ++step)
        {
            auto views = Views();
            auto has = [&](const char* id) { return std::find(views.begin(), views.end(), id) != views.end(); };
            auto stage = Run("state")["stage"];
            if (has("HomeMenu") || (stage.is_object() && stage.value("state", "") == "Playing"))
                return true;
            if (has("LoadoutMenu"))
                Run("tap LoadoutMenu/NormalButton");
            else if (has("BoostMenu"))
                Run("tap BoostMenu/ContinueButton");
            else if (!TapWayOut())
            {
                Run("key Escape down");
                Run("key Escape up");
            }
            Run("wait 3");
        }
        return false;
    }
    // The saved balances never go below zero.
    static void ExpectNoNegativeBalance(const nlohmann::json& record)
    {
        for (const char* field : {"cash", "gem", "normalAmmo", "tripleAmmo", "spreadAmmo", "homingAmmo", "guidedAmmon",
                                  "normalTicket", "premiumTicket"})
            EXPECT_GE(record.value(field, 0), 0) << field << " in " << record.dump();
    }

    fs::path base;
    std::unique_ptr<Playtest::Driver> driver;
};

// Every way a file can be damaged on a phone: cut short, bytes flipped, replaced by noise, emptied,
// or, for the preferences, a value of the wrong type or out of range.
std::string Damage(std::string bytes, std::mt19937& rng, bool json)
{
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    const int kinds = json ? 5 : 4;
    switch (pick(kinds))
    {
    case 0:
        return bytes.substr(0, bytes.empty() ? 0 : pick(static_cast<int>(bytes.size())));
    case 1:
        for (int flips = 1 + pick(8); flips > 0 && !bytes.empty(); --flips)
            bytes[pick(static_cast<int>(bytes.size()))] ^= static_cast<char>(1 + pick(255));
        return bytes;
    case 2: {
        std::string noise(1 + pick(400), '\0');
        for (auto& c : noise)
            c = static_cast<char>(pick(256));
        return noise;
    }
    case 3:
        return "";
    default: {
        auto store = nlohmann::json::parse(bytes, nullptr, false);
        if (!store.is_object() || store.empty())
            return bytes;
        const nlohmann::json wrong[] = {
            "text", -2147483647, 2147483647, nullptr, nlohmann::json::array({1, 2}), nlohmann::json::object(),
            -1,     1e30,        true};
        for (int changes = 1 + pick(4); changes > 0; --changes)
        {
            auto key = std::next(store.begin(), pick(static_cast<int>(store.size()))).key();
            store[key] = wrong[pick(static_cast<int>(std::size(wrong)))];
        }
        return store.dump();
    }
    }
}
}

TEST_F(HardUse, DamagedSavesAndPreferencesStillStartAPlayableGameAndAGoodBackupIsUsed)
{
    const fs::path good = base / "good";
    MakeAdvancedProfile(good);
    const std::string save = ReadFile(good / SaveFile), backup = ReadFile(good / BackupFile),
                      preferences = ReadFile(good / "preferences.json");
    ASSERT_FALSE(save.empty());
    ASSERT_FALSE(backup.empty());
    std::mt19937 rng(20261229);
    const int files = Length("KORVANE_DAMAGED_FILES", 8);
    for (int trial = 0; trial < files; ++trial)
    {
        SCOPED_TRACE("trial " + std::to_string(trial));
        const fs::path folder = base / ("case" + std::to_string(trial));
        fs::remove_all(folder);
        fs::copy(good, folder, fs::copy_options::recursive);
        // Which files: the main save, both saves, or the preferences.
        const int target = trial % 3;
        if (target == 0 || target == 1)
            WriteFile(folder / SaveFile, Damage(save, rng, false));
        if (target == 1)
            WriteFile(folder / BackupFile, Damage(backup, rng, false));
        if (target == 2)
            WriteFile(folder / "preferences.json", Damage(preferences, rng, true));

        Start(folder, trial + 1);
        Run("wait 1");
        ASSERT_TRUE(ReachPlay()) << Run("screen").dump();
        auto record = Run("state")["record"];
        ExpectNoNegativeBalance(record);
        // With the backup whole, the progress survives a damaged main file.
        if (target != 1)
        {
            EXPECT_GE(record.value("levelMax", 0), 1) << record.dump();
        }
        if (Showing("HomeMenu"))
        {
            Run("tap HomeMenu/PlayButton");
            Run("wait 3");
            ASSERT_TRUE(ReachPlay()) << Run("screen").dump() << Run("state").dump();
        }
        driver.reset();
        fs::remove_all(folder);
    }
}

// The process is killed with no warning at a random moment while it writes its save and its
// preferences; the next start finds the last save that completed, and preferences that read.
TEST_F(HardUse, AKillDuringASaveLeavesTheLastCompletedSave)
{
    const fs::path folder = base / "profile";
    MakeAdvancedProfile(folder);
    std::mt19937 rng(7);
    const int kills = Length("KORVANE_KILLS", 3);
    for (int kill = 0; kill < kills; ++kill)
    {
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            ::close(pipe[0]);
            Start(folder);
            Run("wait 0.5");
            // Each completed save is reported by the cash it holds.
            for (int cash = 10000 * (kill + 1);; ++cash)
            {
                UserData::I()->SetCash(cash);
                Engine::Preferences::SetInt("HARD_USE_COUNT", cash);
                Engine::Preferences::Save();
                if (Marrowkit::SaveManager::I()->Save(true))
                {
                    const int written = cash;
                    (void)!::write(pipe[1], &written, sizeof written);
                }
                Run("wait 0.02");
            }
        }
        ::close(pipe[1]);
        int first = 0;
        ASSERT_EQ(::read(pipe[0], &first, sizeof first), static_cast<ssize_t>(sizeof first));
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 400000)(rng)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        int last = first, value = 0;
        while (::read(pipe[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value))
            last = value;
        ::close(pipe[0]);

        EXPECT_FALSE(nlohmann::json::parse(ReadFile(folder / "preferences.json"), nullptr, false).is_discarded());
        Start(folder);
        Run("wait 1");
        auto record = Run("state")["record"];
        // The save whose report got out, or the one after it that completed just before the kill.
        EXPECT_GE(record.value("cash", 0), last) << "kill " << kill;
        EXPECT_LE(record.value("cash", 0), last + 1) << "kill " << kill;
        EXPECT_EQ(record.value("levelMax", 0), 7);
        driver.reset();
    }
}

// Random play by a careless player: whatever the taps, drags, keys, trips away, clock jumps and ad
// outcomes, nothing logs an error, no balance goes negative, and the home screen or a stage can
// always be reached again.
TEST_F(HardUse, RandomPlayNeverBreaksTheGame)
{
    // KORVANE_RANDOM_FIRST_SEED lets a long form run in pieces side by side.
    const int first = Length("KORVANE_RANDOM_FIRST_SEED", 1);
    const int seeds = Length("KORVANE_RANDOM_SEEDS", 2);
    const double seconds = 60.0 * Length("KORVANE_RANDOM_MINUTES", 1);
    for (int seed = first; seed < first + seeds; ++seed)
    {
        for (bool advanced : {false, true})
        {
            SCOPED_TRACE("seed " + std::to_string(seed) + (advanced ? " advanced" : " fresh"));
            const fs::path folder = base / ("random" + std::to_string(seed) + (advanced ? "a" : "f"));
            if (advanced)
                MakeAdvancedProfile(folder);
            Start(folder, seed);
            std::mt19937 rng(static_cast<unsigned>(seed * 7919 + advanced));
            auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
            const char* keys[] = {"Escape", "J", "K", "A", "Space"};
            const char* ads[] = {"reward", "skip", "fail", "none", "reward", "reward"};
            double played = 0;
            while (played < seconds)
            {
                const int action = pick(100);
                if (action < 55)
                {
                    // A button that is there to press, but none of the development tools.
                    std::vector<std::string> buttons;
                    const auto screen = Run("screen");
                    for (auto& button : screen["buttons"])
                    {
                        auto path = button["path"].get<std::string>();
                        if (button.value("enabled", false) && path.find("Cheat") == std::string::npos &&
                            path.find("Dev") == std::string::npos)
                            buttons.push_back(path);
                    }
                    if (!buttons.empty())
                        Run("tap " + buttons[pick(static_cast<int>(buttons.size()))]);
                }
                else if (action < 70)
                {
                    Run(fmt::format("tap {} {}", pick(540), pick(960)));
                }
                else if (action < 80)
                {
                    Run(fmt::format("down {} {}", pick(540), pick(960)));
                    for (int step = 0; step < 5; ++step)
                        Run(fmt::format("move {} {}", pick(540), pick(960)));
                    Run("up");
                }
                else if (action < 84)
                {
                    Run(fmt::format("pinch {}", pick(2) ? 1.6 : 0.6));
                }
                else if (action < 90)
                {
                    // Keys a player has; the development build's test keys are left out.
                    const char* key = keys[pick(Engine::Application::IsDevelopmentBuild() ? 3 : 5)];
                    Run(fmt::format("key {} down", key));
                    Run(fmt::format("key {} up", key));
                }
                else if (action < 94)
                {
                    // A short trip away, or a jump of hours or days on the clock.
                    const int away = pick(3) ? 1 + pick(30) : 3600 * (1 + pick(60));
                    Run(fmt::format("away {}", away));
                }
                else
                {
                    Run(fmt::format("ads {}", ads[pick(static_cast<int>(std::size(ads)))]));
                }
                const double wait = 0.05 + pick(30) / 10.0;
                Run(fmt::format("wait {}", wait));
                played += wait;
            }
            auto state = Run("state");
            EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump(1);
            ExpectNoNegativeBalance(state["record"]);
            Run("ads reward");
            EXPECT_TRUE(ReachPlay()) << Run("screen").dump();
            driver.reset();
            fs::remove_all(folder);
        }
    }
}
