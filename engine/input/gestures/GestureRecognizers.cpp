/*
 * Runs the registered gestures in the input phase: OnInput brings the input up to date, gathers it
 * into one GestureFrame and passes that to the enabled recognisers in turn. One that wants to
 * begin calls back into MayBegin, so when two could begin in the same frame the earlier in the
 * list gets the first chance.
 */
#include "engine/input/gestures/GestureRecognizers.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/input/InputSystem.h"

#include <algorithm>

namespace Engine
{
namespace
{
constexpr float UnitsAcrossTheScreen = 30.0f;
}

GestureRecognizers::~GestureRecognizers()
{
    // The rigs may keep their recognisers past the run.
    for (auto& recognizer : _recognizers)
        recognizer->_registry = nullptr;
}

void GestureRecognizers::Add(std::shared_ptr<GestureRecognizer> recognizer)
{
    if (!recognizer)
        return;
    auto& registry = World::Current().System<GestureRecognizers>();
    if (recognizer->_registry == &registry)
        return;
    // Leaving the old registry first keeps a recogniser in at most one list.
    if (recognizer->_registry)
        recognizer->_registry->Forget(*recognizer);
    recognizer->_registry = &registry;
    registry._recognizers.push_back(std::move(recognizer));
}

// The registry may hold the last shared pointer, so the reference may be dead on return.
void GestureRecognizers::Remove(GestureRecognizer& recognizer)
{
    if (!recognizer._registry)
        return;
    auto registry = recognizer._registry;
    recognizer.Reset();
    registry->Forget(recognizer);
}

void GestureRecognizers::Forget(GestureRecognizer& recognizer)
{
    // Cleared before the erase, which may destroy the recogniser: its destructor would otherwise
    // call Forget again in the middle of the erase.
    recognizer._registry = nullptr;
    std::erase_if(_recognizers,
                  [&](const std::shared_ptr<GestureRecognizer>& each) { return each.get() == &recognizer; });
}

bool GestureRecognizers::Exists()
{
    return World::Exists() && World::Current().FindSystem<GestureRecognizers>() != nullptr;
}

bool GestureRecognizers::MayBegin(const GestureRecognizer& recognizer) const
{
    for (auto& other : _recognizers)
        if (other.get() != &recognizer && other->Running() && !recognizer.AllowsSimultaneousExecution(*other))
            return false;
    return true;
}

void GestureRecognizers::OnInput()
{
    auto& input = World::Current().System<InputSystem>();
    input.Update();

    GestureFrame frame;
    frame.touches = input.AllTouches();
    frame.wheel = input.Wheel();
    frame.mousePosition = input.MousePosition();
    // Whether a finger came down over the UI is asked once, when it comes down, and kept while
    // it stays on the screen.
    std::erase_if(_fingersOverUi, [&](int id) {
        // A finger in its Began frame is dropped as well, so a reused id is asked about afresh and
        // not listed twice.
        return std::none_of(frame.touches.begin(), frame.touches.end(), [&](const Touch& touch) {
            return touch.fingerId == id && touch.phase != TouchPhase::Began;
        });
    });
    for (auto& touch : frame.touches)
        if (touch.phase == TouchPhase::Began && pointerOverUi && pointerOverUi(touch.position))
            _fingersOverUi.push_back(touch.fingerId);
    frame.fingersOverUi = _fingersOverUi;

    // Listeners may add or remove recognisers during the loop. The copy keeps the iteration valid
    // and the recognisers alive; one removed meanwhile fails the registry check, and one added
    // waits for the next frame.
    auto snapshot = _recognizers;
    for (auto& recognizer : snapshot)
    {
        if (recognizer->_registry != this || !recognizer->Enabled())
            continue;
        try
        {
            recognizer->Process(frame);
        }
        catch (const std::exception& error)
        {
            Log::Error("{} update: {}", TypeName(typeid(*recognizer)), error.what());
        }
    }
}

namespace Gestures
{
void SetPointerOverUiQuery(std::function<bool(Vector2)> query)
{
    World::Current().System<GestureRecognizers>().pointerOverUi = std::move(query);
}

// On a screen 1080 pixels wide, 108 pixels make 108 * 30 / 1080 = 3 units.
float PixelsToUnits(float pixels)
{
    return pixels * UnitsAcrossTheScreen / static_cast<float>(Input::ScreenWidth());
}

// Both axes divide by the width, so a unit is as many pixels up as across.
Vector2 PixelsToUnits(Vector2 pixels)
{
    return pixels * (UnitsAcrossTheScreen / static_cast<float>(Input::ScreenWidth()));
}

float UnitsToPixels(float units)
{
    return units * static_cast<float>(Input::ScreenWidth()) / UnitsAcrossTheScreen;
}
}
}
