// A line or block of text on a panel: the game's titles, counters and captions. It wraps at the
// rectangle's width (or stays on one line), aligns inside it, reads colour tags (<color=…>,
// </color>, <#rrggbb>) and, with auto-size, shrinks from its largest size until it fits. Glyphs
// come from distance fields, so the outline and the shadow cost nothing extra; their widths and
// offsets are in pixels of the glyph atlas and grow with the text.
//
// Overflowing() tells the test driver about text that is clipped or has a character that no face
// of its font has.
#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"

#include <memory>
#include <string>

namespace Engine
{
class Label : public Graphic, public ILayoutElement
{
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    // A font of its own; without one, the current language's.
    std::shared_ptr<const FontAsset> Font() const;
    void SetFont(std::shared_ptr<const FontAsset> font) { _font = std::move(font); }

    float FontSize() const { return _settings.fontSize; }
    void SetFontSize(float size) { _settings.fontSize = size; }
    bool AutoSize() const { return _settings.autoSize; }
    void SetAutoSize(bool value) { _settings.autoSize = value; }
    float FontSizeMin() const { return _settings.minFontSize; }
    void SetFontSizeMin(float size) { _settings.minFontSize = size; }
    float FontSizeMax() const { return _settings.maxFontSize; }
    void SetFontSizeMax(float size) { _settings.maxFontSize = size; }
    TextAlign Alignment() const { return _settings.align; }
    void SetAlignment(TextAlign align) { _settings.align = align; }
    TextVerticalAlign VerticalAlignment() const { return _settings.verticalAlign; }
    void SetVerticalAlignment(TextVerticalAlign align) { _settings.verticalAlign = align; }
    bool WordWrap() const { return _settings.wordWrap; }
    void SetWordWrap(bool value) { _settings.wordWrap = value; }
    float LineSpacing() const { return _settings.lineSpacing; }
    void SetLineSpacing(float spacing) { _settings.lineSpacing = spacing; }

    Engine::Color OutlineColor() const { return _style.outlineColor; }
    void SetOutlineColor(Engine::Color color) { _style.outlineColor = color; }
    float OutlineWidth() const { return _style.outlineWidth; }
    void SetOutlineWidth(float width) { _style.outlineWidth = width; }
    Engine::Color ShadowColor() const { return _style.shadowColor; }
    void SetShadowColor(Engine::Color color) { _style.shadowColor = color; }
    Vector2 ShadowOffset() const { return _style.shadowOffset; }
    void SetShadowOffset(Vector2 offset) { _style.shadowOffset = offset; }
    float ShadowSoftness() const { return _style.shadowSoftness; }
    void SetShadowSoftness(float softness) { _style.shadowSoftness = softness; }

    // The text does not fit its rectangle (at the smallest size, when shrinking), or a character
    // has no glyph in its font; also when there is no font at all.
    bool Overflowing() const;
    // The size the text is drawn at, after shrinking.
    float RenderedFontSize() const { return Layout().fontSize; }
    // The text laid out in the rectangle as it is now; made again only when something changed.
    const TextLayout& Layout() const;

    void Populate(UiMesh& mesh, const Rect& rect) const override;

    float MinWidth() const override { return 0; }
    float MinHeight() const override { return 0; }
    // On one line at its largest size.
    float PreferredWidth() const override;
    // Wrapped at the rectangle's current width.
    float PreferredHeight() const override;

private:
    struct Key
    {
        std::string text;
        const FontAsset* font = nullptr;
        TextSettings settings;
        Vector2 box{0};
        std::uint64_t generation = 0;

        bool operator==(const Key& other) const;
    };
    struct Cached
    {
        Key key;
        TextLayout layout;
        bool valid = false;
    };
    const TextLayout& LayOut(Cached& cache, Vector2 box, const TextSettings& settings) const;
    TextSettings Settings() const;

    std::string _text;
    std::shared_ptr<const FontAsset> _font;
    TextSettings _settings;
    UiGlyphStyle _style;
    mutable Cached _drawn;
    mutable Cached _preferredWidth;
    mutable Cached _preferredHeight;
};
}
