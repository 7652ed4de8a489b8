// List and dictionary helpers, the enumeration tables and the component copy.
#include "framework/core/ComponentExtension.h"
#include "framework/core/DictionaryExtension.h"
#include "framework/core/EnumHelper.h"
#include "framework/core/IListExtension.h"

#include "engine/base/Random.h"
#include "tests/support/GameTest.h"

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <vector>

using namespace Engine;
namespace IListExtension = Marrowkit::IListExtension;
namespace DictionaryExtension = Marrowkit::DictionaryExtension;

TEST(Collections, NullAndEmptyListsAndIndicesOutside)
{
    // An empty vector and a null pointer are kept as separate inputs because the helpers answer
    // differently for them: IsNullOrEmpty is true for both, IsNull only for the pointer.
    std::vector<int> none;
    std::vector<int> one{4};
    const std::vector<int>* missing = nullptr;
    // A bare nullptr carries no element type to deduce, so the next call has to compile as well as
    // return true. The typed null pointer covers the usual way a missing list arrives.
    EXPECT_TRUE(IListExtension::IsNullOrEmpty(missing));
    EXPECT_TRUE(IListExtension::IsNullOrEmpty(nullptr));
    EXPECT_TRUE(IListExtension::IsNullOrEmpty(&none));
    EXPECT_TRUE(IListExtension::IsNullOrEmpty(none));
    EXPECT_FALSE(IListExtension::IsNullOrEmpty(&one));
    EXPECT_FALSE(IListExtension::IsNullOrEmpty(one));
    EXPECT_TRUE(IListExtension::IsNull(missing));
    EXPECT_FALSE(IListExtension::IsNull(&none));
    EXPECT_TRUE(IListExtension::IsEmpty(none));
    EXPECT_FALSE(IListExtension::IsEmpty(one));

    // A deque of strings stands in for the vector of ints here, so the helpers must work with more
    // than one kind of indexable container.
    std::deque<std::string> three{"a", "b", "c"};
    // Only the first pair names its type; the loop's list takes its element type from it and the
    // other braces convert. The indices sit on both sides of each end: for three items 0 and 2 are
    // inside, -1 and 3 outside, so a negative index must not wrap into a valid one.
    for (auto [index, outside] : {std::pair{-1, true}, {0, false}, {2, false}, {3, true}})
        EXPECT_EQ(IListExtension::IsIndexOutOfList(three, index), outside) << index;
    IListExtension::Swap(three, 0, 2);
    EXPECT_EQ(three, (std::deque<std::string>{"c", "b", "a"}));
    // Index 3 equals the size, the first position past the end. The swap has to report it rather
    // than reach outside the container.
    EXPECT_THROW(IListExtension::Swap(three, 0, 3), std::out_of_range);
}

TEST(Collections, RandomPicksDrawFromTheWholeListAndFailOnAnEmptyOne)
{
    // The fixed seed makes the counts below the same on every run. It pairs with ResetRandom at
    // the end, which has to stay the last step so that the seeded sequence isn't left behind for
    // other tests.
    SeedRandom(11);
    std::vector<int> items{0, 1, 2, 3, 4};
    std::vector<int> seen(5, 0);
    // Each item equals its own index, so a drawn value can be used directly as an index into seen.
    // 500 draws over five items average 100 each, and the bound of 50 leaves wide room for chance
    // while still catching an end of the list that is never drawn.
    for (int i = 0; i < 500; ++i)
        ++seen[IListExtension::RandomItem(items)];
    EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int n) { return n > 50; }));

    // The shuffle works in place, so it gets a copy and items stays as the reference. Sorting the
    // result shows that nothing was lost or doubled; it doesn't ask that the order changed, since
    // a shuffle may return the order it was given.
    auto shuffled = items;
    IListExtension::Shuffle(shuffled);
    auto sorted = shuffled;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, items) << "a shuffle is a permutation";
    std::vector<int> single{9};
    IListExtension::Shuffle(single);
    EXPECT_EQ(single, std::vector<int>{9});
    // With no elements there is nothing to compare afterwards. The call only has to return, which
    // a loop bound computed as size minus one in an unsigned type could prevent.
    std::vector<int> empty;
    IListExtension::Shuffle(empty);

    // Every order of three comes out of the shuffle, about equally often.
    std::map<std::vector<int>, int> orders;
    // Three items have 3! = 6 orders, so 6000 shuffles average 1000 each. The spread by chance is
    // about 29 (the root of 6000 × 1/6 × 5/6), which puts the tolerance of 150 at roughly five
    // times that.
    for (int i = 0; i < 6000; ++i)
    {
        // Rebuilt on each pass so that every shuffle starts from 1, 2, 3. Shuffling the previous
        // result again would even out the counts and hide a bias.
        std::vector<int> order{1, 2, 3};
        IListExtension::Shuffle(order);
        ++orders[order];
    }
    EXPECT_EQ(orders.size(), 6u);
    for (auto& [order, count] : orders)
        EXPECT_NEAR(count, 1000, 150);

    // single still holds the 9 from the shuffle above. Removing it gives the item back and leaves
    // the list empty, which the two failing calls below rely on.
    auto removed = IListExtension::RemoveRandom(single);
    EXPECT_EQ(removed, 9);
    EXPECT_TRUE(single.empty());
    // Written as try and catch rather than EXPECT_THROW because the message is checked too. If
    // nothing is thrown, ADD_FAILURE marks the test as failed.
    try
    {
        IListExtension::RandomItem(single);
        ADD_FAILURE() << "an empty list has no random item";
    }
    catch (const std::out_of_range& error)
    {
        EXPECT_STREQ(error.what(), "Cannot select a random item from an empty list");
    }
    try
    {
        IListExtension::RemoveRandom(single);
        ADD_FAILURE() << "an empty list has nothing to remove";
    }
    catch (const std::out_of_range& error)
    {
        EXPECT_STREQ(error.what(), "Cannot remove a random item from an empty list");
    }
    ResetRandom();
}

