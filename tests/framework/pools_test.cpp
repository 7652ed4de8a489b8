// The two pools: the slot pool the weapons keep their projectiles in, and the scene-object pool.
#include "framework/core/GenericPool.h"
#include "framework/core/Pool.h"

#include "tests/support/GameTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

using namespace Engine;

namespace
{
// Derives from Object so that a Ref can point to it; the id tells the tests which creation they
// are looking at.
struct Shell : Object
{
    int id = 0;
};

// Owns what the pool creates and counts the callbacks.
struct Armoury
{
    // Held through pointers so that the shells keep their addresses when the vector grows, because
    // the pool keeps references to them.
    std::vector<std::unique_ptr<Shell>> made;
    int prepared = 0;
    int released = 0;

    // The three callbacks create, prepare and release an item. They capture this armoury by
    // address, so it has to outlive the pool and stay where it is.
    GenericPool<Shell> Pool(int size, int step)
    {
        return GenericPool<Shell>(
            size, step,
            [this] {
                made.push_back(std::make_unique<Shell>());
                // Numbers follow the order of creation from 0. With one pool per armoury, filled
                // in slot order, the id is therefore also the slot number, which the expected
                // lists below depend on.
                made.back()->id = static_cast<int>(made.size()) - 1;
                return Ref<Shell>(made.back().get());
            },
            [this](const Ref<Shell>&) { ++prepared; }, [this](const Ref<Shell>&) { ++released; });
    }
};

// Walks the pool with its own enumeration, so free slots are left out and the ids come in slot
// order.
std::vector<int> InUse(const GenericPool<Shell>& pool)
{
    std::vector<int> ids;
    for (auto& shell : pool)
        ids.push_back(shell->id);
    return ids;
}
}

TEST(GenericPool, GrowsByItsStepWhenFullAndCreatesEachItemOnFirstUseOnly)
{
    Armoury armoury;
    auto pool = armoury.Pool(8, 4);
    EXPECT_EQ(armoury.made.size(), 0u) << "no item before the first grab";
    std::vector<Ref<Shell>> out;
    for (int i = 0; i < 8; ++i)
        out.push_back(pool.Grab());
    EXPECT_EQ(pool.Size(), 8);
    // All eight slots are taken, so the pool grows by its step of 4 to 12, yet only one more shell
    // is made.
    auto ninth = pool.Grab();
    EXPECT_EQ(pool.Size(), 12);
    EXPECT_EQ(ninth->id, 8) << "the first new slot";
    EXPECT_EQ(armoury.made.size(), 9u);

    // Slot 2 comes back to the next grab, prepared again, without a new creation.
    pool.Release(out[2]);
    auto again = pool.Grab();
    EXPECT_EQ(again, out[2]);
    EXPECT_EQ(armoury.made.size(), 9u);
    // Nine first grabs plus the one that reused slot 2: preparing happens at every grab, creating
    // only at the first use of a slot.
    EXPECT_EQ(armoury.prepared, 10);
    EXPECT_EQ(armoury.released, 1);

    auto empty = armoury.Pool(0, 3);
    empty.Grab();
    EXPECT_EQ(empty.Size(), 3) << "a pool of no slot grows on its first grab";
}

