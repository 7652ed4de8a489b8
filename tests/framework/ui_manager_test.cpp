// The view manager: opening, caching, closing and the queries on open views, the interaction lock,
// the back key and its throttle, and asynchronous opening under the lock.
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Button.h"
#include "framework/ui/HoldToScaleButton.h"
#include "framework/ui/UIManager.h"
#include "tests/support/GameTest.h"

using namespace Marrowkit;

namespace
{
// Drives the view manager with stub views that count their hooks, in a world stepped frame by
// frame. The fixture registers a builder per identifier, so an opening builds a stub through the
// resource system, and the tests then read its counters, the manager's lists and the opened and
// closed events. The stub looks itself up in the manager from inside its own hooks, which makes
// the order of listing and hooks testable. The last test builds its own manager on a plain world,
// since its overlay must be set while the manager's object is being built.
class TestView : public BaseUIView
{
public:
    int opens = 0;
    int closes = 0;
    int backs = 0;
    // Set by a test and read back after a reopening: a surviving value shows that the same
    // instance came out of the cache, as a newly built view starts at 0.
    int state = 0;
    // Whether the manager listed this view while its hook ran.
    bool listedAtOpen = true;
    // Both flags start at the opposite of what the caching test expects (false at opening, true at
    // closing), so a hook that did not run cannot pass.
    bool listedAtClose = false;

    void OnOpen() override
    {
        BaseUIView::OnOpen();
        ++opens;
        BaseUIView* found = nullptr;
        // The lookup goes by identifier, so with two such views open it may find the other one;
        // comparing the pointer ties the flag to this instance.
        listedAtOpen = UIManager::I()->IsSpecificViewShown(Identifier, found) && found == this;
    }
    void OnClose() override
    {
        BaseUIView::OnClose();
        ++closes;
        BaseUIView* found = nullptr;
        listedAtClose = UIManager::I()->IsSpecificViewShown(Identifier, found) && found == this;
    }
    // Counts the key instead of acting on it, so the view stays in front and one test can press
    // the key repeatedly.
    void HandleOnKeyBack() override { ++backs; }
};

// The path is "TestViews/" plus the identifier, matching the root path that SetUp gives the
// manager, so Open("Popup") loads "TestViews/Popup".
void RegisterView(const std::string& identifier, EUILayer layer, bool canDestroy = false)
{
    // Captured by value, because the builder runs when a view is loaded, long after these
    // parameters are gone.
    Engine::Resources::Register("TestViews/" + identifier, [=] {
        auto object = SceneObject::Create(identifier);
        auto& view = object->AddComponent<TestView>();
        view._uiLayer = layer;
        view._canDestroy = canDestroy;
        return object;
    });
}

class ViewManager : public Testing::WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        RegisterView("HomeMenu", EUILayer::Menu);
        RegisterView("MapMenu", EUILayer::Menu);
        RegisterView("Popup", EUILayer::Popup, true);
        RegisterView("Cheap", EUILayer::Background, true);
        auto object = SceneObject::Create("UIManager");
        object->AddComponent<Engine::Canvas>();
        manager = &object->AddComponent<UIManager>();
        manager->_uiRootPath = "TestViews/";
        // The events are static and outlive a manager, so subscribers left by earlier code are
        // dropped before a view opens.
        UIManager::OnOpenedView.Clear();
        UIManager::OnClosedView.Clear();
    }
    void TearDown() override
    {
        // Subscribers refer to locals of a test body that has already returned, so they go before
        // the world is torn down, when an event could still reach them.
        UIManager::OnOpenedView.Clear();
        UIManager::OnClosedView.Clear();
        WorldTest::TearDown();
    }
    // The cast is unchecked. It holds because the builders registered here put a TestView on their
    // object; a null result stays null.
    TestView* Open(const std::string& identifier) { return static_cast<TestView*>(manager->Open(identifier)); }
    // One frame sees the key down. The release is fed after it, so it takes effect with whatever
    // frame the test runs next.
    void Press(Engine::KeyCode key)
    {
        Engine::Input::FeedKey(key, true);
        Frames(1);
        Engine::Input::FeedKey(key, false);
    }

    UIManager* manager = nullptr;
};
}

