// What the test driver sees of the interface: it finds something to press by a path of names and
// lists every label and button on screen. A path is object names joined by '/'; it matches an object
// whose own name is the last of them and whose ancestors include the others in order, ignoring
// case ("WinMenu/HomeButton"). The first pressable match is taken, and a trailing "#2" takes the
// second. Rectangles are [x, y, width, height] in pixels from the top left, as in a screenshot.
#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/Rect.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::UiInspector
{
struct LabelReport
{
    std::string path;
    // As it reads on screen, without colour tags.
    std::string text;
    Rect rect;
    // The letters' size as drawn, after shrinking, in pixels.
    float size = 0;
    bool overflow = false;
};

struct ButtonReport
{
    std::string path;
    Rect rect;
    // Interactable, and the top thing under its middle.
    bool enabled = false;
};

struct PressTarget
{
    Ref<SceneObject> object;
    // Where to press it: the middle of its visible part, in pixels from the bottom left.
    Vector2 position{0};
    // Why it cannot be pressed, or empty.
    std::string error;
};

// The names from the top of its tree down to the object, joined by '/'.
std::string PathOf(const SceneObject& object);
bool PathMatches(const SceneObject& object, std::string_view path);

// Something active and visible on a screen canvas that takes presses (a button, a toggle, anything
// with a press or click handler).
bool IsPressable(const SceneObject& object);
// The pressable match for a path, refused when there is none or when something else covers it.
PressTarget FindPressable(std::string_view path);

std::vector<LabelReport> VisibleLabels();
std::vector<ButtonReport> VisibleButtons();

// The object's rectangle on screen as the driver reports it; null when it does not show.
std::optional<Rect> VisibleRect(const SceneObject& object);
}
