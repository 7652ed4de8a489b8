/*
 * Forwards each call to the InputSystem of the current world, so no input state is held here. Key,
 * button, pointer, wheel and touch feeds wait there until its Update takes them in, and the
 * matching reads answer from what the last Update worked out, so a read straight after a feed
 * still shows the old frame. The screen size, the cursor flags and the multi-touch switch skip
 * that wait and change at once.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

#include <stdexcept>
#include <string>

namespace Engine::Input
{
namespace
{
InputSystem& State()
{
    return InputSystem::Current();
}

// Two keys for one direction count once and opposite directions cancel: D with the right arrow
// gives 1, and holding A as well gives 1 - 1 = 0.
float KeyAxis(KeyCode positive, KeyCode positiveArrow, KeyCode negative, KeyCode negativeArrow)
{
    auto& state = State();
    float value = 0;
    if (state.Key(positive) || state.Key(positiveArrow))
        value += 1;
    if (state.Key(negative) || state.Key(negativeArrow))
        value -= 1;
    return value;
}

// The pointer axes read pixels scaled down, so that a sensitivity of a few degrees feels right.
constexpr float PointerAxisScale = 0.1f;
}

void FeedKey(KeyCode key, bool down)
{
    State().FeedKey(key, down);
}
void FeedMouseButton(int button, bool down)
{
    State().FeedMouseButton(button, down);
}
void FeedMousePosition(Vector2 pixels)
{
    State().FeedMousePosition(pixels);
}
void FeedMouseWheel(Vector2 notches)
{
    State().FeedMouseWheel(notches);
}
void FeedTouch(int fingerId, Vector2 pixels, TouchPhase phase)
{
    State().FeedTouch(fingerId, pixels, phase);
}
void FeedScreenSize(int width, int height)
{
    State().FeedScreenSize(width, height);
}

bool GetKey(KeyCode key)
{
    return State().Key(key);
}
bool GetKeyDown(KeyCode key)
{
    return State().KeyDown(key);
}
bool GetKeyUp(KeyCode key)
{
    return State().KeyUp(key);
}
// A finger landing can count too, since a finger on the screen holds the left button.
bool AnyKeyDown()
{
    return State().AnyKeyDown();
}

bool GetMouseButton(int button)
{
    return State().Button(button);
}
bool GetMouseButtonDown(int button)
{
    return State().ButtonDown(button);
}
bool GetMouseButtonUp(int button)
{
    return State().ButtonUp(button);
}
Vector2 MousePosition()
{
    return State().MousePosition();
}
Vector2 MouseScrollDelta()
{
    return State().Wheel();
}

// A finger that lifted is still counted in the frame that shows it as Ended or Canceled.
int TouchCount()
{
    return static_cast<int>(State().UiTouches().size());
}
Touch GetTouch(int index)
{
    auto& touches = State().UiTouches();
    if (index < 0 || index >= static_cast<int>(touches.size()))
        throw std::out_of_range("touch " + std::to_string(index) + " of " + std::to_string(touches.size()));
    return touches[index];
}
// The next Update refills this list in place, so copy it to keep touches across frames.
const std::vector<Touch>& AllTouches()
{
    return State().AllTouches();
}
bool MultiTouchEnabled()
{
    return State().MultiTouchEnabled();
}
void SetMultiTouchEnabled(bool enabled)
{
    State().SetMultiTouchEnabled(enabled);
}

// Names must match exactly, case included. A pointer movement of 25 pixels reads as 2.5; with a
// finger on the screen it is the first finger's movement.
float GetAxis(std::string_view name)
{
    if (name == "Mouse X")
        return State().MouseDelta().x * PointerAxisScale;
    if (name == "Mouse Y")
        return State().MouseDelta().y * PointerAxisScale;
    if (name == "Horizontal")
        return KeyAxis(KeyCode::D, KeyCode::RightArrow, KeyCode::A, KeyCode::LeftArrow);
    if (name == "Vertical")
        return KeyAxis(KeyCode::W, KeyCode::UpArrow, KeyCode::S, KeyCode::DownArrow);
    throw std::invalid_argument("no input axis is named \"" + std::string(name) + "\"");
}

int ScreenWidth()
{
    return State().ScreenWidth();
}
int ScreenHeight()
{
    return State().ScreenHeight();
}

bool CursorLocked()
{
    return State().cursorLocked;
}
void SetCursorLocked(bool locked)
{
    State().cursorLocked = locked;
}
bool CursorVisible()
{
    return State().cursorVisible;
}
void SetCursorVisible(bool visible)
{
    State().cursorVisible = visible;
}
}