TEST_F(ViewManager, BuildsFourLayerRootsInDrawingOrder)
{
    auto children = manager->Owner().ChildrenSnapshot();
    ASSERT_EQ(children.size(), 4u);
    std::vector<std::string> names;
    for (auto child : children)
        names.push_back(child->Name());
    // The comparison covers the order as well as the names: Background lies at the back,
    // AlwaysOnTop in front.
    EXPECT_EQ(names, (std::vector<std::string>{"Background", "Menu", "Popup", "AlwaysOnTop"}));
    EXPECT_TRUE(manager->Interactable());
}

TEST_F(ViewManager, OpeningTwiceMakesTwoInstancesAndClosingByIdentifierTakesTheOldest)
{
    std::vector<BaseUIView*> opened, closed;
    UIManager::OnOpenedView.Subscribe([&](BaseUIView* view) { opened.push_back(view); });
    UIManager::OnClosedView.Subscribe([&](BaseUIView* view) { closed.push_back(view); });
    int callbacks = 0;
    auto first = static_cast<TestView*>(manager->Open("HomeMenu", [&](BaseUIView*) { ++callbacks; }));
    auto second = Open("HomeMenu");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    // The callback belongs to the one opening it was passed to; the second Open had none, so the
    // count stays at 1.
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(manager->GetOpenedViewsWithIdentifier("HomeMenu"), (std::vector<BaseUIView*>{first, second}));
    EXPECT_EQ(manager->GetCurrentViewInLayer(EUILayer::Menu), second);
    EXPECT_EQ(first->Identifier, "HomeMenu");
    EXPECT_EQ(first->Owner().Parent(), &manager->LayerRoot(EUILayer::Menu).Owner());

    EXPECT_TRUE(manager->Close("HomeMenu"));
    EXPECT_EQ(manager->GetOpenedViewsInLayer(EUILayer::Menu), (std::vector<BaseUIView*>{second}));
    EXPECT_EQ(opened, (std::vector<BaseUIView*>{first, second}));
    EXPECT_EQ(closed, (std::vector<BaseUIView*>{first}));
    // Closed already: nothing happens.
    Frames(1);
    // No frame runs between this closing and the reads below, so second can still be read although
    // it was closed for good.
    EXPECT_TRUE(manager->Close(second, true));
    EXPECT_FALSE(manager->Close(second, true));
    EXPECT_EQ(second->closes, 1);
    EXPECT_FALSE(manager->Close("HomeMenu"));
    // One event for first and one for second: the two closings that returned false raised none.
    EXPECT_EQ(closed.size(), 2u);
}

TEST_F(ViewManager, CloseWithoutDestroyKeepsTheInstanceForTheNextOpening)
{
    auto view = Open("HomeMenu");
    view->state = 7;
    // The opening hook runs before the view joins the open list, and the closing hook before it
    // leaves, so a view can still find itself while closing.
    EXPECT_FALSE(view->listedAtOpen);
    EXPECT_TRUE(manager->Close(view, false));
    EXPECT_TRUE(view->listedAtClose);
    EXPECT_FALSE(view->Owner().ActiveSelf());
    // The closed instance already fills the cache for this identifier, so an unforced request adds
    // nothing and returns false.
    EXPECT_FALSE(manager->TryCacheView("HomeMenu"));
    Frames(1);
    auto again = Open("HomeMenu");
    EXPECT_EQ(again, view);
    EXPECT_TRUE(again->Owner().ActiveSelf());
    // Reuse keeps the fields as they were while the opening hook runs again, so a view that needs
    // a clean start has to reset itself in OnOpen.
    EXPECT_EQ(again->state, 7);
    EXPECT_EQ(again->opens, 2);
    // Forced, the cache takes one more instance beside an existing one.
    EXPECT_TRUE(manager->TryCacheView("MapMenu"));
    EXPECT_FALSE(manager->TryCacheView("MapMenu"));
    EXPECT_TRUE(manager->TryCacheView("MapMenu", true));
}

