// The torpedo slots, the two tutorials, the hit feedback and the bonus-ammunition screen, and the
// battle screen's pictures in the three stage skins and in Japanese.
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/combat/screens/AmmoSwitch.h"
#include "game/combat/screens/BattleWidgets.h"
#include "game/combat/screens/StageTutorials.h"
#include "tests/game/battle_fixture.h"

#include <nlohmann/json.hpp>

using namespace Korvane;

namespace
{
using BattleAmmo = Testing::BattleFixture;

class BattleInJapanese : public Testing::BattleFixture
{
public:
    // GoogleTest constructs the fixture before it calls SetUp, so the language is already chosen
    // when SetUp runs.
    BattleInJapanese() { _language = "ja"; }
};

// Slot 0 holds the normal torpedoes and slots 1 to 4 the special ones; the number is also the
// ammunition index that the player reports.
std::string Slot(int id)
{
    return "Bottom/AmmoButtonGroup/AmmoButton" + std::to_string(id);
}

std::string Video(int id)
{
    return "Bottom/AmmoButtonGroup/VideoButton" + std::to_string(id);
}
}

TEST_F(BattleAmmo, SpecialSlotsAreLockedBeforeStageFive)
{
    // Two homing torpedoes are in stock, so the 0 read below comes from the lock and not from an
    // empty store.
    User().SetHomingAmmo(2);
    StartStage(3);
    for (int id = 1; id < 5; ++id)
    {
        SCOPED_TRACE(id);
        EXPECT_TRUE(Shown(Slot(id) + "/LockFrame"));
        EXPECT_EQ(TextOf(Slot(id) + "/Face/RemainLable"), "0") << "a locked slot is never refreshed";
        // The taps are made on purpose: the index checked after the loop must still be 0, which
        // shows that no locked slot could be chosen.
        Tap("AmmoButton" + std::to_string(id));
    }
    EXPECT_EQ(Player().AmmoIdx(), 0);
    EXPECT_FALSE(Shown(Slot(0) + "/LockFrame"));
    EXPECT_EQ(TextOf(Slot(0) + "/Face/RemainLable"), "12");
}

TEST_F(BattleAmmo, NormalSlotOffersItsRefillOnlyWhenLowButNotEmpty)
{
    StartStage(5);
    // The refill is offered from 3 down to 1. The values 4 and 0 stand just outside that range.
    for (auto [left, offered] : {std::pair{4, false}, {3, true}, {1, true}, {0, false}})
    {
        Player().SetRemainTorepdo(left);
        // The count was set directly, so the event of a shot is raised by hand to make the screen
        // look at it again.
        UserData::OnShoot();
        EXPECT_EQ(Shown(Video(0)), offered) << left << " left";
    }
    Shot("low-ammo");
}

TEST_F(BattleAmmo, AnEmptiedHomingSlotIsRefilledByAVideoOncePerStage)
{
    // With a single homing torpedo one shot empties the slot during the stage, while the guided
    // store is empty from the start. Only the first kind of empty slot earns an offer.
    User().SetHomingAmmo(1);
    User().SetGuidedAmmo(0);
    StartStage(11);
    EXPECT_FALSE(Shown(Video(3))) << "a slot that starts empty offers nothing";
    Run(3); // the rewarded video loads
    Tap("AmmoButton1");
    EXPECT_EQ(Player().AmmoIdx(), 1);
    EXPECT_TRUE(Shown("LockArea/TargetLock")) << "the lock marker shows for a steering torpedo";
    Tap("FireButton");
    EXPECT_EQ(Player().GetRemainTorepdo(1), 0);
    EXPECT_TRUE(Shown(Video(1)));
    // The normal slot is chosen first, so that the next tap on the homing slot is a fresh choice
    // of an empty slot.
    Tap("AmmoButton0");
    EXPECT_FALSE(Shown("LockArea/TargetLock"));
    Tap("AmmoButton1"); // empty while the normal slot is chosen: the video
    Run(2.5);
    EXPECT_EQ(Player().GetRemainTorepdo(1), 3);
    EXPECT_EQ(Player().AmmoIdx(), 1);
    EXPECT_FALSE(Shown(Video(1)));
    EXPECT_EQ(User().Counter(&UserData::SaveData::GA_IG_Homing), 1);
    // The stock is emptied again and a shot reported, as before, but this stage's refill has been
    // used.
    Player().SetRemainTorepdo(0);
    UserData::OnShoot();
    EXPECT_FALSE(Shown(Video(1))) << "one refill a stage";
}

