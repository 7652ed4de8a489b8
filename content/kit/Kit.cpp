/*
 * Builds the interface's widgets out of nested rectangles, images and labels. Rect and Fill place
 * the objects; Picture, Card and Text put something visible on them; buttons, title bars and stats
 * are put together from those. Children are created from back to front, and decoration refuses
 * presses so that they reach the button or card beneath. After building, a button's look is kept
 * up to date by a component that watches its state each frame.
 */
#include "content/kit/Kit.h"

#include "content/kit/Art.h"
#include "content/kit/Texts.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/profile/Localization.h"

#include <algorithm>

namespace Korvane::Content::Kit
{
namespace
{
struct Shades
{
    Color face, lip;
};

// A style without a case of its own gets the Secondary colours, so a new one needs adding here.
Shades ShadesOf(ButtonStyle style)
{
    switch (style)
    {
    case ButtonStyle::Primary:
        return {{1.0f, 0.76f, 0.16f, 1}, {0.70f, 0.40f, 0.04f, 1}};
    case ButtonStyle::Video:
        return {{0.22f, 0.80f, 0.33f, 1}, {0.06f, 0.45f, 0.16f, 1}};
    case ButtonStyle::Danger:
        return {{0.93f, 0.27f, 0.27f, 1}, {0.55f, 0.08f, 0.10f, 1}};
    case ButtonStyle::Off:
        return {{0.55f, 0.58f, 0.63f, 1}, {0.30f, 0.32f, 0.37f, 1}};
    case ButtonStyle::Secondary:
    default:
        return {{0.17f, 0.56f, 0.96f, 1}, {0.05f, 0.27f, 0.60f, 1}};
    }
}

// How far the face stands above the bottom edge of the button, leaving the darker lip in view.
constexpr float Lip = 14;

// Sinks the face onto its lip while pressed; greys the button when it cannot be pressed.
class ButtonLook : public Component
{
public:
    Ref<Engine::Button> button;
    Ref<RectTransform> face;
    Ref<Image> faceImage;
    Ref<Image> lipImage;
    ButtonStyle style = ButtonStyle::Secondary;

    // The new style is remembered even while the button cannot be pressed; it stays grey until it
    // can be, and then takes these colours.
    void Restyle(ButtonStyle next)
    {
        style = next;
        Apply(true);
    }

protected:
    void OnEnable() override { Apply(true); }
    // The button is polled, so code that changes whether it can be pressed need not tell the look.
    void AfterFrame() override { Apply(false); }

private:
    void Apply(bool force)
    {
        // Until Button has filled in these refs there is nothing to paint, and the remembered
        // state must stay untouched.
        if (!button || !face)
            return;
        bool pressed = button->IsPressed();
        bool on = button->IsInteractable();
        // Colours and offsets are set again only on a change; enabling and restyling force it,
        // since the state may be the same while the look is not.
        if (!force && pressed == _pressed && on == _on)
            return;
        _pressed = pressed;
        _on = on;
        auto shades = ShadesOf(on ? style : ButtonStyle::Off);
        if (faceImage)
            faceImage->SetColor(shades.face);
        if (lipImage)
            lipImage->SetColor(shades.lip);
        // Both edges move by the same 10 units, so the face sinks without changing height: on a
        // button 120 high it runs from 14 to 120 at rest and from 4 to 110 when pressed.
        face->SetOffsetMin({0, pressed ? 4.0f : Lip});
        face->SetOffsetMax({0, pressed ? -Lip + 4.0f : 0.0f});
    }

