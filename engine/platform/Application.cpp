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
}
