// Keeps the canvases up to date once a frame: in the late phase, after the game and its tweens have
// moved things, every canvas that holds a live layout group or fitter is laid out. The draw data is made when the
// host asks for it, at most once a frame, so a headless run that never draws never pays for it.
#pragma once

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawData.h"

namespace Engine
{
class CanvasSystem : public WorldSystem
{
public:
    static CanvasSystem& Current();

    void OnLate() override { UpdateLayout(); }
    // Lays out every canvas of the loaded scenes now.
    void UpdateLayout();
    // This frame's quads, made on the first call of the frame.
    const UiDrawData& DrawData();
    // Makes them anew whatever the frame.
    UiDrawData BuildDrawData() const;

private:
    // Kept between frames so that a frame allocates nothing for them.
    std::vector<RectTransform*> _layoutRoots;
    UiDrawData _drawData;
    int _drawFrame = -1;
};
}
