/*
 * Builds folder paths by joining a fixed name to the persistent data path, and creates the folder
 * on request when it does not exist.
 */
#include "framework/core/PathUtils.h"

#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"

namespace Marrowkit::PathUtils
{
namespace
{
std::string Join(const std::string& folder, const std::string& name)
{
    // An empty folder gives the bare name, since a leading slash would turn it into a path from
    // the root.
    if (folder.empty())
        return name;
    // "/data" and "/data/" both give "/data/Save" for the name "Save".
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string Folder(const char* name, bool autoCreate)
{
    auto path = Join(GetDataPath(), name);
    if (autoCreate)
    {
        auto& files = Engine::Platform::Files();
        if (!files.Exists(path))
            files.CreateDirectory(path);
    }
    return path;
}
}

std::string GetDataPath()
{
    return Engine::Application::PersistentDataPath();
}

std::string GetDownloadFolderPath(bool autoCreate)
{
    return Folder(DOWNLOAD_FOLDER_NAME, autoCreate);
}

std::string GetSaveFolderPath(bool autoCreate)
{
    return Folder(SAVE_FOLDER_NAME, autoCreate);
}

std::string GetScreenShotFolderPath(bool autoCreate)
{
    return Folder(SCREENSHOT_FOLDER_NAME, autoCreate);
}
}