TEST(GenericPool, WalksItemsInUseInSlotOrderAndMayReleaseTheOneItStandsOn)
{
    Armoury armoury;
    // Four slots and a step of 2, so the fifth grab below takes the pool to six slots.
    auto pool = armoury.Pool(4, 2);
    std::vector<Ref<Shell>> out;
    for (int i = 0; i < 5; ++i)
        out.push_back(pool.Grab());
    pool.Release(out[1]);
    EXPECT_EQ(InUse(pool), (std::vector<int>{0, 2, 3, 4}));

    // As the weapons do every physics step: release while walking, and items ahead are skipped.
    std::vector<int> seen;
    // Slot 1 is already free. Standing on 0 the loop releases 0 itself, and standing on 2 it
    // releases 4, which lies ahead and must then not be visited. That leaves 0, 2, 3 as seen and
    // 2, 3 in use.
    for (auto& shell : pool)
    {
        seen.push_back(shell->id);
        if (shell->id == 0)
            pool.Release(shell);
        if (shell->id == 2)
            pool.Release(out[4]);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(InUse(pool), (std::vector<int>{2, 3}));

    // An enumerator made before the pool grows keeps walking the old slots.
    auto before = pool.GetEnumerator();
    pool.Grab();
    pool.Grab();
    pool.Grab();
    pool.Grab(); // slots 0, 1, 4 and 5: the six slots are full
    // With six slots full, this grab grows the pool to eight and takes slot 6.
    auto beyond = pool.Grab();
    EXPECT_EQ(pool.Size(), 8);
    EXPECT_EQ(beyond->id, 6);
    std::vector<int> walked;
    while (before.MoveNext())
        walked.push_back(before.Current()->id);
    // The enumerator sees the current state of its old slots, including those filled after it was
    // made, but slot 6 lies outside the six it started with.
    EXPECT_EQ(walked, (std::vector<int>{0, 1, 2, 3, 4, 5})) << "the old slots only";
    EXPECT_FALSE(before.MoveNext()) << "stays at the end";
    before.Reset();
    EXPECT_TRUE(before.MoveNext());
}

TEST(GenericPool, RefusesAStepBelowOneAndItemsItDoesNotHold)
{
    Armoury armoury;
    EXPECT_THROW(armoury.Pool(4, 0), std::invalid_argument);
    EXPECT_THROW(armoury.Pool(4, -1), std::invalid_argument);
    // The step of 1 is valid, so it is the missing callbacks that are refused.
    EXPECT_THROW(GenericPool<Shell>(4, 1, nullptr, nullptr, nullptr), std::invalid_argument);

    auto pool = armoury.Pool(2, 1);
    auto first = pool.Grab();
    Shell stranger;
    // A shell that the pool never made is turned down with false, and the release callback does
    // not run for it.
    EXPECT_FALSE(pool.Release(Ref<Shell>(&stranger)));
    EXPECT_FALSE(pool.Release(nullptr)) << "an empty slot is no match for null";
    EXPECT_EQ(armoury.released, 0);
    EXPECT_EQ(InUse(pool), (std::vector<int>{0}));

    // A double release is the caller's: the slot is simply free twice over.
    EXPECT_TRUE(pool.Release(first));
    EXPECT_TRUE(pool.Release(first));
    EXPECT_EQ(armoury.released, 2);
    EXPECT_TRUE(InUse(pool).empty());
}

namespace
{
class ObjectPool : public Testing::WorldTest
{
protected:
    // A template is a name and a function that builds one copy. The pool's own name is derived
    // from the first, and the copy carries the component through which the pool hands it out.
    static Marrowkit::PooledTemplate Crate()
    {
        return {"Crate", [] {
                    auto object = SceneObject::Create("Crate");
                    object->AddComponent<Marrowkit::PooledObject>();
                    return object;
                }};
    }
};
}

TEST_F(ObjectPool, FillsHandsOutAndTakesBackCopies)
{
    // The arguments are whether to fill the pool at once, whether it may grow, how many copies it
    // starts with and the template. Idle copies wait as inactive children of the pool's object.
    auto& pool = Marrowkit::Pool::CreatePool(true, true, 2, Crate());
    EXPECT_EQ(pool.Name(), "Pool_Crate");
    EXPECT_EQ(pool.IdleCount(), 2);
    EXPECT_EQ(pool.Owner().ChildCount(), 2);
    EXPECT_FALSE(pool.Owner().Child(0).ActiveSelf());

    auto a = pool.GetPooledObject();
    auto b = pool.GetPooledObject();
    // Only two copies were made in advance, so the third request makes a new one.
    auto c = pool.GetPooledObject();
    ASSERT_TRUE(a && b && c);
    EXPECT_TRUE(c->Owner().ActiveSelf());
    EXPECT_EQ(c->GetPool(), &pool) << "a grown copy belongs to the pool";
    EXPECT_EQ(pool.ActiveCount(), 3);

    // Moved away from the pool first, so that the return has to put it back under the pool's
    // object as well as deactivate it.
    c->Owner().SetParent(nullptr);
    c->ReturnToPool();
    EXPECT_EQ(c->Owner().Parent(), &pool.Owner());
    EXPECT_FALSE(c->Owner().ActiveSelf());
    pool.ReturnAllToPool();
    EXPECT_EQ(pool.IdleCount(), 3);
    EXPECT_EQ(pool.ActiveCount(), 0);

    // Not filled in advance but allowed to grow, so its first request makes the copy that the
    // first pool is then offered.
    auto& other = Marrowkit::Pool::CreatePool(false, true, 1, Crate());
    auto stranger = other.GetPooledObject();
    pool.ReturnToPool(*stranger);
    EXPECT_EQ(pool.IdleCount(), 3) << "a copy of another pool is ignored";
    EXPECT_TRUE(stranger->Owner().ActiveSelf());

    auto& bare = Marrowkit::Pool::CreatePool(true, true, 4, {});
    EXPECT_EQ(bare.IdleCount(), 0) << "no template, nothing made";
}

TEST_F(ObjectPool, WithoutGrowthHandsOutTheOldestAgainAndWithACapDestroysSurplus)
{
    auto& fixed = Marrowkit::Pool::CreatePool(true, false, 1, Crate());
    auto first = fixed.GetPooledObject();
    // The only copy is already out and the pool may not grow, so the same copy is handed out a
    // second time while still in use.
    auto again = fixed.GetPooledObject();
    EXPECT_EQ(first, again);
    EXPECT_TRUE(again->Owner().ActiveSelf());
    fixed.ReturnAllToPool();
    auto& none = Marrowkit::Pool::CreatePool(false, false, 1, Crate());
    EXPECT_FALSE(none.GetPooledObject()) << "nothing queued, nothing out";

    // The last argument limits how many copies may lie idle, not how many may be out: four are
    // handed out here, and only the fourth to return is destroyed.
    auto& capped = Marrowkit::Pool::CreatePool(true, true, 3, Crate(), 3);
    std::vector<Ref<Marrowkit::PooledObject>> out;
    for (int i = 0; i < 4; ++i)
        out.push_back(capped.GetPooledObject());
    for (auto& copy : out)
        capped.ReturnToPool(*copy);
    auto fresh = out.back();
    EXPECT_TRUE(fresh->Owner().IsDestroyed()) << "three idle already";
    // Destruction is marked at once but completed at the end of the frame; until then the
    // reference can still be asked, afterwards it tests as null.
    Frames(1);
    EXPECT_FALSE(fresh);
    EXPECT_EQ(capped.IdleCount(), 3);
}

TEST_F(ObjectPool, NeverHandsOutADestroyedIdleCopyNorOneCopyTwice)
{
    auto& pool = Marrowkit::Pool::CreatePool(true, true, 2, Crate());
    auto a = pool.GetPooledObject();
    auto b = pool.GetPooledObject();
    // The order matters: a is queued ahead of b, so once a is destroyed the next request would
    // meet it first.
    pool.ReturnToPool(*a);
    pool.ReturnToPool(*b);

    // Destroyed while idle: gone from the queue at once, before the end of the frame frees it.
    Destroy(a->Owner());
    auto next = pool.GetPooledObject();
    EXPECT_EQ(next, b);
    // The queue is empty again, so this has to be a newly made copy and not the destroyed one.
    auto grown = pool.GetPooledObject();
    EXPECT_NE(grown, a);
    EXPECT_FALSE(grown->Owner().IsDestroyed());
    Frames(1);
    EXPECT_FALSE(a);

    // Returned twice: queued once, so two requests get two different copies.
    pool.ReturnToPool(*next);
    pool.ReturnToPool(*next);
    // The third return of the same copy, this time through the copy itself; the idle count must
    // stay at 1.
    next->ReturnToPool();
    EXPECT_EQ(pool.IdleCount(), 1);
    auto one = pool.GetPooledObject();
    auto two = pool.GetPooledObject();
    EXPECT_EQ(one, next);
    EXPECT_NE(two, one);

    // A handed-out copy that is destroyed leaves the list.
    Destroy(two->Owner());
    Frames(1);
    // Left are the grown copy and the one taken from the queue.
    EXPECT_EQ(pool.ActiveCount(), 2);
}
