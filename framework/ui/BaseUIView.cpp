/*
 * Finds or adds the view's canvas group on demand and hands closing over to the view manager.
 */
#include "framework/ui/BaseUIView.h"

#include "engine/ui/CanvasGroup.h"
#include "framework/ui/UIManager.h"

namespace Marrowkit
{
Engine::CanvasGroup& BaseUIView::CanvasGroup()
{
    if (!_canvasGroup)
    {
        _canvasGroup = GetComponent<Engine::CanvasGroup>();
        if (!_canvasGroup)
            _canvasGroup = Ref<Engine::CanvasGroup>(&Owner().AddComponent<Engine::CanvasGroup>());
    }
    return *_canvasGroup;
}

void BaseUIView::CloseSelf(bool destroy)
{
    // Without a manager the call does nothing.
    if (auto manager = UIManager::I())
        manager->Close(this, destroy);
}
}
