// Lives come back one every 900 s: the per-second tick while the game runs, the catch-up from the
// wall clock on a resume, and the minutes of play counted for the missions.
#include "engine/base/DateTime.h"
#include "engine/base/WallClock.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "game/profile/MainManager.h"
#include "game/profile/MissionCounters.h"
#include "game/profile/UpdateManager.h"
#include "game/profile/UserData.h"
#include "tests/framework/FakePlatform.h"

using namespace Korvane;

namespace
{
class FakeClock : public Engine::IWallClock
{
public:
    std::int64_t ticks = Engine::DateTime(2026, 3, 2, 12, 0, 0, Engine::DateTimeKind::Utc).Ticks();
    std::int64_t UtcTicks() const override { return ticks; }
    std::int64_t LocalOffsetTicks(std::int64_t) const override { return 0; }
    void Advance(int seconds) { ticks += static_cast<std::int64_t>(seconds) * 10'000'000; }
};

// The flow manager's clock alone: its object stays inactive, so its start-up sequence never
// runs, and the test registers it with the dispatcher and sends it the pause callbacks.
class Flow : public MainManager
{
public:
    using MainManager::OnPause;
};

class Lives : public Testing::FrameworkTest
{
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        Engine::SetWallClock(&clock);
        auto object = Instantiate([] {
            auto object = SceneObject::Create("MainManager");
            object->AddComponent<Flow>();
            object->SetActive(false);
            return object;
        });
        flow = static_cast<Flow*>(object->GetComponent<MainManager>().Get());
        UpdateManager::Instance()->Register(flow, UpdateType::Update);
    }
    void TearDown() override
    {
        Engine::Time::SetTimeScale(1);
        FrameworkTest::TearDown();
        Engine::SetWallClock(nullptr);
        UserData::ResetStatics();
    }
    // Away for `seconds`, with `lives` and `countdown` when leaving.
    void Away(int seconds, int lives, int countdown)
    {
        UserData::SetLives(lives);
        UserData::SetLivesCountdown(countdown);
        flow->OnPause(true);
        clock.Advance(seconds);
        flow->OnPause(false);
    }

    FakeClock clock;
    Flow* flow = nullptr;
};
}

TEST_F(Lives, TicksCountDownAndWrapWithALifeWhileNotFull)
{
    UserData::SetLivesCountdown(3);
    Run(3.05f);
    EXPECT_EQ(UserData::GetLives(), 5);
    EXPECT_EQ(UserData::GetLivesCountdown(), 900);

    UserData::SetLives(3);
    UserData::SetLivesCountdown(1);
    int changes = 0;
    UserData::OnLiveChange.Subscribe([&] { ++changes; });
    Run(1.05f);
    EXPECT_EQ(UserData::GetLives(), 4);
    EXPECT_EQ(UserData::GetLivesCountdown(), 900);
    EXPECT_EQ(changes, 1);
    // The fraction over a second is dropped: ten ticks take a little more than ten seconds.
    Run(10.0f);
    EXPECT_GE(UserData::GetLivesCountdown(), 890);
}

TEST_F(Lives, MinutesOfPlayFeedTheMissionsAndAPauseStopsBoth)
{
    std::vector<std::string> keys;
    UserData::OnMissionDataChange.Subscribe([&](std::string key) { keys.push_back(key); });
    Run(60.1f);
    std::vector<std::string> expected(MissionCounters::MinutePlayed.begin(), MissionCounters::MinutePlayed.end());
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(Engine::Preferences::GetInt(expected[1], 0), 1);

    int countdown = UserData::GetLivesCountdown();
    Engine::Time::SetTimeScale(0);
    Run(90);
    EXPECT_EQ(UserData::GetLivesCountdown(), countdown);
    EXPECT_EQ(keys.size(), 3u);
}

TEST_F(Lives, ResumeCreditsTheTimeAway)
{
    struct Case
    {
        int away, lives, countdown;
        int livesAfter, countdownAfter;
    };
    const Case cases[] = {
        {100, 3, 300, 3, 200},   {500, 2, 300, 3, 700},  {2000, 2, 300, 4, 700},
        {10000, 1, 300, 5, 800}, {5000, 5, 300, 5, 300}, {-50, 2, 300, 2, 350},
    };
    for (auto& each : cases)
    {
        Away(each.away, each.lives, each.countdown);
        EXPECT_EQ(UserData::GetLives(), each.livesAfter) << "away " << each.away;
        EXPECT_EQ(UserData::GetLivesCountdown(), each.countdownAfter) << "away " << each.away;
    }

    // No stored background time: the whole epoch counts as away.
    Engine::Preferences::DeleteKey("LastActiveTime");
    UserData::SetLives(1);
    flow->OnPause(false);
    auto now = static_cast<long long>((Engine::DateTime::UtcNow() - Engine::DateTime::UnixEpoch()).TotalSeconds());
    EXPECT_EQ(UserData::GetLives(), 5);
    EXPECT_EQ(UserData::GetLivesCountdown(), 900 - static_cast<int>(now % 900));
}
