// The game's type: Roboto Condensed Bold for English and Portuguese, Noto Sans CJK Bold for
// Japanese and both Chinese scripts, each with the other as fallback so any text draws.
#pragma once

#include <memory>
#include <string>

namespace Engine
{
class FontAsset;
}

namespace Korvane::Content::Fonts
{
// Finds and loads the five fonts and hands them to the interface; a missing font is an error
// that names it.
void Load();
// For "en", "ja", "pt", "zh-Hans", "zh-Hant".
std::shared_ptr<const Engine::FontAsset> For(const std::string& language);
}
