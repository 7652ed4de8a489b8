// Where the programs find their assets: the folder "assets" beside the executable (the build links it to
// the source tree's assets).
#pragma once

#include <filesystem>

namespace Host
{
std::filesystem::path AssetFolder();
}
