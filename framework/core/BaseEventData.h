// The base of what an event of the framework's event bus carries: each event defines its own
// payload on top of it, and handlers cast to the kind their event sends.
#pragma once

namespace Marrowkit
{
class BaseEventData
{
public:
    virtual ~BaseEventData() = default;
};
}
