/*
 * Works on paths joined with '/' and asks the platform's file system for sizes, listings and
 * deletions; the two folder functions call themselves for each sub-folder.
 */
#include "framework/core/FileUtils.h"

#include "engine/platform/Platform.h"

#include <stdexcept>

namespace Marrowkit::FileUtils
{
namespace
{
std::string Join(const std::string& folder, const std::string& name)
{
    // Both "a" and "a/" joined with "b" give "a/b"; an empty folder gives "/b".
    return !folder.empty() && folder.back() == '/' ? folder + name : folder + "/" + name;
}

bool Kept(char c)
{
    // Explicit ranges keep the test independent of the locale, and the bytes of non-ASCII UTF-8
    // characters fall outside them.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}
}

bool IsValidFile(const std::string& filePath)
{
    auto size = Engine::Platform::Files().FileSize(filePath);
    return size && *size > 0;
}

// Trimming, dropping every other character and then every space come to keeping the allowed ones.
std::string GetValidFileName(std::string_view fileName)
{
    std::string valid;
    for (char c : fileName)
        if (Kept(c))
            valid += c;
    // May be empty, when no character of the name was kept.
    return valid;
}

void DeleteDirectory(const std::string& targetDir)
{
    auto& files = Engine::Platform::Files();
    auto entries = files.List(targetDir);
    // A throw here or below stops the whole removal, and what was deleted before it stays deleted.
    if (!entries)
        throw std::runtime_error("the folder " + targetDir + " cannot be listed");
    for (auto& entry : *entries)
        if (!entry.isFolder && !files.Delete(Join(targetDir, entry.name)))
            throw std::runtime_error("the file " + Join(targetDir, entry.name) + " cannot be deleted");
    for (auto& entry : *entries)
        if (entry.isFolder)
            DeleteDirectory(Join(targetDir, entry.name));
    if (!files.DeleteFolder(targetDir))
        throw std::runtime_error("the folder " + targetDir + " cannot be deleted");
}

std::uint64_t GetDirectorySize(const std::string& target_dir)
{
    auto entries = Engine::Platform::Files().List(target_dir);
    // This also holds for sub-folders: one that cannot be listed adds nothing to the total.
    if (!entries)
        return 0;
    std::uint64_t total = 0;
    // Files of 100 and 50 bytes beside a sub-folder holding 25 give 175.
    for (auto& entry : *entries)
        total += entry.isFolder ? GetDirectorySize(Join(target_dir, entry.name)) : entry.size;
    return total;
}
}
