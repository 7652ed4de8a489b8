// The weighted list: the alias table against worked examples and against a count of draws, the
// random numbers each draw takes, the bad-weight policies, and large weights.
#include "framework/core/WeightedList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <limits>
#include <map>
#include <string>

using Marrowkit::WeightedList;
using Marrowkit::WeightedListItem;
using Marrowkit::WeightErrorHandlingType;

namespace
{
// A source that answers from a script and remembers what it was asked.
struct Script
{
    // Numbers are used up from the front, one per request. front() on an empty deque is undefined,
    // so a test must script at least as many answers as its draws will ask for.
    std::deque<int> answers;
    // The bound of each request in call order, so a test can check how many numbers a draw took as
    // well as their ranges.
    std::vector<int> bounds;

    // The returned function holds a pointer to this Script, so the Script must outlive the list
    // that draws from it and must not move.
    WeightedList<std::string>::RandomSource Source()
    {
        return [this](int bound) {
            bounds.push_back(bound);
            int answer = answers.front();
            answers.pop_front();
            return answer;
        };
    }
};

// Every pair of (first, second) random numbers, each once: the exact share of each item.
template <class T>
std::map<T, std::int64_t> ExactCounts(WeightedList<T>& list, std::int64_t count, std::int64_t total)
{
    std::map<T, std::int64_t> counts;
    std::int64_t first = 0;
    std::int64_t second = 0;
    // Even calls answer with first and odd calls with second, whatever bound is asked. This works
    // only while each draw takes exactly two numbers; a draw that took one would swap the roles of
    // all later answers. Both variables are captured by reference, so the loops below steer the
    // draws.
    WeightedList<T> replay([&, calls = 0](int) mutable { return static_cast<int>(calls++ % 2 == 0 ? first : second); });
    for (int i = 0; i < list.Count(); ++i)
        replay.Add(list[i], list.GetWeightAtIndex(i));
    for (first = 0; first < count; ++first)
        for (second = 0; second < total; ++second)
            ++counts[replay.Next()];
    return counts;
}
}

// With count * total equally likely pairs, an item of weight w must come up exactly w * count
// times. For weights 1 and 3 that is 2 * 4 = 8 pairs, 2 for the first item and 6 for the second.
// No tolerance is needed, since nothing is sampled.
TEST(WeightedLists, TheTableDrawsEachItemByItsShareExactly)
{
    struct Case
    {
        const char* name;
        std::vector<int> weights;
    };
    // Each case mixes different weights on purpose: equal weights draw with one number, which
    // would break the alternation in ExactCounts.
    const Case cases[] = {
        {"one and three", {1, 3}},
        {"a spread", {5, 1, 9, 2, 7}},
        {"one heavy", {1, 1, 1, 97}},
        {"primes", {2, 3, 5, 7, 11, 13}},
    };
    for (const Case& c : cases)
    {
        WeightedList<int> list;
        std::int64_t total = 0;
        for (std::size_t i = 0; i < c.weights.size(); ++i)
        {
            list.Add(static_cast<int>(i), c.weights[i]);
            total += c.weights[i];
        }
        EXPECT_EQ(list.TotalWeight(), total) << c.name;
        auto counts = ExactCounts(list, list.Count(), total);
        for (std::size_t i = 0; i < c.weights.size(); ++i)
            EXPECT_EQ(counts[static_cast<int>(i)], c.weights[i] * list.Count())
                << c.name << ": item " << i << " comes up in its share of all pairs";
    }
}

TEST(WeightedLists, WeightsOneAndThreeGiveTheWorkedTable)
{
    Script script;
    // (position, threshold draw) pairs: 0 below its threshold 2, 0 at it (alias 1), 1 below 4.
    script.answers = {0, 1, 0, 2, 1, 3};
    // Scaled by the count of 2 the weights are 2 and 6, shared out over two positions of 4 draws
    // each. Position 0 keeps 2 draws for "light" and hands 2 to "heavy"; position 1 is all
    // "heavy". That gives 2 and 6 of 8 pairs.
    WeightedList<std::string> list(script.Source());
    list.Add("light", 1);
    list.Add("heavy", 3);
    EXPECT_EQ(list.Next(), "light");
    EXPECT_EQ(list.Next(), "heavy");
    EXPECT_EQ(list.Next(), "heavy");
    EXPECT_EQ(script.bounds, (std::vector<int>{2, 4, 2, 4, 2, 4})) << "two numbers a draw: position, then threshold";
    EXPECT_EQ(list.MinWeight(), 1);
    EXPECT_EQ(list.MaxWeight(), 3);
}

