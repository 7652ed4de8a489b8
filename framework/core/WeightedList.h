// A list of items with positive whole weights from which Next() draws one at random, each item
// as often as its share of the total weight, in constant time per draw: an alias table, rebuilt
// exactly in integers after every change. When all weights are equal the draw is a plain uniform
// pick and takes one random number; otherwise it takes two.
//
// A weight that is not positive becomes 1, or with ThrowExceptionOnAdd is an argument error that
// leaves the list as it was. The total weight must fit in 32 bits: a change that would take it
// beyond is an argument error too, and also leaves the list as it was.
#pragma once

#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/core/TypeName.h"

#include <fmt/format.h>

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace Marrowkit
{
enum class WeightErrorHandlingType : std::int32_t
{
    SetWeightToOne = 0,
    ThrowExceptionOnAdd = 1,
};

template <class T>
struct WeightedListItem
{
    T _item;
    std::int32_t _weight;

    WeightedListItem(T item, std::int32_t weight) : _item(std::move(item)), _weight(weight) {}
};

namespace Detail
{
// The short name a list's text shows for its item type.
template <class T>
std::string ShortTypeName()
{
    if constexpr (std::is_same_v<T, std::string>)
        return "String";
    else if constexpr (std::is_same_v<T, bool>)
        return "Boolean";
    else if constexpr (std::is_same_v<T, char>)
        return "Char";
    else if constexpr (std::is_same_v<T, std::int32_t>)
        return "Int32";
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return "Int64";
    else if constexpr (std::is_same_v<T, float>)
        return "Single";
    else if constexpr (std::is_same_v<T, double>)
        return "Double";
    else
    {
        auto name = Engine::TypeName<T>();
        auto scope = name.rfind("::", name.find('<'));
        return scope == std::string::npos ? name : name.substr(scope + 2);
    }
}

template <class T>
std::string ItemText(const T& item)
{
    if constexpr (std::is_convertible_v<const T&, std::string_view>)
        return std::string(std::string_view(item));
    else if constexpr (std::is_arithmetic_v<T>)
        return Engine::Format("{0}", item);
    else if constexpr (fmt::is_formattable<T>::value)
        return fmt::format("{}", item);
    else
        return ShortTypeName<T>();
}
}

template <class T>
class WeightedList
{
public:
    // Uniform whole numbers in [0, bound).
    using RandomSource = std::function<int(int bound)>;

    WeightErrorHandlingType BadWeightErrorHandling = WeightErrorHandlingType::SetWeightToOne;

    // Without a source the list makes its own generator, seeded as every new one is.
    explicit WeightedList(RandomSource rand = {}) : _rand(rand ? std::move(rand) : DefaultSource()) {}
    WeightedList(const std::vector<WeightedListItem<T>>& listItems, RandomSource rand = {})
        : _rand(rand ? std::move(rand) : DefaultSource())
    {
        Add(listItems);
    }

    // The default value of T for an empty list, drawing nothing.
    T Next()
    {
        int count = Count();
        if (count == 0)
            return T{};
        int index = _rand(count);
        if (_areAllProbabilitiesIdentical)
            return _list[static_cast<std::size_t>(index)];
        int threshold = _rand(_totalWeight);
        auto at = static_cast<std::size_t>(index);
        return threshold < _probabilities[at] ? _list[at] : _list[static_cast<std::size_t>(_alias[at])];
    }

    void Add(T item, int weight)
    {
        auto weights = Wide();
        weights.push_back(FixWeight(weight));
        auto checked = Checked(weights);
        _list.push_back(std::move(item));
        Commit(std::move(checked));
    }
    // Every weight passes the policy before anything is added; a rejected one adds nothing.
    void Add(const std::vector<WeightedListItem<T>>& listItems)
    {
        auto weights = Wide();
        for (auto& pair : listItems)
            weights.push_back(FixWeight(pair._weight));
        auto checked = Checked(weights);
        for (auto& pair : listItems)
            _list.push_back(pair._item);
        Commit(std::move(checked));
    }
    void Insert(int index, T item, int weight)
    {
        if (index < 0 || index > Count())
            throw std::out_of_range("index");
        auto weights = Wide();
        weights.insert(weights.begin() + index, FixWeight(weight));
        auto checked = Checked(weights);
        _list.insert(_list.begin() + index, std::move(item));
        Commit(std::move(checked));
    }

    // An item that is not in the list is an index error.
    void Remove(const T& item) { RemoveAt(IndexOf(item)); }
    void RemoveAt(int index)
    {
        auto at = Position(index);
        _list.erase(_list.begin() + static_cast<std::ptrdiff_t>(at));
        _weights.erase(_weights.begin() + static_cast<std::ptrdiff_t>(at));
        Recalculate();
    }
    void Clear()
    {
        _list.clear();
        _weights.clear();
        Recalculate();
    }

    bool Contains(const T& item) const { return IndexOf(item) != -1; }
    int IndexOf(const T& item) const
    {
        auto found = std::find(_list.begin(), _list.end(), item);
        return found == _list.end() ? -1 : static_cast<int>(found - _list.begin());
    }
    const T& operator[](int index) const { return _list[Position(index)]; }
    int Count() const { return static_cast<int>(_list.size()); }
    const std::vector<T>& Items() const { return _list; }
    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }

    void SetWeight(const T& item, int newWeight) { SetWeightAtIndex(IndexOf(item), newWeight); }
    int GetWeightOf(const T& item) const { return GetWeightAtIndex(IndexOf(item)); }
    void SetWeightAtIndex(int index, int newWeight)
    {
        auto at = Position(index);
        auto weights = Wide();
        weights[at] = FixWeight(newWeight);
        Commit(Checked(weights));
    }
    int GetWeightAtIndex(int index) const { return _weights[Position(index)]; }

    void AddWeightToAll(int weight) { AddToAll(static_cast<std::int64_t>(weight)); }
    void SubtractWeightFromAll(int weight) { AddToAll(-static_cast<std::int64_t>(weight)); }
    void SetWeightOfAll(int weight)
    {
        if (BadWeightErrorHandling == WeightErrorHandlingType::ThrowExceptionOnAdd && weight <= 0)
            throw std::invalid_argument("Weight cannot be non-positive.");
        std::vector<std::int64_t> weights(_weights.size(), FixWeight(weight));
        Commit(Checked(weights));
    }

    int TotalWeight() const { return _totalWeight; }
    int MinWeight() const { return _minWeight; }
    int MaxWeight() const { return _maxWeight; }

    std::string ToString() const
    {
        std::string text = "WeightedList<" + Detail::ShortTypeName<T>() +
                           ">: TotalWeight:" + std::to_string(_totalWeight) + ", Min:" + std::to_string(_minWeight) +
                           ", Max:" + std::to_string(_maxWeight) + ", Count:" + std::to_string(Count()) + ", {";
        for (std::size_t i = 0; i < _list.size(); ++i)
        {
            if (i > 0)
                text += ", ";
            text += Detail::ItemText(_list[i]) + ":" + std::to_string(_weights[i]);
        }
        return text + "}";
    }

private:
    static RandomSource DefaultSource()
    {
        return [generator = std::make_shared<Engine::Random>()](int bound) { return generator->Range(0, bound); };
    }

    std::size_t Position(int index) const
    {
        if (index < 0 || index >= Count())
            throw std::out_of_range("index");
        return static_cast<std::size_t>(index);
    }

    std::int64_t FixWeight(std::int64_t weight) const
    {
        if (BadWeightErrorHandling == WeightErrorHandlingType::ThrowExceptionOnAdd)
        {
            if (weight <= 0)
                throw std::invalid_argument("Weight cannot be non-positive");
            return weight;
        }
        return weight <= 1 ? 1 : weight;
    }

    void AddToAll(std::int64_t weight)
    {
        if (BadWeightErrorHandling == WeightErrorHandlingType::ThrowExceptionOnAdd && weight + _minWeight <= 0)
            throw std::invalid_argument(fmt::format(
                "Subtracting {} from all items would set weight to non-positive for at least one element.", -weight));
        auto weights = Wide();
        for (auto& each : weights)
            each = FixWeight(each + weight);
        Commit(Checked(weights));
    }

    std::vector<std::int64_t> Wide() const { return {_weights.begin(), _weights.end()}; }

    // The weights as they will be stored, once their total is known to fit.
    static std::vector<std::int32_t> Checked(const std::vector<std::int64_t>& weights)
    {
        std::int64_t total = 0;
        for (auto each : weights)
        {
            total += each;
            if (total > std::numeric_limits<std::int32_t>::max())
                throw std::invalid_argument("The total weight cannot exceed 2147483647.");
        }
        return {weights.begin(), weights.end()};
    }

    void Commit(std::vector<std::int32_t> weights)
    {
        _weights = std::move(weights);
        Recalculate();
    }

    // The alias table, built in 64 bits: a weight times the count may pass 32 bits even when the
    // total does not. Every threshold stays below the total, so the table itself is 32-bit.
    void Recalculate()
    {
        const auto count = static_cast<std::int64_t>(_weights.size());
        std::int64_t total = 0;
        _minWeight = 0;
        _maxWeight = 0;
        _areAllProbabilitiesIdentical = false;
        _alias.assign(_weights.size(), 0);
        _probabilities.assign(_weights.size(), 0);
        std::vector<std::int64_t> scaled;
        scaled.reserve(_weights.size());
        std::vector<std::size_t> small;
        std::vector<std::size_t> large;
        for (std::size_t i = 0; i < _weights.size(); ++i)
        {
            auto weight = _weights[i];
            if (i == 0)
                _minWeight = _maxWeight = weight;
            _minWeight = std::min(_minWeight, weight);
            _maxWeight = std::max(_maxWeight, weight);
            total += weight;
            scaled.push_back(static_cast<std::int64_t>(weight) * count);
        }
        _totalWeight = static_cast<std::int32_t>(total);
        if (_minWeight == _maxWeight)
        {
            _areAllProbabilitiesIdentical = true;
            return;
        }
        for (std::size_t i = 0; i < scaled.size(); ++i)
            (scaled[i] < total ? small : large).push_back(i);
        while (!small.empty() && !large.empty())
        {
            auto low = small.back();
            small.pop_back();
            auto high = large.back();
            large.pop_back();
            _probabilities[low] = static_cast<std::int32_t>(scaled[low]);
            _alias[low] = static_cast<std::int32_t>(high);
            scaled[high] = scaled[high] + scaled[low] - total;
            (scaled[high] < total ? small : large).push_back(high);
        }
        while (!large.empty())
        {
            _probabilities[large.back()] = _totalWeight;
            large.pop_back();
        }
    }

    std::vector<T> _list;
    std::vector<std::int32_t> _weights;
    std::vector<std::int32_t> _probabilities;
    std::vector<std::int32_t> _alias;
    RandomSource _rand;
    std::int32_t _totalWeight = 0;
    bool _areAllProbabilitiesIdentical = false;
    std::int32_t _minWeight = 0;
    std::int32_t _maxWeight = 0;
};
}
