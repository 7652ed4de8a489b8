// The observable value: only real changes are told, forced sets always, silent sets never, and a
// holder of something nullable treats null as always changing.
#include "framework/core/ObservableValue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Marrowkit::ObservableValue;

namespace
{
// None is zero, and a holder built without a value is expected to start there.
enum class EGameState
{
    None = 0,
    Playing = 1,
    Win = 2,
    Lose = 3,
};
}

TEST(ObservableValues, OnlyARealChangeIsToldAndListenersSeeTheNewValue)
{
    ObservableValue<EGameState> state;
    EXPECT_EQ(state.Value(), EGameState::None);
    std::vector<EGameState> told;
    // Read back from the holder during the notification, which shows that the new value is stored
    // before listeners are called.
    std::vector<EGameState> readInside;
    state.OnValueChanged.Subscribe([&](EGameState value) {
        told.push_back(value);
        readInside.push_back(state.Value());
    });

    // Of these sets three are told: the first Playing, the forced Playing although it is equal,
    // and Lose. The silent Win still becomes the current value, so setting Win again afterwards is
    // no change either.
    state.SetValue(EGameState::Playing);
    state.SetValue(EGameState::Playing);
    state.ForceSet(EGameState::Playing);
    state.SetWithoutNotify(EGameState::Win);
    state.SetValue(EGameState::Win);
    EXPECT_EQ(state.Value(), EGameState::Win);
    state.SetValue(EGameState::Lose);

    auto expected = std::vector<EGameState>{EGameState::Playing, EGameState::Playing, EGameState::Lose};
    EXPECT_EQ(told, expected);
    EXPECT_EQ(readInside, expected);

    ObservableValue<int> quiet(5);
    int calls = 0;
    quiet.OnValueChanged.Subscribe([&](int) { ++calls; });
    quiet.SetValue(5);
    EXPECT_EQ(calls, 0) << "the constructor's value is no change";
}

TEST(ObservableValues, ANullableHolderTellsEverySetWhileNullAndComparesObjectsByTheirEquality)
{
    using Text = std::shared_ptr<std::string>;
    ObservableValue<Text> holder;
    int calls = 0;
    holder.OnValueChanged.Subscribe([&](const Text&) { ++calls; });

    // The holder starts out null, and while it holds null even another null counts as a change.
    holder.SetValue(nullptr);
    EXPECT_EQ(calls, 1) << "null set again is a change";
    holder.SetValue(std::make_shared<std::string>("ship"));
    EXPECT_EQ(calls, 2);
    // A different object with the same text: the strings are compared, not the pointers.
    holder.SetValue(std::make_shared<std::string>("ship"));
    EXPECT_EQ(calls, 2) << "an equal object is no change";
    holder.SetValue(std::make_shared<std::string>("boat"));
    EXPECT_EQ(calls, 3);
    holder.SetValue(nullptr);
    EXPECT_EQ(calls, 4);

    // Has no equality operator, so only the pointers can be compared.
    struct Plain
    {
    };
    ObservableValue<std::shared_ptr<Plain>> identity(std::make_shared<Plain>());
    int identityCalls = 0;
    identity.OnValueChanged.Subscribe([&](const std::shared_ptr<Plain>&) { ++identityCalls; });
    // Setting the held object again tells nothing; the fresh but equally empty object on the next
    // line gives the one call.
    identity.SetValue(identity.Value());
    identity.SetValue(std::make_shared<Plain>());
    EXPECT_EQ(identityCalls, 1) << "without an equality of its own an object is only equal to itself";
}
