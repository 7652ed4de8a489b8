// The stage map reached from the home screen: blocks grown with progress, the current stage in
// view, node looks, and an earlier stage replayed through the stage popup, all by taps.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInspector.h"
#include "framework/ui/UIManager.h"
#include "game/combat/enemies/EnemyController.h"
#include "game/combat/enemies/HealthComponent.h"
#include "game/combat/stage/GameManager.h"
#include "game/meta/map/MapMenu.h"
#include "game/profile/UserData.h"
#include "tests/game/fresh_game.h"
#include "tools/playtest/driver/Driver.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <ctime>
#include <filesystem>
#include <memory>
#include <unistd.h>

using namespace Korvane;

namespace
{
// Opens the stage map through the home screen and checks its size, its nodes and the replay of an
// earlier stage. OpenMap() closes both views, writes the progress and taps its way back in, so the
// map is built for the new numbers. Levels count from zero in the profile, the node list and the
// node names, and from one in the texts a player reads. The replay test follows one stage from its
// node through the popup and the battle to the win screen.
class StageMap : public Testing::FreshGame
{
protected:
    static MapMenu* Map()
    {
        // The view starts as null and a dynamic_cast of null is null again, so callers assert the
        // result before using it.
        BaseUIView* view = nullptr;
        UIManager::I()->IsSpecificViewShown("MapMenu", view);
        return dynamic_cast<MapMenu*>(view);
    }
    // Home with the given progress, then the map button.
    MapMenu* OpenMap(int levelMax, int levelIndex)
    {
        // Both views are closed before the progress changes; one left open would still show the
        // old progress.
        UIManager::I()->Close("MapMenu", true);
        UIManager::I()->CloseAll("HomeMenu", true);
        UserData::I()->SetLevelMax(levelMax);
        UserData::I()->SetLevelIndex(levelIndex);
        UIManager::I()->Open("HomeMenu");
        Run("wait 0.5");
        Run("tap MapButton");
        Run("wait 0.5");
        return Map();
    }
    // Asks for the whole chain of parents, so an active object under a hidden one counts as not
    // shown, and so does an empty reference.
    static bool Shows(const Ref<SceneObject>& object) { return object && object->ActiveInHierarchy(); }
};

TEST_F(StageMap, OpensQuicklyWithBlocksForTheProgressAndTheCurrentStageInView)
{
    struct Case
    {
        int levelMax;
        int blocks;
    };
    // A block holds five stages and one more stage stands before the blocks, so the count is
    // levelMax / 5 rounded up, and at least one. Level 5 is the last node of the first block, 6
    // needs a second, 11 a third, and 500 ends exactly on the hundredth.
    for (const Case c : {Case{0, 1}, Case{5, 1}, Case{6, 2}, Case{11, 3}, Case{500, 100}})
    {
        // Processor time, so that a busy test machine does not fail it.
        const std::clock_t start = std::clock();
        auto* map = OpenMap(c.levelMax, c.levelMax);
        const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        ASSERT_TRUE(map) << c.levelMax;
        EXPECT_LT(seconds, 3.0) << c.levelMax;
        EXPECT_FALSE(UIManager::I()->IsSpecificViewShown("HomeMenu"));
        // 350 units for each level plus a fixed 1050: level 6 gives 2100 + 1050 = 3150.
        EXPECT_EQ(map->ContentSize->SizeDelta().y, static_cast<float>(c.levelMax) * 350 + 1050) << c.levelMax;
        // Two other children come first, so block j is child 2 + j.
        EXPECT_EQ(map->ContentSize->Owner().ChildCount(), 2 + c.blocks) << c.levelMax;
        // Blocks stand 1750 apart, five stages of 350: the first at 2000, the second at 3750.
        for (int j = 0; j < c.blocks; ++j)
            EXPECT_EQ(
                map->ContentSize->Owner().Child(2 + j).GetComponent<Engine::RectTransform>()->AnchoredPosition().y,
                2000.0f + 1750.0f * static_cast<float>(j));
        ASSERT_EQ(map->_stageItemUis.size(), static_cast<std::size_t>(1 + 5 * c.blocks));
        // The node list is in level order, so a level index is also its place in the list.
        auto& current = *map->_stageItemUis.at(static_cast<std::size_t>(c.levelMax));
        EXPECT_EQ(current.LevelIndex(), c.levelMax);
        auto* press = current.GetComponentInChildren<Engine::Button>().Get();
        ASSERT_TRUE(press);
        EXPECT_TRUE(Engine::UiInspector::VisibleRect(press->Owner()).has_value())
            << "stage not in view at " << c.levelMax;
        // Being in view is not enough: the node must also take the pointer.
        EXPECT_TRUE(Engine::UiInspector::IsPressable(press->Owner()));
    }
}

TEST_F(StageMap, NodesShowReachedCurrentAndLockedLooksAndTheirStoredStars)
{
    // Stored before the map opens, so the nodes find it when they are built. Level index 1 is
    // stage 2.
    UserData::SetRating(1, 2);
    auto* map = OpenMap(3, 3);
    ASSERT_TRUE(map);
    // Level 3 needs one block: one node plus five.
    ASSERT_EQ(map->_stageItemUis.size(), 6u);
    for (int i = 0; i < 6; ++i)
    {
        auto& node = *map->_stageItemUis[static_cast<std::size_t>(i)];
        SCOPED_TRACE(i);
        // The three looks exclude each other: nodes 0 to 2 are reached, 3 is the current one, 4
        // and 5 are locked.
        EXPECT_EQ(Shows(node._unlocked), i < 3);
        EXPECT_EQ(Shows(node._selected), i == 3);
        EXPECT_EQ(Shows(node._locked), i > 3);
        EXPECT_EQ(node._stageTMPs.at(0)->Owner().ActiveInHierarchy(), i <= 3);
        // A locked node gets its number too, although the label is hidden.
        EXPECT_EQ(node._stageTMPs.at(0)->Text(), std::to_string(i + 1));
        EXPECT_EQ(node.GetComponentInChildren<Engine::Button>()->IsInteractable(), i <= 3);
        // Stage 2 holds two stars; the others are unrated, their stars shown but transparent.
        const int rated = i == 1 ? 2 : 0;
        for (int s = 0; s < static_cast<int>(node._star.size()); ++s)
        {
            auto& star = node._star[static_cast<std::size_t>(s)];
            EXPECT_TRUE(star->Owner().ActiveInHierarchy());
            EXPECT_EQ(star->Color().a, s < rated ? 1.0f : 0.0f) << "star " << s;
        }
    }
}

TEST_F(StageMap, TheHomeTabLeavesTheMapAndAnEarlierStageIsReplayedFromIt)
{
    ASSERT_TRUE(OpenMap(3, 3));
    Run("tap MapMenu/HomeButton");
    Run("wait 0.5");
    EXPECT_FALSE(UIManager::I()->IsSpecificViewShown("MapMenu"));
    ASSERT_TRUE(UIManager::I()->IsSpecificViewShown("HomeMenu"));
    Run("tap MapButton");
    Run("wait 0.5");
    auto* map = Map();
    ASSERT_TRUE(map);

    // The node name carries the level index, so Stage2 is the one titled STAGE3.
    Run("tap Node/Stage2/Press");
    EXPECT_EQ(UserData::SelectedLevel, 2);
    ASSERT_TRUE(Shows(map->Popup));
    EXPECT_EQ(map->PopupTitle->Text(), "STAGE3");
    Run("tap ClosePopupBtn");
    EXPECT_FALSE(Shows(map->Popup));
    // A locked stage takes no press.
    Run("tap Node/Stage4/Press");
    EXPECT_FALSE(Shows(map->Popup));
    // The earlier choice is still in place, so the locked press was not merely kept from opening
    // the popup.
    EXPECT_EQ(UserData::SelectedLevel, 2);

    Run("tap Node/Stage2/Press");
    // Set by hand, so that finding it cleared below shows that starting from the map did it.
    UserData::_continue = true;
    Run("tap StartGameBtn");
    Run("wait 5");
    EXPECT_FALSE(UserData::_continue);
    // Starting the replay moves the current level back to 2, while the furthest one stays at 3.
    EXPECT_EQ(UserData::I()->LevelIndex(), 2);
    EXPECT_EQ(UserData::I()->LevelMax(), 3);
    EXPECT_FALSE(UIManager::I()->IsSpecificViewShown("MapMenu"));
    auto manager = GameManager::I();
    ASSERT_TRUE(manager);

    // Won again, the replayed stage moves the level index on; the furthest stage stays.
    if (UIManager::I()->IsSpecificViewShown("LoadoutMenu"))
    {
        // The loadout and the boost screen are passed only if they come up; the battle is needed
        // either way.
        Run("tap NormalButton");
        Run("wait 1");
    }
    if (UIManager::I()->IsSpecificViewShown("BoostMenu"))
    {
        Run("tap ContinueButton");
        Run("wait 1");
    }
    ASSERT_TRUE(manager->LevelController());
    for (auto& enemy : manager->LevelController()->EnemyList())
        enemy->Health()->TakeDamage(HealthComponent::MaxDamagePerHit, false);
    Run("wait 2.5");
    EXPECT_TRUE(UIManager::I()->IsSpecificViewShown("WinMenu"));
    // The win moves the index from 2 to 3, which is no further than the highest level, so that one
    // does not rise.
    EXPECT_EQ(UserData::I()->LevelIndex(), 3);
    EXPECT_EQ(UserData::I()->LevelMax(), 3);
}
}
