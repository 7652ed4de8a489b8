// The chest screen played through the pointer on the real game: ticket and video openings,
// cooldowns, the premium limit and its daily reset, the skip button, the home badge, and a chest
// that pays out once however its reveal is left.
#include "chest_fixture.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/meta/CoinFx.h"
#include "game/meta/chest/ChestWidgets.h"
#include "game/meta/chest/TreasureBoxMenu.h"

#include <cmath>
#include <map>
#include <set>

using namespace Korvane;

namespace
{
// Everything a chest can pay into.
struct Purse
{
    int cash, gem, triple, homing, guided, normal, premium;
    static Purse Now()
    {
        auto& u = *UserData::I();
        return {u.Cash(), u.Gem(), u.TripleAmmo(), u.HomingAmmo(), u.GuidedAmmo(), u.NormalTicket(), u.PremiumTicket()};
    }
};

// What the last chest held.
ChestRules::Roll Contents(const TreasureBoxMenu& chest)
{
    return {chest.coin, chest.typeA, chest.a, chest.typeB, chest.b};
}

bool Shown(const Ref<Engine::Button>& button)
{
    return button && button->Owner().ActiveInHierarchy();
}

class ChestFlow : public ChestGame
{
protected:
    TreasureBoxMenu* OpenChests(int level = 16)
    {
        Home(level);
        EXPECT_TRUE(Tap("NavigationBar/ChestButton"));
        Run("wait 0.5");
        return View<TreasureBoxMenu>("TreasureBoxMenu");
    }
    // The contents of the last chest, as the purse should have grown by them.
    static void ExpectPaid(const Purse& before, const TreasureBoxMenu& chest, int ticketsSpent = 0,
                           bool premium = false)
    {
        ExpectPaid(before, Contents(chest), ticketsSpent, premium);
    }
    static void ExpectPaid(const Purse& before, const ChestRules::Roll& chest, int ticketsSpent, bool premium = false)
    {
        auto after = Purse::Now();
        EXPECT_EQ(after.cash - before.cash, chest.coin);
        Purse expected = before;
        for (auto [type, amount] : {std::pair{chest.typeA, chest.a}, std::pair{chest.typeB, chest.b}})
            switch (type)
            {
            case RewardType::Gem:
                expected.gem += amount;
                break;
            case RewardType::Triple:
                expected.triple += amount;
                break;
            case RewardType::Homing:
                expected.homing += amount;
                break;
            case RewardType::Guided:
                expected.guided += amount;
                break;
            }
        EXPECT_EQ(after.gem, expected.gem);
        EXPECT_EQ(after.triple, expected.triple);
        EXPECT_EQ(after.homing, expected.homing);
        EXPECT_EQ(after.guided, expected.guided);
        EXPECT_EQ((premium ? before.premium - after.premium : before.normal - after.normal), ticketsSpent);
    }
};
}

TEST_F(ChestFlow, TicketsOpenBothChestsWithoutTouchingTheVideoTimers)
{
    UserData::I()->SetNormalTicket(1);
    UserData::I()->SetPremiumTicket(1);
    auto* chest = OpenChests();
    ASSERT_TRUE(chest);
    EXPECT_TRUE(Shown(chest->GemBtn) && Shown(chest->Gem2Btn) && Shown(chest->VideoBtn) && Shown(chest->Video2Btn));
    EXPECT_FALSE(chest->CountdownLbl->Owner().ActiveSelf()) << "a chest never opened by video has no countdown";

    auto before = Purse::Now();
    ASSERT_TRUE(Tap("GemBtn"));
    Run("wait 8");
    ExpectPaid(before, *chest, 1);
    EXPECT_TRUE(chest->ContinueBtn->Owner().ActiveInHierarchy());
    EXPECT_EQ(UserData::I()->GA_Standard(), 1);
    ASSERT_TRUE(Tap("ContinueBtn"));
    Run("wait 0.2");
    EXPECT_FALSE(Shown(chest->GemBtn)) << "no ticket left";
    EXPECT_TRUE(Shown(chest->GemInActiveBtn));

    before = Purse::Now();
    ASSERT_TRUE(Tap("Gem2Btn"));
    Run("wait 8");
    ExpectPaid(before, *chest, 1, true);
    EXPECT_EQ(UserData::I()->GA_Premium(), 1);
    for (auto [type, amount] : {std::pair{chest->typeA, chest->a}, std::pair{chest->typeB, chest->b}})
    {
        if (type != RewardType::Gem)
        {
            EXPECT_EQ(amount, 2) << "premium torpedoes come in twos";
        }
    }
    // Tickets start no cooldown and use none of the premium videos.
    EXPECT_FALSE(Engine::Preferences::HasKey("NormalLastOpen"));
    EXPECT_FALSE(Engine::Preferences::HasKey("PremiumDailyCount"));
    ASSERT_TRUE(Tap("ContinueBtn"));
    Run("wait 0.2");
    EXPECT_TRUE(Shown(chest->VideoBtn) && Shown(chest->Video2Btn));
    EXPECT_EQ(chest->VideoCountLbl[0]->Text(), "0/2");
}

