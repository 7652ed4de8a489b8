// Tests and random picks on any list that counts its items and reads them by index: a vector, a
// deque, an array. The null tests take a pointer, so a list that was never made reads as null or
// empty; the rest take the list itself. Random picks draw from the engine's gameplay generator, so a
// seeded run picks the same items again.
#pragma once

#include "engine/base/Random.h"

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace Marrowkit::IListExtension
{
template <class L>
concept IndexableList = requires(L& list, std::size_t i)
{
    {
        list.size()
        } -> std::convertible_to<std::size_t>;
    list[i];
};

template <IndexableList L>
bool IsNull(const L* list)
{
    return list == nullptr;
}

template <IndexableList L>
bool IsEmpty(const L& list)
{
    return list.size() == 0;
}

template <IndexableList L>
bool IsNullOrEmpty(const L* list)
{
    return list == nullptr || list->size() == 0;
}
template <IndexableList L>
bool IsNullOrEmpty(const L& list)
{
    return list.size() == 0;
}
inline bool IsNullOrEmpty(std::nullptr_t)
{
    return true;
}

template <IndexableList L>
bool IsIndexOutOfList(const L& list, int index)
{
    return index < 0 || static_cast<std::size_t>(index) >= list.size();
}

// An index outside the list is the list's own error.
template <IndexableList L>
void Swap(L& list, int i, int j)
{
    auto& first = list.at(static_cast<std::size_t>(i));
    auto& second = list.at(static_cast<std::size_t>(j));
    auto kept = std::move(first);
    first = std::move(second);
    second = std::move(kept);
}

// Forward Fisher-Yates: each place swaps with itself or a later one.
template <IndexableList L>
void Shuffle(L& list)
{
    for (int i = 0; i < static_cast<int>(list.size()); ++i)
        Swap(list, i, Engine::Rng().Range(i, static_cast<int>(list.size())));
}

template <IndexableList L>
auto RandomItem(const L& list)
{
    if (list.size() == 0)
        throw std::out_of_range("Cannot select a random item from an empty list");
    return list[static_cast<std::size_t>(Engine::Rng().Range(0, static_cast<int>(list.size())))];
}

template <IndexableList L>
auto RemoveRandom(L& list)
{
    if (list.size() == 0)
        throw std::out_of_range("Cannot remove a random item from an empty list");
    auto index = Engine::Rng().Range(0, static_cast<int>(list.size()));
    auto item = std::move(list[static_cast<std::size_t>(index)]);
    list.erase(list.begin() + index);
    return item;
}
}
