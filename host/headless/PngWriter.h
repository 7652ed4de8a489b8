// Saves a picture as a PNG file, for screenshots and for looking at what the renderer drew.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Host
{
// rgba is width * height * 4 bytes, top row first. The file is written beside its final name and renamed
// into place, so a reader never sees half a picture. Throws std::runtime_error on failure.
void WritePng(const std::filesystem::path& path, int width, int height, const std::vector<std::uint8_t>& rgba);
}