TEST_F(BattleAmmo, FirstStageTutorialTurnsZoomsAndFires)
{
    UserData::SetGameMode(0);
    StartStage(0);
    auto hint = [&](const char* name) { return Shown(std::string("TutorialUi/") + name); };
    EXPECT_TRUE(hint("SinkHint"));
    Shot("tutorial");
    Rig().SetEnabled(false); // the test turns the rig by hand
    // 95 degrees is more than the turn step asks for, so this would complete that step if turning
    // already counted.
    Rig().Transform().SetLocalEulerAngles({0, 95, 0});
    Tap("FireButton");
    EXPECT_FALSE(hint("SinkHint"));
    Run(0.1);
    EXPECT_EQ(TutorialUi::State, ETutorialState::DestroyAllBattleships) << "turning before a sinking does nothing";
    // The rig goes back to 0 before the sinking, so that the turn is measured from there: 89
    // degrees is too little and 90 is enough.
    Rig().Transform().SetLocalEulerAngles({0, 0, 0});
    // Lowering the number of enemies left stands in for a real sinking.
    Level().SetEnemyRemainCount(7);
    EXPECT_TRUE(hint("TurnHint"));
    Rig().Transform().SetLocalEulerAngles({0, 89, 0});
    Run(0.1);
    EXPECT_TRUE(hint("TurnHint"));
    Rig().Transform().SetLocalEulerAngles({0, 90, 0});
    Run(0.1);
    EXPECT_FALSE(hint("TurnHint"));
    EXPECT_TRUE(hint("ZoomHint"));
    // The zoom step asks for a ratio of 0.8, where 90 degrees is no zoom and 72 degrees is the
    // full range. A ratio of 0.79 gives a view of 33.12 degrees and leaves the hint up; 0.8 gives
    // 32.4 and completes the step.
    for (auto [fov, done] : {std::pair{90 - 0.79f * 72, false}, {90 - 0.8f * 72, true}})
    {
        Rig()._camera->fieldOfView = fov;
        // The rig is switched off in this test, so its zoom handler is called by hand after the
        // camera has been changed.
        Rig().OnZoomRatioChanged(Rig().GetZoomRatio());
        EXPECT_EQ(hint("ZoomHint"), !done) << fov;
    }
    EXPECT_TRUE(hint("FireHint"));
    Run(3);
    Tap("FireButton");
    EXPECT_FALSE(hint("FireHint"));
    EXPECT_EQ(TutorialUi::State, ETutorialState::Complete);
}

TEST_F(BattleAmmo, HomingTutorialLeadsFromTheSlotToTheShotAndBack)
{
    for (bool switchEarly : {true, false})
    {
        SCOPED_TRACE(switchEarly);
        // GoogleTest sets the fixture up once per test, so each pass takes the game down and
        // starts it again. Otherwise the second pass would begin with the tutorial already played.
        TearDown();
        SetUp();
        User().SetHomingAmmo(2);
        StartStage(4);
        // A hint may sit under AmmoTutorial or directly in the menu, so both places are searched.
        // One that is found in neither counts as not shown.
        auto tut = [&](const char* name) {
            auto found = Menu()->Owner().Find(std::string("AmmoTutorial/") + name);
            if (!found)
                found = Menu()->Owner().Find(name);
            return found && found->ActiveInHierarchy();
        };
        EXPECT_TRUE(tut("Tut1"));
        if (!switchEarly)
            Shot("homing-tutorial");
        Tap("AmmoButton1");
        EXPECT_FALSE(tut("Tut1"));
        EXPECT_TRUE(tut("Tut2"));
        Tap("FireButton");
        EXPECT_TRUE(tut("Tut11"));
        if (switchEarly)
        {
            // The switch comes 1 s after the shot, before the next hint is due, and the 2 s that
            // follow go past the 2.2 s at which the other pass sees it. Tut3 must therefore stay
            // away because of the switch, not for want of time.
            Run(1);
            Tap("AmmoButton0");
            Run(2);
            EXPECT_TRUE(tut("Tut11"));
            EXPECT_FALSE(tut("Tut3"));
        }
        else
        {
            Run(2.2);
            EXPECT_FALSE(tut("Tut11"));
            EXPECT_TRUE(tut("Tut3"));
            Tap("AmmoButton0");
            EXPECT_FALSE(tut("Tut3"));
        }
    }
}

TEST_F(BattleAmmo, HomingTutorialNeedsHomingTorpedoes)
{
    User().SetHomingAmmo(0);
    StartStage(4);
    // Both places where the hint could sit are checked, since a path that finds nothing would pass
    // by itself.
    EXPECT_FALSE(Shown("Tut1"));
    EXPECT_FALSE(Shown("AmmoTutorial/Tut1"));
}