TEST(WeightedLists, EqualWeightsDrawWithOneNumberAndAnEmptyListWithNone)
{
    Script script;
    script.answers = {2, 0};
    WeightedList<std::string> list(script.Source());
    // An empty list gives a default-made item. It must not touch the source, or the scripted 2
    // would be gone before the first real draw.
    EXPECT_EQ(list.Next(), "");
    EXPECT_TRUE(script.bounds.empty());
    list.Add({{"a", 1}, {"b", 1}, {"c", 1}});
    EXPECT_EQ(list.Next(), "c");
    EXPECT_EQ(list.Next(), "a");
    EXPECT_EQ(script.bounds, (std::vector<int>{3, 3}));
}

TEST(WeightedLists, BadWeightsBecomeOneOrAreRefusedWithTheListUnchanged)
{
    WeightedList<std::string> list;
    list.Add("zero", 0);
    list.Add("negative", -4);
    EXPECT_EQ(list.GetWeightOf("zero"), 1);
    EXPECT_EQ(list.GetWeightOf("negative"), 1);

    // The policy is switched with two items already in the list, so the checks below can tell a
    // refused change from an empty list.
    list.BadWeightErrorHandling = WeightErrorHandlingType::ThrowExceptionOnAdd;
    try
    {
        list.Add("refused", 0);
        // Reached only if Add did not throw. The try block is used in place of EXPECT_THROW
        // because the message is checked as well.
        ADD_FAILURE() << "a weight of 0 is refused";
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_STREQ(error.what(), "Weight cannot be non-positive");
    }
    EXPECT_THROW(list.Insert(0, "refused", -1), std::invalid_argument);
    // The valid pair comes first, so a list that added pairs one at a time would be left with
    // "fine" in it and a count of 3.
    EXPECT_THROW(list.Add({{"fine", 2}, {"refused", 0}}), std::invalid_argument);
    EXPECT_THROW(list.SetWeight("zero", 0), std::invalid_argument);
    EXPECT_EQ(list.Count(), 2) << "nothing of a refused change stays";
    EXPECT_EQ(list.GetWeightOf("zero"), 1);

    try
    {
        // Both weights are 1 by now, so taking 1 away would leave 0.
        list.SubtractWeightFromAll(1);
        ADD_FAILURE();
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_STREQ(error.what(),
                     "Subtracting 1 from all items would set weight to non-positive for at least one element.");
    }
    try
    {
        list.SetWeightOfAll(0);
        ADD_FAILURE();
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_STREQ(error.what(), "Weight cannot be non-positive.");
    }
    EXPECT_EQ(list.TotalWeight(), 2);

    // The constructor with pairs keeps the policy too.
    WeightedList<std::string> made({{"a", 0}, {"b", 5}});
    EXPECT_EQ(made.GetWeightAtIndex(0), 1);
}

TEST(WeightedLists, ChangesToAllWeightsAndByPosition)
{
    WeightedList<std::string> list;
    list.Add("three", 3);
    list.Add("eight", 8);
    // Under the default policy a result below 1 is raised to 1: 3 - 5 = -2 becomes 1, while 8 - 5
    // = 3 stands.
    list.AddWeightToAll(-5);
    EXPECT_EQ(list.GetWeightOf("three"), 1);
    EXPECT_EQ(list.GetWeightOf("eight"), 3);
    list.AddWeightToAll(2);
    EXPECT_EQ(list.TotalWeight(), 8);
    // The weights were 3 and 5, so the total is 8 both before and after. Only the comparison of
    // least and greatest weight shows that they changed.
    list.SetWeightOfAll(4);
    EXPECT_EQ(list.TotalWeight(), 8);
    EXPECT_EQ(list.MinWeight(), list.MaxWeight());
    list.Insert(1, "middle", 6);
    EXPECT_EQ(list.Items(), (std::vector<std::string>{"three", "middle", "eight"}));
    // The weights are now 4, 6 and 10, in the order of the items.
    list.SetWeightAtIndex(2, 10);
    EXPECT_EQ(list.TotalWeight(), 20);
    list.Remove("three");
    EXPECT_EQ(list.IndexOf("eight"), 1);
    EXPECT_FALSE(list.Contains("three"));
    list.RemoveAt(0);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.MinWeight(), 10);
    list.Clear();
    EXPECT_EQ(list.TotalWeight(), 0);
    EXPECT_EQ(list.MaxWeight(), 0);

    // The list is empty from here on, so even index 0 is out of range.
    EXPECT_THROW(list[0], std::out_of_range);
    EXPECT_THROW(list.RemoveAt(0), std::out_of_range);
    EXPECT_THROW(list.Remove("absent"), std::out_of_range);
    EXPECT_THROW(list.GetWeightOf("absent"), std::out_of_range);
    EXPECT_THROW(list.Insert(1, "past the end", 1), std::out_of_range);
    EXPECT_THROW(list.SetWeightAtIndex(-1, 1), std::out_of_range);
}

