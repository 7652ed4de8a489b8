#pragma once

// The game's faces for the text tests, loaded once per test program.

#include "engine/text/FontAsset.h"

#include <memory>

namespace TextTest
{

inline constexpr const char* LatinPath = "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf";
inline constexpr const char* CjkPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

// Faces of the CJK collection.
inline constexpr int Japanese = 0;
inline constexpr int SimplifiedChinese = 2;
inline constexpr int TraditionalChinese = 3;

inline std::shared_ptr<const Engine::Font> Latin()
{
    static auto font = std::make_shared<const Engine::Font>(LatinPath);
    return font;
}

inline std::shared_ptr<const Engine::Font> Cjk(int face)
{
    static auto japanese = std::make_shared<const Engine::Font>(CjkPath, Japanese);
    static auto simplified = std::make_shared<const Engine::Font>(CjkPath, SimplifiedChinese);
    static auto traditional = std::make_shared<const Engine::Font>(CjkPath, TraditionalChinese);
    return face == SimplifiedChinese ? simplified : face == TraditionalChinese ? traditional : japanese;
}

// The condensed Latin face first, then the CJK face of one region.
inline Engine::FontAsset GameFont(int cjkFace = Japanese)
{
    return Engine::FontAsset({Latin(), Cjk(cjkFace)});
}

}
