// The in-game console of the development build: it keeps the latest lines of the log from the
// moment it is made and shows as many of the newest as its popup holds, the newest at the bottom,
// warnings in amber and errors in red. The popup lets presses through, so the game can be played
// with the log in view.
#pragma once

#include "engine/core/Log.h"
#include "game/Prelude.h"

#include <deque>
#include <string>
#include <vector>

namespace Engine
{
class Label;
}

namespace Korvane
{
class DebugConsole : public Component
{
public:
    // Set by the template: the popup, and its rows from the top down.
    Ref<SceneObject> _popup;
    std::vector<Ref<Engine::Label>> _rows;
    // How many characters a row holds; longer lines go on over the next rows.
    int _rowWidth = 64;

    static constexpr std::size_t Capacity = 200;

    struct Line
    {
        Engine::LogLevel level;
        std::string text;
    };

    bool IsPopupShown() const;
    void SetPopupShown(bool shown);
    // The kept lines, oldest first.
    const std::deque<Line>& Lines() const { return _lines; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void AfterFrame() override;
    void OnDestroy() override;

private:
    void Add(Engine::LogLevel level, std::string_view text);
    void Refresh();

    std::deque<Line> _lines;
    int _sink = 0;
    bool _dirty = true;
};
}
