// Which pairs of bodies touch from one physics step to the next, for the 3D colliders and for the
// UI's 2D ones alike. The broad phase sorts the bodies' swept boxes along the axis on which they
// are spread widest and sweeps it, so that only near pairs reach the exact tests.
#pragma once

#include "engine/physics/Shape.h"

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace Engine
{
class SceneObject;

struct TriggerBody
{
    std::uint64_t serial = 0;
    Shape shape;
    // How far it moved since the previous step.
    Vector3 motion{0};
    bool isTrigger = false;
    const SceneObject* object = nullptr;
};

class TriggerContacts
{
public:
    using Pair = std::pair<std::uint64_t, std::uint64_t>;
    struct Change
    {
        Pair pair;
        bool entered;
    };

    // The pairs that stopped touching (first) and those that started, each in order of serials.
    std::vector<Change> Step(const std::vector<TriggerBody>& bodies);
    // A body that leaves takes its contacts with it, without a word.
    void Forget(std::uint64_t serial);
    std::size_t Count() const { return _touching.size(); }

private:
    std::set<Pair> _touching;
    std::vector<Bounds> _swept;
    std::vector<int> _order;
};
}
