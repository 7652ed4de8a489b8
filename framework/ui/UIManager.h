// The view manager: the only place that loads, instantiates, shows, hides and destroys views.
// Callers name a view by its identifier, which is also its template's name in the resource
// folder. It keeps four drawing layers, a cache of inactive instances per identifier and the open
// views of each layer, raises an event after every opening and closing, holds the interaction
// lock, and routes the back key to the front-most view.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/SingletonMono.h"
#include "framework/ui/BaseUIView.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class Canvas;
class CanvasGroup;
class RectTransform;
}

namespace Marrowkit
{
// The end of an asynchronous opening, for callers that wait on it.
template <class T>
struct AsyncResult
{
    bool isDone = false;
    // Value-initialised, so a bool reads false and a pointer null until the work fills it in; read
    // it once isDone is true.
    T value{};
};

class UIManager : public SingletonMono<UIManager>
{
public:
    // Static, so a subscription needs no manager and is not tied to the life of one.
    static inline Event<BaseUIView*> OnOpenedView;
    static inline Event<BaseUIView*> OnClosedView;

    // Set by the scene.
    std::string _uiRootPath;
    // Optional. When set, OnCreate moves it under the AlwaysOnTop root, and ShowAdsBreak activates
    // it.
    Ref<SceneObject> _adsBreak;

    // Valid only after OnCreate, which finds or adds the canvas.
    Engine::Canvas& RootCanvas() const { return *_rootCanvas; }
    const std::string& CurrentView() const { return _currentView; }
    void SetCurrentView(std::string identifier) { _currentView = std::move(identifier); }

    BaseUIView* Open(const std::string& identifier, std::function<void(BaseUIView*)> onOpened = nullptr);
    template <class T>
    T* Open(const std::string& identifier, std::function<void(T*)> onOpened = nullptr)
    {
        // The result is not needed: false means an instance is already cached, and a missing
        // template throws before the next line.
        TryCacheView(identifier, false);
        return OpenViewFromCached<T>(identifier, std::move(onOpened));
    }
    bool TryCacheView(const std::string& identifier, bool forceCacheMultiple = false);

    // False when view is null or not open. The form that takes an identifier closes the first
    // match that IsSpecificViewShown finds.
    bool Close(BaseUIView* view, bool destroy = true);
    bool Close(const std::string& identifier, bool destroy = true);
    // Unlike the two Close calls, this and the CloseAll pair put views back in the cache by
    // default.
    void CloseCurrentInLayer(EUILayer layer, bool destroy = false);
    void CloseAll(const std::string& identifier, bool destroy = false,
                  const std::vector<BaseUIView*>* ignoreList = nullptr);
    void CloseAllInLayer(EUILayer layer, bool destroy = false, const std::vector<BaseUIView*>* ignoreList = nullptr);
    void DestroyAllViewCanDestroy(bool includeOpened = true, bool includeCached = true);

    bool IsSpecificViewShown(const std::string& identifier, BaseUIView*& view) const;
    bool IsSpecificViewShown(const std::string& identifier) const;
    bool IsPopupShown() const;
    std::vector<BaseUIView*> GetOpenedViewsWithIdentifier(const std::string& identifier) const;
    std::vector<BaseUIView*> GetAllOpenedViews() const;
    std::vector<BaseUIView*> GetOpenedViewsInLayer(EUILayer layer) const;
    BaseUIView* GetCurrentViewInLayer(EUILayer layer) const;
    BaseUIView* GetCurrentView(EUILayer topLayer = EUILayer::AlwaysOnTop) const;
    void ShowAdsBreak();

