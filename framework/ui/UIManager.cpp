/*
 * Moves views between two stores: _cachedView, stacks of inactive instances by identifier, and
 * _openedView, lists of shown ones by layer. Opening loads a template if no instance waits in the
 * cache, pops one, shows it and raises OnOpenedView. Closing takes the view off its layer's list,
 * destroys it or pushes it back to the cache, then raises OnClosedView. The asynchronous path
 * waits for the load and can hold the interaction lock meanwhile. OnCreate has to run first, since
 * it builds the layer roots and the canvas group that the rest uses.
 */
#include "framework/ui/UIManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/RectTransformExtension.h"
#include "framework/core/SceneObjectExtension.h"

#include <algorithm>
#include <stdexcept>

namespace Marrowkit
{

void UIManager::OnCreate()
{
    SingletonMono::OnCreate();
    _rootCanvas = GetComponent<Engine::Canvas>();
    if (!_rootCanvas)
        _rootCanvas = Ref<Engine::Canvas>(&Owner().AddComponent<Engine::Canvas>());
    _rootCanvas->SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
    for (auto layer : AllLayers)
    {
        // AllLayers runs from Background to AlwaysOnTop, so the roots are created in drawing
        // order, the later ones covering the earlier.
        auto root = SceneObject::Create(LayerName(layer), &Owner());
        auto& rect = root->AddComponent<Engine::RectTransform>();
        root->AddComponent<Engine::Canvas>();
        root->AddComponent<Engine::GraphicRaycaster>();
        RectTransformExtension::StretchFullParent(rect);
        _layerRectTfDict[layer] = &rect;
        _openedView[layer];
        if (std::string(LayerName(layer)).find("AlwaysOnTop") != std::string::npos && _adsBreak)
            _adsBreak->SetParent(root.Get(), false);
    }
    _canvasGroup = Ref<Engine::CanvasGroup>(&Owner().AddComponent<Engine::CanvasGroup>());
    // Comes last so that the layer roots just created take the manager's layer too.
    SceneObjectExtension::SetLayerRecursively(Owner(), Owner().Layer());
}

// Adds a slash only where one is needed: the roots "ui" and "ui/" both give "ui/Shop" for Shop,
// and an empty root gives plain "Shop".
std::string UIManager::TemplatePath(const std::string& identifier) const
{
    if (_uiRootPath.empty() || _uiRootPath.back() == '/')
        return _uiRootPath + identifier;
    return _uiRootPath + "/" + identifier;
}

bool UIManager::AddToCache(const std::string& identifier, const Template& build)
{
    Template asView = build;
    // Built under the manager first, because the layer it belongs to can only be read from the
    // instance's own view component.
    auto instance = Instantiate(asView, &Owner());
    auto view = instance ? instance->GetComponent<BaseUIView>() : Ref<BaseUIView>();
    if (!view)
    {
        // Removes the instance before throwing, or an object without a view would stay under the
        // manager.
        if (instance)
            Destroy(*instance);
        throw std::runtime_error("the template " + identifier + " carries no view");
    }
    instance->SetParent(&LayerRoot(view->UILayer()).Owner(), false);
    view->Identifier = identifier;
    instance->SetActive(false);
    _cachedView[identifier].push_back(view);
    return true;
}

bool UIManager::TryCacheView(const std::string& identifier, bool forceCacheMultiple)
{
    auto& stack = _cachedView[identifier];
    // Entries whose view is gone are dropped first; otherwise a stack of dead references would
    // count as filled and nothing would be loaded.
    std::erase_if(stack, [](const Ref<BaseUIView>& view) { return !view; });
    if (!stack.empty() && !forceCacheMultiple)
        return false;
    auto build = Engine::Resources::Load(TemplatePath(identifier));
    if (!build)
        throw std::runtime_error("the resource folder holds no view " + TemplatePath(identifier));
    return AddToCache(identifier, *build);
}

BaseUIView* UIManager::Open(const std::string& identifier, std::function<void(BaseUIView*)> onOpened)
{
    _currentView = identifier;
    return Open<BaseUIView>(identifier, std::move(onOpened));
}

// Takes the newest live entry, dropping dead references at the back on the way. The view leaves
// the cache here, before it is shown; null means that nothing usable was left.
BaseUIView* UIManager::PopCached(const std::string& identifier)
{
    auto found = _cachedView.find(identifier);
    if (found == _cachedView.end())
        return nullptr;
    auto& stack = found->second;
    while (!stack.empty() && !stack.back())
        stack.pop_back();
    if (stack.empty())
        return nullptr;
    auto view = stack.back().Get();
    stack.pop_back();
    return view;
}

// Brings the view in front of its siblings, lets it set itself up, then lists it, so the queries
// do not see it until OnOpen returns. Close looks in the list for UILayer() as well, so _uiLayer
// must not change while the view is open.
void UIManager::Show(BaseUIView& view)
{
    view.Owner().SetActive(true);
    view.Owner().SetAsLastSibling();
    view.OnOpen();
    _openedView[view.UILayer()].emplace_back(&view);
}

bool UIManager::Close(BaseUIView* view, bool destroy)
{
    if (!view)
        return false;
    auto& list = _openedView[view->UILayer()];
    auto found = std::find_if(list.begin(), list.end(), [&](const Ref<BaseUIView>& each) { return each == view; });
    // A view that is not listed as open is refused, so closing a cached view again neither repeats
    // OnClose nor caches it twice.
    if (found == list.end())
        return false;
    view->OnClose();
    // OnClose may have changed the list.
    found = std::find_if(list.begin(), list.end(), [&](const Ref<BaseUIView>& each) { return each == view; });
    if (found != list.end())
        list.erase(found);
    if (destroy)
        Destroy(view->Owner());
    else
    {
        view->Owner().SetActive(false);
        // Goes on the back of the stack, where PopCached takes from, so the view closed last is
        // the first to be reused.
        _cachedView[view->Identifier].emplace_back(view);
    }
    OnClosedView(view);
    return true;
}

// Searches from Background upward and within a layer from the earliest opened, so of two open
// views with one identifier the lower layer wins, then the older. Without a match it sets view to
// null, overwriting what the caller had there.
bool UIManager::IsSpecificViewShown(const std::string& identifier, BaseUIView*& view) const
{
    for (auto layer : AllLayers)
    {
        auto found = _openedView.find(layer);
        if (found == _openedView.end())
            continue;
        for (auto& each : found->second)
            if (each && each->Identifier == identifier)
            {
                view = each.Get();
                return true;
            }
    }
    view = nullptr;
    return false;
}

bool UIManager::IsSpecificViewShown(const std::string& identifier) const
{
    BaseUIView* view = nullptr;
    return IsSpecificViewShown(identifier, view);
}

bool UIManager::Close(const std::string& identifier, bool destroy)
{
    BaseUIView* view = nullptr;
    if (!IsSpecificViewShown(identifier, view))
        return false;
    Close(view, destroy);
    return true;
}

void UIManager::CloseCurrentInLayer(EUILayer layer, bool destroy)
{
    if (auto view = GetCurrentViewInLayer(layer))
        Close(view, destroy);
}

namespace
{
// A null list spares nothing. Entries are compared by address, so one instance can be spared while
// others with the same identifier are closed.
bool Ignored(const std::vector<BaseUIView*>* ignoreList, BaseUIView* view)
{
    return ignoreList && std::find(ignoreList->begin(), ignoreList->end(), view) != ignoreList->end();
}
}

void UIManager::CloseAll(const std::string& identifier, bool destroy, const std::vector<BaseUIView*>* ignoreList)
{
    // Walks a snapshot, because Close erases from the lists that the snapshot was made from.
    for (auto view : GetOpenedViewsWithIdentifier(identifier))
        if (!Ignored(ignoreList, view))
            Close(view, destroy);
}

void UIManager::CloseAllInLayer(EUILayer layer, bool destroy, const std::vector<BaseUIView*>* ignoreList)
{
    for (auto view : GetOpenedViewsInLayer(layer))
        if (!Ignored(ignoreList, view))
            Close(view, destroy);
}

void UIManager::DestroyAllViewCanDestroy(bool includeOpened, bool includeCached)
{
    if (includeOpened)
    {
        std::vector<BaseUIView*> doomed;
        for (auto view : GetAllOpenedViews())
            if (view->CanDestroy())
                doomed.push_back(view);
        for (auto view : doomed)
            Close(view, true);
    }
    if (includeCached)
        for (auto& [identifier, stack] : _cachedView)
        {
            // The view at the back decides for the whole stack, whose instances share one
            // identifier.
            if (stack.empty() || !stack.back() || !stack.back()->CanDestroy())
                continue;
            for (auto& view : stack)
                if (view)
                    Destroy(view->Owner());
            stack.clear();
        }
}

std::vector<BaseUIView*> UIManager::GetOpenedViewsWithIdentifier(const std::string& identifier) const
{
    std::vector<BaseUIView*> views;
    for (auto view : GetAllOpenedViews())
        if (view->Identifier == identifier)
            views.push_back(view);
    return views;
}

std::vector<BaseUIView*> UIManager::GetAllOpenedViews() const
{
    std::vector<BaseUIView*> views;
    for (auto layer : AllLayers)
        for (auto view : GetOpenedViewsInLayer(layer))
            views.push_back(view);
    return views;
}

std::vector<BaseUIView*> UIManager::GetOpenedViewsInLayer(EUILayer layer) const
{
    std::vector<BaseUIView*> views;
    auto found = _openedView.find(layer);
    if (found != _openedView.end())
        for (auto& view : found->second)
            if (view)
                views.push_back(view.Get());
    return views;
}

BaseUIView* UIManager::GetCurrentViewInLayer(EUILayer layer) const
{
    auto found = _openedView.find(layer);
    if (found == _openedView.end() || found->second.empty())
        return nullptr;
    return found->second.back().Get();
}

// Counts down from topLayer to 0, relying on the consecutive values of EUILayer. With Popup as
// topLayer it asks Popup, Menu, then Background, and leaves AlwaysOnTop out.
BaseUIView* UIManager::GetCurrentView(EUILayer topLayer) const
{
    for (int layer = static_cast<int>(topLayer); layer >= 0; --layer)
        if (auto view = GetCurrentViewInLayer(static_cast<EUILayer>(layer)))
            return view;
    return nullptr;
}

bool UIManager::IsPopupShown() const
{
    return !GetOpenedViewsInLayer(EUILayer::Popup).empty();
}

void UIManager::ShowAdsBreak()
{
    if (_adsBreak)
        _adsBreak->SetActive(true);
}

// ----- the lock, the back key, asynchronous opening, dialogs -----

void UIManager::DisableInteract(const void* token)
{
    // A null token blocks input without being registered, so a later EnableInteract that finds the
    // register empty lifts it.
    if (token)
        _disableInteractRegisters.push_back(token);
    _canvasGroup->SetBlocksRaycasts(false);
}

// Removes one registration of the token and unblocks only when none is left. With a registered
// twice and b once, EnableInteract(a) leaves one a and b, and input stays blocked; force empties
// the register at once.
void UIManager::EnableInteract(const void* token, bool force)
{
    if (force)
        _disableInteractRegisters.clear();
    else if (token)
        if (auto found = std::find(_disableInteractRegisters.begin(), _disableInteractRegisters.end(), token);
            found != _disableInteractRegisters.end())
            _disableInteractRegisters.erase(found);
    if (_disableInteractRegisters.empty())
        _canvasGroup->SetBlocksRaycasts(true);
}

bool UIManager::Interactable() const
{
    // Reads the flag and not the register, because a lock taken with a null token shows only in
    // the flag.
    return _canvasGroup->BlocksRaycasts();
}

void UIManager::OnFrame()
{
    if (!_canvasGroup->BlocksRaycasts() || !_hasFocus || !Engine::Input::AnyKeyDown())
        return;
    // A key accepted at 10.00 s moves the next check to 10.15, so a press at 10.10 is dropped. Any
    // key going down starts this wait, not just Escape.
    if (Engine::Time::UnscaledTime() <= _nextCheckTime)
        return;
    _nextCheckTime = Engine::Time::UnscaledTime() + 0.15f;
    auto view = GetCurrentView(EUILayer::AlwaysOnTop);
    if (view && Engine::Input::GetKey(Engine::KeyCode::Escape))
        view->HandleOnKeyBack();
}

// The identifier is taken by value because the coroutine outlives the call that starts it; a
// reference to the caller's string could dangle after the first wait.
Routine UIManager::CRTryCacheViewAsync(UIManager* self, std::string identifier, bool forceCacheMultiple,
                                       std::shared_ptr<AsyncResult<bool>> result)
{
    auto& stack = self->_cachedView[identifier];
    std::erase_if(stack, [](const Ref<BaseUIView>& view) { return !view; });
    if (!stack.empty() && !forceCacheMultiple)
    {
        result->isDone = true;
        co_return;
    }
    auto request = Engine::Resources::LoadAsync(self->TemplatePath(identifier));
    auto loaded = [request] { return request->isDone; };
    co_await WaitUntil(loaded);
    // Unlike TryCacheView, an absent asset does not throw here: value stays false while isDone
    // turns true. The early exit above gives the same pair, so false alone does not say which of
    // the two happened.
    if (request->asset)
        result->value = self->AddToCache(identifier, *request->asset);
    result->isDone = true;
}

std::shared_ptr<AsyncResult<bool>> UIManager::TryCacheViewAsync(const std::string& identifier, bool forceCacheMultiple)
{
    auto result = std::make_shared<AsyncResult<bool>>();
    StartRoutine(CRTryCacheViewAsync(this, identifier, forceCacheMultiple, result));
    return result;
}

Routine UIManager::CROpenAsync(UIManager* self, std::string identifier, std::function<void(BaseUIView*)> onOpened,
                               bool controlInteract, std::function<void(BaseUIView*)> finish)
{
    // The manager itself is the token. Two openings at once register it twice, and input returns
    // only after both have released it.
    if (controlInteract)
        self->DisableInteract(self);
    auto cached = std::make_shared<AsyncResult<bool>>();
    // A load that fails is logged by the awaited routine, which then ends: the lock is released
    // all the same and the opening yields null.
    co_await CRTryCacheViewAsync(self, identifier, false, cached);
    // Released before the view is shown, so its OnOpen already runs without this opening's lock.
    if (controlInteract)
        self->EnableInteract(self);
    finish(self->OpenViewFromCached<BaseUIView>(identifier, std::move(onOpened)));
}

std::shared_ptr<AsyncResult<BaseUIView*>> UIManager::OpenAsync(const std::string& identifier,
                                                               std::function<void(BaseUIView*)> onOpened,
                                                               bool controlInteract)
{
    auto result = std::make_shared<AsyncResult<BaseUIView*>>();
    StartRoutine(CROpenAsync(this, identifier, std::move(onOpened), controlInteract, [result](BaseUIView* view) {
        result->value = view;
        result->isDone = true;
    }));
    return result;
}

void UIManager::OpenSystemPopupInfo(const std::string& title, const std::string& message, const std::string& ok,
                                    std::function<void()> callback)
{
    Engine::Platform::Dialogs().ShowInfo(title, message, ok, std::move(callback));
}

void UIManager::OpenSystemPopupConfirm(const std::string& title, const std::string& message, const std::string& yes,
                                       const std::string& no, std::function<void(bool)> callback)
{
    // Wrapped because calling an empty std::function throws std::bad_function_call; without a
    // callback the answer is dropped.
    Engine::Platform::Dialogs().ShowConfirm(title, message, yes, no, [callback](bool answer) {
        if (callback)
            callback(answer);
    });
}

bool UIManager::IsPointerOverUIObject() const
{
    auto& events = Engine::EventSystem::Current();
    if (events.IsPointerOverGameObject())
        return true;
    // Asked between events: look under the pointer now, the first finger standing for the mouse.
    auto position =
        Engine::Input::TouchCount() > 0 ? Engine::Input::GetTouch(0).position : Engine::Input::MousePosition();
    return !events.RaycastAll(position).empty();
}
}
