// The observable list: what each change tells, when it tells nothing, and that misuse changes and
// tells nothing.
#include "framework/core/ObservableList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Marrowkit::ObservableList;

namespace
{
// One notification, copied while it is being told, so that later changes to the list cannot alter
// what was recorded.
struct Told
{
    std::vector<int> whole;
    std::vector<int> touched;
};

struct Recorder
{
    std::vector<Told> calls;
    const std::vector<int>* lastTouched = nullptr;

    // The subscription captures this recorder by its address, so the recorder must neither move
    // nor be destroyed while the list can still notify.
    void Watch(ObservableList<int>& list)
    {
        list.OnListChanged.Subscribe([this](Marrowkit::ReadOnlyList<int> whole, const std::vector<int>& touched) {
            calls.push_back({whole.Items(), touched});
            lastTouched = &touched;
        });
    }
};

// Each item equals its index at the start, which lets the expected lists below be read as
// positions too.
ObservableList<int> TenItems()
{
    auto items = std::make_shared<std::vector<int>>();
    for (int i = 0; i < 10; ++i)
        items->push_back(i);
    return ObservableList<int>(items);
}
}

TEST(ObservableLists, EachChangeTellsTheWholeListAndWhatItTouched)
{
    // All steps act on this one list in table order, and each expected whole list builds on the
    // row before. Adding, removing or moving a row means reworking the rows after it.
    auto list = TenItems();
    Recorder recorder;
    recorder.Watch(list);
    using V = std::vector<int>;
    struct Step
    {
        const char* name;
        std::function<void()> change;
        V whole;
        V touched;
    };
    // RemoveRange takes an index and a count, so (2, 3) removes 2, 3 and 4. Calls that change
    // nothing still tell once: an empty range with no touched items, an absent item with the value
    // that was asked for. Set reports the new 10 rather than the 1 it replaced, while Clear
    // reports the items it removed.
    const Step steps[] = {
        {"remove a range", [&] { list.RemoveRange(2, 3); }, {0, 1, 5, 6, 7, 8, 9}, {2, 3, 4}},
        {"an empty range", [&] { list.RemoveRange(0, 0); }, {0, 1, 5, 6, 7, 8, 9}, {}},
        {"remove at", [&] { list.RemoveAt(0); }, {1, 5, 6, 7, 8, 9}, {0}},
        {"remove an absent item", [&] { list.Remmove(42); }, {1, 5, 6, 7, 8, 9}, {42}},
        {"remove an item", [&] { list.Remmove(7); }, {1, 5, 6, 8, 9}, {7}},
        {"add", [&] { list.Add(5); }, {1, 5, 6, 8, 9, 5}, {5}},
        {"add a range",
         [&] {
             list.AddRange(V{5, 2});
         },
         {1, 5, 6, 8, 9, 5, 5, 2},
         {5, 2}},
        {"add nothing", [&] { list.AddRange(V{}); }, {1, 5, 6, 8, 9, 5, 5, 2}, {}},
        {"remove all fives", [&] { list.RemoveAll([](int v) { return v == 5; }); }, {1, 6, 8, 9, 2}, {5, 5, 5}},
        {"remove all of none", [&] { list.RemoveAll([](int v) { return v > 100; }); }, {1, 6, 8, 9, 2}, {}},
        {"insert", [&] { list.Insert(1, 3); }, {1, 3, 6, 8, 9, 2}, {3}},
        {"insert at the end", [&] { list.Insert(6, 4); }, {1, 3, 6, 8, 9, 2, 4}, {4}},
        {"insert a range",
         [&] {
             list.InsertRange(0, V{7, 7});
         },
         {7, 7, 1, 3, 6, 8, 9, 2, 4},
         {7, 7}},
        {"set", [&] { list.Set(2, 10); }, {7, 7, 10, 3, 6, 8, 9, 2, 4}, {10}},
        {"clear", [&] { list.Clear(); }, {}, {7, 7, 10, 3, 6, 8, 9, 2, 4}},
        {"clear an empty list", [&] { list.Clear(); }, {}, {}},
    };
    for (const Step& step : steps)
    {
        // Emptied before each step, so that the count below belongs to this step alone.
        recorder.calls.clear();
        step.change();
        // Stops the test when the count is wrong: the next lines index the first call, and the
        // later steps rely on this one.
        ASSERT_EQ(recorder.calls.size(), 1u) << step.name;
        EXPECT_EQ(recorder.calls[0].whole, step.whole) << step.name;
        EXPECT_EQ(recorder.calls[0].touched, step.touched) << step.name;
    }
}