TEST(Collections, KeysAreFoundByTheirValueInTheDictionarysOrder)
{
    // A std::map walks its keys in sorted order whatever the order written here: guided, homing,
    // normal, spread, triple. The three keys that hold 3 therefore come back as homing, spread,
    // triple.
    std::map<std::string, int> stock{{"homing", 3}, {"normal", 1}, {"spread", 3}, {"triple", 3}, {"guided", 2}};
    EXPECT_EQ(DictionaryExtension::GetKeysByValue(stock, 3), (std::vector<std::string>{"homing", "spread", "triple"}));
    EXPECT_TRUE(DictionaryExtension::GetKeysByValue(stock, 7).empty());
    std::string key = "unchanged";
    EXPECT_TRUE(DictionaryExtension::TryGetKeyByValue(stock, 2, key));
    EXPECT_EQ(key, "guided");
    // key still holds "guided" from the lookup above, so the empty string below shows that a
    // failed lookup clears the output instead of leaving the old key in it.
    EXPECT_FALSE(DictionaryExtension::TryGetKeyByValue(stock, 7, key));
    EXPECT_EQ(key, "");
    const std::map<std::string, int>* missing = nullptr;
    EXPECT_TRUE(DictionaryExtension::IsNullOrEmpty(missing));
    EXPECT_TRUE(DictionaryExtension::IsNullOrEmpty(std::map<int, int>{}));
    EXPECT_FALSE(DictionaryExtension::IsNullOrEmpty(stock));
}

namespace
{
enum class Slot
{
    Normal = 0,
    Homing = 1,
    Triple = 2,
};
// The values are declared as -1, 7, 0, which is neither ascending nor the order that the table
// must give, so a table that merely keeps the declaration order is noticed.
enum class Signed : int
{
    Low = -1,
    High = 7,
    Zero = 0,
};

// Its members cover the ways a value can be registered: plain public fields, a private field, and
// two properties over private storage. CopyComponent must carry over range, ammo and Heat and
// leave Secret at its default.
class Turret : public Component
{
public:
    float range = 0;
    int ammo = 0;

    float Heat() const { return _heat; }
    void SetHeat(float heat) { _heat = heat; }
    float Secret() const { return _secret; }
    void SetSecret(float secret) { _secret = secret; }

private:
    float _heat = 0;
    float _secret = 0;
    // The registration takes the address of the private _secret, which compiles only for a friend.
    friend struct TurretRegistration;
};

// Adds one field of its own to Turret, so a copy made through a Turret reference shows whether the
// derived part came along.
class HeavyTurret : public Turret
{
public:
    int barrels = 1;
};

// The registrations sit in a constructor so that a single static object can run them.
struct TurretRegistration
{
    TurretRegistration()
    {
        using namespace Marrowkit;
        // _heat is not registered itself; its value travels through the Heat property's getter and
        // setter. A new field of Turret has to be added to this chain if copies are to carry it.
        TypeRegistry::Register<Turret>("Tests", "Turret")
            .Base<Component>()
            .Field("range", &Turret::range)
            .Field("ammo", &Turret::ammo)
            .Field("_secret", &Turret::_secret, MemberAccess::Private, true)
            .Property("Heat", &Turret::Heat, &Turret::SetHeat)
            .Property("Secret", &Turret::Secret, &Turret::SetSecret, false);
        // Only barrels is listed. range, ammo and Heat reach a HeavyTurret copy through the Base
        // link, so dropping that link would lose them.
        TypeRegistry::Register<HeavyTurret>("Tests", "HeavyTurret")
            .Base<Turret>()
            .Field("barrels", &HeavyTurret::barrels);
        TypeRegistry::Register<Slot>("Tests", "Slot")
            .Values({{"Normal", Slot::Normal}, {"Homing", Slot::Homing}, {"Triple", Slot::Triple}});
        TypeRegistry::Register<Signed>("Tests", "Signed")
            .Values({{"Low", Signed::Low}, {"High", Signed::High}, {"Zero", Signed::Zero}});
    }
};

class Copies : public Testing::WorldTest
{
protected:
    // SetUp runs before each test of the fixture, but a function-local static is constructed only
    // the first time control reaches it, so the types are registered once per process.
    void SetUp() override
    {
        WorldTest::SetUp();
        static TurretRegistration once;
    }
};
}

