// Pictures of the chest screen and the wheel, for a person to look at: KORVANE_SHOTS=<folder>
// takes each in English and Japanese, from the first pointer of the wheel's tutorial to a
// premium chest's reveal. No label may be clipped or miss a glyph.
#include "chest_fixture.h"

#include <cstdlib>

using namespace Korvane;

// The steps form one walk through the game, so each tap relies on the screen that the steps before
// it left open; changing a wait or a tap shifts every picture after it.
TEST_F(ChestGame, Pictures)
{
    const char* shots = std::getenv("KORVANE_SHOTS");
    if (!shots)
        GTEST_SKIP() << "set KORVANE_SHOTS to a folder";
    for (const char* language : {"en", "ja"})
    {
        // The last game is dropped before its folder is deleted, so the second language starts
        // with nothing saved by the first.
        driver.reset();
        std::filesystem::remove_all(folder);
        // The loop variable hides the fixture's member of the same name, so this-> is needed here.
        this->language = language;
        Boot(now);
        Run("tap AcceptButton");
        Run("wait 4");
        const std::string prefix = std::string(shots) + "/chest_" + language + "_";
        auto shot = [&](const char* name) {
            Run("shot " + prefix + name + ".png");
            const auto screen = Run("screen");
            // EXPECT lets the walk go on after a clipped label, so one run reports the faults of
            // every picture.
            for (auto& text : screen["texts"])
                EXPECT_FALSE(text["overflow"].get<bool>()) << name << ": " << text.dump();
        };
        Home(16);
        shot("home");
        Run("tap RouletteButton");
        Run("wait 1");
        shot("wheel");
        Run("tap FreeSpinButton");
        Run("wait 1.2");
        shot("spinning");
        Run("wait 4");
        shot("result");
        // Two more free spins after the first one make three; each result popup has to be closed
        // before the wheel can be pressed again.
        for (int i = 0; i < 2; ++i)
        {
            Run("tap ResultPopup/CloseBtn");
            Run("wait 0.3");
            Run("tap FreeSpinButton");
            Run("wait 6");
        }
        Run("tap ResultPopup/CloseBtn");
        Run("wait 0.5");
        shot("wheel_close");
        Run("tap RouletteController/CloseButton");
        Run("wait 0.5");
        shot("home_gacha");
        Run("tap NavigationBar/ChestButton");
        Run("wait 1");
        shot("chest");
        Run("tap GemBtn");
        Run("wait 1.3");
        shot("reveal1");
        Run("wait 2.4");
        shot("reveal3");
        Run("wait 4");
        shot("summary");
        Run("tap ContinueBtn");
        Run("wait 0.5");
        Run("tap VideoBtn");
        Run("wait 9");
        Run("tap ContinueBtn");
        Run("wait 0.5");
        shot("chest_cooldown");
        Run("tap InfoBtn");
        Run("wait 0.5");
        shot("info");
        Run("tap TabC");
        Run("wait 0.3");
        shot("infoC");
        Run("tap CloseInfoBtn");
        // The ticket is written straight into the user data, not earned through play.
        UserData::I()->SetPremiumTicket(1);
        Run("wait 0.3");
        Run("tap Gem2Btn");
        Run("wait 3.5");
        shot("premium_reveal");
    }
}