    // The interaction lock: while any token holds it no view takes pointer input.
    void DisableInteract(const void* token = nullptr);
    void EnableInteract(const void* token = nullptr, bool force = false);
    bool Interactable() const;
    std::shared_ptr<AsyncResult<BaseUIView*>> OpenAsync(const std::string& identifier,
                                                        std::function<void(BaseUIView*)> onOpened = nullptr,
                                                        bool controlInteract = true);
    // The same, the view given as T (null when the template's view is of another kind).
    template <class T>
    std::shared_ptr<AsyncResult<T*>> OpenAsync(const std::string& identifier,
                                               std::function<void(T*)> onOpened = nullptr, bool controlInteract = true)
    {
        auto result = std::make_shared<AsyncResult<T*>>();
        std::function<void(BaseUIView*)> opened;
        // An empty onOpened leaves opened empty too; a wrapper around it would pass the later
        // check and throw when called.
        if (onOpened)
            opened = [onOpened](BaseUIView* view) { onOpened(dynamic_cast<T*>(view)); };
        StartRoutine(CROpenAsync(this, identifier, std::move(opened), controlInteract, [result](BaseUIView* view) {
            // The value is set before isDone, so a caller that sees isDone true can read it.
            result->value = dynamic_cast<T*>(view);
            result->isDone = true;
        }));
        return result;
    }
    std::shared_ptr<AsyncResult<bool>> TryCacheViewAsync(const std::string& identifier,
                                                         bool forceCacheMultiple = false);
    void OpenSystemPopupInfo(const std::string& title, const std::string& message, const std::string& ok,
                             std::function<void()> callback);
    void OpenSystemPopupConfirm(const std::string& title, const std::string& message, const std::string& yes,
                                const std::string& no, std::function<void(bool)> callback);
    bool IsPointerOverUIObject() const;

    // Throws std::out_of_range for a layer that OnCreate has not built.
    Engine::RectTransform& LayerRoot(EUILayer layer) const { return *_layerRectTfDict.at(layer); }

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnFocus(bool focused) override { _hasFocus = focused; }

private:
    // Pops a cached instance and opens it in a fixed order: Show with its OnOpen, then the
    // caller's onOpened, then the event. The cast only shapes what the caller receives: a view
    // that is not a T is still shown, listed and passed to the event, while onOpened and the
    // return value get null. With nothing cached it returns null, and neither callback nor event
    // runs.
    template <class T>
    T* OpenViewFromCached(const std::string& identifier, std::function<void(T*)> onOpened)
    {
        auto view = PopCached(identifier);
        if (!view)
            return nullptr;
        auto typed = dynamic_cast<T*>(view);
        Show(*view);
        if (onOpened)
            onOpened(typed);
        OnOpenedView(view);
        return typed;
    }
    BaseUIView* PopCached(const std::string& identifier);
    void Show(BaseUIView& view);
    std::string TemplatePath(const std::string& identifier) const;
    bool AddToCache(const std::string& identifier, const Template& build);
    static Routine CRTryCacheViewAsync(UIManager* self, std::string identifier, bool forceCacheMultiple,
                                       std::shared_ptr<AsyncResult<bool>> result);
    static Routine CROpenAsync(UIManager* self, std::string identifier, std::function<void(BaseUIView*)> onOpened,
                               bool controlInteract, std::function<void(BaseUIView*)> finish);

    Ref<Engine::Canvas> _rootCanvas;
    // On the manager's own object, above the layer roots. Its raycast flag is the actual state of
    // the lock; OnFrame reads it too, so the back key is ignored while the lock is held.
    Ref<Engine::CanvasGroup> _canvasGroup;
    // Used as stacks, taken from and returned to at the back. An entry may have gone null since it
    // was stored, so test it before use.
    std::map<std::string, std::vector<Ref<BaseUIView>>> _cachedView;
    // Kept in opening order with the newest at the back, which is the one GetCurrentViewInLayer
    // returns.
    std::map<EUILayer, std::vector<Ref<BaseUIView>>> _openedView;
    std::map<EUILayer, Engine::RectTransform*> _layerRectTfDict;
    float _nextCheckTime = 0;
    // One entry per DisableInteract call with a token, so the same token may appear several times.
    std::vector<const void*> _disableInteractRegisters;
    // Changed by the non-template Open and by SetCurrentView; closing a view, Open<T> called
    // directly and OpenAsync leave it as it is.
    std::string _currentView;
    bool _hasFocus = true;
};
}
