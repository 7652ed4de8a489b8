/*
 * Walks the loaded scenes from their root objects down and flattens the canvases into units: lists
 * of graphics in tree order, each with its matrix, clip, alpha, tint and whether it can be hit.
 * Collect drives the walk and sorts the result. FindCanvases looks for the topmost canvases,
 * StartUnit opens a unit, and Visit fills it, going back to StartUnit for a nested canvas that
 * overrides sorting. What passes from parent to child travels in a Context copied at each step,
 * while the units and tints are shared by the whole walk. Visit also places rectangles within
 * their parents, so parents must come first.
 */
#include "engine/ui/UiTree.h"

#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace Engine::UiTree
{
namespace
{
enum class Kind
{
    Other,
    Rect,
    Canvas,
    Graphic,
    Raycaster,
    RectMask,
    Mask,
    Selectable,
    Group,
};

// What part a component's type plays in the walk, worked out once per type.
Kind KindOf(Component* component)
{
    static std::unordered_map<const std::type_info*, Kind> known;
    // The dynamic type is the key, so a derived class such as Toggle gets its own entry and
    // resolves to Selectable.
    const std::type_info* type = &typeid(*component);
    auto found = known.find(type);
    if (found != known.end())
        return found->second;
    Kind kind = dynamic_cast<RectTransform*>(component)      ? Kind::Rect
                : dynamic_cast<Canvas*>(component)           ? Kind::Canvas
                : dynamic_cast<Graphic*>(component)          ? Kind::Graphic
                : dynamic_cast<GraphicRaycaster*>(component) ? Kind::Raycaster
                : dynamic_cast<RectMask2D*>(component)       ? Kind::RectMask
                : dynamic_cast<Mask*>(component)             ? Kind::Mask
                : dynamic_cast<Selectable*>(component)       ? Kind::Selectable
                : dynamic_cast<CanvasGroup*>(component)      ? Kind::Group
                                                             : Kind::Other;
    known.emplace(type, kind);
    return kind;
}

// What one object carries that matters to the walk, found in one pass over its components.
struct Parts
{
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    Graphic* graphic = nullptr;
    bool raycaster = false;
    bool clips = false;
    bool hidesOwnGraphic = false;
    std::vector<Selectable*> selectables;
    std::vector<CanvasGroup*> groups;

    explicit Parts(const SceneObject& object)
    {
        for (auto& component : object.Components())
        {
            auto raw = component.get();
            if (raw->IsDestroyed())
                continue;
            // Every one of these derives from Component alone, so the kind makes the cast safe.
            switch (KindOf(raw))
            {
            case Kind::Rect:
                // The rectangle and the canvas are taken without asking whether they are enabled;
                // the walk tests the canvas itself, since a disabled one ends its whole branch.
                rect = static_cast<RectTransform*>(raw);
                break;
            case Kind::Canvas:
                canvas = static_cast<Canvas*>(raw);
                break;
            case Kind::Graphic:
                // The first enabled graphic wins; any further one on the same object is left out.
                if (!graphic && raw->Enabled())
                    graphic = static_cast<Graphic*>(raw);
                break;
            case Kind::Raycaster:
                raycaster = raycaster || raw->Enabled();
                break;
            case Kind::RectMask:
                clips = clips || raw->Enabled();
                break;
            case Kind::Mask:
                if (raw->Enabled())
                {
                    clips = true;
                    hidesOwnGraphic = !static_cast<Mask*>(raw)->ShowMaskGraphic();
                }
                break;
            case Kind::Selectable:
                if (raw->Enabled())
                    selectables.push_back(static_cast<Selectable*>(raw));
                break;
            case Kind::Group:
                if (raw->Enabled())
                    groups.push_back(static_cast<CanvasGroup*>(raw));
                break;
            case Kind::Other:
                break;
            }
        }
    }
};

// What an object inherits from those above it. It is passed by value, so a change reaches the
// object's descendants and never its siblings.
struct Context
{
    Matrix4 matrix{1};
    Vector2 size{0};
    Vector2 pivot{0};
    GroupState group;
    bool raycaster = false;
    bool greyscale = false;
    // Unset means nothing clips; a set but empty rectangle lets nothing show.
    std::optional<Rect> clip;
};

class Walk
{
public:
    explicit Walk(bool forDrawing) : _forDrawing(forDrawing) {}

    void FindCanvases(SceneObject& object)
    {
        if (!object.ActiveSelf() || object.IsDestroyed())
            return;
        Parts parts(object);
        if (parts.canvas)
        {
            if (parts.canvas->Enabled() && parts.rect)
                StartUnit(object, parts, Context{});
            // The search stops at a canvas either way: Visit deals with canvases nested below it,
            // and under a disabled one nothing is collected.
            return;
        }
        for (auto child : object.ChildrenSnapshot())
            FindCanvases(*child);
    }

    std::vector<CanvasUnit> units;

private:
    void StartUnit(SceneObject& object, const Parts& parts, Context context)
    {
        auto& root = parts.canvas->RootCanvas();
        CanvasUnit unit;
        unit.canvas = parts.canvas;
        unit.mode = root.RenderMode();
        unit.sortingOrder = parts.canvas->IsRootCanvas() || parts.canvas->OverrideSorting()
                                ? parts.canvas->SortingOrder()
                                : root.SortingOrder();
        // An index and not a reference, because nested canvases append to `units` during the visit
        // and may move its storage.
        std::size_t index = units.size();
        units.push_back(std::move(unit));
        if (parts.canvas->IsRootCanvas())
        {
            // A screen canvas is the screen; a world canvas draws in its own units and is placed whole.
            parts.rect->Sync();
            if (units[index].mode == RenderMode::WorldSpace)
            {
                units[index].toWorld = object.transform.LocalToWorld();
                context.matrix = Matrix4(1);
            }
            else
                context.matrix = object.transform.LocalMatrix();
            // The root canvas has no parent rectangle to be placed in, so its size and pivot are
            // read directly and Visit is told that it is already placed.
            context.size = parts.rect->SizeDelta();
            context.pivot = parts.rect->Pivot();
            Visit(object, parts, context, index, true);
        }
        else
            Visit(object, parts, context, index, false);
    }

    // `placed` is true when the context already holds this object's own matrix, size and pivot;
    // otherwise it still holds the parent's.
    void Visit(SceneObject& object, const Parts& parts, Context context, std::size_t unit, bool placed)
    {
        if (!placed)
        {
            if (parts.rect)
            {
                // PlaceIn and SizeIn need the parent's size and pivot, so both run before the
                // context takes over this object's pivot, and the local matrix is read only after
                // placing.
                parts.rect->PlaceIn(context.size, context.pivot);
                context.size = parts.rect->SizeIn(context.size);
                context.pivot = parts.rect->Pivot();
            }
            else
            {
                // Without a rectangle, children are laid out against a parent of zero size.
                context.size = Vector2(0);
                context.pivot = Vector2(0);
            }
            context.matrix = context.matrix * object.transform.LocalMatrix();
        }
        // Each canvas decides this anew: a nested canvas without a raycaster takes no hits, even
        // when the one above it has one.
        if (parts.canvas)
            context.raycaster = parts.raycaster && units[unit].mode != RenderMode::WorldSpace;
        for (auto group : parts.groups)
            context.group.Apply(*group);

        Matrix4 drawMatrix = context.matrix;
        for (auto selectable : parts.selectables)
        {
            auto state = selectable->StateGiven(context.group.interactable);
            // Recorded before the graphics below are looked up, so the tint reaches a target on
            // this object or one visited later.
            if (auto target = selectable->TargetGraphic())
                _tints[target.Get()] = selectable->TintFor(state);
            if (state == SelectionState::Disabled)
                context.greyscale = true;
            // The pressed scale applies only when drawing; hit tests keep the full-size shape, so
            // a press near the edge does not fall outside a shrinking button.
            if (state == SelectionState::Pressed && _forDrawing)
                drawMatrix = drawMatrix * glm::scale(Matrix4(1), Vector3(selectable->PressedScale()));
        }
        // Children inherit the scaled matrix and so shrink together with their control.
        context.matrix = drawMatrix;

        if (parts.graphic && parts.rect)
        {
            GraphicEntry entry;
            entry.graphic = parts.graphic;
            entry.toScreen = context.matrix;
            // The origin lies at the pivot: size 100 by 40 with pivot (0.5, 0.5) gives x -50 and y
            // -20.
            entry.rect = {-context.pivot.x * context.size.x, -context.pivot.y * context.size.y, context.size.x,
                          context.size.y};
            entry.alpha = context.group.alpha;
            entry.greyscale = context.greyscale;
            // A mask that hides its graphic still leaves an entry, which can be hit.
            entry.drawn = !parts.hidesOwnGraphic;
            if (parts.graphic->Maskable())
                entry.clip = context.clip;
            auto tint = _tints.find(parts.graphic);
            if (tint != _tints.end())
                entry.tint = tint->second;
            entry.hittable = parts.graphic->RaycastTarget() && context.raycaster && context.group.blocksRaycasts &&
                             context.group.alpha > 0;
            units[unit].graphics.push_back(entry);
        }

        if (parts.clips && parts.rect)
        {
            // Done after the object's own graphic is added, so a mask clips only its descendants.
            // The clip is an upright box, so a turned mask clips to the box around it.
            Rect bounds = Bounds(context.matrix, {-context.pivot.x * context.size.x, -context.pivot.y * context.size.y,
                                                  context.size.x, context.size.y});
            context.clip = context.clip ? context.clip->Intersect(bounds) : bounds;
        }

        for (auto child : object.ChildrenSnapshot())
        {
            if (!child->ActiveSelf() || child->IsDestroyed())
                continue;
            Parts childParts(*child);
            if (childParts.canvas)
            {
                if (!childParts.canvas->Enabled())
                    continue;
                if (childParts.canvas->OverrideSorting())
                {
                    // The nested canvas gets its own unit for sorting but keeps the matrix, group
                    // state and clip inherited here.
                    StartUnit(*child, childParts, context);
                    continue;
                }
            }
            Visit(*child, childParts, context, unit, false);
        }
    }

    bool _forDrawing;
    std::unordered_map<const Graphic*, Color> _tints;
};

int Rank(RenderMode mode)
{
    return mode == RenderMode::ScreenSpaceOverlay ? 1 : 0;
}
}

bool GraphicEntry::Contains(Vector2 point) const
{
    if (clip && !clip->Contains(point))
        return false;
    // Takes the point back into the graphic's own space, so turned and scaled graphics are tested
    // exactly and not by their bounding box.
    Vector4 local = glm::inverse(toScreen) * Vector4(point, 0, 1);
    return rect.Contains(Vector2(local));
}

Rect GraphicEntry::ScreenBounds() const
{
    return Bounds(toScreen, rect);
}

// Transforms all four corners, since after a rotation any of them may be the outermost.
Rect Bounds(const Matrix4& matrix, const Rect& rect)
{
    std::array<Vector2, 4> corners{rect.Min(), Vector2(rect.x + rect.width, rect.y), rect.Max(),
                                   Vector2(rect.x, rect.y + rect.height)};
    for (auto& corner : corners)
        corner = Vector2(matrix * Vector4(corner, 0, 1));
    return Rect::Enclosing(corners);
}

std::vector<CanvasUnit> Collect(bool forDrawing)
{
    Walk walk(forDrawing);
    for (auto scene : SceneManager::LoadedScenes())
        for (auto root : scene->RootObjects())
            walk.FindCanvases(*root);
    auto units = std::move(walk.units);
    // Overlay canvases come last, then higher sorting orders. The sort is stable, so ties keep the
    // order of the walk, in which a canvas precedes those nested in it.
    std::stable_sort(units.begin(), units.end(), [](const CanvasUnit& a, const CanvasUnit& b) {
        if (Rank(a.mode) != Rank(b.mode))
            return Rank(a.mode) < Rank(b.mode);
        return a.sortingOrder < b.sortingOrder;
    });
    return units;
}
}