TEST_F(ChestFlow, VideosCoolDownTwoHoursAndPremiumStopsAtTwoADay)
{
    auto* chest = OpenChests();
    ASSERT_TRUE(chest);
    // A failed video opens nothing.
    Run("ads fail");
    ASSERT_TRUE(Tap("VideoBtn"));
    Run("wait 1");
    EXPECT_FALSE(chest->Group2->ActiveSelf());
    EXPECT_FALSE(Engine::Preferences::HasKey("NormalLastOpen"));

    Run("ads reward");
    auto before = Purse::Now();
    ASSERT_TRUE(Tap("VideoBtn"));
    Run("wait 9");
    ExpectPaid(before, *chest);
    ASSERT_TRUE(Tap("ContinueBtn"));
    Run("wait 0.2");
    EXPECT_FALSE(Shown(chest->VideoBtn));
    EXPECT_TRUE(Shown(chest->VideoInActiveBtn));
    ASSERT_TRUE(chest->CountdownLbl->Owner().ActiveSelf());
    EXPECT_EQ(chest->CountdownLbl->Text().rfind("Resets In : 01:59:", 0), 0u) << chest->CountdownLbl->Text();

    // One second before the mark, then at it.
    const auto opened = UserData::I()->GetChestDate(ChestType::Normal).lastOpenTime;
    const auto mark = opened + Engine::TimeSpan::FromHours(2);
    driver->Host().Clock().Set((mark - Engine::TimeSpan::FromSeconds(1.5)).Ticks());
    driver->Host().Frame();
    EXPECT_EQ(chest->CountdownLbl->Text(), "Resets In : 00:00:01");
    driver->Host().Clock().Set(mark.Ticks());
    driver->Host().Frame();
    EXPECT_FALSE(chest->CountdownLbl->Owner().ActiveSelf());
    EXPECT_TRUE(Shown(chest->VideoBtn));

    // Premium: twice with the cooldown between, then no more today, and the state survives a
    // restart.
    for (int open = 0; open < 2; ++open)
    {
        ASSERT_TRUE(Tap("Video2Btn")) << open;
        Run("wait 9");
        ASSERT_TRUE(Tap("ContinueBtn"));
        Run("wait 0.2");
        Later(2 * 3600);
        Run("wait 0.1");
    }
    EXPECT_EQ(UserData::I()->GA_Premium(), 2);
    Restart();
    UserData::I()->SetPremiumTicket(3);
    chest = OpenChests();
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->GetChestData(ChestType::Premium).dailyOpenCount, 2);
    EXPECT_FALSE(Shown(chest->Video2Btn));
    EXPECT_TRUE(Shown(chest->Video2InActiveBtn));
    EXPECT_FALSE(Shown(chest->Gem2Btn)) << "the limit holds the ticket button too";
    EXPECT_EQ(chest->VideoCountLbl[0]->Text(), "2/2");
    EXPECT_EQ(chest->VideoCountLbl[1]->Text(), "2/2");

    // The next UTC date, at the next opening of the screen: the count is back at 0, and is
    // stored with the next video opening.
    const auto now = Engine::DateTime::UtcNow();
    driver->Host().Clock().Set((now.Date() + Engine::TimeSpan::FromDays(1) + Engine::TimeSpan::FromMinutes(5)).Ticks());
    chest = OpenChests();
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->VideoCountLbl[0]->Text(), "0/2");
    EXPECT_TRUE(Shown(chest->Video2Btn));
    EXPECT_EQ(Engine::Preferences::GetInt("PremiumDailyCount"), 2);
    ASSERT_TRUE(Tap("Video2Btn"));
    Run("wait 9");
    EXPECT_EQ(Engine::Preferences::GetInt("PremiumDailyCount"), 1);
}

