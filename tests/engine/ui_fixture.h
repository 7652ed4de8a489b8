// A portrait screen with one canvas that takes presses, and small builders for the pieces that the
// interface tests put on it. Fingers go through the engine's input, in pixels from the bottom left.
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "tests/support/GameTest.h"

#include <string>

namespace Testing
{
class UiTest : public WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        Engine::Input::FeedScreenSize(1080, 1920);
    }

public:
    // Destroys everything built so far, for tables of cases that each build their own screen.
    void ClearScene()
    {
        for (auto scene : Engine::SceneManager::LoadedScenes())
            for (auto root : scene->RootObjects())
                Engine::Destroy(*root);
        Frames(1);
    }

    Engine::RectTransform& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0)
    {
        auto& rect = Engine::RectTransform::Create(name);
        rect.Owner().AddComponent<Engine::Canvas>().SetSortingOrder(sortingOrder);
        rect.Owner().AddComponent<Engine::GraphicRaycaster>();
        return rect;
    }

    // A centred rectangle with a plain image, `position` being its centre relative to the parent's.
    Engine::Image& Box(Engine::RectTransform& parent, const std::string& name, Engine::Vector2 position,
                       Engine::Vector2 size)
    {
        auto& rect = Engine::RectTransform::Create(name, &parent.Owner());
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta(size);
        return rect.Owner().AddComponent<Engine::Image>();
    }

    // A button whose clicks are counted in `clicks`.
    Engine::Button& CountingButton(Engine::RectTransform& parent, const std::string& name, Engine::Vector2 position,
                                   Engine::Vector2 size, int& clicks)
    {
        auto& image = Box(parent, name, position, size);
        auto& button = image.Owner().AddComponent<Engine::Button>();
        button.onClick.Subscribe(&button, [&clicks] { ++clicks; });
        return button;
    }

    void Down(Engine::Vector2 at, int finger = 0)
    {
        Engine::Input::FeedTouch(finger, at, Engine::TouchPhase::Began);
        Frames(1);
    }
    void Move(Engine::Vector2 at, int finger = 0)
    {
        Engine::Input::FeedTouch(finger, at, Engine::TouchPhase::Moved);
        Frames(1);
    }
    void Up(Engine::Vector2 at, int finger = 0)
    {
        Engine::Input::FeedTouch(finger, at, Engine::TouchPhase::Ended);
        Frames(1);
    }
    void Tap(Engine::Vector2 at)
    {
        Down(at);
        Up(at);
    }
    // Moves in even steps, one frame each, as a finger does.
    void Glide(Engine::Vector2 from, Engine::Vector2 to, int steps)
    {
        for (int i = 1; i <= steps; ++i)
            Move(from + (to - from) * (float(i) / float(steps)));
    }
};
}
