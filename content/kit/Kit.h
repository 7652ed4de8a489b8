// The one kit that every screen is made of: deep navy panels with rounded corners, a light rim and
// a soft shadow; chunky buttons with a darker lip that sink when pressed (gold for the main
// action, green with a play badge for a video, blue for the rest, grey when off); white condensed
// bold text with a dark outline; cyan countdowns. Two stage skins tint it red and violet. Popups
// dim and block what is behind them and pop in on unscaled time.
//
// Positions are canvas units on the 1080 x 1920 canvas, from the anchor given.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/EUILayer.h"
#include "game/Prelude.h"

#include <string>
#include <utility>

namespace Korvane::Content::Kit
{
using Engine::Color;
using Engine::Image;
using Engine::Label;
using Engine::RectTransform;
using Marrowkit::EUILayer;

enum class Tone
{
    Navy,
    Danger,
    Violet,
};

enum class ButtonStyle
{
    Primary,
    Video,
    Secondary,
    Danger,
    Off,
};

namespace Palette
{
inline constexpr Color Text{1, 1, 1, 1};
inline constexpr Color Outline{0.04f, 0.08f, 0.18f, 1};
inline constexpr Color Countdown{0x30 / 255.0f, 0xfd / 255.0f, 1, 1};
inline constexpr Color Gold{1.0f, 0.76f, 0.16f, 1};
inline constexpr Color Dim{0.02f, 0.04f, 0.1f, 0.72f};
// The dark inset of a card (rows, grooves, amounts, locks); `alpha` says how much of the card
// shows through it.
constexpr Color PlateOf(float alpha = 0.85f)
{
    return {0.03f, 0.07f, 0.16f, alpha};
}
Color PanelOf(Tone tone);
Color RimOf(Tone tone);
}

// Where a rectangle sits in its parent: an anchor point (0..1 on each axis), an offset from it
// and a size. Stretch fills the parent less an inset.
struct Place
{
    Vector2 anchor{0.5f, 0.5f};
    Vector2 offset{0, 0};
    Vector2 size{100, 100};
    Vector2 pivot{-1, -1};

    static Place At(Vector2 anchor, Vector2 offset, Vector2 size) { return {anchor, offset, size}; }
    static Place Centre(Vector2 size, Vector2 offset = {0, 0}) { return {{0.5f, 0.5f}, offset, size}; }
    static Place Top(Vector2 size, float fromTop) { return {{0.5f, 1}, {0, -fromTop - size.y / 2}, size}; }
    static Place Bottom(Vector2 size, float fromBottom) { return {{0.5f, 0}, {0, fromBottom + size.y / 2}, size}; }
};
inline constexpr float Stretch = -1;

RectTransform& Rect(SceneObject& parent, const std::string& name, const Place& place);
RectTransform& Fill(SceneObject& parent, const std::string& name, float inset = 0);

// A view: its root stretched over the layer, inactive until it opens, with its canvas group.
template <class T>
std::pair<Ref<SceneObject>, T*> View(const std::string& identifier, EUILayer layer)
{
    auto& rect = RectTransform::Create(identifier);
    rect.StretchOverParent();
    auto& view = rect.Owner().AddComponent<T>();
    view._uiLayer = layer;
    view.CanvasGroup();
    rect.Owner().SetActive(false);
    return {Ref<SceneObject>(&rect.Owner()), &view};
}

// Handles on what a template builds, for the fields of its view.
template <class T>
Ref<T> R(T& object)
{
    return Ref<T>(&object);
}
inline Ref<SceneObject> O(Component& component)
{
    return Ref<SceneObject>(&component.Owner());
}

// A dim full-screen backdrop that takes every press behind a popup.
Image& Backdrop(SceneObject& root);
// A panel card with a soft shadow; returns the card, whose children lie inside its rim.
SceneObject& Card(SceneObject& parent, const std::string& name, const Place& place, Tone tone = Tone::Navy);
// A label in the five languages: `text` is the English, translated through the table, or a
// dynamic text (numbers, formats) when `translate` is false.
Label& Text(SceneObject& parent, const std::string& name, const std::string& text, const Place& place, float size = 48,
            bool translate = true);
Label& Title(SceneObject& parent, const std::string& name, const std::string& text, const Place& place);
// A full screen's title bar: a panel named "Header" with the screen's icon at its left end and its
// title in gold in the middle of the rest. Returns the title.
Label& TitleBar(SceneObject& parent, const std::string& icon, const std::string& title, const Place& place,
                Tone tone = Tone::Navy);
Label& Countdown(SceneObject& parent, const std::string& name, const Place& place, float size = 44);
Image& Icon(SceneObject& parent, const std::string& name, const std::string& sprite, const Place& place);
Image& Picture(SceneObject& parent, const std::string& name, const std::string& sprite, const Place& place,
               Color color = Engine::Colors::White, bool sliced = false);
// A dark rounded inset inside a card, for a row, a groove or an amount.
Image& Plate(SceneObject& parent, const std::string& name, const Place& place, float alpha = 0.85f);

// A chunky button; its label (when `text` is not empty) is a child named "Text", its icon "Icon".
Engine::Button& Button(SceneObject& parent, const std::string& name, const std::string& text, const Place& place,
                       ButtonStyle style = ButtonStyle::Secondary, const std::string& icon = "");
Engine::Button& PrimaryButton(SceneObject& parent, const std::string& name, const std::string& text,
                              const Place& place);
Engine::Button& VideoButton(SceneObject& parent, const std::string& name, const std::string& text, const Place& place);
Engine::Button& RoundButton(SceneObject& parent, const std::string& name, const std::string& icon, const Place& place,
                            ButtonStyle style = ButtonStyle::Secondary);
// Restyles a button (grey when off, say).
void SetButtonStyle(Engine::Button& button, ButtonStyle style);

// An icon with an amount beside it on a dark pill (coins, gems, lives).
Label& Stat(SceneObject& parent, const std::string& name, const std::string& icon, const Place& place,
            const std::string& text = "0");

// Pops the object in from a smaller scale each time it is enabled, on unscaled time.
void PopIn(SceneObject& object);
}