TEST_F(ChestFlow, SkipPaysTheCoinsOnceWhicheverStepItCuts)
{
    struct Case
    {
        const char* name;
        double before;
        bool inFlight;
    };
    UserData::I()->SetNormalTicket(2);
    auto* chest = OpenChests();
    ASSERT_TRUE(chest);
    // The roll lands 1 s into the reveal and the coins leave half a second later.
    for (Case c : {Case{"right after the roll", 1.3, false}, Case{"during the coin step", 2.0, true}})
    {
        const auto before = Purse::Now();
        ASSERT_TRUE(Tap("GemBtn")) << c.name;
        Run("wait " + std::to_string(c.before));
        EXPECT_EQ(CoinFx::Instance()->Outstanding() > 0, c.inFlight) << c.name;
        ASSERT_TRUE(Tap("SkipButton")) << c.name;
        Run("wait 3");
        ExpectPaid(before, *chest, 1);
        EXPECT_TRUE(chest->ContinueBtn->Owner().ActiveInHierarchy()) << c.name;
        EXPECT_FALSE(chest->SkipButton->IsInteractable()) << c.name;
        ASSERT_TRUE(Tap("ContinueBtn"));
        Run("wait 0.2");
    }
}

TEST_F(ChestFlow, AChestLeftDuringItsRevealStillPaysOnce)
{
    UserData::I()->SetNormalTicket(2);
    auto* chest = OpenChests();
    ASSERT_TRUE(chest);
    const auto before = Purse::Now();
    ASSERT_TRUE(Tap("GemBtn"));
    Run("wait 0.6");
    // The reveal covers every button behind it, the navigation bar included.
    EXPECT_FALSE(Pressable("NavigationBar/Panel/HomeTab/HomeButton"));
    Tap("NavigationBar/HomeButton");
    EXPECT_TRUE(UIManager::I()->IsSpecificViewShown("TreasureBoxMenu"));
    // Before the roll: the screen goes (as the back key or any other way would take it). The
    // screen lives on to the end of the frame, so what it paid out can still be read.
    UIManager::I()->Close(chest, true);
    const auto left = Contents(*chest);
    Run("wait 2");
    ExpectPaid(before, left, 1);
    const std::set<int> coins{50, 100, 150, 200, 500};
    EXPECT_TRUE(coins.count(left.coin)) << left.coin;

    // Quitting in the middle of the reveal pays before the save.
    chest = OpenChests();
    ASSERT_TRUE(chest);
    const auto mid = Purse::Now();
    ASSERT_TRUE(Tap("GemBtn"));
    Run("wait 1.2");
    const auto quit = Contents(*chest);
    Restart();
    ExpectPaid(mid, quit, 1);
}

TEST_F(ChestFlow, TheHomeBadgeWaitsThreeHoursAndTakesThePremiumCountAsStored)
{
    // Below stage 15 the button is locked and never polls.
    Home(13);
    auto badge = [] { return Ref<TreasureBoxButton>(Engine::FindObjectOfType<TreasureBoxButton>()); };
    EXPECT_FALSE(badge()) << "a locked button is hidden and never polls";

    // The standard chest opened by video 2.5 hours ago, the premium one used up yesterday.
    const auto now = Engine::DateTime::UtcNow();
    ChestData normal, premium;
    normal.lastOpenTime = now - Engine::TimeSpan::FromMinutes(150);
    premium.lastOpenTime = now - Engine::TimeSpan::FromHours(20);
    premium.dailyOpenCount = 2;
    UserData::I()->SaveChestData(normal, premium, (now - Engine::TimeSpan::FromDays(1)).Date());
    Home(16);
    ASSERT_TRUE(badge());
    EXPECT_TRUE(badge()->OpenButton->IsInteractable());
    EXPECT_FALSE(badge()->Notify->ActiveSelf()) << "3 h have not passed, and the stored count is 2";
    // The screen already offers both videos.
    ASSERT_TRUE(Tap("ChestsButton"));
    Run("wait 0.5");
    auto* chest = View<TreasureBoxMenu>("TreasureBoxMenu");
    ASSERT_TRUE(chest);
    EXPECT_TRUE(Shown(chest->VideoBtn));
    EXPECT_TRUE(Shown(chest->Video2Btn));

    // Half an hour on, the next poll lights it.
    Home(16);
    Later(31 * 60);
    Run("wait 5.5");
    EXPECT_TRUE(badge()->Notify->ActiveSelf());
}

