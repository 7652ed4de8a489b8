// Where the local stand-ins of the outside services report: every call goes to `events.jsonl` in
// the data folder (one JSON object a line, the file capped in size) and to a list in memory that
// the test driver reads and empties.
#pragma once

#include "engine/core/World.h"

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Sdk
{
using Parameter = std::variant<std::string, double, long long>;
using Parameters = std::vector<std::pair<std::string, Parameter>>;

struct ServiceCall
{
    std::string service;
    std::string name;
    Parameters parameters;
};

class EventLog : public Engine::WorldSystem
{
public:
    static EventLog& Current();

    void Record(std::string service, std::string name, Parameters parameters = {});
    // The calls since the last asking.
    std::vector<ServiceCall> Take();
    const std::vector<ServiceCall>& Recent() const { return _recent; }

    // Past this the file starts again, keeping the previous one as events.1.jsonl.
    static constexpr std::size_t MaxFileBytes = 1 << 20;

private:
    void Append(const ServiceCall& call);

    std::vector<ServiceCall> _recent;
    std::vector<ServiceCall> _untaken;
    std::string _pending;
    std::size_t _fileBytes = 0;
    bool _sized = false;

public:
    void OnEndOfFrame() override;
    void OnQuit() override { OnEndOfFrame(); }
    void OnPause(bool paused) override
    {
        if (paused)
            OnEndOfFrame();
    }
};

std::string ToJson(const ServiceCall& call);
}
