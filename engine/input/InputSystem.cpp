#include "engine/input/InputSystem.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace Engine
{
void InputSystem::FeedKey(KeyCode key, bool down)
{
    if (Valid(key))
        _presses.push_back({false, Index(key), down});
}

void InputSystem::FeedMouseButton(int button, bool down)
{
    if (ValidButton(button))
        _presses.push_back({true, button, down});
}

void InputSystem::FeedMousePosition(Vector2 pixels)
{
    _fedMouse = pixels;
    _fedMouseMoved = true;
}

void InputSystem::FeedTouch(int fingerId, Vector2 pixels, TouchPhase phase)
{
    _fedTouches.push_back({fingerId, pixels, phase});
}

void InputSystem::FeedScreenSize(int width, int height)
{
    // A minimised window reports 0 x 0; the gesture units divide by the width.
    if (width > 0 && height > 0)
    {
        _screenWidth = width;
        _screenHeight = height;
    }
}

void InputSystem::Update()
{
    if (_frame == Time::FrameCount())
        return;
    _frame = Time::FrameCount();
    TakePresses();
    TakeTouches();
    _wheel = _fedWheel;
    _fedWheel = Vector2(0);
    MakeMouseTheFirstTouch();
    PickPrimary();
}

// Each key and button changes at most once a frame; what follows a change waits for the next frame,
// so a press and release fed together show as a down edge and then an up edge.
void InputSystem::TakePresses()
{
    _keys.down.reset();
    _keys.up.reset();
    std::bitset<KeyCount> keysChanged;
    std::bitset<ButtonCount> buttonsChanged;
    std::vector<Press> later;
    for (auto& press : _presses)
    {
        bool changed = press.button ? buttonsChanged[press.code] : keysChanged[press.code];
        if (changed)
        {
            later.push_back(press);
            continue;
        }
        if (press.button)
        {
            if (_fedButtons[press.code] == press.down)
                continue;
            _fedButtons[press.code] = press.down;
            buttonsChanged[press.code] = true;
        }
        else
        {
            if (_keys.held[press.code] == press.down)
                continue;
            _keys.held[press.code] = press.down;
            (press.down ? _keys.down : _keys.up)[press.code] = true;
            keysChanged[press.code] = true;
        }
    }
    _presses = std::move(later);
}

// A finger shows Began for one frame and Ended or Canceled for one frame, then it is gone. An end
// fed in the same frame as the beginning waits for the next frame, and so does everything fed for
// that finger after something of it had to wait.
void InputSystem::TakeTouches()
{
    std::erase_if(_fingers, [](const Finger& finger) { return !finger.touch.Down(); });
    for (auto& finger : _fingers)
    {
        finger.lastFrame = finger.touch.position;
        finger.began = false;
        finger.ended = false;
    }
    std::vector<FedTouch> later;
    std::vector<int> waiting;
    for (auto& fed : _fedTouches)
    {
        if (std::find(waiting.begin(), waiting.end(), fed.fingerId) != waiting.end())
        {
            later.push_back(fed);
            continue;
        }
        auto found = std::find_if(_fingers.begin(), _fingers.end(),
                                  [&](const Finger& finger) { return finger.touch.fingerId == fed.fingerId; });
        Finger* finger = found == _fingers.end() ? nullptr : &*found;
        bool ending = fed.phase == TouchPhase::Ended || fed.phase == TouchPhase::Canceled;
        if (finger && (finger->ended || (ending && finger->began)))
        {
            waiting.push_back(fed.fingerId);
            later.push_back(fed);
            continue;
        }
        if (fed.phase == TouchPhase::Began && !finger)
        {
            Finger added;
            added.touch = Touch{fed.fingerId, fed.position, Vector2(0), TouchPhase::Began};
            added.lastFrame = fed.position;
            added.began = true;
            _fingers.push_back(added);
            continue;
        }
        // A move, a repeated beginning, or the end of a finger that is down; unknown fingers are
        // ignored.
        if (!finger)
            continue;
        finger->touch.position = fed.position;
        if (ending)
        {
            finger->touch.phase = fed.phase;
            finger->ended = true;
        }
    }
    _fedTouches = std::move(later);
    for (auto& finger : _fingers)
    {
        auto& touch = finger.touch;
        if (finger.began)
        {
            touch.phase = TouchPhase::Began;
            touch.deltaPosition = Vector2(0);
            continue;
        }
        touch.deltaPosition = touch.position - finger.lastFrame;
        if (!finger.ended)
            touch.phase = touch.deltaPosition != Vector2(0) ? TouchPhase::Moved : TouchPhase::Stationary;
    }
}

void InputSystem::MakeMouseTheFirstTouch()
{
    _all.clear();
    for (auto& finger : _fingers)
        _all.push_back(finger.touch);

    std::bitset<ButtonCount> held = _fedButtons;
    if (std::any_of(_all.begin(), _all.end(), [](const Touch& touch) { return touch.Down(); }))
        held[Input::LeftButton] = true;
    _buttons.down = held & ~_buttons.held;
    _buttons.up = ~held & _buttons.held;
    _buttons.held = held;

    bool mouseMoved = _fedMouseMoved;
    _fedMouseMoved = false;
    if (!_all.empty())
    {
        // Phones feed no mouse: the pointer is where the first finger is, and stays there after.
        _mouseDelta = _all.front().deltaPosition;
        _mouse = _all.front().position;
        return;
    }
    _mouseDelta = mouseMoved ? _fedMouse - _mouse : Vector2(0);
    if (mouseMoved)
        _mouse = _fedMouse;
    if (!_buttons.held[Input::LeftButton] && !_buttons.up[Input::LeftButton])
        return;
    Touch touch{Input::MouseFingerId, _mouse, _mouseDelta, TouchPhase::Moved};
    if (_buttons.down[Input::LeftButton])
    {
        touch.phase = TouchPhase::Began;
        touch.deltaPosition = Vector2(0);
    }
    else if (_buttons.up[Input::LeftButton])
        touch.phase = TouchPhase::Ended;
    else if (_mouseDelta == Vector2(0))
        touch.phase = TouchPhase::Stationary;
    _all.push_back(touch);
}

// The UI's one finger is the first that came down while no other was its finger; it stays so
// until it lifts, and a finger already down then never takes its place.
void InputSystem::PickPrimary()
{
    auto byId = [&](int id) {
        return std::find_if(_all.begin(), _all.end(), [&](const Touch& touch) { return touch.fingerId == id; });
    };
    if (_primary && byId(*_primary) == _all.end())
        _primary.reset();
    if (!_primary)
        for (auto& touch : _all)
            if (touch.phase == TouchPhase::Began)
            {
                _primary = touch.fingerId;
                break;
            }
    _primaryOnly.clear();
    if (_primary)
        _primaryOnly.push_back(*byId(*_primary));
}
}
