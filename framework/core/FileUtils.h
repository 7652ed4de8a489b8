// File and folder helpers for downloads and screenshots under the data folder: whether a file is
// worth reading, a name that is safe on every file system, removing a folder with all it holds, and
// how many bytes a folder holds. They go through the platform's file system, as everything does.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Marrowkit::FileUtils
{
// A file exists there and holds at least one byte.
bool IsValidFile(const std::string& filePath);
// Only ASCII letters, digits, '_' and '.' are kept: " my file?.txt " reads "myfile.txt".
std::string GetValidFileName(std::string_view fileName);
// The files, then the sub-folders (each the same way), then the folder itself. A folder that
// cannot be listed or an entry that cannot be deleted throws std::runtime_error naming it.
void DeleteDirectory(const std::string& targetDir);
// The bytes of every file in the folder and below; 0 for a folder that does not exist.
std::uint64_t GetDirectorySize(const std::string& target_dir);
}
