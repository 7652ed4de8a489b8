// The 32 layers that objects sit on and the masks of layers that the ray casts test. Layers 0 to
// 5 come named "Default", "TransparentFX", "Ignore Raycast", "Water" (4) and "UI" (5); the game
// registers its own by name at start, and a registration, like a scene's, outlives the run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
struct LayerMask
{
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int value) : value(value) {}
    constexpr operator int() const { return value; }

    // The layer of that name, or -1.
    static int NameToLayer(std::string_view name);
    // The name of a layer, or "" for an unnamed one.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(const std::vector<std::string_view>& names);
    template <class... N>
    static int GetMask(const N&... names)
    {
        return GetMask(std::vector<std::string_view>{std::string_view(names)...});
    }
    // Names the first free layer from 8 up and returns it; a name that is known keeps its layer.
    // Returns -1 and logs an error when all 32 are taken.
    static int Register(const std::string& name);
};
}
