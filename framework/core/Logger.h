// The framework's log front end: a message with the name of the object it concerns in front and,
// when asked, a colour tag around it, written to the engine's log. Only builds made with ENABLE_LOG
// write anything (the development preset has it); elsewhere the calls are empty inline functions
// and cost nothing. FormatMessage works in every build.
#pragma once

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Color.h"

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Marrowkit::Logger
{
namespace Detail
{
std::string Decorate(std::string text, const Engine::Object* context, const std::optional<Engine::Color>& color);

template <class M>
std::string TextOf(const M& message)
{
    if constexpr (std::is_convertible_v<const M&, std::string_view>)
    {
        if constexpr (std::is_pointer_v<M>)
            if (!message)
                return std::string();
        return std::string(std::string_view(message));
    }
    else
        return fmt::format("{}", message);
}
}

// "[" + the context's name + "] " in front; "<color=#RRGGBB>" ... "</color>" around all of it.
template <class M>
std::string FormatMessage(const M& message, const Engine::Object* context = nullptr,
                          std::optional<Engine::Color> color = std::nullopt)
{
    return Detail::Decorate(Detail::TextOf(message), context, color);
}
// A missing message is an empty text, undecorated.
inline std::string FormatMessage(std::nullptr_t, const Engine::Object* = nullptr,
                                 std::optional<Engine::Color> = std::nullopt)
{
    return std::string();
}

template <class M>
void Log([[maybe_unused]] const M& message, [[maybe_unused]] const Engine::Object* context = nullptr,
         [[maybe_unused]] std::optional<Engine::Color> color = std::nullopt)
{
#ifdef ENABLE_LOG
    Engine::Log::Info(FormatMessage(message, context, color));
#endif
}

template <class M>
void LogWarning([[maybe_unused]] const M& message, [[maybe_unused]] const Engine::Object* context = nullptr,
                [[maybe_unused]] std::optional<Engine::Color> color = std::nullopt)
{
#ifdef ENABLE_LOG
    Engine::Log::Warning(FormatMessage(message, context, color));
#endif
}

template <class M>
void LogError([[maybe_unused]] const M& message, [[maybe_unused]] const Engine::Object* context = nullptr,
              [[maybe_unused]] std::optional<Engine::Color> color = std::nullopt)
{
#ifdef ENABLE_LOG
    Engine::Log::Error(FormatMessage(message, context, color));
#endif
}

// Assertions are not checked in any build.
template <class M>
void LogAssert(bool, const M&, const Engine::Object* = nullptr, std::optional<Engine::Color> = std::nullopt)
{
}
}