TEST_F(Copies, EnumerationTablesListValuesInUnsignedOrder)
{
    using Marrowkit::EnumHelper;
    EXPECT_EQ(EnumHelper<Slot>::ConvertToListInt(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(EnumHelper<Slot>::ConvertToDictionaryKeyString(),
              (std::map<std::string, int>{{"Normal", 0}, {"Homing", 1}, {"Triple", 2}}));
    EXPECT_EQ(EnumHelper<Slot>::ConvertToDictionaryKeyInt(),
              (std::map<int, std::string>{{0, "Normal"}, {1, "Homing"}, {2, "Triple"}}));
    // Read as unsigned, -1 has all bits set (4294967295 in 32 bits) and sorts after 7, although it
    // comes back as the signed -1.
    EXPECT_EQ(EnumHelper<Signed>::ConvertToListInt(), (std::vector<int>{0, 7, -1})) << "-1 read unsigned is largest";
    // A local enumeration that no registration names. The lookup is tried first, while the type is
    // still unknown; the attempt to give two names to one value follows.
    enum class Unregistered
    {
        A
    };
    EXPECT_THROW(EnumHelper<Unregistered>::ConvertToListInt(), std::invalid_argument);
    EXPECT_THROW(Marrowkit::TypeRegistry::Register<Unregistered>("Tests", "Twice")
                     .Values({{"A", Unregistered::A}, {"B", Unregistered::A}}),
                 std::invalid_argument);
}

TEST_F(Copies, APublicCopyGoesOntoTheSameConcreteTypeAndOverwritesOneThatIsThere)
{
    auto source = SceneObject::Create("Source");
    // Each value set below differs from the member's default (range 0, ammo 0, barrels 1, heat 0),
    // so a member that isn't copied shows up in the comparison.
    auto& heavy = source->AddComponent<HeavyTurret>();
    heavy.range = 40;
    heavy.ammo = 12;
    heavy.barrels = 3;
    heavy.SetHeat(0.5f);
    heavy.SetSecret(9);
    heavy.SetEnabled(false);

    auto target = SceneObject::Create("Target");
    // The reference narrows the static type to Turret while the object stays a HeavyTurret. A copy
    // that went by the static type would add a plain Turret, and the lookup for HeavyTurret would
    // find nothing.
    const Turret& asBase = heavy;
    auto& copy = Marrowkit::ComponentExtension::CopyComponent(asBase, *target);
    auto made = target->GetComponent<HeavyTurret>();
    ASSERT_TRUE(made) << "the concrete type, not the static one";
    EXPECT_EQ(&copy, made.Get());
    EXPECT_EQ(made->range, 40);
    EXPECT_EQ(made->ammo, 12);
    EXPECT_EQ(made->barrels, 3);
    EXPECT_EQ(made->Heat(), 0.5f);
    EXPECT_EQ(made->Secret(), 0) << "not public";
    EXPECT_FALSE(made->Enabled()) << "the component's own switch is a public property";
    EXPECT_EQ(target->Name(), "Target");

    // The second copy must find the HeavyTurret already on the target. The count stays at one and
    // made, obtained before this copy, reads 99, so the existing component was overwritten and not
    // replaced.
    heavy.ammo = 99;
    Marrowkit::ComponentExtension::CopyComponent(heavy, *target);
    EXPECT_EQ(target->GetComponents<HeavyTurret>().size(), 1u);
    EXPECT_EQ(made->ammo, 99);

    // A plain turret on the same object is of another concrete type and stays apart.
    auto& plain = source->AddComponent<Turret>();
    plain.ammo = 5;
    Marrowkit::ComponentExtension::CopyComponent(plain, *target);
    // GetComponents counts derived types as well: the HeavyTurret from before and the new plain
    // Turret make two. Had the copy accepted the HeavyTurret as a match for a Turret, only one
    // would be there.
    EXPECT_EQ(target->GetComponents<Turret>().size(), 2u);

    // Stray is never registered, so its members can't be listed and the copy is refused. The
    // lookup afterwards makes sure that the refusal leaves no half-made component on the target.
    class Stray : public Component
    {
    };
    auto& stray = source->AddComponent<Stray>();
    EXPECT_THROW(Marrowkit::ComponentExtension::CopyComponent(stray, *target), std::invalid_argument);
    EXPECT_FALSE(target->GetComponent<Stray>());
}
