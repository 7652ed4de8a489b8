// The adapters of a service front end (ads, tracking), one per type, in the order in which they
// were found under the front end's object. The first of that order is the default adapter. An
// adapter whose component is gone counts as absent.
#pragma once

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <string>
#include <utility>
#include <vector>

namespace Marrowkit
{
template <class Key, class Adapter>
class AdapterRegistry
{
public:
    // Registers every adapter on the root and its active descendants, in hierarchy order. A
    // second adapter of a type already registered is left out with an error line.
    template <class NameOf>
    void Collect(const Engine::SceneObject& root, const std::string& owner, NameOf nameOf)
    {
        for (auto& adapter : root.GetComponentsInChildren<Adapter>())
        {
            auto key = adapter->AdapterType();
            if (Find(key))
            {
                Engine::Log::Error("{}: a second adapter of type {} on \"{}\" is left out", owner, nameOf(key),
                                   adapter->Owner().Name());
                continue;
            }
            _entries.emplace_back(key, adapter);
        }
    }

    Adapter* Find(Key key) const
    {
        for (auto& [k, adapter] : _entries)
            if (k == key && adapter)
                return adapter.Get();
        return nullptr;
    }
    Adapter* First() const
    {
        for (auto& entry : _entries)
            if (auto adapter = entry.second.Get())
                return adapter;
        return nullptr;
    }
    // The live adapters, in order; a copy, so a call may change the registry meanwhile.
    std::vector<Adapter*> All() const
    {
        std::vector<Adapter*> live;
        for (auto& entry : _entries)
            if (auto adapter = entry.second.Get())
                live.push_back(adapter);
        return live;
    }
    bool Empty() const { return First() == nullptr; }

private:
    std::vector<std::pair<Key, Engine::Ref<Adapter>>> _entries;
};
}
