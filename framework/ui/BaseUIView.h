// The base of every screen and popup: a component at the root of a view template, opened and
// closed only through the view manager by its identifier.
#pragma once

#include "framework/Prelude.h"
#include "framework/ui/EUILayer.h"

#include <string>

namespace Engine
{
class CanvasGroup;
}

namespace Marrowkit
{
class BaseUIView : public Component
{
public:
    // Set by the template.
    EUILayer _uiLayer = EUILayer::Background;
    bool _isUnique = true;
    bool _canDestroy = false;

    EUILayer UILayer() const { return _uiLayer; }
    bool IsUnique() const { return _isUnique; }
    bool CanDestroy() const { return _canDestroy; }
    // Written by the manager with the identifier the instance was loaded under.
    std::string Identifier;
    // The view's own canvas group, added on first use when the template has none.
    Engine::CanvasGroup& CanvasGroup();

    virtual void CloseSelf(bool destroy = true);
    virtual void HandleOnKeyBack() {}
    // Each opening, after the view is activated; each closing, before it is removed.
    virtual void OnOpen() {}
    virtual void OnClose() {}

private:
    Ref<Engine::CanvasGroup> _canvasGroup;
};
}
