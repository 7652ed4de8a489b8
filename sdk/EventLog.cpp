/*
 * Gathers service calls as they happen and writes them out as JSON lines when the frame ends, so
 * many calls in one frame cost one file write. Each call is also kept in memory, once for Take and
 * once for the recent history.
 */
#include "sdk/EventLog.h"

#include "engine/platform/Platform.h"

#include <nlohmann/json.hpp>

namespace Sdk
{
EventLog& EventLog::Current()
{
    return Engine::World::Current().System<EventLog>();
}

std::string ToJson(const ServiceCall& call)
{
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    // A key that occurs twice keeps its last value.
    for (auto& [key, value] : call.parameters)
        std::visit([&](auto& v) { parameters[key] = v; }, value);
    nlohmann::ordered_json line{{"service", call.service}, {"name", call.name}, {"parameters", parameters}};
    return line.dump();
}

void EventLog::Record(std::string service, std::string name, Parameters parameters)
{
    ServiceCall call{std::move(service), std::move(name), std::move(parameters)};
    Append(call);
    _untaken.push_back(call);
    _recent.push_back(std::move(call));
    // Trimming goes in batches: the 201st call drops the oldest 100 and leaves 101.
    if (_recent.size() > 200)
        _recent.erase(_recent.begin(), _recent.begin() + 100);
}

std::vector<ServiceCall> EventLog::Take()
{
    return std::exchange(_untaken, {});
}

void EventLog::Append(const ServiceCall& call)
{
    _pending += ToJson(call);
    _pending += '\n';
}

void EventLog::OnEndOfFrame()
{
    // Without a file service or data folder the lines stay pending and are tried again at the next
    // flush.
    if (_pending.empty() || !Engine::Platform::Current().files || Engine::Platform::Current().dataPath.empty())
        return;
    auto& files = Engine::Platform::Files();
    auto path = Engine::Platform::Current().dataPath + "/events.jsonl";
    std::string existing;
    if (auto text = files.Read(path))
        existing = std::move(*text);
    // With 1,048,000 bytes on file and 1,000 pending, the sum passes 1,048,576, so the old text
    // moves aside first.
    if (existing.size() + _pending.size() > MaxFileBytes)
    {
        files.WriteAtomic(Engine::Platform::Current().dataPath + "/events.1.jsonl", existing);
        existing.clear();
    }
    // The log is a report, not a save: a failed write loses lines and nothing else.
    files.WriteAtomic(path, existing + _pending);
    _pending.clear();
}
}
