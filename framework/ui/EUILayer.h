// The four layers that views are drawn on, in this order: a view on AlwaysOnTop covers everything.
#pragma once

#include <array>

namespace Marrowkit
{
enum class EUILayer
{
    Background = 0,
    Menu = 1,
    Popup = 2,
    AlwaysOnTop = 3,
};

inline constexpr std::array<EUILayer, 4> AllLayers{EUILayer::Background, EUILayer::Menu, EUILayer::Popup,
                                                   EUILayer::AlwaysOnTop};
inline const char* LayerName(EUILayer layer)
{
    switch (layer)
    {
    case EUILayer::Background:
        return "Background";
    case EUILayer::Menu:
        return "Menu";
    case EUILayer::Popup:
        return "Popup";
    case EUILayer::AlwaysOnTop:
        return "AlwaysOnTop";
    }
    return "Background";
}
}