TEST_F(ViewManager, CurrentViewNamesTheLastIdentifierPassedToOpenEvenWhenItFailed)
{
    Open("HomeMenu");
    manager->Close("HomeMenu");
    EXPECT_EQ(manager->CurrentView(), "HomeMenu");
    manager->Open<TestView>("MapMenu");
    // The typed Open does not record its identifier, so the name from the earlier untyped call
    // stays.
    EXPECT_EQ(manager->CurrentView(), "HomeMenu");
    EXPECT_THROW(manager->Open("Missing"), std::exception);
    // The name is recorded before the load is tried, which is why a throwing Open still changes
    // it.
    EXPECT_EQ(manager->CurrentView(), "Missing");
    EXPECT_TRUE(manager->GetOpenedViewsWithIdentifier("Missing").empty());
    // A later opening tries the load again.
    RegisterView("Missing", EUILayer::Popup);
    EXPECT_NE(manager->Open("Missing"), nullptr);
}

TEST_F(ViewManager, CurrentViewLooksFromTheTopLayerDown)
{
    EXPECT_EQ(manager->GetCurrentView(), nullptr);
    auto menu = Open("HomeMenu");
    EXPECT_EQ(manager->GetCurrentView(), menu);
    EXPECT_FALSE(manager->IsPopupShown());
    auto popup = Open("Popup");
    EXPECT_TRUE(manager->IsPopupShown());
    EXPECT_EQ(manager->GetCurrentView(), popup);
    EXPECT_EQ(manager->GetCurrentView(EUILayer::Menu), menu);
    // Menu was opened first and also lies in the lower layer, so this order fits both opening
    // order and layer order.
    EXPECT_EQ(manager->GetAllOpenedViews(), (std::vector<BaseUIView*>{menu, popup}));
}

TEST_F(ViewManager, DestroyAllViewCanDestroyKeepsTheOthers)
{
    auto menu = Open("HomeMenu");
    Open("Popup");
    Open("Popup");
    manager->TryCacheView("Cheap");
    manager->TryCacheView("Cheap", true);
    manager->TryCacheView("MapMenu");
    manager->DestroyAllViewCanDestroy();
    // Destroyed objects leave their parents with the next frame, so the child counts below need
    // one to pass.
    Frames(1);
    EXPECT_EQ(manager->GetAllOpenedViews(), (std::vector<BaseUIView*>{menu}));
    // Background holds only the two cached "Cheap" instances, which are gone; the cached MapMenu stays.
    EXPECT_TRUE(manager->LayerRoot(EUILayer::Background).Owner().ChildrenSnapshot().empty());
    // The two are the open HomeMenu and the cached MapMenu, neither of which was registered as
    // destroyable.
    EXPECT_EQ(manager->LayerRoot(EUILayer::Menu).Owner().ChildrenSnapshot().size(), 2u);
    // The answers tell the cache's content: MapMenu is still held, so caching it again is refused,
    // while the entry for "Cheap" went with its instances and a new one is accepted.
    EXPECT_FALSE(manager->TryCacheView("MapMenu"));
    EXPECT_TRUE(manager->TryCacheView("Cheap"));
}

TEST_F(ViewManager, CloseAllSkipsTheIgnoredAndCloseAllInLayerTakesEveryView)
{
    auto first = Open("HomeMenu");
    auto second = Open("HomeMenu");
    Open("MapMenu");
    std::vector<BaseUIView*> ignore{first};
    manager->CloseAll("HomeMenu", false, &ignore);
    EXPECT_EQ(manager->GetOpenedViewsWithIdentifier("HomeMenu"), (std::vector<BaseUIView*>{first}));
    EXPECT_EQ(second->closes, 1);
    std::vector<BaseUIView*> none;
    // An empty ignore list spares nobody, so the HomeMenu kept above goes together with the
    // MapMenu.
    manager->CloseAllInLayer(EUILayer::Menu, false, &none);
    EXPECT_TRUE(manager->GetOpenedViewsInLayer(EUILayer::Menu).empty());
    // The layer is empty by now; closing its current view must simply do nothing.
    manager->CloseCurrentInLayer(EUILayer::Menu);
}