TEST(WeightedLists, LargeWeightsDrawRightAndATotalBeyond32BitsIsRefused)
{
    // The three weights add up to 1,750,000,000, which still fits an int, but 3 * big does not.
    constexpr int big = 1'000'000'000;
    WeightedList<std::string> list;
    list.Add("a", big);
    list.Add("b", big / 2);
    list.Add("c", big / 4);
    // Each weight times the count passes 32 bits, yet the table must stay exact. Too many pairs of
    // random numbers to try them all, so find each position's threshold by bisection: below it the
    // draw gives the position's own item, from it on the item's alias.
    std::int64_t threshold = 0;
    int position = 0;
    WeightedList<std::string> replay(
        [&, calls = 0](int) mutable { return static_cast<int>(calls++ % 2 == 0 ? position : threshold); });
    replay.Add({{"a", big}, {"b", big / 2}, {"c", big / 4}});
    const std::int64_t total = list.TotalWeight();
    std::map<std::string, std::int64_t> shares;
    for (position = 0; position < 3; ++position)
    {
        threshold = 0;
        // A threshold draw of 0 falls below the position's threshold, so it names the position's
        // own item.
        auto own = replay.Next();
        std::int64_t low = 0;
        std::int64_t high = total;
        // Draws below low are known to give the own item, and those from high on do not. When the
        // two meet, low is the number of draws the position keeps, found in about 31 steps.
        while (low < high)
        {
            threshold = (low + high) / 2;
            if (replay.Next() == own)
                low = threshold + 1;
            else
                high = threshold;
        }
        shares[own] += low;
        // A position that keeps all its draws has no alias to ask for, and a draw equal to total
        // would be out of range.
        if (low < total)
        {
            threshold = low;
            shares[replay.Next()] += total - low;
        }
    }
    // The shares add up: "c" keeps 750 million draws and passes 1,000 million to "a", "b" keeps
    // 1,500 million and passes 250 million, and the 1,750 million of the position of "a" make up
    // its 3,000 million.
    EXPECT_EQ(shares["a"], 3LL * big);
    EXPECT_EQ(shares["b"], 3LL * (big / 2));
    EXPECT_EQ(shares["c"], 3LL * (big / 4));

    // The policy here is the default one, yet these throw: a bad weight can be replaced by 1, but
    // a total that is too large is refused under either policy tried here. Here it would be
    // 2,750,000,000.
    EXPECT_THROW(list.Add("d", big), std::invalid_argument);
    EXPECT_THROW(list.AddWeightToAll(big), std::invalid_argument);
    EXPECT_THROW(list.SetWeightOfAll(std::numeric_limits<int>::max()), std::invalid_argument);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.TotalWeight(), big + big / 2 + big / 4) << "the list is as it was";
    // The limit itself is allowed: 397,483,647 more brings the total to exactly the largest int.
    list.Add("fills it", std::numeric_limits<int>::max() - list.TotalWeight());
    EXPECT_EQ(list.TotalWeight(), std::numeric_limits<int>::max());
}

TEST(WeightedLists, TheTextNamesTheTypeTheTotalsAndEachItem)
{
    WeightedList<std::string> names;
    EXPECT_EQ(names.ToString(), "WeightedList<String>: TotalWeight:0, Min:0, Max:0, Count:0, {}");
    names.Add("bow", 2);
    names.Add("stern", 5);
    EXPECT_EQ(names.ToString(), "WeightedList<String>: TotalWeight:7, Min:2, Max:5, Count:2, {bow:2, stern:5}");
    WeightedList<int> numbers;
    numbers.Add(40, 1);
    EXPECT_EQ(numbers.ToString(), "WeightedList<Int32>: TotalWeight:1, Min:1, Max:1, Count:1, {40:1}");
}

TEST(WeightedLists, TheDefaultSourceDrawsRoughlyByWeight)
{
    WeightedList<std::string> list;
    list.Add("rare", 1);
    list.Add("common", 9);
    std::map<std::string, int> counts;
    for (int i = 0; i < 10000; ++i)
        ++counts[list.Next()];
    // A share of 1/10 gives 1000 on average with a standard deviation of 30, so a margin of 150 is
    // five deviations and chance alone will hardly ever fail it.
    EXPECT_NEAR(counts["rare"], 1000, 150);
    EXPECT_NEAR(counts["common"], 9000, 150);
    for (auto& item : list)
        EXPECT_TRUE(item == "rare" || item == "common");
}
