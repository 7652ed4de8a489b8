#include "game/dev/DebugConsole.h"

#include "engine/ui/Label.h"

namespace Korvane
{
namespace
{
constexpr Color InfoColour{0.86f, 0.92f, 1, 1};
constexpr Color WarningColour{1, 0.78f, 0.3f, 1};
constexpr Color ErrorColour{1, 0.42f, 0.38f, 1};

Color ColourOf(Engine::LogLevel level)
{
    switch (level)
    {
    case Engine::LogLevel::Warning:
        return WarningColour;
    case Engine::LogLevel::Error:
        return ErrorColour;
    default:
        return InfoColour;
    }
}

// The line cut into rows of at most `width` characters, never inside a UTF-8 sequence.
std::vector<std::string> Rows(const std::string& text, int width)
{
    std::vector<std::string> rows;
    std::size_t start = 0;
    const std::size_t limit = static_cast<std::size_t>(std::max(width, 1));
    while (start < text.size() || rows.empty())
    {
        std::size_t end = start;
        std::size_t characters = 0;
        while (end < text.size() && characters < limit)
        {
            ++end;
            while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
                ++end;
            ++characters;
        }
        rows.push_back(text.substr(start, end - start));
        start = end;
    }
    return rows;
}
}

bool DebugConsole::IsPopupShown() const
{
    return _popup && _popup->ActiveSelf();
}

void DebugConsole::SetPopupShown(bool shown)
{
    if (_popup)
        _popup->SetActive(shown);
    _dirty = true;
}

void DebugConsole::OnCreate()
{
    // The sink may outlive a frame in which the console is gone; the handle makes that safe.
    Ref<DebugConsole> self(this);
    _sink = Engine::Log::AddSink([self](Engine::LogLevel level, std::string_view text) {
        if (self)
            self->Add(level, text);
    });
}

void DebugConsole::OnEnable()
{
    _dirty = true;
}

void DebugConsole::OnDestroy()
{
    Engine::Log::RemoveSink(_sink);
    _sink = 0;
}

void DebugConsole::Add(Engine::LogLevel level, std::string_view text)
{
    // Multi-line messages become one line each, so the rows stay one line high.
    std::size_t start = 0;
    do
    {
        auto end = std::min(text.find('\n', start), text.size());
        _lines.push_back({level, std::string(text.substr(start, end - start))});
        start = end + 1;
    } while (start < text.size());
    while (_lines.size() > Capacity)
        _lines.pop_front();
    _dirty = true;
}

void DebugConsole::AfterFrame()
{
    if (_dirty && IsPopupShown())
        Refresh();
}

void DebugConsole::Refresh()
{
    _dirty = false;
    // The newest rows that fit, collected from the newest back, then shown from the top down.
    std::vector<std::pair<Engine::LogLevel, std::string>> shown;
    for (auto line = _lines.rbegin(); line != _lines.rend() && shown.size() < _rows.size(); ++line)
    {
        auto rows = Rows(line->text, _rowWidth);
        for (auto row = rows.rbegin(); row != rows.rend() && shown.size() < _rows.size(); ++row)
            shown.emplace_back(line->level, std::move(*row));
    }
    std::reverse(shown.begin(), shown.end());
    for (std::size_t i = 0; i < _rows.size(); ++i)
    {
        auto& row = _rows[i];
        if (!row)
            continue;
        if (i >= shown.size())
        {
            row->SetText("");
            continue;
        }
        row->SetText(shown[i].second);
        row->SetColor(ColourOf(shown[i].first));
    }
}
}
