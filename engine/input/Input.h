// What the player does with the device: fingers on the screen, the mouse, its wheel and the keys.
// The host feeds what happened since the last frame through the Feed functions before it runs the
// frame; the world takes it in at the start of the frame's input phase. A key or button is down or
// up for exactly one frame, and a press and a release fed between the same two frames are both
// seen, one frame apart, so a quick tap is never lost.
//
// The mouse is the first touch: with no finger on the screen the left button makes a touch, and
// with fingers on it the mouse position and left button follow the first finger. With multi-touch
// off, TouchCount and GetTouch show only the finger that came down first (the UI's pointer);
// AllTouches always shows every finger, which is what the gesture recognisers read.
//
// Positions are pixels from the bottom left of the screen. The state belongs to the running world
// (it is the world's InputSystem), so every run starts with nothing held.
#pragma once

#include "engine/core/Space.h"

#include <string_view>
#include <vector>

namespace Engine
{
enum class KeyCode
{
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Space,
    Return,
    Escape,
    Backspace,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    LeftShift,
    LeftControl,
    Count,
};

enum class TouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled,
};

struct Touch
{
    int fingerId = 0;
    Vector2 position{0};
    // Movement since the previous frame; zero in the frame the finger came down.
    Vector2 deltaPosition{0};
    TouchPhase phase = TouchPhase::Began;

    // Began, Moved or Stationary: the finger is on the screen.
    bool Down() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

namespace Input
{
// Mouse buttons.
inline constexpr int LeftButton = 0;
inline constexpr int RightButton = 1;
inline constexpr int MiddleButton = 2;
// The finger id of the touch that the left button makes when no finger is on the screen.
inline constexpr int MouseFingerId = 0;

// ----- what the host feeds, in the order it happened -----
void FeedKey(KeyCode key, bool down);
void FeedMouseButton(int button, bool down);
void FeedMousePosition(Vector2 pixels);
// Wheel notches; y > 0 rolls away from the player. Adds up until the next frame.
void FeedMouseWheel(Vector2 notches);
// Began, Moved, Ended or Canceled for one finger (Stationary is worked out here).
void FeedTouch(int fingerId, Vector2 pixels, TouchPhase phase);
void FeedScreenSize(int width, int height);

// ----- what the game reads this frame -----
bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);
// A key or a mouse button went down this frame.
bool AnyKeyDown();

bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
Vector2 MousePosition();
Vector2 MouseScrollDelta();

// The UI's fingers: every finger, or with multi-touch off only the first.
int TouchCount();
// Throws std::out_of_range outside 0..TouchCount()-1.
Touch GetTouch(int index);
// Every finger in the order they came down, whatever the multi-touch switch says.
const std::vector<Touch>& AllTouches();
bool MultiTouchEnabled();
void SetMultiTouchEnabled(bool enabled);

// "Mouse X" and "Mouse Y": the pointer's movement this frame, a tenth of a pixel to the unit.
// "Horizontal": D or the right arrow +1, A or the left arrow -1; "Vertical": W or the up arrow +1,
// S or the down arrow -1; unsmoothed. Any other name throws std::invalid_argument.
float GetAxis(std::string_view name);

// Pixels; 1080 x 1920 until the host feeds the real size.
int ScreenWidth();
int ScreenHeight();

// The host hides the cursor and keeps it in the window while it is locked.
bool CursorLocked();
void SetCursorLocked(bool locked);
bool CursorVisible();
void SetCursorVisible(bool visible);
}
}