TEST_F(ViewManager, LockTokensCountDownToFree)
{
    int a = 0, b = 0;
    // A token counts once per call: two locks by a leave one after the first release, and a
    // release by b, which holds none, changes nothing. The second release by a frees input.
    manager->DisableInteract(&a);
    manager->DisableInteract(&a);
    manager->EnableInteract(&a);
    EXPECT_FALSE(manager->Interactable());
    manager->EnableInteract(&b);
    EXPECT_FALSE(manager->Interactable());
    manager->EnableInteract(&a);
    EXPECT_TRUE(manager->Interactable());

    manager->DisableInteract(&a);
    manager->DisableInteract(&b);
    // Forcing drops the remaining tokens whoever took them, here one of a and one of b.
    manager->EnableInteract(nullptr, true);
    EXPECT_TRUE(manager->Interactable());

    // A lock taken with no token is lifted by the next call that finds the list empty.
    manager->DisableInteract();
    EXPECT_FALSE(manager->Interactable());
    manager->EnableInteract(&b);
    EXPECT_TRUE(manager->Interactable());
}

TEST_F(ViewManager, BackKeyReachesTheFrontViewOncePerThrottleWindow)
{
    Frames(1);
    Open("HomeMenu");
    auto front = Open("MapMenu");
    Press(Engine::KeyCode::Escape);
    EXPECT_EQ(front->backs, 1);
    // Within 0.15 s of unscaled time, even with the game paused.
    Engine::Time::SetTimeScale(0);
    // The three idle frames plus the one in Press must stay within the 0.15 s window, and the ten
    // further down must exceed it. A different frame length in the fixture would upset both.
    Frames(3);
    Press(Engine::KeyCode::Escape);
    EXPECT_EQ(front->backs, 1);
    Frames(10);
    // Another key opens a new window too.
    Press(Engine::KeyCode::Space);
    Press(Engine::KeyCode::Escape);
    EXPECT_EQ(front->backs, 1);
    Frames(10);
    Press(Engine::KeyCode::Escape);
    EXPECT_EQ(front->backs, 2);
    Engine::Time::SetTimeScale(1);

    // Lets the window of the last press run out, so that the lock alone can explain why the next
    // one is not counted.
    Frames(10);
    manager->DisableInteract(this);
    Press(Engine::KeyCode::Escape);
    manager->EnableInteract(this);
    EXPECT_EQ(front->backs, 2);
    world().Focus(false);
    Press(Engine::KeyCode::Escape);
    world().Focus(true);
    EXPECT_EQ(front->backs, 2);
    // No waiting before this press, and it counts at once: neither the locked press nor the one
    // without focus opened a throttle window.
    Press(Engine::KeyCode::Escape);
    EXPECT_EQ(front->backs, 3);
}

