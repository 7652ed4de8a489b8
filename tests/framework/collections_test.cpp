// List and dictionary helpers, the enumeration tables and the component copy.
#include "framework/core/DictionaryExtension.h"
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
    std::vector<int> none;
    std::vector<int> one{4};
    const std::vector<int>* missing = nullptr;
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

    std::deque<std::string> three{"a", "b", "c"};
    for (auto [index, outside] : {std::pair{-1, true}, {0, false}, {2, false}, {3, true}})
        EXPECT_EQ(IListExtension::IsIndexOutOfList(three, index), outside) << index;
    IListExtension::Swap(three, 0, 2);
    EXPECT_EQ(three, (std::deque<std::string>{"c", "b", "a"}));
    EXPECT_THROW(IListExtension::Swap(three, 0, 3), std::out_of_range);
}

TEST(Collections, RandomPicksDrawFromTheWholeListAndFailOnAnEmptyOne)
{
    SeedRandom(11);
    std::vector<int> items{0, 1, 2, 3, 4};
    std::vector<int> seen(5, 0);
    for (int i = 0; i < 500; ++i)
        ++seen[IListExtension::RandomItem(items)];
    EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int n) { return n > 50; }));

    auto shuffled = items;
    IListExtension::Shuffle(shuffled);
    auto sorted = shuffled;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, items) << "a shuffle is a permutation";
    std::vector<int> single{9};
    IListExtension::Shuffle(single);
    EXPECT_EQ(single, std::vector<int>{9});
    std::vector<int> empty;
    IListExtension::Shuffle(empty);

    // Every order of three comes out of the shuffle, about equally often.
    std::map<std::vector<int>, int> orders;
    for (int i = 0; i < 6000; ++i)
    {
        std::vector<int> order{1, 2, 3};
        IListExtension::Shuffle(order);
        ++orders[order];
    }
    EXPECT_EQ(orders.size(), 6u);
    for (auto& [order, count] : orders)
        EXPECT_NEAR(count, 1000, 150);

    auto removed = IListExtension::RemoveRandom(single);
    EXPECT_EQ(removed, 9);
    EXPECT_TRUE(single.empty());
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
    std::map<std::string, int> stock{{"homing", 3}, {"normal", 1}, {"spread", 3}, {"triple", 3}, {"guided", 2}};
    EXPECT_EQ(DictionaryExtension::GetKeysByValue(stock, 3), (std::vector<std::string>{"homing", "spread", "triple"}));
    EXPECT_TRUE(DictionaryExtension::GetKeysByValue(stock, 7).empty());
    std::string key = "unchanged";
    EXPECT_TRUE(DictionaryExtension::TryGetKeyByValue(stock, 2, key));
    EXPECT_EQ(key, "guided");
    EXPECT_FALSE(DictionaryExtension::TryGetKeyByValue(stock, 7, key));
    EXPECT_EQ(key, "");
    const std::map<std::string, int>* missing = nullptr;
    EXPECT_TRUE(DictionaryExtension::IsNullOrEmpty(missing));
    EXPECT_TRUE(DictionaryExtension::IsNullOrEmpty(std::map<int, int>{}));
    EXPECT_FALSE(DictionaryExtension::IsNullOrEmpty(stock));
}
