// The application's folders under the persistent data folder: downloads, the save file and
// screenshots. Each getter can make its folder when it is missing.
#pragma once

#include <string>

namespace Marrowkit::PathUtils
{
inline constexpr const char* DOWNLOAD_FOLDER_NAME = "Download";
inline constexpr const char* SAVE_FOLDER_NAME = "Save";
inline constexpr const char* SCREENSHOT_FOLDER_NAME = "Screenshot";

std::string GetDataPath();
std::string GetDownloadFolderPath(bool autoCreate);
std::string GetSaveFolderPath(bool autoCreate);
std::string GetScreenShotFolderPath(bool autoCreate);
}
