// The part that every control shares: whether it can be used, and the look of being held or
// switched off. While a finger holds it (and stays over it) its target graphic darkens and the
// whole control sinks a little; while it cannot be used, because it or a canvas group above it is
// not interactable, it draws grey and dimmed. A kit that draws its own pressed look reads
// CurrentState() and sets the built-in tint and sink to nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Color.h"
#include "engine/ui/PointerEvents.h"

namespace Engine
{
class Graphic;

enum class SelectionState
{
    Normal,
    Pressed,
    Disabled,
};

struct ColorBlock
{
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 1};
    float colorMultiplier = 1;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler
{
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    // Its own switch and every canvas group above it.
    bool IsInteractable() const;

    // The graphic that takes the tint; the graphic on the same object unless one is given.
    Ref<Graphic> TargetGraphic() const;
    void SetTargetGraphic(Ref<Graphic> graphic) { _targetGraphic = std::move(graphic); }
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors) { _colors = colors; }
    // How far the control shrinks while held; 1 keeps it still.
    float PressedScale() const { return _pressedScale; }
    void SetPressedScale(float scale) { _pressedScale = scale; }

    SelectionState CurrentState() const { return StateGiven(GroupsAllow()); }
    // Held by a pointer that is still over it.
    bool IsPressed() const { return _pointerDown && _pointerInside; }
    // The state when the canvas groups above allow interaction or not, for walks that know it.
    SelectionState StateGiven(bool groupsInteractable) const;
    Color TintFor(SelectionState state) const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    bool GroupsAllow() const;

    bool _interactable = true;
    Ref<Graphic> _targetGraphic;
    ColorBlock _colors;
    float _pressedScale = 0.94f;
    bool _pointerDown = false;
    bool _pointerInside = false;
};
}
