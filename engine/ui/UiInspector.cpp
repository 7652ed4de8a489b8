/*
 * Finds and describes what shows on screen by asking the live objects. Parse splits a path into
 * names and Matches compares them with an object and its ancestors; VisibleRect then drops what is
 * hidden, masked away or off screen, and Reaches asks the event system whether a press at a point
 * would go to the object. Rectangles are worked out in pixels from the bottom left, and TopLeft
 * flips them only for the label and button reports.
 */
#include "engine/ui/UiInspector.h"

#include "engine/base/Text.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/text/RichText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTree.h"

#include <charconv>

namespace Engine::UiInspector
{
namespace
{
bool SameName(std::string_view a, std::string_view b)
{
    // Folds ASCII letters only; other bytes, those of UTF-8 sequences included, must be equal.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

struct ParsedPath
{
    std::vector<std::string_view> names;
    // 1 for the first match, 2 for "#2".
    int nth = 1;
};

// The names are views into `path`, so its text must outlive the result.
ParsedPath Parse(std::string_view path)
{
    ParsedPath parsed;
    while (!path.empty())
    {
        auto slash = path.find('/');
        auto name = path.substr(0, slash);
        // Empty parts are dropped: "A//B/" gives A and B.
        if (!name.empty())
            parsed.names.push_back(name);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    if (parsed.names.empty())
        return parsed;
    auto& last = parsed.names.back();
    auto hash = last.rfind('#');
    if (hash != std::string_view::npos && hash + 1 < last.size())
    {
        int nth = 0;
        auto digits = last.substr(hash + 1);
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), nth);
        // "Slot#2" becomes the name Slot with nth 2. When the digits are missing, zero, too large
        // for an int or followed by anything else, the '#' stays part of the name.
        if (error == std::errc() && end == digits.data() + digits.size() && nth >= 1)
        {
            parsed.nth = nth;
            last = last.substr(0, hash);
        }
    }
    return parsed;
}

bool Matches(const SceneObject& object, const std::vector<std::string_view>& names)
{
    // An empty path matches nothing.
    if (names.empty() || !SameName(object.Name(), names.back()))
        return false;
    // Ancestors nearest first, each taking the innermost name still wanted.
    int wanted = static_cast<int>(names.size()) - 2;
    for (auto ancestor = object.Parent(); ancestor && wanted >= 0; ancestor = ancestor->Parent())
        if (SameName(ancestor->Name(), names[wanted]))
            --wanted;
    // A single name starts `wanted` at -1, so it needs no ancestor. For "Win/Row/Home" it starts
    // at 1, and Row and then Win must turn up on the way to the root, with any objects between
    // them.
    return wanted < 0;
}

bool HasPressHandler(const SceneObject& object)
{
    return ExecuteEvents::Handles<IPointerClickHandler>(object) || ExecuteEvents::Handles<IPointerDownHandler>(object);
}

// The object that a press landing on `hit` goes to.
SceneObject* PressHandlerFor(SceneObject* hit)
{
    for (auto object = hit; object; object = object->Parent())
        if (HasPressHandler(*object))
            return object;
    return nullptr;
}

Rect TopLeft(const Rect& fromBottom)
{
    // On a screen 1080 high, a rectangle at y 100 with height 50 gets y 1080 - 100 - 50 = 930.
    return {fromBottom.x, float(Input::ScreenHeight()) - fromBottom.y - fromBottom.height, fromBottom.width,
            fromBottom.height};
}

// The upright box around the rectangle, so a turned one reports more than it covers.
Rect WorldBounds(const RectTransform& rect)
{
    rect.Sync();
    return UiTree::Bounds(rect.Owner().transform.LocalToWorld(), rect.Rect());
}

bool Interactable(const SceneObject& object)
{
    for (auto& selectable : object.GetComponents<Selectable>())
        if (!selectable->IsInteractable())
            return false;
    return true;
}

// Whether a press at `position` goes to this object. The topmost hit may be a child, such as a
// button's label, as long as no nearer ancestor of that hit takes presses itself. On failure
// `coveredBy`, when given, receives the reason.
bool Reaches(const SceneObject& object, Vector2 position, std::string* coveredBy = nullptr)
{
    auto hits = EventSystem::Current().RaycastAll(position);
    if (hits.empty())
    {
        if (coveredBy)
            *coveredBy = "nothing that takes presses";
        return false;
    }
    auto top = hits.front().gameObject.Get();
    if (PressHandlerFor(top) == &object)
        return true;
    if (coveredBy)
        *coveredBy = "'" + PathOf(*top) + "'";
    return false;
}

std::string PlainText(const std::string& text)
{
    std::string plain;
    // Only the code points are kept; the base colour passed in has no effect on the result.
    for (auto& styled : ParseRichText(text, Vector4(1)))
        Text::AppendUtf8(plain, styled.codePoint);
    return plain;
}

template <class Visit>
void EachActiveObject(Visit&& visit)
{
    World::Current().Walk(false, [&](SceneObject& object) {
        visit(object);
        return false;
    });
}
}

std::string PathOf(const SceneObject& object)
{
    std::string path = object.Name();
    for (auto ancestor = object.Parent(); ancestor; ancestor = ancestor->Parent())
        path = ancestor->Name() + "/" + path;
    return path;
}

bool PathMatches(const SceneObject& object, std::string_view path)
{
    auto parsed = Parse(path);
    // The number is parsed off but not used, so "Slot#2" matches any object named Slot.
    return Matches(object, parsed.names);
}

std::optional<Rect> VisibleRect(const SceneObject& object)
{
    if (!object.ActiveInHierarchy())
        return std::nullopt;
    auto rect = object.GetComponent<RectTransform>();
    auto canvas = rect ? rect->ParentCanvas() : nullptr;
    if (!canvas || canvas->RootCanvas().RenderMode() == RenderMode::WorldSpace)
        return std::nullopt;
    // A disabled canvas anywhere from the object up to its root hides it.
    for (auto each = &object; each; each = each->Parent())
        for (auto& found : each->GetComponents<Canvas>())
            if (!found->Enabled())
                return std::nullopt;
    if (GroupState::Of(object).alpha <= 0)
        return std::nullopt;
    Rect bounds = WorldBounds(*rect);
    // Starts at the parent, because a mask clips what lies below it and not its own object.
    for (auto ancestor = object.Parent(); ancestor; ancestor = ancestor->Parent())
    {
        auto clip = ancestor->GetComponent<RectTransform>();
        auto rectMask = ancestor->GetComponent<RectMask2D>();
        auto mask = ancestor->GetComponent<Mask>();
        if (clip && ((rectMask && rectMask->Enabled()) || (mask && mask->Enabled())))
            bounds = bounds.Intersect(WorldBounds(*clip));
    }
    bounds = bounds.Intersect({0, 0, float(Input::ScreenWidth()), float(Input::ScreenHeight())});
    if (bounds.Empty())
        return std::nullopt;
    return bounds;
}

bool IsPressable(const SceneObject& object)
{
    return object.ActiveInHierarchy() && HasPressHandler(object) && VisibleRect(object).has_value();
}

PressTarget FindPressable(std::string_view path)
{
    PressTarget target;
    auto parsed = Parse(path);
    std::vector<SceneObject*> matches;
    EachActiveObject([&](SceneObject& object) {
        // The names are compared first, which spares most objects the costlier visibility test.
        if (Matches(object, parsed.names) && IsPressable(object))
            matches.push_back(&object);
    });
    // Parse keeps nth at 1 or more, so no match at all always ends here. With two matches, "#3"
    // reports that only 2 match.
    if (matches.size() < static_cast<std::size_t>(parsed.nth))
    {
        target.error = matches.empty() ? fmt::format("nothing pressable matches '{}'", path)
                                       : fmt::format("only {} pressable objects match '{}'", matches.size(), path);
        return target;
    }
    auto& object = *matches[parsed.nth - 1];
    target.object = &object;
    // IsPressable has already required a visible rectangle, so there is one to take the centre of.
    target.position = VisibleRect(object)->Center();
    std::string coveredBy;
    // The object and position stay filled in when something covers the target; callers must look
    // at the error before pressing.
    if (!Reaches(object, target.position, &coveredBy))
        target.error = fmt::format("'{}' is covered by {}", PathOf(object), coveredBy);
    return target;
}

std::vector<LabelReport> VisibleLabels()
{
    std::vector<LabelReport> labels;
    EachActiveObject([&](SceneObject& object) {
        for (auto& label : object.GetComponents<Label>())
        {
            if (!label->IsActiveAndEnabled() || label->Text().empty() || label->Color().a <= 0)
                continue;
            if (!VisibleRect(object))
                continue;
            // Scaled with everything above it, a popup popping in included.
            auto toScreen = object.transform.LocalToWorld();
            // Column 1 of the matrix is the y axis, and its length is the vertical scale whatever
            // the rotation: size 20 under a scale of 1.5 gives 30.
            float size = label->RenderedFontSize() * glm::length(Vector2(toScreen[1]));
            // The whole rectangle is reported, even where masks or the screen's edge cut part of
            // it off.
            labels.push_back({PathOf(object), PlainText(label->Text()), TopLeft(WorldBounds(label->RectTransform())),
                              size, label->Overflowing()});
        }
    });
    return labels;
}

std::vector<ButtonReport> VisibleButtons()
{
    std::vector<ButtonReport> buttons;
    EachActiveObject([&](SceneObject& object) {
        if (!HasPressHandler(object))
            return;
        // A slider that takes no drags is a gauge, never something to press.
        if (auto slider = object.GetComponent<Slider>(); slider && !slider->IsInteractable())
            return;
        auto visible = VisibleRect(object);
        if (!visible)
            return;
        // The test point is the middle of the visible part, as in FindPressable, while the
        // rectangle reported below is the uncut one.
        bool enabled = Interactable(object) && Reaches(object, visible->Center());
        buttons.push_back({PathOf(object), TopLeft(WorldBounds(*object.GetComponent<RectTransform>())), enabled});
    });
    return buttons;
}
}
