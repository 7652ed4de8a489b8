/*
 * Passes each line to the sinks and keeps the error lines, all in one shared state created on
 * first use. Guard feeds the same path by turning exceptions into error lines.
 */
#include "engine/core/Log.h"

#include <exception>
#include <map>

namespace Engine::Log
{
namespace
{
struct State
{
    std::map<int, Sink> sinks;
    int next = 1;
    std::vector<std::string> errors;
    bool writing = false;
};

State& Shared()
{
    static State state;
    return state;
}
}

int AddSink(Sink sink)
{
    auto& state = Shared();
    // Handles count up from 1 and are not reused after removal.
    state.sinks[state.next] = std::move(sink);
    return state.next++;
}

void RemoveSink(int handle)
{
    Shared().sinks.erase(handle);
}

void Write(LogLevel level, std::string_view line)
{
    auto& state = Shared();
    // Recorded before the re-entry check, so an error logged by a sink is kept even though no sink
    // receives it.
    if (level == LogLevel::Error)
        state.errors.emplace_back(line);
    // A sink that logs must not loop back into itself.
    if (state.writing)
        return;
    state.writing = true;
    // The copy lets a sink add or remove sinks during the loop; the change applies from the next
    // line.
    auto sinks = state.sinks;
    for (auto& [handle, sink] : sinks)
        sink(level, line);
    state.writing = false;
}

const std::vector<std::string>& Errors()
{
    return Shared().errors;
}

void ClearErrors()
{
    Shared().errors.clear();
}

namespace
{
// The place is asked for inside the handlers, so a successful action never pays for building it.
template <class Where>
void Guarded(const Where& where, const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (const std::exception& error)
    {
        Error("{}: {}", where(), error.what());
    }
    catch (...)
    {
        Error("{}: an unknown exception", where());
    }
}
}

void Guard(std::string_view where, const std::function<void()>& action)
{
    Guarded([&] { return where; }, action);
}

void Guard(const std::function<std::string()>& where, const std::function<void()>& action)
{
    Guarded(where, action);
}
}
