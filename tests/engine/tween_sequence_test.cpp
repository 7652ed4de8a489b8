// Sequences: the order of appended, joined and inserted tweens, intervals and callbacks, chained
// moves, loops, the short timers, completion and killing from inside, and routines that wait on
// a tween.
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/support/GameTest.h"

#include <string>
#include <vector>

using namespace Engine;

namespace
{
// Checks how a sequence lays tweens, gaps and callbacks on one timeline and plays them. Each Step
// moves its own slot in values towards 1 and notes its name and the clock time when it completes,
// so a test builds a chain, advances the world with Run or Frames, then compares the log and the
// slots. Slots are numbered in the order Step is called within a test, not by their place on the
// timeline. Clearing the log resets neither the slots nor the clock, so later parts of a test
// count on from earlier ones.
class TweenSequence : public Testing::WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        owner = SceneObject::Create("WinMenu");
    }

    // A linear tween of its own number that notes when it completes.
    Tween Step(const std::string& name, float seconds)
    {
        // The lambdas capture the index and not the slot's address, because a later push_back may
        // move the vector's storage while earlier tweens still write to it.
        values.push_back(0);
        std::size_t index = values.size() - 1;
        return Tweens::To(
                   *owner, [this, index] { return values[index]; }, [this, index](float v) { values[index] = v; }, 1.0f,
                   seconds)
            .SetEase(Ease::Linear)
            .OnComplete([this, name] { Note(name); });
    }
    std::function<void()> Noting(const std::string& name)
    {
        return [this, name] { Note(name); };
    }
    void Note(const std::string& name) { log.push_back({name, Time::TimeSinceStart()}); }

    struct Entry
    {
        std::string name;
        float at;
    };
    void ExpectLog(const std::vector<Entry>& expected)
    {
        // A fatal failure leaves only this helper, not the test, but that is enough to keep the
        // loop from indexing past a shorter log.
        ASSERT_EQ(log.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
        {
            EXPECT_EQ(log[i].name, expected[i].name);
            // Callbacks run on frames, so a time may be off by one frame of 1/60 second; the extra
            // 1e-4 absorbs float rounding.
            EXPECT_NEAR(log[i].at, expected[i].at, 1.0f / 60 + 1e-4f) << log[i].name;
        }
    }

    Ref<SceneObject> owner;
    std::vector<float> values;
    std::vector<Entry> log;
};

class Host : public Component
{
};
}

