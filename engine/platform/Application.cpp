/*
 * Answers the game's questions about where it runs, from one editor flag shared by the whole
 * process and from the installed platform services.
 */
#include "engine/platform/Application.h"

namespace Engine::Application
{
namespace
{
bool editor = false;
}

bool IsEditor()
{
    return editor;
}

void SetIsEditor(bool value)
{
    editor = value;
}

RuntimePlatform Platform()
{
    return editor ? RuntimePlatform::Editor : RuntimePlatform::LinuxPlayer;
}

const std::string& PersistentDataPath()
{
    return Engine::Platform::Current().dataPath;
}

SystemLanguage Language()
{
    if (!Engine::Platform::Current().device)
        return SystemLanguage::English;
    // Codes must match exactly: "ja" gives Japanese, while "ja-JP" or a bare "zh" falls through to
    // Unknown.
    auto code = Engine::Platform::Device().SystemLanguage();
    if (code == "ja")
        return SystemLanguage::Japanese;
    if (code == "pt")
        return SystemLanguage::Portuguese;
    if (code == "zh-Hans")
        return SystemLanguage::ChineseSimplified;
    if (code == "zh-Hant")
        return SystemLanguage::ChineseTraditional;
    if (code == "en")
        return SystemLanguage::English;
    return SystemLanguage::Unknown;
}
}
