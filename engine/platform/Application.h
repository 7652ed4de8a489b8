// The application as the game reads it: its name and identifier, the build's flags and the
// platform. The desktop build stands in for a phone's release build.
#pragma once

#include "engine/platform/Platform.h"

#include <string>

namespace Engine::Application
{
inline constexpr const char* ProductName = "Korvane";
inline constexpr const char* Identifier = "com.korvane.game";
inline constexpr const char* Version = "1.0.0";

// Whether the program runs inside an authoring editor: never in the game; tests may set it.
bool IsEditor();
void SetIsEditor(bool editor);
// The development build carries the test tools.
constexpr bool IsDevelopmentBuild()
{
#if KORVANE_DEVELOPMENT
    return true;
#else
    return false;
#endif
}
RuntimePlatform Platform();

enum class SystemLanguage
{
    English,
    Japanese,
    Portuguese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown,
};
// The device's language, from the host's language code ("ja", "pt", "zh-Hans", "zh-Hant"...).
SystemLanguage Language();
const std::string& PersistentDataPath();
}