TEST_F(TweenSequence, AppendJoinInsertIntervalAndCallbacksRunInTimelineOrder)
{
    // Step a fills 0 to 1 with b joined at 0; the interval runs to 1.5, where the callback sits
    // and d starts, ending at 2. Step c (0.25 to 0.75) and the callback at 0.6 are placed by
    // absolute time and do not lengthen the whole.
    auto sequence = Tweens::Sequence(*owner)
                        .Append(Step("a", 1))
                        .Join(Step("b", 0.5f))
                        .AppendInterval(0.5f)
                        .AppendCallback(Noting("callback"))
                        .Insert(0.25f, Step("c", 0.5f))
                        .InsertCallback(0.6f, Noting("inserted"))
                        .Append(Step("d", 0.5f))
                        .OnComplete(Noting("sequence"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 2);
    Run(1);
    EXPECT_NEAR(values[2], 1, 1e-4f);
    // Looser than the check on c, because a ends right at this moment and one frame of its linear
    // move is about 0.017.
    EXPECT_NEAR(values[0], 1, 0.02f);
    EXPECT_EQ(values[3], 0) << "the last step has not begun";
    Run(1.2f);
    ExpectLog({{"b", 0.5f}, {"inserted", 0.6f}, {"c", 0.75f}, {"a", 1}, {"callback", 1.5f}, {"d", 2}, {"sequence", 2}});
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenSequence, EachStepStartsWhereThePreviousOneLeftTheTarget)
{
    auto& transform = owner->transform;
    Tweens::Sequence(*owner)
        .Append(Tweens::Move(transform, {1, 0, 0}, 1).SetEase(Ease::Linear))
        .Append(Tweens::Move(transform, {1, 1, 0}, 1).SetEase(Ease::Linear));
    // This stops halfway through the second move, when only y should be changing. Had that move
    // read its start when it was built, x would be on its way to 1 again.
    Run(1.5f);
    EXPECT_NEAR(transform.Position().x, 1, 1e-3f);
    EXPECT_NEAR(transform.Position().y, 0.5f, 1e-3f);
}

TEST_F(TweenSequence, ShortTimersFireOnceOnScaledTime)
{
    int fired = 0;
    Tweens::Sequence(*owner).AppendInterval(0.5f).AppendCallback([&] { ++fired; });
    Run(0.4f);
    EXPECT_EQ(fired, 0);
    Time::SetTimeScale(0);
    Run(1);
    EXPECT_EQ(fired, 0) << "a paused game holds its timers";
    Time::SetTimeScale(1);
    // The timer kept the 0.4 seconds it had counted before the pause, so 0.2 more carries it past
    // 0.5.
    Run(0.2f);
    EXPECT_EQ(fired, 1);
    Run(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(TweenSequence, LoopsRestartOrTurnBack)
{
    auto restart =
        Tweens::Sequence(*owner).Append(Step("step", 1)).AppendCallback(Noting("end")).SetLoops(2, LoopType::Restart);
    Run(1.5f);
    EXPECT_NEAR(values[0], 0.5f, 1e-3f) << "the second round starts again from the start value";
    Run(0.6f);
    // The nested step completes once per round, and its own callback comes before the sequence
    // callback placed at the same time.
    ExpectLog({{"step", 1}, {"end", 1}, {"step", 2}, {"end", 2}});
    EXPECT_FALSE(restart.IsActive());

    log.clear();
    Tweens::Sequence(*owner).Append(Step("there", 1)).SetLoops(2, LoopType::Yoyo);
    Run(1.5f);
    EXPECT_NEAR(values[1], 0.5f, 1e-3f) << "on the way back";
    Run(0.6f);
    EXPECT_EQ(values[1], 0);

    // An icon pulse: up and back down as two yoyo loops of the tween inside the sequence.
    owner->transform.SetLocalScale(Vector3(1));
    Tweens::Sequence(*owner).Append(Tweens::Scale(owner->transform, 1.25f, 0.075f).SetLoops(2, LoopType::Yoyo));
    // The pulse lasts 0.15 seconds, or nine frames: after five the scale is just past its peak at
    // 0.075 seconds, and after ten it is back at rest.
    Frames(5);
    EXPECT_GT(owner->transform.LocalScale().x, 1.2f);
    Frames(5);
    EXPECT_EQ(owner->transform.LocalScale().x, 1);
}

TEST_F(TweenSequence, CompleteRunsTheRestAndKillStopsWhereItStands)
{
    auto sequence = Tweens::Sequence(*owner)
                        .AppendInterval(0.5f)
                        .AppendCallback(Noting("timer"))
                        .Append(Step("fill", 0.5f))
                        .OnComplete(Noting("sequence"));
    // Three frames are 0.05 seconds, so Complete still has the timer, the fill and the sequence's
    // own callback to run, in that order.
    Frames(3);
    sequence.Complete();
    EXPECT_EQ(values[0], 1);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].name, "timer");
    EXPECT_EQ(log[2].name, "sequence");

    log.clear();
    Tween fill = Step("fill", 1);
    auto health = Tweens::Sequence(*owner).Append(fill).OnKill(Noting("killed"));
    fill.Kill();
    fill.Pause();
    EXPECT_TRUE(health.IsPlaying()) << "the sequence, not the nested tween, takes the controls";
    Run(0.5f);
    health.Kill();
    Run(1);
    EXPECT_NEAR(values[1], 0.5f, 1e-3f);
    EXPECT_FALSE(fill.IsActive()) << "a nested tween dies with its sequence";
    // The clock stands at three frames plus half a second. There is no "fill" entry, because
    // killing a sequence does not complete the tweens inside it.
    ExpectLog({{"killed", 0.55f}});
}

TEST_F(TweenSequence, CallbacksMayKillTheSequenceOrDestroyItsOwner)
{
    // Declared before the chain so that the callback can capture it by reference; it is assigned
    // before Run lets the callback at time 0 fire.
    Engine::Sequence sequence;
    sequence = Tweens::Sequence(*owner)
                   .AppendCallback([&] { sequence.Kill(); })
                   .Append(Step("never", 0.5f))
                   .AppendCallback(Noting("never"));
    Run(1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(values[0], 0);

    auto doomed = SceneObject::Create("Banner");
    // The sequence belongs to the banner while its steps are made on the fixture's owner. The
    // second OnComplete replaces the one Step set, so "first" is never logged even though that
    // step finishes.
    Tweens::Sequence(*doomed)
        .Append(Step("first", 0.5f).OnComplete([&] { Destroy(*doomed); }))
        .Append(Step("second", 0.5f))
        .OnComplete(Noting("sequence"));
    Run(1.5f);
    EXPECT_EQ(values[2], 0);
    EXPECT_TRUE(log.empty());
}

namespace
{
// The tween is taken by value because a coroutine keeps such parameters alive while suspended; the
// vector behind steps must outlive the routine.
Routine FadeThenClose(Tween fade, std::vector<std::string>* steps)
{
    steps->push_back("fading");
    co_await WaitForCompletion(fade);
    // Turns the clock into a rounded frame number at 60 frames a second: a 0.5 second fade ends in
    // frame 30 and the routine resumes in frame 31.
    steps->push_back("closed at " + std::to_string(int(Time::TimeSinceStart() * 60 + 0.5f)));
}
}

TEST_F(TweenSequence, ARoutineWaitsForATweenToCompleteOrDie)
{
    auto& host = owner->AddComponent<Host>();
    std::vector<std::string> steps;
    float alpha = 1;
    auto fade = Tweens::Fade(
        *owner, [&] { return alpha; }, [&](float a) { alpha = a; }, 0, 0.5f);
    host.StartRoutine(FadeThenClose(fade, &steps));
    Run(0.25f);
    EXPECT_EQ(steps, (std::vector<std::string>{"fading"}));
    Run(0.5f);
    // Tweens move after routines within a frame, so the routine goes on in the frame after the end.
    EXPECT_EQ(steps, (std::vector<std::string>{"fading", "closed at 31"}));

    steps.clear();
    auto endless = Tweens::Fade(
                       *owner, [&] { return alpha; }, [&](float a) { alpha = a; }, 1, 0.5f)
                       .SetLoops(-1, LoopType::Yoyo);
    host.StartRoutine(FadeThenClose(endless, &steps));
    Run(2);
    EXPECT_EQ(steps.size(), 1u);
    endless.Kill();
    // The waiter does not resume inside Kill; the routine needs a frame to go on.
    Frames(1);
    EXPECT_EQ(steps.size(), 2u) << "a killed tween releases its waiter";
}