TEST(ObservableLists, WritingAnEqualItemTellsNothingButAStoredNullAlwaysChanges)
{
    ObservableList<int> numbers;
    // Added before anyone subscribes, so this change is not in the count.
    numbers.Add(3);
    int calls = 0;
    numbers.OnListChanged.Subscribe([&](Marrowkit::ReadOnlyList<int>, const std::vector<int>&) { ++calls; });
    numbers.Set(0, 3);
    EXPECT_EQ(calls, 0);
    numbers.Set(0, 4);
    EXPECT_EQ(calls, 1);

    using Name = std::shared_ptr<std::string>;
    ObservableList<Name> names;
    names.Add(nullptr);
    std::vector<std::vector<Name>> told;
    names.OnListChanged.Subscribe(
        [&](Marrowkit::ReadOnlyList<Name>, const std::vector<Name>& touched) { told.push_back(touched); });
    // From here the count of told changes runs 1 for null over null, 2 for the first name, still 2
    // for an equal name, and 3 for going back to null.
    names.Set(0, nullptr);
    EXPECT_EQ(told.size(), 1u) << "null over null is still a write";
    names.Set(0, std::make_shared<std::string>("Ship"));
    // This is a second string object with the same text. Comparing the pointers would see a change
    // here; comparing what they point to does not.
    names.Set(0, std::make_shared<std::string>("Ship"));
    EXPECT_EQ(told.size(), 2u) << "an equal name is no change";
    names.Set(0, nullptr);
    EXPECT_EQ(told.size(), 3u);
}

TEST(ObservableLists, TheListIsSharedAndForceSetHandsOverThePreviousOne)
{
    auto first = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
    // The list works on the vector it is given instead of copying it, so both sides see every
    // later change.
    ObservableList<int> list(first);
    list.Add(3);
    EXPECT_EQ(*first, (std::vector<int>{1, 2, 3})) << "the caller's list is the one that changed";

    auto view = list.ReadOnlyList();
    // Kept as an address because the test is about identity, not content. It remains valid after
    // the callback, since the shared pointer above still holds that vector.
    const std::vector<int>* previous = nullptr;
    std::vector<int> newWhole;
    list.OnListChanged.Subscribe([&](Marrowkit::ReadOnlyList<int> whole, const std::vector<int>& touched) {
        previous = &touched;
        newWhole = whole.Items();
    });
    auto second = std::make_shared<std::vector<int>>(std::vector<int>{9});
    list.ForceSetList(second);
    EXPECT_EQ(previous, first.get()) << "the previous list object itself";
    EXPECT_EQ(newWhole, std::vector<int>{9});
    // The view was taken before the swap and stays with the vector of three items; only a view
    // asked for afterwards shows the new one.
    EXPECT_EQ(view.Count(), 3) << "an earlier view still shows the old list";
    EXPECT_EQ(list.ReadOnlyList().Count(), 1);

    int calls = 0;
    // Subscribed after the forced swap, so it counts only what the silent swap below would tell.
    list.OnListChanged.Subscribe([&](Marrowkit::ReadOnlyList<int>, const std::vector<int>&) { ++calls; });
    // Brings back the first vector, by now {1, 2, 3}, which the lookups and the sum of 6 below
    // rely on.
    list.SetListWithoutNotify(first);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.IndexOf(2), 1);
    EXPECT_EQ(list.IndexOf(8), -1);
    EXPECT_TRUE(list.Contains(3));
    int sum = 0;
    list.ForEach([&](int v) { sum += v; });
    EXPECT_EQ(sum, 6);
}

TEST(ObservableLists, MisuseThrowsBeforeAnythingChangesOrIsTold)
{
    auto list = TenItems();
    int calls = 0;
    list.OnListChanged.Subscribe([&](Marrowkit::ReadOnlyList<int>, const std::vector<int>&) { ++calls; });
    EXPECT_THROW(list.RemoveAt(10), std::out_of_range);
    EXPECT_THROW(list.RemoveAt(-1), std::out_of_range);
    // Both numbers are in range by themselves, but 8 + 3 passes the end at 10.
    EXPECT_THROW(list.RemoveRange(8, 3), std::out_of_range);
    EXPECT_THROW(list.RemoveRange(0, -1), std::out_of_range);
    // 10 would still be a valid place to insert, as the end of the list; 11 is the first that is
    // not.
    EXPECT_THROW(list.Insert(11, 0), std::out_of_range);
    EXPECT_THROW(list.InsertRange(-1, std::vector<int>{1}), std::out_of_range);
    EXPECT_THROW(list.Set(10, 0), std::out_of_range);
    EXPECT_THROW(list[10], std::out_of_range);
    // A missing predicate is a bad argument rather than a bad position, hence the other exception
    // type.
    EXPECT_THROW(list.RemoveAll(nullptr), std::invalid_argument);
    // Checked once after all the failed calls: a single notification from any of them would show
    // here.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(list.Count(), 10);
}
