#include "framework/core/_InputKeyBoard.h"

bool _InputKeyBoard::KeyBoardIsPressed(PressType _pressType, Engine::KeyCode keycode)
{
    switch (_pressType)
    {
    case PressType::Held:
        return Engine::Input::GetKey(keycode);
    case PressType::Down:
        return Engine::Input::GetKeyDown(keycode);
    case PressType::Up:
        return Engine::Input::GetKeyUp(keycode);
    }
    return false;
}

void _InputKeyBoard::OnFrame()
{
    for (auto& entry : keyBoardGetKey)
        if (KeyBoardIsPressed(pressType, entry.keyCode))
            entry.function();
}
