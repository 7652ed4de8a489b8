/*
 * Keeps one table of layer names for the whole process, in which an empty string marks a free
 * layer. Lookups scan it from 0 up, and registration fills the first free slot in the game's
 * range. Nothing here locks the table or gives a slot back.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/Log.h"

#include <array>

namespace Engine
{
namespace
{
constexpr int LayerCount = 32;
// The layers below this are the engine's own.
constexpr int FirstGameLayer = 8;

std::array<std::string, LayerCount>& Names()
{
    static std::array<std::string, LayerCount> names = [] {
        std::array<std::string, LayerCount> made;
        made[0] = "Default";
        made[1] = "TransparentFX";
        made[2] = "Ignore Raycast";
        made[4] = "Water";
        made[5] = "UI";
        return made;
    }();
    return names;
}
}

int LayerMask::NameToLayer(std::string_view name)
{
    // Without this test an empty name would match the first unnamed slot, layer 3.
    if (name.empty())
        return -1;
    auto& names = Names();
    for (int layer = 0; layer < LayerCount; ++layer)
        if (names[layer] == name)
            return layer;
    return -1;
}

std::string LayerMask::LayerToName(int layer)
{
    return layer >= 0 && layer < LayerCount ? Names()[layer] : std::string();
}

int LayerMask::GetMask(const std::vector<std::string_view>& names)
{
    unsigned mask = 0;
    for (auto name : names)
        if (int layer = NameToLayer(name); layer >= 0)
            mask |= 1u << layer;
    // "Default" and "UI" give 1 + 32 = 33. The bits are gathered unsigned because layer 31 lands
    // on the sign bit.
    return static_cast<int>(mask);
}

int LayerMask::Register(const std::string& name)
{
    if (name.empty())
    {
        Log::Error("a layer needs a name");
        return -1;
    }
    // Looking up first makes a repeated registration harmless and also returns the built-in layers
    // by name.
    if (int known = NameToLayer(name); known >= 0)
        return known;
    auto& names = Names();
    for (int layer = FirstGameLayer; layer < LayerCount; ++layer)
        if (names[layer].empty())
        {
            names[layer] = name;
            return layer;
        }
    Log::Error("no free layer is left for \"{}\"", name);
    return -1;
}
}
