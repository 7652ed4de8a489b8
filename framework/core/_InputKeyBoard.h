// Keyboard keys wired to events by a template, for desktop shortcuts and test scenes: each entry
// names a key and an event, and every frame each entry whose key is in the chosen state raises its
// event, in entry order. One state serves all entries: held, gone down this frame (the default) or
// come up this frame. Without a keyboard it never fires.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/Input.h"

#include <vector>

class _InputKeyBoard : public Engine::Component
{
public:
    enum class PressType
    {
        Held = 0,
        Down = 1,
        Up = 2,
    };

    struct KeyCodeEvent
    {
        Engine::KeyCode keyCode = Engine::KeyCode::None;
        Engine::Event<> function;
    };

    // Set by the template.
    PressType pressType = PressType::Down;
    std::vector<KeyCodeEvent> keyBoardGetKey;

    // A press type outside the three is never true.
    static bool KeyBoardIsPressed(PressType _pressType, Engine::KeyCode keycode);

protected:
    void OnFrame() override;
};
