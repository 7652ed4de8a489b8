// Clips everything below an object to its rectangle: scroll lists, gauges that reveal a strip.
// Nested masks clip to the part that they share, and a press outside the clip reaches nothing
// that it hides. Mask also decides whether the object's own graphic shows; RectMask2D has none.
// Both clip to the axis-aligned bounds of the rectangle on screen, so a rounded panel clips
// square.
#pragma once

#include "engine/core/Component.h"

namespace Engine
{
class RectMask2D : public Component
{
};

class Mask : public Component
{
public:
    bool ShowMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool value) { _showMaskGraphic = value; }

private:
    bool _showMaskGraphic = true;
};
}
