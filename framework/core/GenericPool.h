// A pool of reusable scene items (bullets, missiles, torpedoes): slots that are created on first
// use, in slot order, and handed out lowest free slot first; the pool grows by a fixed step when
// every slot is in use and never destroys an item. Walking the pool visits the items in use, in
// slot order, and may release the item it stands on.
#pragma once

#include "engine/core/Object.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

template <class T>
class GenericPool
{
    static_assert(std::is_base_of_v<Engine::Object, T>, "pooled items are engine objects");

public:
    using Item = Engine::Ref<T>;
    using CreationCallback = std::function<Item()>;
    using PrepareCallback = std::function<void(const Item&)>;
    using ReleaseCallback = std::function<void(const Item&)>;

    // Walks the slots that were in use when it reached them. It keeps the arrays the pool had when
    // it was made: after the pool grows it goes on walking the old ones.
    class PoolEnumerator
    {
    public:
        PoolEnumerator(std::shared_ptr<std::vector<Item>> items, std::shared_ptr<std::vector<bool>> used, int size)
            : _items(std::move(items)), _used(std::move(used)), _size(size)
        {
        }

        bool MoveNext()
        {
            while (_position < _size)
            {
                ++_position;
                if (_position < _size && (*_used)[static_cast<std::size_t>(_position)])
                    return true;
            }
            return false;
        }
        const Item& Current() const { return (*_items).at(static_cast<std::size_t>(_position)); }
        void Reset() { _position = -1; }

        // Range-for support: `for (auto& item : pool)`.
        struct Sentinel
        {
        };
        class Iterator
        {
        public:
            explicit Iterator(PoolEnumerator enumerator) : _enumerator(std::move(enumerator))
            {
                _more = _enumerator.MoveNext();
            }
            const Item& operator*() const { return _enumerator.Current(); }
            Iterator& operator++()
            {
                _more = _enumerator.MoveNext();
                return *this;
            }
            bool operator!=(Sentinel) const { return _more; }

        private:
            PoolEnumerator _enumerator;
            bool _more = false;
        };

    private:
        std::shared_ptr<std::vector<Item>> _items;
        std::shared_ptr<std::vector<bool>> _used;
        int _size = 0;
        int _position = -1;
    };

    GenericPool(int initSize, int icreaseStep, CreationCallback onCreation, PrepareCallback onPrepare,
                ReleaseCallback onRelease)
        : size(initSize), expandStep(icreaseStep), _onCreation(std::move(onCreation)), _onPrepare(std::move(onPrepare)),
          _onRelease(std::move(onRelease))
    {
        if (initSize < 0)
            throw std::invalid_argument("a pool cannot start with a negative size");
        if (icreaseStep < 1)
            throw std::invalid_argument("a pool must grow by at least one slot");
        if (!_onCreation)
            throw std::invalid_argument("a pool needs a way to create its items");
        _usedState = std::make_shared<std::vector<bool>>(static_cast<std::size_t>(initSize), false);
        _dataHolder = std::make_shared<std::vector<Item>>(static_cast<std::size_t>(initSize));
    }

    int Size() const { return size; }
    int ExpandStep() const { return expandStep; }

    Item Grab()
    {
        int slot = 0;
        while (slot < size && (*_usedState)[static_cast<std::size_t>(slot)])
            ++slot;
        if (slot == size)
            Expand();
        auto index = static_cast<std::size_t>(slot);
        auto& item = (*_dataHolder)[index];
        if (!item)
            item = _onCreation();
        (*_usedState)[index] = true;
        Item handedOut = item;
        if (_onPrepare)
            _onPrepare(handedOut);
        return handedOut;
    }

    // Gives an item back. Anything the pool does not hold (null, a dead item, a stranger) is
    // refused and leaves the pool untouched: the result says whether the item was taken back.
    bool Release(const Item& releaseInstance)
    {
        if (!releaseInstance)
            return false;
        for (std::size_t i = 0; i < _dataHolder->size(); ++i)
        {
            if ((*_dataHolder)[i] == releaseInstance)
            {
                (*_usedState)[i] = false;
                if (_onRelease)
                    _onRelease(releaseInstance);
                return true;
            }
        }
        return false;
    }

    PoolEnumerator GetEnumerator() const { return PoolEnumerator(_dataHolder, _usedState, size); }
    typename PoolEnumerator::Iterator begin() const { return typename PoolEnumerator::Iterator(GetEnumerator()); }
    typename PoolEnumerator::Sentinel end() const { return {}; }

    // Items created so far, in use or not.
    int CreatedCount() const
    {
        int count = 0;
        for (auto& item : *_dataHolder)
            count += item ? 1 : 0;
        return count;
    }

protected:
    // New arrays, so that an enumerator made before keeps its own.
    void Expand()
    {
        auto newSize = static_cast<std::size_t>(size + expandStep);
        auto used = std::make_shared<std::vector<bool>>(*_usedState);
        auto items = std::make_shared<std::vector<Item>>(*_dataHolder);
        used->resize(newSize, false);
        items->resize(newSize);
        _usedState = std::move(used);
        _dataHolder = std::move(items);
        size = static_cast<int>(newSize);
    }

private:
    int size;
    int expandStep;
    CreationCallback _onCreation;
    PrepareCallback _onPrepare;
    ReleaseCallback _onRelease;
    std::shared_ptr<std::vector<bool>> _usedState;
    std::shared_ptr<std::vector<Item>> _dataHolder;
};
