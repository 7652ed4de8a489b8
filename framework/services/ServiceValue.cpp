/*
 * Turns a service value into trace text: a string passes through unchanged, and the other
 * alternatives go through the engine's formatter.
 */
#include "framework/services/ServiceValue.h"

#include "engine/base/Format.h"

namespace Marrowkit
{
std::string ToText(const ServiceValue& value)
{
    return std::visit(
        [](const auto& v) -> std::string {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                return v;
            else
                return Engine::Format("{0}", v);
        },
        value);
}
}