TEST_F(BattleAmmo, AHitCountsTheEnemysHealthDownThenFadesTheBar)
{
    StartStage(5);
    auto hits = Menu()->Owner().GetComponentInChildren<HitUi>();
    ASSERT_TRUE(hits);
    hits->ShotHitUI();
    // The numbers run from 1000 down to 750 of 1000, so the bar must end at 0.75.
    hits->ShowHealthUi(1000, 1000, 750);
    EXPECT_TRUE(Shown("HitUi/GotHitUI"));
    EXPECT_FALSE(Shown("HitUi/PerfectShotUi"));
    EXPECT_EQ(TextOf("HitUi/HealthUi/HealthTMP"), "1000/1000");
    EXPECT_FLOAT_EQ(hits->_healthBarSlider->FillAmount(), 1);
    Shot("hit");
    // The display works in turn: by 0.55 s the number has counted down while the bar has hardly
    // moved, by 1.05 s the bar has followed, and by 1.35 s it is all hidden.
    Run(0.55);
    EXPECT_EQ(TextOf("HitUi/HealthUi/HealthTMP"), "750/1000");
    EXPECT_GT(hits->_healthBarSlider->FillAmount(), 0.9f) << "the bar waits for the count";
    Run(0.5);
    EXPECT_NEAR(hits->_healthBarSlider->FillAmount(), 0.75f, 1e-3f);
    EXPECT_TRUE(Shown("HitUi/HealthUi"));
    Run(0.3);
    EXPECT_FALSE(Shown("HitUi/HealthUi"));
    hits->ShowPerfectShotUi();
    EXPECT_TRUE(Shown("HitUi/PerfectShotUi"));
    // The first banner is now 3.85 s old and gone, while the second is only 2.5 s old. Another 0.7
    // s takes the second past its 3 s too.
    Run(2.5);
    EXPECT_FALSE(Shown("HitUi/GotHitUI")) << "each banner stays 3 s after its own hit";
    EXPECT_TRUE(Shown("HitUi/PerfectShotUi"));
    Run(0.7);
    EXPECT_FALSE(Shown("HitUi/PerfectShotUi"));
}

TEST_F(BattleAmmo, BonusScreenNamesTheStageAndIsShownOnce)
{
    // The stored index counts from zero, so 4 is shown as stage 5.
    User().SetLevelIndex(4);
    auto view = UIManager::I()->Open("BonusMenu");
    ASSERT_NE(view, nullptr);
    Run(0.4);
    auto label = view->Owner().Find("Card/Panel/Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<Engine::Label>()->Text(), "STAGE 5");
    Shot("bonus");
    Tap("ContinueButton");
    // An unset preference reads as 0 here, so a 1 can only have been stored. The test checks this
    // mark and does not open the screen a second time.
    EXPECT_EQ(Engine::Preferences::GetInt("HIDE_BONUS_AMMO", 0), 1);
}

TEST_F(BattleAmmo, EachStageSkinTintsTheHullAndThePopups)
{
    struct Case
    {
        int levelIndex;
        const char* hull;
        const char* name;
    };
    // The skin shows in the colour tag around the full hull value, so comparing the raw text of
    // the label checks the tint as well as the number.
    for (auto [index, hull, name] : {Case{14, "1000<color=#FFADAD>/1000</color>", "skin-red"},
                                     Case{19, "1000<color=#DFA3FF>/1000</color>", "skin-violet"}})
    {
        SCOPED_TRACE(name);
        TearDown();
        SetUp();
        UserData::SetFreeContinue(1);
        StartStage(index);
        EXPECT_EQ(TextOf("TopBar/Hull/HPLabel"), hull);
        // The end of the game is called by hand to bring up the popup, and the 0.4 s let it open
        // before the picture.
        Menu()->OnGameEnd();
        Run(0.4);
        Shot(name);
    }
}

TEST_F(BattleInJapanese, LockedSlotsNameTheStageThatUnlocksThemInTheTranslatedText)
{
    StartStage(1);
    for (int slot = 1; slot < 5; ++slot)
        EXPECT_EQ(TextOf("AmmoButton" + std::to_string(slot) + "/LockFrame/UnlockAmmoText"), "ステージ5") << slot;
}

TEST_F(BattleInJapanese, EveryScreenFitsItsJapaneseTexts)
{
    User().SetHomingAmmo(2);
    StartStage(4);
    EXPECT_EQ(TextOf("Bottom/FireButton/ReloadTimerTMP"), "発射");
    Shot("battle");
    Menu()->OnGameEnd();
    Run(0.4);
    Shot("offer");
    // The popup is put away by hand, so that the pause button can be reached.
    Menu()->_continuePopup->SetActive(false);
    Tap("PauseButton");
    Run(0.4);
    Shot("pause");
    // No text runs out of its box.
    auto screen = Do("screen");
    // These checks read the screen as it stands now, after the pause button was tapped, not the
    // earlier pictures.
    for (auto& text : screen["texts"])
        EXPECT_FALSE(text["overflow"].get<bool>()) << text.dump();
    for (auto& button : screen["buttons"])
    {
        auto& rect = button["rect"];
        // Sizes are reported for a screen 960 wide and doubled to 1920 here, so a button needs at
        // least 47.5 reported units each way to reach 95.
        float scale = 1920.0f / 960.0f;
        EXPECT_GE(rect[2].get<float>() * scale, 95.0f) << button.dump();
        EXPECT_GE(rect[3].get<float>() * scale, 95.0f) << button.dump();
    }
}
