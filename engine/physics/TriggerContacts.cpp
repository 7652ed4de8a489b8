/*
 * Turns a list of placed bodies into the contacts that began or ended since the last call. Step
 * gives each body a box covering both ends of its motion, sweeps the sorted boxes for candidate
 * pairs, tests those exactly and compares the result with the remembered set. That set is what one
 * step passes to the next; a body absent from the list loses its contacts and they are reported as
 * ended, unless Forget removed them first.
 */
#include "engine/physics/TriggerContacts.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace Engine
{
namespace
{
// Below this the relative motion is a rounding error and one overlap test will do.
constexpr float Still = 1e-6f;

TriggerContacts::Pair Ordered(std::uint64_t a, std::uint64_t b)
{
    // One key per pair, whichever body the sweep meets first: (7, 3) and (3, 7) both become (3,
    // 7).
    return a < b ? TriggerContacts::Pair{a, b} : TriggerContacts::Pair{b, a};
}

bool Touch(const TriggerBody& a, const TriggerBody& b)
{
    Vector3 motion = a.motion - b.motion;
    if (glm::dot(motion, motion) <= Still * Still)
        return Overlap(a.shape, b.shape);
    return SweptOverlap(a.shape, motion, b.shape);
}

int WidestAxis(const std::vector<Bounds>& boxes)
{
    Vector3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (auto& box : boxes)
    {
        low = glm::min(low, box.center);
        high = glm::max(high, box.center);
    }
    Vector3 spread = high - low;
    // Ties favour the earlier axis, so a lone body is sorted along x.
    return spread.x >= spread.y && spread.x >= spread.z ? 0 : spread.y >= spread.z ? 1 : 2;
}
}

void TriggerContacts::Forget(std::uint64_t serial)
{
    std::erase_if(_touching, [&](const Pair& pair) { return pair.first == serial || pair.second == serial; });
}

std::vector<TriggerContacts::Change> TriggerContacts::Step(const std::vector<TriggerBody>& bodies)
{
    _swept.clear();
    for (auto& body : bodies)
    {
        Bounds box = body.shape.Aabb();
        box.Encapsulate(body.shape.Moved(-body.motion).Aabb());
        _swept.push_back(box);
    }
    std::set<Pair> touching;
    if (!bodies.empty())
    {
        int axis = WidestAxis(_swept);
        _order.resize(bodies.size());
        std::iota(_order.begin(), _order.end(), 0);
        std::sort(_order.begin(), _order.end(), [&](int a, int b) {
            float lowA = _swept[a].min()[axis], lowB = _swept[b].min()[axis];
            return lowA != lowB ? lowA < lowB : bodies[a].serial < bodies[b].serial;
        });
        for (std::size_t i = 0; i < _order.size(); ++i)
        {
            const auto& a = bodies[_order[i]];
            const auto& boxA = _swept[_order[i]];
            float end = boxA.max()[axis];
            // Low ends ascend, so the first box starting past `end` rules out the rest: with `end`
            // at 3, a box starting at 3 is still tested and one at 3.5 stops the loop.
            for (std::size_t j = i + 1; j < _order.size() && _swept[_order[j]].min()[axis] <= end; ++j)
            {
                const auto& b = bodies[_order[j]];
                if ((!a.isTrigger && !b.isTrigger) || a.object == b.object)
                    continue;
                if (!boxA.Intersects(_swept[_order[j]]) || !Touch(a, b))
                    continue;
                touching.insert(Ordered(a.serial, b.serial));
            }
        }
    }
    std::vector<Change> changes;
    for (auto& pair : _touching)
        if (!touching.count(pair))
            changes.push_back({pair, false});
    for (auto& pair : touching)
        if (!_touching.count(pair))
            changes.push_back({pair, true});
    _touching = std::move(touching);
    return changes;
}
}
