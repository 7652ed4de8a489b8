/*
 * Each input phase, OnInput reads the interface touches into one Pointer per finger id and passes
 * it to Press, Drag or Release according to the touch phase. Those three cast the point again,
 * send events to the handlers found, and let EnterAndExit keep the list of hovered objects in
 * step. The press, click and drag targets that Press stores in the event data steer Drag and
 * Release until Release clears them. A wheel turn goes through Scroll with event data of its own,
 * apart from the fingers.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "engine/input/InputSystem.h"
#include "engine/input/gestures/GestureRecognizers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTree.h"

#include <algorithm>
#include <typeinfo>

namespace Engine
{
namespace ExecuteEvents
{
// The typeid of a reference gives the derived class, so the log names the handler's real type and
// not Component.
void ReportFailure(const Component& component, const char* step, const char* what)
{
    Log::Error("{}.{} on '{}': {}", TypeName(typeid(component)), step, component.Name(), what);
}
}

namespace
{
// Starts at `a` itself, so when `b` lies under `a` the answer is `a`. Null when the two share no
// ancestor; `b` must not be null.
SceneObject* CommonAncestor(SceneObject* a, SceneObject* b)
{
    for (auto each = a; each; each = each->Parent())
        if (each == b || b->IsChildOf(*each))
            return each;
    return nullptr;
}
}

using namespace ExecuteEvents;

EventSystem& EventSystem::Current()
{
    return World::Current().System<EventSystem>();
}

void EventSystem::OnInput()
{
    auto& input = InputSystem::Current();
    input.Update();
    // The query is handed over once and casts afresh for whatever point is asked, so it does not
    // depend on the state in _pointers.
    if (!_gesturesTold)
    {
        Gestures::SetPointerOverUiQuery([this](Vector2 at) { return !RaycastAll(at).empty(); });
        _gesturesTold = true;
    }

    // A finger lifted in an earlier frame is no longer over anything.
    int frame = Time::FrameCount();
    std::erase_if(_pointers, [&](auto& each) { return !each.second.down && each.second.lastFrame < frame; });
    std::vector<int> present;
    for (auto& touch : input.UiTouches())
    {
        present.push_back(touch.fingerId);
        auto& pointer = _pointers[touch.fingerId];
        auto& data = pointer.data;
        data.pointerId = touch.fingerId;
        // Needs the old position, so it is taken before the overwrite. A new finger has no earlier
        // position, which is why Press sets the delta back to zero.
        data.delta = touch.position - data.position;
        data.position = touch.position;
        pointer.lastFrame = frame;
        switch (touch.phase)
        {
        // A Began for a finger that is already down counts as movement: a second Press would
        // overwrite the stored targets without sending them OnPointerUp.
        case TouchPhase::Began:
            if (pointer.down)
                Drag(pointer);
            else
                Press(pointer);
            break;
        case TouchPhase::Moved:
            if (pointer.down)
                Drag(pointer);
            break;
        // A resting finger casts nothing, so its hit and hover stay as its last event left them,
        // even if graphics move beneath it.
        case TouchPhase::Stationary:
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (pointer.down)
                Release(pointer, touch.phase == TouchPhase::Ended);
            break;
        }
    }
    // A finger that stopped being a pointer without lifting (multi-touch switched off) lets go.
    for (auto& [id, pointer] : _pointers)
        if (pointer.down && std::find(present.begin(), present.end(), id) == present.end())
            Release(pointer, false);
    if (input.Wheel() != Vector2(0))
        Scroll(input.MousePosition(), input.Wheel());
}

void EventSystem::Press(Pointer& pointer)
{
    auto& data = pointer.data;
    data.delta = Vector2(0);
    data.pressPosition = data.position;
    data.eligibleForClick = true;
    data.useDragThreshold = true;
    data.dragging = false;
    data.clickCount = 1;
    // The press hit stays fixed for the whole gesture, while Drag and Release replace the current
    // one.
    data.pointerCurrentRaycast = data.pointerPressRaycast = RaycastTop(data.position);
    pointer.down = true;

    auto target = data.pointerCurrentRaycast.gameObject;
    EnterAndExit(pointer, target.Get());
    SceneObject* pressed = ExecuteHierarchy<IPointerDownHandler>(
        target.Get(), "OnPointerDown", [&](IPointerDownHandler& handler) { handler.OnPointerDown(data); });
    SceneObject* click = GetEventHandler<IPointerClickHandler>(target.Get());
    // With no down handler the click handler stands in as the pressed object, so it can still
    // receive OnPointerUp.
    data.pointerPress = pressed ? pressed : click;
    data.rawPointerPress = target;
    data.pointerClick = click;
    data.pointerDrag = GetEventHandler<IDragHandler>(target.Get());
    Execute<IInitializePotentialDragHandler>(
        data.pointerDrag.Get(), "OnInitializePotentialDrag",
        [&](IInitializePotentialDragHandler& handler) { handler.OnInitializePotentialDrag(data); });
}

void EventSystem::Drag(Pointer& pointer)
{
    auto& data = pointer.data;
    data.pointerCurrentRaycast = RaycastTop(data.position);
    EnterAndExit(pointer, data.pointerCurrentRaycast.gameObject.Get());

    // Reaching the threshold is enough: at 10 pixels, a press at (100, 100) moved to (106, 108)
    // has length 10 and loses its click. Coming back does not restore it.
    bool beyond = glm::length(data.position - data.pressPosition) >= _dragThreshold;
    if (beyond)
        data.eligibleForClick = false;
    if (data.pointerDrag && !data.dragging && (beyond || !data.useDragThreshold))
    {
        Execute<IBeginDragHandler>(data.pointerDrag.Get(), "OnBeginDrag",
                                   [&](IBeginDragHandler& handler) { handler.OnBeginDrag(data); });
        // Set after OnBeginDrag, so that handler still sees dragging as false; OnDrag then follows
        // in the same call.
        data.dragging = true;
        // A drag that belongs to something else (the list a button sits in) takes the press away.
        if (data.pointerPress != data.pointerDrag)
        {
            Execute<IPointerUpHandler>(data.pointerPress.Get(), "OnPointerUp",
                                       [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
            data.eligibleForClick = false;
            data.pointerPress = nullptr;
            data.rawPointerPress = nullptr;
        }
    }
    if (data.dragging)
        Execute<IDragHandler>(data.pointerDrag.Get(), "OnDrag", [&](IDragHandler& handler) { handler.OnDrag(data); });
}

void EventSystem::Release(Pointer& pointer, bool mayClick)
{
    auto& data = pointer.data;
    data.pointerCurrentRaycast = RaycastTop(data.position);
    auto current = data.pointerCurrentRaycast.gameObject;

    // If a drag took the press away, pointerPress is null and Execute does nothing, so OnPointerUp
    // is not sent twice.
    Execute<IPointerUpHandler>(data.pointerPress.Get(), "OnPointerUp",
                               [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
    SceneObject* clickHere = GetEventHandler<IPointerClickHandler>(current.Get());
    // The handler object must match, not the graphic: pressing a button's label and lifting on its
    // icon still clicks.
    if (mayClick && data.eligibleForClick && data.pointerClick && data.pointerClick == clickHere)
        Execute<IPointerClickHandler>(clickHere, "OnPointerClick",
                                      [&](IPointerClickHandler& handler) { handler.OnPointerClick(data); });
    if (data.dragging)
        Execute<IEndDragHandler>(data.pointerDrag.Get(), "OnEndDrag",
                                 [&](IEndDragHandler& handler) { handler.OnEndDrag(data); });

    // Cleared only after the handlers above have run, since the targets are part of the data
    // handed to them.
    data.eligibleForClick = false;
    data.dragging = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerClick = nullptr;
    data.pointerDrag = nullptr;
    pointer.down = false;
    // A finger that lifts leaves what it was over.
    EnterAndExit(pointer, nullptr);
}

void EventSystem::Scroll(Vector2 position, Vector2 notches)
{
    PointerEventData data;
    data.position = position;
    data.scrollDelta = notches;
    data.pointerCurrentRaycast = RaycastTop(position);
    ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.gameObject.Get(), "OnScroll",
                                     [&](IScrollHandler& handler) { handler.OnScroll(data); });
}

// Moves the hover from the old object to `target`, telling only the objects whose state changes.
// Going from a button's label to its icon, the label exits and the icon enters, while the button,
// their common ancestor, hears nothing.
void EventSystem::EnterAndExit(Pointer& pointer, SceneObject* target)
{
    auto& data = pointer.data;
    SceneObject* old = data.pointerEnter.Get();
    auto exit = [&](SceneObject* object) {
        Execute<IPointerExitHandler>(object, "OnPointerExit",
                                     [&](IPointerExitHandler& handler) { handler.OnPointerExit(data); });
    };
    // With either end missing there is no shared branch to keep, so everything still hovered
    // exits. The list is moved out first, leaving the pointer's own list empty while handlers run.
    if (!target || !old)
    {
        auto hovered = std::move(pointer.hovered);
        pointer.hovered.clear();
        for (auto& each : hovered)
            exit(each.Get());
        if (!target)
        {
            data.pointerEnter = nullptr;
            return;
        }
        old = nullptr;
    }
    if (old == target)
        return;
    SceneObject* common = old ? CommonAncestor(old, target) : nullptr;
    for (auto each = old; each && each != common; each = each->Parent())
    {
        exit(each);
        std::erase_if(pointer.hovered, [&](const Ref<SceneObject>& hovered) { return hovered == each; });
    }
    // Changed between the two walks: exit handlers still see the old object here, enter handlers
    // the new one.
    data.pointerEnter = target;
    for (auto each = target; each && each != common; each = each->Parent())
    {
        Execute<IPointerEnterHandler>(each, "OnPointerEnter",
                                      [&](IPointerEnterHandler& handler) { handler.OnPointerEnter(data); });
        pointer.hovered.emplace_back(each);
    }
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 position) const
{
    std::vector<RaycastResult> results;
    auto units = UiTree::Collect(false);
    // Both loops run backwards because later canvases and later graphics lie on top, so the
    // results come out top first.
    for (auto unit = units.rbegin(); unit != units.rend(); ++unit)
        for (int i = static_cast<int>(unit->graphics.size()) - 1; i >= 0; --i)
        {
            auto& entry = unit->graphics[i];
            if (!entry.hittable || !entry.Contains(position))
                continue;
            RaycastResult result;
            result.gameObject = &entry.graphic->Owner();
            result.graphic = entry.graphic;
            result.canvas = entry.graphic->Canvas();
            result.sortingOrder = unit->sortingOrder;
            // The depth is the graphic's index within its own canvas unit, so it compares only
            // inside one unit.
            result.depth = i;
            result.screenPosition = position;
            results.push_back(std::move(result));
        }
    return results;
}

// A miss gives an empty result, whose null object the event helpers accept as nothing to call.
RaycastResult EventSystem::RaycastTop(Vector2 position) const
{
    auto all = RaycastAll(position);
    return all.empty() ? RaycastResult{} : all.front();
}

// Reads the stored hits without casting. A finger lifted this frame still counts, as its entry
// stays until a later OnInput.
bool EventSystem::IsPointerOverGameObject() const
{
    return std::any_of(_pointers.begin(), _pointers.end(),
                       [](auto& each) { return each.second.data.pointerCurrentRaycast.IsValid(); });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const
{
    auto found = _pointers.find(pointerId);
    return found != _pointers.end() && found->second.data.pointerCurrentRaycast.IsValid();
}
}