    // These starting values match the look that Button paints itself, so the first frame has
    // nothing to correct for an ordinary button at rest.
    bool _pressed = false;
    bool _on = true;
};

// Each enabling pops the object in from 85 %.
class PopInOnEnable : public Component
{
protected:
    void OnEnable() override
    {
        auto& transform = Transform();
        // A pop still running from a quick hide and show would pull at the same scale as the new
        // one.
        Tweens::Kill(transform);
        transform.SetLocalScale(Vector3(0.85f));
        // OutBack runs a little past full size before it settles, which gives the pop its bounce.
        Tweens::Scale(transform, 1.0f, 0.25f).SetEase(Engine::Ease::OutBack).SetUpdate(true);
    }
};

void Style(Label& label, float size)
{
    label.SetFontSize(size);
    label.SetAutoSize(true);
    label.SetFontSizeMax(size);
    // The lower bound never exceeds the upper: a label of size 76 may shrink to 30, while one of
    // size 24 stays at 24.
    label.SetFontSizeMin(std::min(30.0f, size));
    label.SetAlignment(Engine::TextAlign::Centre);
    label.SetVerticalAlignment(Engine::TextVerticalAlign::Middle);
    label.SetWordWrap(true);
    label.SetColor(Palette::Text);
    label.SetOutlineColor(Palette::Outline);
    label.SetOutlineWidth(2.6f);
    label.SetShadowColor({0, 0, 0, 0.45f});
    label.SetShadowOffset({0, -2.5f});
    label.SetShadowSoftness(1.5f);
    // Labels lie on top of buttons and cards and would otherwise take the presses meant for them.
    label.SetRaycastTarget(false);
}
}

// A tone without a case here or in RimOf gets the default colours, so a new one needs adding in
// both.
Color Palette::PanelOf(Tone tone)
{
    switch (tone)
    {
    case Tone::Danger:
        return {0.62f, 0.20f, 0.22f, 1};
    case Tone::Violet:
        return {0.52f, 0.30f, 0.80f, 1};
    default:
        return {1, 1, 1, 1};
    }
}

Color Palette::RimOf(Tone tone)
{
    switch (tone)
    {
    case Tone::Danger:
        return {1.0f, 0.62f, 0.55f, 1};
    case Tone::Violet:
        return {0.85f, 0.72f, 1.0f, 1};
    default:
        return {0.56f, 0.78f, 1.0f, 1};
    }
}

RectTransform& Rect(SceneObject& parent, const std::string& name, const Place& place)
{
    auto& rect = RectTransform::Create(name, &parent);
    rect.SetAnchors(place.anchor, place.anchor);
    // A negative x in the pivot stands for none given and means the centre.
    rect.SetPivot(place.pivot.x < 0 ? Vector2(0.5f) : place.pivot);
    rect.SetSizeDelta(place.size);
    rect.SetAnchoredPosition(place.offset);
    return rect;
}

// Stretches with the parent, so it follows later changes of size. A positive inset shrinks it and
// a negative one lets it stick out: -30 in a parent of 400 by 200 gives 460 by 260.
RectTransform& Fill(SceneObject& parent, const std::string& name, float inset)
{
    auto& rect = RectTransform::Create(name, &parent);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({inset, inset});
    rect.SetOffsetMax({-inset, -inset});
    return rect;
}

Image& Backdrop(SceneObject& root)
{
    auto& rect = Fill(root, "Backdrop");
    auto& image = rect.Owner().AddComponent<Image>();
    image.SetColor(Palette::Dim);
    // The dimmed layer takes presses, so what lies behind a dialog does not answer them.
    image.SetRaycastTarget(true);
    return image;
}

Image& Picture(SceneObject& parent, const std::string& name, const std::string& sprite, const Place& place, Color color,
               bool sliced)
{
    auto& rect = Rect(parent, name, place);
    auto& image = rect.Owner().AddComponent<Image>();
    image.SetSprite(sprite);
    image.SetColor(color);
    if (sliced)
        image.SetType(Engine::ImageType::Sliced);
    image.SetRaycastTarget(false);
    return image;
}

Image& Plate(SceneObject& parent, const std::string& name, const Place& place, float alpha)
{
    return Picture(parent, name, Art::Rounded, place, Palette::PlateOf(alpha), true);
}

// Returns the panel, not the outer object that holds panel and shadow. Content added to the result
// is drawn over the panel, but hiding the result alone leaves the shadow standing.
SceneObject& Card(SceneObject& parent, const std::string& name, const Place& place, Tone tone)
{
    // The shadow is drawn first, under the panel, so the card sits on it.
    auto& rect = Rect(parent, name, place);
    auto& shadow = Fill(rect.Owner(), "Shadow", -30);
    // Moving the enlarged shadow down makes it reach 46 units below the card and only 14 above.
    shadow.SetAnchoredPosition({0, -16});
    auto& shadowImage = shadow.Owner().AddComponent<Image>();
    shadowImage.SetSprite(Art::Shadow);
    shadowImage.SetType(Engine::ImageType::Sliced);
    shadowImage.SetRaycastTarget(false);
    auto& panel = Fill(rect.Owner(), "Panel");
    auto& body = panel.Owner().AddComponent<Image>();
    body.SetSprite(Art::Panel);
    body.SetType(Engine::ImageType::Sliced);
    body.SetColor(Palette::PanelOf(tone));
    // A card takes the presses that land on it, so nothing behind it answers.
    body.SetRaycastTarget(true);
    return panel.Owner();
}

Label& Text(SceneObject& parent, const std::string& name, const std::string& text, const Place& place, float size,
            bool translate)
{
    auto& rect = Rect(parent, name, place);
    auto& label = rect.Owner().AddComponent<Label>();
    label.SetText(text);
    Style(label, size);
    // The text is its own key into the translations. Texts that change while running, such as
    // countdowns and amounts, are made with translate off.
    if (translate && !text.empty())
    {
        auto& texts = Texts::Of(text);
        auto& localize = rect.Owner().AddComponent<LocalizeTMP>();
        localize.JP = texts.ja;
        localize.PS = texts.pt;
        localize.CNS = texts.zhHans;
        localize.CNT = texts.zhHant;
    }
    return label;
}

Label& Title(SceneObject& parent, const std::string& name, const std::string& text, const Place& place)
{
    auto& label = Text(parent, name, text, place, 76);
    // This has to follow Text, which sets the thinner outline of ordinary labels.
    label.SetOutlineWidth(3.2f);
    return label;
}

Label& TitleBar(SceneObject& parent, const std::string& icon, const std::string& title, const Place& place, Tone tone)
{
    auto& bar = Card(parent, "Header", place, tone);
    // On a bar of 900 by 180 the side is 120: the icon runs from 40 to 160, and the title, 540
    // wide, from 180 to 720.
    const float side = std::min(150.0f, place.size.y - 60);
    Icon(bar, "Icon", icon, Place::At({0, 0.5f}, {40 + side / 2, 0}, {side, side}));
    // Centred on the bar, clear of the icon on both sides.
    auto& label = Title(bar, "Title", title, Place::Centre({place.size.x - 2 * (side + 60), 100}));
    label.SetColor(Palette::Gold);
    return label;
}

Label& Countdown(SceneObject& parent, const std::string& name, const Place& place, float size)
{
    auto& label = Text(parent, name, "00:00:00", place, size, false);
    label.SetColor(Palette::Countdown);
    return label;
}

Image& Icon(SceneObject& parent, const std::string& name, const std::string& sprite, const Place& place)
{
    auto& image = Picture(parent, name, sprite, place);
    image.SetPreserveAspect(true);
    return image;
}

// The root object carries the lip and the button itself. Face, gloss, icon and text are nested
// above it, so everything on the face sinks with it when pressed.
Engine::Button& Button(SceneObject& parent, const std::string& name, const std::string& text, const Place& place,
                       ButtonStyle style, const std::string& icon)
{
    auto& rect = Rect(parent, name, place);
    auto& lip = rect.Owner().AddComponent<Image>();
    lip.SetSprite(Art::Rounded);
    lip.SetType(Engine::ImageType::Sliced);
    // The lip covers the whole button and is its one part that takes presses, so the area that
    // answers stays the same while the face moves.
    lip.SetRaycastTarget(true);
    auto& button = rect.Owner().AddComponent<Engine::Button>();
    button.SetTargetGraphic(Ref<Engine::Graphic>(&lip));
    Engine::ColorBlock colors;
    // Both states are set to white because ButtonLook does the greying and the sinking.
    colors.pressedColor = Engine::Colors::White;
    colors.disabledColor = Engine::Colors::White;
    button.SetColors(colors);
    button.SetPressedScale(0.97f);

    auto& face = Fill(rect.Owner(), "Face");
    auto& faceImage = face.Owner().AddComponent<Image>();
    faceImage.SetSprite(Art::Rounded);
    faceImage.SetType(Engine::ImageType::Sliced);
    faceImage.SetRaycastTarget(false);
    auto& gloss = Fill(face.Owner(), "Gloss", 4);
    auto& glossImage = gloss.Owner().AddComponent<Image>();
    glossImage.SetSprite(Art::Gloss);
    glossImage.SetType(Engine::ImageType::Sliced);
    glossImage.SetRaycastTarget(false);

    // The room on the face, without the lip; icon and text are measured from it.
    float height = place.size.y - Lip;
    float textLeft = 0;
    std::string badge = style == ButtonStyle::Video && icon.empty() ? "play" : icon;
    if (!badge.empty())
    {
        // On a button of 400 by 114 with icon and text, the face is 100 high and the icon 62 wide,
        // from 28 to 90. The text gets 262 units, from 118 to 380. An icon without text is centred
        // instead.
        float side = std::min(height * 0.62f, 96.0f);
        bool alone = text.empty();
        Vector2 anchor = alone ? Vector2(0.5f, 0.5f) : Vector2(0, 0.5f);
        Vector2 offset = alone ? Vector2(0, 0) : Vector2(side * 0.5f + 28, 0);
        Icon(face.Owner(), "Icon", badge, Place::At(anchor, offset, {side, side}));
        textLeft = alone ? 0 : side + 36;
    }
    if (!text.empty())
    {
        auto& label = Text(face.Owner(), "Text", text,
                           Place::Centre({place.size.x - 40 - textLeft, height - 16}, {textLeft / 2, 0}),
                           std::min(64.0f, height * 0.5f));
        // Button text stays on one line and shrinks to fit; Text has just switched wrapping on, so
        // this comes after it.
        label.SetWordWrap(false);
    }

    auto& look = rect.Owner().AddComponent<ButtonLook>();
    look.button = Ref<Engine::Button>(&button);
    look.face = Ref<RectTransform>(&face);
    look.faceImage = Ref<Image>(&faceImage);
    look.lipImage = Ref<Image>(&lip);
    look.style = style;
    // The first look is painted here because setting the style field repaints nothing, and
    // ButtonLook waits for a change of state.
    auto shades = ShadesOf(style);
    faceImage.SetColor(shades.face);
    lip.SetColor(shades.lip);
    face.SetOffsetMin({0, Lip});
    return button;
}

Engine::Button& PrimaryButton(SceneObject& parent, const std::string& name, const std::string& text, const Place& place)
{
    return Button(parent, name, text, place, ButtonStyle::Primary);
}

Engine::Button& VideoButton(SceneObject& parent, const std::string& name, const std::string& text, const Place& place)
{
    return Button(parent, name, text, place, ButtonStyle::Video);
}

// The empty text makes Button centre the icon.
Engine::Button& RoundButton(SceneObject& parent, const std::string& name, const std::string& icon, const Place& place,
                            ButtonStyle style)
{
    return Button(parent, name, "", place, style, icon);
}

// Does nothing for a button that has no ButtonLook, such as one not built by this kit.
void SetButtonStyle(Engine::Button& button, ButtonStyle style)
{
    if (auto look = button.GetComponent<ButtonLook>())
        look->Restyle(style);
}

Label& Stat(SceneObject& parent, const std::string& name, const std::string& icon, const Place& place,
            const std::string& text)
{
    auto& pill = Plate(parent, name, place, 0.78f);
    // The icon is larger than the pill and hangs over its left end. On a pill of 240 by 68 it is
    // 80 wide, from -12 to 68, and the amount gets the 152 units from 80 to 232.
    float side = place.size.y + 12;
    Icon(pill.Owner(), "Icon", icon, Place::At({0, 0.5f}, {side * 0.35f, 0}, {side, side}));
    auto& label = Text(pill.Owner(), "Amount", text,
                       Place::Centre({place.size.x - side * 0.9f - 16, place.size.y - 8}, {side * 0.45f, 0}),
                       place.size.y * 0.62f, false);
    return label;
}

// The component stays on the object, so one call is enough for every later showing.
void PopIn(SceneObject& object)
{
    object.AddComponent<PopInOnEnable>();
}
}