TEST_F(ChestFlow, TheDropRateTabsSwitchAndCoverTheScreen)
{
    auto* chest = OpenChests();
    ASSERT_TRUE(chest);
    EXPECT_TRUE(chest->ListA->ActiveSelf());
    EXPECT_FALSE(chest->ListB->ActiveSelf());
    EXPECT_TRUE(Pressable("NavigationBar/Panel/HomeTab/HomeButton"));
    ASSERT_TRUE(Tap("StandardChest/InfoBtn"));
    Run("wait 0.5");
    EXPECT_TRUE(chest->InfoPopup->ActiveSelf());
    EXPECT_FALSE(Pressable("NavigationBar/Panel/HomeTab/HomeButton")) << "the popup covers the navigation bar";
    EXPECT_FALSE(Pressable("StandardChest/Panel/VideoBtn"));
    ASSERT_TRUE(Tap("TabC"));
    EXPECT_TRUE(chest->ListC->ActiveSelf());
    EXPECT_FALSE(chest->ListA->ActiveSelf());
    ASSERT_TRUE(Tap("TabB"));
    EXPECT_TRUE(chest->ListB->ActiveSelf());
    EXPECT_FALSE(chest->ListC->ActiveSelf());

    // Each stated chance is the roll's: shares of 200000 seeded rolls within five standard errors.
    constexpr int draws = 200000;
    Engine::Random random(99);
    std::map<std::string, int> coins, standard, premium;
    for (int draw = 0; draw < draws; ++draw)
    {
        ++coins[std::to_string(ChestRules::RollCoins(random))];
        for (auto* counts : {&standard, &premium})
        {
            const auto chestKind = counts == &premium ? ChestType::Premium : ChestType::Normal;
            const auto type = ChestRules::RandomReward(random);
            const char* icons[] = {"gem", "torpedo_triple", "torpedo_homing", "torpedo_guided"};
            ++(*counts)[std::string(icons[static_cast<int>(type)]) + " " +
                        std::to_string(ChestRules::RollAmount(chestKind, type, random))];
        }
    }
    auto expectList = [&](const Ref<SceneObject>& list, const std::map<std::string, int>& counts) {
        ASSERT_TRUE(list);
        int rows = 0;
        for (int row = 0; row < list->ChildCount(); ++row, ++rows)
        {
            auto& line = list->Child(row);
            const auto icon = line.Find("Icon")->GetComponent<Engine::Image>()->Sprite();
            std::string what = line.Find("What")->GetComponent<Engine::Label>()->Text();
            const std::string key = counts.begin()->first.find(' ') == std::string::npos ? what : icon + " " + what;
            const double stated = std::stod(line.Find("Chance")->GetComponent<Engine::Label>()->Text()) / 100;
            const auto found = counts.find(key);
            ASSERT_NE(found, counts.end()) << key;
            const double share = static_cast<double>(found->second) / draws;
            EXPECT_NEAR(share, stated, 5 * std::sqrt(stated * (1 - stated) / draws)) << key;
        }
        EXPECT_EQ(rows, static_cast<int>(counts.size())) << "a row for every outcome";
    };
    expectList(chest->ListA, coins);
    expectList(chest->ListB, standard);
    expectList(chest->ListC, premium);

    ASSERT_TRUE(Tap("CloseInfoBtn"));
    EXPECT_FALSE(chest->InfoPopup->ActiveSelf());
    ASSERT_TRUE(Tap("HomeBtn"));
    Run("wait 0.5");
    EXPECT_TRUE(UIManager::I()->IsSpecificViewShown("HomeMenu"));
    EXPECT_FALSE(UIManager::I()->IsSpecificViewShown("TreasureBoxMenu"));
}
