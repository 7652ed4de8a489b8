// A table of 140 named colours (the CSS colour keywords, under the framework's own spellings such as
// `LightGoldenodYellow`, `Lavenderblush`, `Olivedrab`) and small colour arithmetic: lighter and
// darker steps, brightness offsets, random colours and the blends a tinted sprite or button needs.
// Channels are not clamped, so a lighter white reads 1.0625.
#pragma once

#include "engine/ui/Color.h"

namespace Marrowkit::ColorHelper
{
// Name, then red, green and blue from 0 to 255, in table order.
#define MARROWKIT_NAMED_COLORS(X)                                                                                      \
    X(AliceBlue, 240, 248, 255)                                                                                        \
    X(AntiqueWhite, 250, 235, 215)                                                                                     \
    X(Aqua, 0, 255, 255)                                                                                               \
    X(Aquamarine, 127, 255, 212)                                                                                       \
    X(Azure, 240, 255, 255)                                                                                            \
    X(Beige, 245, 245, 220)                                                                                            \
    X(Bisque, 255, 228, 196)                                                                                           \
    X(Black, 0, 0, 0)                                                                                                  \
    X(BlanchedAlmond, 255, 235, 205)                                                                                   \
    X(Blue, 0, 0, 255)                                                                                                 \
    X(BlueViolet, 138, 43, 226)                                                                                        \
    X(Brown, 165, 42, 42)                                                                                              \
    X(Burlywood, 222, 184, 135)                                                                                        \
    X(CadetBlue, 95, 158, 160)                                                                                         \
    X(Chartreuse, 127, 255, 0)                                                                                         \
    X(Chocolate, 210, 105, 30)                                                                                         \
    X(Coral, 255, 127, 80)                                                                                             \
    X(CornflowerBlue, 100, 149, 237)                                                                                   \
    X(Cornsilk, 255, 248, 220)                                                                                         \
    X(Crimson, 220, 20, 60)                                                                                            \
    X(Cyan, 0, 255, 255)                                                                                               \
    X(DarkBlue, 0, 0, 139)                                                                                             \
    X(DarkCyan, 0, 139, 139)                                                                                           \
    X(DarkGoldenrod, 184, 134, 11)                                                                                     \
    X(DarkGray, 169, 169, 169)                                                                                         \
    X(DarkGreen, 0, 100, 0)                                                                                            \
    X(DarkKhaki, 189, 183, 107)                                                                                        \
    X(DarkMagenta, 139, 0, 139)                                                                                        \
    X(DarkOliveGreen, 85, 107, 47)                                                                                     \
    X(DarkOrange, 255, 140, 0)                                                                                         \
    X(DarkOrchid, 153, 50, 204)                                                                                        \
    X(DarkRed, 139, 0, 0)                                                                                              \
    X(DarkSalmon, 233, 150, 122)                                                                                       \
    X(DarkSeaGreen, 143, 188, 143)                                                                                     \
    X(DarkSlateBlue, 72, 61, 139)                                                                                      \
    X(DarkSlateGray, 47, 79, 79)                                                                                       \
    X(DarkTurquoise, 0, 206, 209)                                                                                      \
    X(DarkViolet, 148, 0, 211)                                                                                         \
    X(DeepPink, 255, 20, 147)                                                                                          \
    X(DeepSkyBlue, 0, 191, 255)                                                                                        \
    X(DimGray, 105, 105, 105)                                                                                          \
    X(DodgerBlue, 30, 144, 255)                                                                                        \
    X(FireBrick, 178, 34, 34)                                                                                          \
    X(FloralWhite, 255, 250, 240)                                                                                      \
    X(ForestGreen, 34, 139, 34)                                                                                        \
    X(Fuchsia, 255, 0, 255)                                                                                            \
    X(Gainsboro, 220, 220, 220)                                                                                        \
    X(GhostWhite, 248, 248, 255)                                                                                       \
    X(Gold, 255, 215, 0)                                                                                               \
    X(Goldenrod, 218, 165, 32)                                                                                         \
    X(Gray, 128, 128, 128)                                                                                             \
    X(Green, 0, 128, 0)                                                                                                \
    X(GreenYellow, 173, 255, 47)                                                                                       \
    X(Honeydew, 240, 255, 240)                                                                                         \
    X(HotPink, 255, 105, 180)                                                                                          \
    X(IndianRed, 205, 92, 92)                                                                                          \
    X(Indigo, 75, 0, 130)                                                                                              \
    X(Ivory, 255, 255, 240)                                                                                            \
    X(Khaki, 240, 230, 140)                                                                                            \
    X(Lavender, 230, 230, 250)                                                                                         \
    X(Lavenderblush, 255, 240, 245)                                                                                    \
    X(LawnGreen, 124, 252, 0)                                                                                          \
    X(LemonChiffon, 255, 250, 205)                                                                                     \
    X(LightBlue, 173, 216, 230)                                                                                        \
    X(LightCoral, 240, 128, 128)                                                                                       \
    X(LightCyan, 224, 255, 255)                                                                                        \
    X(LightGoldenodYellow, 250, 250, 210)                                                                              \
    X(LightGray, 211, 211, 211)                                                                                        \
    X(LightGreen, 144, 238, 144)                                                                                       \
    X(LightPink, 255, 182, 193)                                                                                        \
    X(LightSalmon, 255, 160, 122)                                                                                      \
    X(LightSeaGreen, 32, 178, 170)                                                                                     \
    X(LightSkyBlue, 135, 206, 250)                                                                                     \
    X(LightSlateGray, 119, 136, 153)                                                                                   \
    X(LightSteelBlue, 176, 196, 222)                                                                                   \
    X(LightYellow, 255, 255, 224)                                                                                      \
    X(Lime, 0, 255, 0)                                                                                                 \
    X(LimeGreen, 50, 205, 50)                                                                                          \
    X(Linen, 250, 240, 230)                                                                                            \
    X(Magenta, 255, 0, 255)                                                                                            \
    X(Maroon, 128, 0, 0)                                                                                               \
    X(MediumAquamarine, 102, 205, 170)                                                                                 \
    X(MediumBlue, 0, 0, 205)                                                                                           \
    X(MediumOrchid, 186, 85, 211)                                                                                      \
    X(MediumPurple, 147, 112, 219)                                                                                     \
    X(MediumSeaGreen, 60, 179, 113)                                                                                    \
    X(MediumSlateBlue, 123, 104, 238)                                                                                  \
    X(MediumSpringGreen, 0, 250, 154)                                                                                  \
    X(MediumTurquoise, 72, 209, 204)                                                                                   \
    X(MediumVioletRed, 199, 21, 133)                                                                                   \
    X(MidnightBlue, 25, 25, 112)                                                                                       \
    X(Mintcream, 245, 255, 250)                                                                                        \
    X(MistyRose, 255, 228, 225)                                                                                        \
    X(Moccasin, 255, 228, 181)                                                                                         \
    X(NavajoWhite, 255, 222, 173)                                                                                      \
    X(Navy, 0, 0, 128)                                                                                                 \
    X(OldLace, 253, 245, 230)                                                                                          \
    X(Olive, 128, 128, 0)                                                                                              \
    X(Olivedrab, 107, 142, 35)                                                                                         \
    X(Orange, 255, 165, 0)                                                                                             \
    X(Orangered, 255, 69, 0)                                                                                           \
    X(Orchid, 218, 112, 214)                                                                                           \
    X(PaleGoldenrod, 238, 232, 170)                                                                                    \
    X(PaleGreen, 152, 251, 152)                                                                                        \
    X(PaleTurquoise, 175, 238, 238)                                                                                    \
    X(PaleVioletred, 219, 112, 147)                                                                                    \
    X(PapayaWhip, 255, 239, 213)                                                                                       \
    X(PeachPuff, 255, 218, 185)                                                                                        \
    X(Peru, 205, 133, 63)                                                                                              \
    X(Pink, 255, 192, 203)                                                                                             \
    X(Plum, 221, 160, 221)                                                                                             \
    X(PowderBlue, 176, 224, 230)                                                                                       \
    X(Purple, 128, 0, 128)                                                                                             \
    X(Red, 255, 0, 0)                                                                                                  \
    X(RosyBrown, 188, 143, 143)                                                                                        \
    X(RoyalBlue, 65, 105, 225)                                                                                         \
    X(SaddleBrown, 139, 69, 19)                                                                                        \
    X(Salmon, 250, 128, 114)                                                                                           \
    X(SandyBrown, 244, 164, 96)                                                                                        \
    X(SeaGreen, 46, 139, 87)                                                                                           \
    X(Seashell, 255, 245, 238)                                                                                         \
    X(Sienna, 160, 82, 45)                                                                                             \
    X(Silver, 192, 192, 192)                                                                                           \
    X(SkyBlue, 135, 206, 235)                                                                                          \
    X(SlateBlue, 106, 90, 205)                                                                                         \
    X(SlateGray, 112, 128, 144)                                                                                        \
    X(Snow, 255, 250, 250)                                                                                             \
    X(SpringGreen, 0, 255, 127)                                                                                        \
    X(SteelBlue, 70, 130, 180)                                                                                         \
    X(Tan, 210, 180, 140)                                                                                              \
    X(Teal, 0, 128, 128)                                                                                               \
    X(Thistle, 216, 191, 216)                                                                                          \
    X(Tomato, 255, 99, 71)                                                                                             \
    X(Turquoise, 64, 224, 208)                                                                                         \
    X(Violet, 238, 130, 238)                                                                                           \
    X(Wheat, 245, 222, 179)                                                                                            \
    X(White, 255, 255, 255)                                                                                            \
    X(WhiteSmoke, 245, 245, 245)                                                                                       \
    X(Yellow, 255, 255, 0)                                                                                             \
    X(YellowGreen, 154, 205, 50)

// Turns one list entry into a constant of that name, scaling the bytes to 0..1 and fixing alpha at
// 1: AliceBlue, 240, 248, 255 becomes (0.941, 0.973, 1, 1). The divisor must stay a float, since
// dividing the integers would give 0 for every byte below 255. Being inline, a constant has one
// definition however many source files include this header, and being constexpr it can fill the
// constant table behind GetColorAt.
#define MARROWKIT_COLOR_CONSTANT(name, red, green, blue)                                                               \
    inline constexpr Engine::Color name{red / 255.0f, green / 255.0f, blue / 255.0f, 1.0f};
// Expands the list in order, so a colour's position is also its index: AliceBlue is 0, Red 113,
// White 136 and YellowGreen 139. Inserting or moving an entry shifts the index of others, which
// matters to a caller that keeps indices. The list macro stays defined afterwards because the
// source file expands it again, with its own helper, to fill the table. Aqua and Cyan have the
// same channels, as do Fuchsia and Magenta, so a colour does not always lead back to a single
// name.
MARROWKIT_NAMED_COLORS(MARROWKIT_COLOR_CONSTANT)
#undef MARROWKIT_COLOR_CONSTANT

inline constexpr float LIGHT_OFFSET = 0.0625f;
// Must equal the number of entries in the list, and is kept by hand: it sizes the table, bounds
// the index check and limits the random pick. If it is too small, the table has more initialisers
// than slots and does not compile. If it is too large, the code still compiles, and the spare
// slots at the end pass the index check although no name stands behind them. Change it together
// with the list; valid indices run from 0 to 139.
inline constexpr int ColorCount = 140;

// Chooses the end colour Colorize moves towards; the blend by lerpAmount comes after that and is
// the same in each mode. The modes differ in how much of the original survives in the end colour,
// and in what happens to alpha. The values are explicit, so reordering the lines changes nothing,
// while changing a number alters the meaning of any mode kept as a number.
enum class ColoringMode
{
    // Of the original only its value, the largest channel, and its alpha take part. A grey of 0.5
    // tinted with Red takes hue 0 and saturation 1 from the target and the value 0.5 * 1, giving
    // (0.5, 0, 0). Because the original's own hue and saturation are dropped, a White target does
    // not leave a colour as it was: Red tinted with White gets saturation 0 and value 1, which is
    // white. The alphas are multiplied, so 0.5 and 0.5 make 0.25.
    Tint = 0,
    // The end colour is Color's own product of the two, with no trip through hue, saturation and
    // value. The original's hue is therefore not thrown away first, as it is in Tint, which makes
    // this the mode to compare with when a tinted picture loses its own colours. Alpha gets no
    // separate treatment here: it is whatever that product makes of it.
    Multiply = 1,
    // The end colour is the target itself, alpha included, so the original counts only through the
    // blend and is gone at the default amount of 1. An original with alpha 0.5 becomes opaque
    // under an opaque target; with a lerpAmount of 0.5 it stops halfway, at 0.75. Where the
    // original's transparency has to survive, ReplaceKeepAlpha is the mode to use.
    Replace = 2,
    // Takes red, green and blue from the target and alpha from the original, whatever alpha the
    // target has. White at alpha 0.25 recoloured with opaque Red ends as (1, 0, 0, 0.25). Both
    // ends of the blend then have the same alpha, so it stays at 0.25 for every lerpAmount while
    // the other channels move, which suits a fade that runs alongside a change of colour.
    ReplaceKeepAlpha = 3,
    // The end colour is Color's own sum, which Colorize does not clamp, so bright inputs can pass
    // 1: Gray plus Gray gives about 1.004 in red, green and blue. A caller that needs channels
    // within 0..1 clamps the result itself; ColorExtension::ToHtmlStringRGB already does so for
    // its digits. A lerpAmount below 1 adds only that share of the target.
    Add = 4,
};

// White for an index outside the table.
Engine::Color GetColorAt(int index);
// Writes `color` in both cases, so the caller need not set it first and must not expect its old
// value to survive a failure. The return value is what tells a real White from the fallback: index
// 136 gives White and true, while -1 and 140 give White and false. GetColorAt goes through here
// and drops that flag, so use this one where a bad index has to be noticed.
bool TryGetColorAt(int index, Engine::Color& color);
// Draws an index from the engine's generator and looks it up through GetColorAt, so the result is
// a named colour and opaque, never a shade in between. It picks among entries, not among distinct
// colours: the channels of Cyan sit at index 2 (as Aqua) and at index 20, so they have two chances
// where Red has one. For a free mix within bounds there is GetRandomColor.
Engine::Color RandomColor();
// Each channel between min's and max's, drawn red, green, blue, alpha; `color` plays no part.
Engine::Color GetRandomColor(Engine::Color color, Engine::Color min, Engine::Color max);
// Adds LIGHT_OFFSET to red, green and blue, which is 1/16 of the full range or about 16 steps of
// 255. The step is fixed and not a share of the colour: Gray goes from 0.502 to 0.564 and Black
// from 0 to 0.0625. Repeated calls add up, so sixteen of them take Black to 1 and the next one
// goes beyond it.
Engine::Color GetLighterColor(Engine::Color color);
// Subtracts the same step, so it undoes GetLighterColor apart from float rounding. This holds at
// the bright end only because nothing is clamped: White goes to 1.0625 and comes back to 1, where
// a clamp would have left it at 0.9375. At the dark end Black falls to -0.0625, so a caller that
// needs channels of 0 or more limits the result itself.
Engine::Color GetDarkerColor(Engine::Color color);
// Shifts red, green and blue by the same amount, lighter for a positive offset and darker for a
// negative one, and leaves alpha alone. The gaps between the channels stay as they were, but
// saturation does not: Red shifted by 0.0625 is (1.0625, 0.0625, 0.0625), still hue 0, with its
// saturation down from 1 to about 0.94. To change the value alone, go through RGBToHSV and
// HSVToRGB.
Engine::Color GetColorWithBrightnessOffset(Engine::Color color, float offset);
// The mode's colour, reached from the original by `lerpAmount` (clamped to 0..1). Tint keeps the
// target's hue and saturation and multiplies the values; an unknown mode blends towards white.
Engine::Color Colorize(Engine::Color originalColor, Engine::Color targetColor, ColoringMode coloringMode,
                       float lerpAmount = 1);

// Hue, saturation and value from 0 to 1; the value may exceed 1 and is then kept.
Engine::Vector3 RGBToHSV(Engine::Color color);
// The way back from RGBToHSV. Alpha comes out as 1, since the three numbers carry none, and a
// caller that needs another sets it afterwards, as Tint does. Keep hue within 0..1, where both
// ends are red; it is split into six sectors and not wrapped. Hue 0.5 with saturation and value 1
// falls at the start of sector 3, where low is 0 and falling is 1, giving Cyan (0, 1, 1). With
// saturation 0 the hue is ignored and each channel equals the value, even one above 1.
Engine::Color HSVToRGB(float hue, float saturation, float value);
}
