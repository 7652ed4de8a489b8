// The input state of a run, behind the Input functions. What the host feeds waits in a queue; at
// the start of each frame's input phase Update takes it in and works out the frame's edges, touch
// phases, the mouse's first touch and the UI's one finger. Systems that read input in the same
// phase (the gestures, the UI events) call Update first themselves, since the world runs systems
// in the order they were made; a second call in one frame does nothing.
#pragma once

#include "engine/core/World.h"
#include "engine/input/Input.h"

#include <bitset>
#include <optional>
#include <vector>

namespace Engine
{
class InputSystem : public WorldSystem
{
public:
    static InputSystem& Current() { return World::Current().System<InputSystem>(); }

    void OnInput() override { Update(); }
    void Update();

    void FeedKey(KeyCode key, bool down);
    void FeedMouseButton(int button, bool down);
    void FeedMousePosition(Vector2 pixels);
    void FeedMouseWheel(Vector2 notches) { _fedWheel += notches; }
    void FeedTouch(int fingerId, Vector2 pixels, TouchPhase phase);
    void FeedScreenSize(int width, int height);

    bool Key(KeyCode key) const { return Valid(key) && _keys.held[Index(key)]; }
    bool KeyDown(KeyCode key) const { return Valid(key) && _keys.down[Index(key)]; }
    bool KeyUp(KeyCode key) const { return Valid(key) && _keys.up[Index(key)]; }
    bool AnyKeyDown() const { return _keys.down.any() || _buttons.down.any(); }
    bool Button(int button) const { return ValidButton(button) && _buttons.held[button]; }
    bool ButtonDown(int button) const { return ValidButton(button) && _buttons.down[button]; }
    bool ButtonUp(int button) const { return ValidButton(button) && _buttons.up[button]; }
    Vector2 MousePosition() const { return _mouse; }
    Vector2 MouseDelta() const { return _mouseDelta; }
    Vector2 Wheel() const { return _wheel; }

    const std::vector<Touch>& AllTouches() const { return _all; }
    const std::vector<Touch>& UiTouches() const { return _multiTouch ? _all : _primaryOnly; }
    bool MultiTouchEnabled() const { return _multiTouch; }
    void SetMultiTouchEnabled(bool enabled) { _multiTouch = enabled; }

    int ScreenWidth() const { return _screenWidth; }
    int ScreenHeight() const { return _screenHeight; }

    bool cursorLocked = false;
    bool cursorVisible = true;

private:
    static constexpr int KeyCount = static_cast<int>(KeyCode::Count);
    static constexpr int ButtonCount = 3;
    static bool Valid(KeyCode key) { return key > KeyCode::None && key < KeyCode::Count; }
    static bool ValidButton(int button) { return button >= 0 && button < ButtonCount; }
    static int Index(KeyCode key) { return static_cast<int>(key); }

    template <std::size_t N>
    struct Switches
    {
        std::bitset<N> held, down, up;
    };
    struct Press
    {
        bool button;
        int code;
        bool down;
    };
    struct FedTouch
    {
        int fingerId;
        Vector2 position;
        TouchPhase phase;
    };
    struct Finger
    {
        Touch touch;
        Vector2 lastFrame{0};
        bool began = false;
        bool ended = false;
    };

    void TakePresses();
    void TakeTouches();
    void MakeMouseTheFirstTouch();
    void PickPrimary();

    std::vector<Press> _presses;
    std::vector<FedTouch> _fedTouches;
    Vector2 _fedMouse{0};
    bool _fedMouseMoved = false;
    Vector2 _fedWheel{0};
    std::bitset<ButtonCount> _fedButtons;

    Switches<KeyCount> _keys;
    Switches<ButtonCount> _buttons;
    Vector2 _mouse{0};
    Vector2 _mouseDelta{0};
    Vector2 _wheel{0};
    std::vector<Finger> _fingers;
    std::vector<Touch> _all;
    std::vector<Touch> _primaryOnly;
    std::optional<int> _primary;
    bool _multiTouch = true;
    int _screenWidth = 1080;
    int _screenHeight = 1920;
    int _frame = -1;
};
}
