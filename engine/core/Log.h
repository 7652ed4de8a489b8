// The log. Every line goes to the installed sinks (the host's standard error, the test driver's
// error list, the in-game console). Errors are counted so that a test can fail on any it did not
// expect.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

enum class LogLevel
{
    Info,
    Warning,
    Error,
};

namespace Log
{
using Sink = std::function<void(LogLevel, std::string_view)>;

// Returns a handle for RemoveSink.
int AddSink(Sink sink);
void RemoveSink(int handle);

void Write(LogLevel level, std::string_view line);
inline void Info(std::string_view line)
{
    Write(LogLevel::Info, line);
}
inline void Warning(std::string_view line)
{
    Write(LogLevel::Warning, line);
}
inline void Error(std::string_view line)
{
    Write(LogLevel::Error, line);
}

template <class... A>
void Info(fmt::format_string<A...> pattern, A&&... args)
{
    Write(LogLevel::Info, fmt::format(pattern, std::forward<A>(args)...));
}
template <class... A>
void Warning(fmt::format_string<A...> pattern, A&&... args)
{
    Write(LogLevel::Warning, fmt::format(pattern, std::forward<A>(args)...));
}
template <class... A>
void Error(fmt::format_string<A...> pattern, A&&... args)
{
    Write(LogLevel::Error, fmt::format(pattern, std::forward<A>(args)...));
}

// Every error line of this process, in order; the test driver's `state` reports them.
const std::vector<std::string>& Errors();
void ClearErrors();

// Runs the action; an exception out of it becomes one error line that names where it happened.
void Guard(std::string_view where, const std::function<void()>& action);
// The same for what runs every frame: the place is named, at a cost, only once it has failed.
void Guard(const std::function<std::string()>& where, const std::function<void()>& action);
}

}