TEST_F(ViewManager, OverlappingAsyncOpeningsHoldTheLockUntilTheLastHasLoaded)
{
    auto first = manager->OpenAsync("HomeMenu");
    auto second = manager->OpenAsync("MapMenu");
    auto missing = manager->OpenAsync("Nowhere");
    TestView* typedOpened = nullptr;
    auto typed = manager->OpenAsync<TestView>("Popup", [&](TestView* view) { typedOpened = view; });
    EXPECT_FALSE(manager->Interactable());
    // The cap of ten frames turns a load that does not finish into a failed assertion below
    // instead of an endless loop.
    for (int frame = 0; frame < 10 && !(first->isDone && second->isDone && missing->isDone); ++frame)
    {
        // One of them done does not free input while another still loads.
        if (first->isDone != second->isDone)
        {
            EXPECT_FALSE(manager->Interactable());
        }
        Frames(1);
    }
    ASSERT_TRUE(first->isDone && second->isDone && missing->isDone);
    EXPECT_NE(first->value, nullptr);
    EXPECT_NE(second->value, nullptr);
    // An asynchronous opening of an unknown view finishes with null, where the direct Open throws,
    // and it gives its share of the lock back.
    EXPECT_EQ(missing->value, nullptr);
    ASSERT_TRUE(typed->isDone);
    EXPECT_NE(typed->value, nullptr);
    EXPECT_EQ(typedOpened, typed->value);
    EXPECT_TRUE(manager->Interactable());
    EXPECT_EQ(manager->CurrentView(), "");
    EXPECT_EQ(manager->GetOpenedViewsInLayer(EUILayer::Menu).size(), 2u);
}

TEST_F(ViewManager, HoldToScaleButtonGrowsWhileHeldAndOnlyWhenInteractable)
{
    auto object = SceneObject::Create("Hold");
    object->AddComponent<Engine::RectTransform>();
    auto& button = object->AddComponent<Engine::Button>();
    auto& hold = object->AddComponent<HoldToScaleButton>();
    auto& scale = object->transform;
    Engine::PointerEventData pointer;
    const Vector3 rest{1, 1, 1}, held{1.2f, 1.2f, 1.2f};

    hold.OnPointerDown(pointer);
    EXPECT_EQ(scale.LocalScale(), held);
    hold.OnPointerExit(pointer);
    EXPECT_EQ(scale.LocalScale(), rest);
    // Leaving the button shrinks it but does not end the hold, which is why coming back grows it
    // again without a new press.
    EXPECT_TRUE(hold.OnHold());
    hold.OnPointerEnter(pointer);
    EXPECT_EQ(scale.LocalScale(), held);
    hold.OnPointerUp(pointer);
    EXPECT_EQ(scale.LocalScale(), rest);
    hold.OnPointerEnter(pointer);
    // After the release the hold is over, so entering alone changes nothing.
    EXPECT_EQ(scale.LocalScale(), rest);

    hold.OnPointerDown(pointer);
    // Disabling in the middle of a hold has to restore the scale, as no release may follow to do
    // it.
    hold.SetEnabled(false);
    EXPECT_EQ(scale.LocalScale(), rest);
    EXPECT_FALSE(hold.OnHold());

    hold.SetEnabled(true);
    button.SetInteractable(false);
    hold.OnPointerDown(pointer);
    EXPECT_FALSE(hold.OnHold());
    EXPECT_EQ(scale.LocalScale(), rest);
}

using ViewManagerCreation = Testing::WorldTest;

TEST_F(ViewManagerCreation, TheAdBreakOverlayMovesOnTopAndShowsWhenAsked)
{
    auto adsBreak = SceneObject::Create("AdsBreak");
    adsBreak->SetActive(false);
    auto object = Instantiate([&] {
        auto object = SceneObject::Create("UIManager");
        object->SetLayer(5);
        // Handed over inside the builder, so the overlay is in place when the manager sets itself
        // up.
        object->AddComponent<UIManager>()._adsBreak = adsBreak;
        return object;
    });
    auto manager = UIManager::I();
    ASSERT_TRUE(manager);
    EXPECT_EQ(adsBreak->Parent(), &manager->LayerRoot(EUILayer::AlwaysOnTop).Owner());
    EXPECT_EQ(adsBreak->Layer(), 5);
    EXPECT_EQ(manager->LayerRoot(EUILayer::Menu).Owner().Layer(), 5);
    // The builder adds no canvas itself, unlike the fixture above, yet the manager has one as its
    // root.
    EXPECT_EQ(manager->RootCanvas().RenderMode(), Engine::RenderMode::ScreenSpaceOverlay);
    manager->ShowAdsBreak();
    EXPECT_TRUE(adsBreak->ActiveSelf());
}
