/*
 * Follows Linux's /proc/self/exe link, so the result depends on the executable's location, not on
 * the working directory.
 */
#include "host/render/AssetFolder.h"

#include <stdexcept>

namespace Host
{
std::filesystem::path AssetFolder()
{
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        throw std::runtime_error("Cannot tell where the program is, so cannot find its assets");
    return executable.parent_path() / "assets";
}
}
