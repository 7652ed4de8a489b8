// A list that tells its listeners of every change: after each operation that changes it, one
// event carries a live read-only view of the whole list and the items the operation touched (the
// removed ones for a removal, the added ones for an addition). It tells even when nothing changed
// (removing an item that is not there, an empty range); only writing an equal item over an index
// says nothing. Misuse of an index or a range throws before anything changes or is told.
//
// The wrapped list is shared, not copied: a list handed to the constructor or to ForceSetList is
// the very one that changes, and a view taken earlier goes on showing the list it was taken of.
#pragma once

#include "engine/core/Event.h"
#include "framework/core/ObservableValue.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Marrowkit
{
// A window on a list that can read it but not change it.
template <class T>
class ReadOnlyList
{
public:
    explicit ReadOnlyList(std::shared_ptr<const std::vector<T>> list) : _list(std::move(list)) {}

    int Count() const { return static_cast<int>(_list->size()); }
    const T& operator[](int index) const { return _list->at(static_cast<std::size_t>(index)); }
    auto begin() const { return _list->begin(); }
    auto end() const { return _list->end(); }
    // The list behind the window.
    const std::vector<T>& Items() const { return *_list; }

private:
    std::shared_ptr<const std::vector<T>> _list;
};

template <class T>
class ObservableList
{
public:
    // The whole list, then the items the change touched.
    Engine::Event<Marrowkit::ReadOnlyList<T>, const std::vector<T>&> OnListChanged;

    ObservableList() : _list(std::make_shared<std::vector<T>>()) {}
    explicit ObservableList(std::shared_ptr<std::vector<T>> initList) : _list(std::move(initList))
    {
        if (!_list)
            throw std::invalid_argument("initList");
    }

    int Count() const { return static_cast<int>(_list->size()); }
    const T& operator[](int index) const { return _list->at(Checked(index)); }
    // A fresh view on every call, live while this list is the wrapped one.
    Marrowkit::ReadOnlyList<T> ReadOnlyList() const { return Marrowkit::ReadOnlyList<T>(_list); }
    bool Contains(const T& value) const { return std::find(_list->begin(), _list->end(), value) != _list->end(); }
    int IndexOf(const T& item) const
    {
        auto found = std::find(_list->begin(), _list->end(), item);
        return found == _list->end() ? -1 : static_cast<int>(found - _list->begin());
    }
    void ForEach(const std::function<void(const T&)>& action) const
    {
        for (const auto& item : *_list)
            action(item);
    }

    // Writing an item equal to a stored one that is not null changes and tells nothing.
    void Set(int index, T value)
    {
        auto& stored = _list->at(Checked(index));
        if (Detail::SameValue(stored, value))
            return;
        stored = value;
        Notify({std::move(value)});
    }
    // The previous list is handed to the listeners as the touched items.
    void ForceSetList(std::shared_ptr<std::vector<T>> list)
    {
        if (!list)
            throw std::invalid_argument("list");
        auto previous = std::exchange(_list, std::move(list));
        Notify(*previous);
    }
    void SetListWithoutNotify(std::shared_ptr<std::vector<T>> list)
    {
        if (!list)
            throw std::invalid_argument("list");
        _list = std::move(list);
    }
    void Clear()
    {
        auto removed = *_list;
        _list->clear();
        Notify(removed);
    }
    void Add(T item)
    {
        _list->push_back(item);
        Notify({std::move(item)});
    }
    template <class R>
    void AddRange(const R& collection)
    {
        std::vector<T> added(std::begin(collection), std::end(collection));
        _list->insert(_list->end(), added.begin(), added.end());
        Notify(added);
    }
    // Removes the first equal item, if there is one; tells in either case.
    void Remmove(T item)
    {
        auto found = std::find(_list->begin(), _list->end(), item);
        if (found != _list->end())
            _list->erase(found);
        Notify({std::move(item)});
    }
    void RemoveAt(int index)
    {
        auto at = _list->begin() + static_cast<std::ptrdiff_t>(Checked(index));
        std::vector<T> removed{std::move(*at)};
        _list->erase(at);
        Notify(removed);
    }
    void RemoveRange(int index, int count)
    {
        if (index < 0 || count < 0 || static_cast<std::size_t>(index) + static_cast<std::size_t>(count) > _list->size())
            throw std::out_of_range("the range runs outside the list");
        auto first = _list->begin() + index;
        std::vector<T> removed(first, first + count);
        _list->erase(first, first + count);
        Notify(removed);
    }
    // One first occurrence taken off per matching item of a copy made before, so duplicates all go.
    void RemoveAll(const std::function<bool(const T&)>& predicate)
    {
        if (!predicate)
            throw std::invalid_argument("predicate");
        auto copy = *_list;
        std::vector<T> removed;
        for (auto& item : copy)
            if (predicate(item))
            {
                auto found = std::find(_list->begin(), _list->end(), item);
                if (found != _list->end())
                    _list->erase(found);
                removed.push_back(item);
            }
        Notify(removed);
    }
    void Insert(int index, T item)
    {
        if (index < 0 || static_cast<std::size_t>(index) > _list->size())
            throw std::out_of_range("index");
        _list->insert(_list->begin() + index, item);
        Notify({std::move(item)});
    }
    template <class R>
    void InsertRange(int index, const R& collection)
    {
        if (index < 0 || static_cast<std::size_t>(index) > _list->size())
            throw std::out_of_range("index");
        std::vector<T> added(std::begin(collection), std::end(collection));
        _list->insert(_list->begin() + index, added.begin(), added.end());
        Notify(added);
    }

private:
    std::size_t Checked(int index) const
    {
        if (index < 0 || static_cast<std::size_t>(index) >= _list->size())
            throw std::out_of_range("index");
        return static_cast<std::size_t>(index);
    }
    void Notify(const std::vector<T>& touched)
    {
        if (OnListChanged.HasListeners())
            OnListChanged(ReadOnlyList(), touched);
    }

    std::shared_ptr<std::vector<T>> _list;
};
}
