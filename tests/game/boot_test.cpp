// The first launch as a player meets it: the terms popup in the device's language, acceptance
// leading through the loading view into the start-up, and a second start that goes straight on.
#include "tools/playtest/driver/Driver.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include <unistd.h>

namespace
{
// Hands out a path unique to the test name and process id, so "accept" in process 4242 gives
// korvane-boot-accept-4242 and parallel runs do not collide. Any folder left at that path is
// deleted and none is created here, so a second call with the same name wipes what a test has
// stored.
std::string Folder(const std::string& name)
{
    auto folder = std::filesystem::temp_directory_path() / ("korvane-boot-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    return folder.string();
}

Host::HeadlessOptions Options(const std::string& folder, const std::string& language = "en")
{
    Host::HeadlessOptions options;
    options.dataFolder = folder;
    options.language = language;
    return options;
}

// Looks for a label whose path contains pathPart anywhere and whose text equals text exactly; an
// empty text accepts any wording. The screen must hold a "texts" array, because indexing a const
// json object with a missing key is undefined.
bool Shows(const nlohmann::json& screen, const std::string& pathPart, const std::string& text = "")
{
    for (auto& label : screen["texts"])
        if (label["path"].get<std::string>().find(pathPart) != std::string::npos &&
            (text.empty() || label["text"] == text))
            return true;
    return false;
}

bool HasView(const nlohmann::json& screen, const std::string& identifier)
{
    for (auto& view : screen["views"])
        if (view == identifier)
            return true;
    return false;
}
}

TEST(Boot, TheTermsPopupSpeaksTheDevicesLanguage)
{
    struct Case
    {
        const char* language;
        const char* variant;
        const char* accept;
    };
    // Both Chinese cases expect the same word, so only the variant name in the label's path tells
    // them apart.
    for (auto c :
         {Case{"en", "English", "Accept"}, Case{"ja", "Japanese", "同意する"}, Case{"pt", "Portuguese", "Aceitar"},
          Case{"zh-Hans", "ChineseSimplified", "同意"}, Case{"zh-Hant", "ChineseTraditional", "同意"}})
    {
        // Each language gets its own empty folder, so an earlier case's data cannot affect whether
        // the popup shows.
        Playtest::Driver driver(Options(Folder(c.language), c.language));
        driver.Execute("wait 0.5");
        auto screen = driver.Execute("screen");
        EXPECT_TRUE(Shows(screen, std::string(c.variant) + "/Card/Panel/AcceptButton/Face/Text", c.accept))
            << c.language;
        for (auto& label : screen["texts"])
        {
            EXPECT_FALSE(label["overflow"].get<bool>()) << c.language << " " << label["path"];
            // Compares two truths: for "en" every label's path must contain "English", for the
            // other languages none may.
            EXPECT_EQ(label["path"].get<std::string>().find("English") != std::string::npos,
                      std::string(c.variant) == "English")
                << "one variant shows: " << label["path"];
        }
    }
}

TEST(Boot, AcceptingLeadsThroughLoadingAndASecondStartSkipsThePopup)
{
    // Called once and kept, since asking for the folder again would erase the acceptance that the
    // second start depends on.
    auto folder = Folder("accept");
    {
        // The inner block destroys this driver before the next one starts on the same folder.
        Playtest::Driver driver(Options(folder));
        driver.Execute("wait 0.5");
        EXPECT_TRUE(driver.Execute("tap English/AcceptButton")["ok"].get<bool>());
        driver.Execute("wait 0.3");
        auto loading = driver.Execute("screen");
        EXPECT_TRUE(HasView(loading, "LoadingUi")) << loading.dump();
        auto state = driver.Execute("state");
        EXPECT_EQ(state["preferences"]["AgeVerificationTalvek_Korvane"], "ACCEPT");
        EXPECT_EQ(state["record"]["lastCheckDay"], -1) << "a new profile";
    }
    Playtest::Driver again(Options(folder));
    again.Execute("wait 0.3");
    auto screen = again.Execute("screen");
    // With no text given, any label under the popup counts as showing it.
    EXPECT_FALSE(Shows(screen, "TermOfUsePopUp")) << screen.dump();
    EXPECT_TRUE(HasView(screen, "LoadingUi")) << screen.dump();
}

// The privacy page is the game's own file; on a machine without a screen it is only noted as opened,
// and nothing is launched.
TEST(Boot, ThePrivacyButtonOpensTheGamesOwnPage)
{
    Playtest::Driver driver(Options(Folder("privacy")));
    driver.Execute("wait 0.5");
    ASSERT_TRUE(driver.Execute("tap English/PrivacyButton")["ok"].get<bool>());
    driver.Execute("wait 0.1");
    const auto& opened = driver.Host().Device().opened;
    // Stops the test unless there is exactly one entry, which keeps the opened[0] reads below in
    // range.
    ASSERT_EQ(opened.size(), 1u);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(opened[0].rfind("file://", 0), 0u) << opened[0];
    EXPECT_NE(opened[0].find("privacy.html"), std::string::npos) << opened[0];
}

TEST(Boot, OneSeedAndOneInputGiveOneRun)
{
    // Runs the same commands on a separate empty folder each time, so the second run inherits
    // nothing from the first.
    auto play = [](const std::string& name) {
        Playtest::Driver driver(Options(Folder(name)));
        for (auto command : {"wait 0.5", "tap English/AcceptButton", "wait 2.5", "away 30", "wait 1.5"})
            driver.Execute(command);
        auto state = driver.Execute("state");
        auto events = driver.Execute("events");
        return std::make_pair(state, events);
    };
    auto first = play("seed-a");
    auto second = play("seed-b");
    EXPECT_EQ(first.first["record"], second.first["record"]);
    EXPECT_EQ(first.first["preferences"], second.first["preferences"]);
    EXPECT_EQ(first.first["objects"], second.first["objects"]);
    EXPECT_EQ(first.second["events"], second.second["events"]);
}
