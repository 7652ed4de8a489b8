// The seam between whoever reads fingers and the mouse and the interface: the host calls these (and
// the engine's input layer will, once it has one) with positions in pixels from the bottom left of
// the screen. The events queue up and the event system handles them in the input phase of the next
// frame, in the order they came.
//
// With multi-touch off, only the first finger that goes down while none is down is a pointer of the
// interface, until it lifts; the others are left to the gestures.
#pragma once

#include "engine/core/Space.h"

namespace Engine::UiPointer
{
void Down(int pointerId, Vector2 position);
// A move without a press is a hovering mouse.
void Move(int pointerId, Vector2 position);
void Up(int pointerId, Vector2 position);
// Wheel notches; y positive is away from the player.
void Wheel(Vector2 position, Vector2 notches);

bool MultiTouchEnabled();
void SetMultiTouchEnabled(bool enabled);
}
