// The gesture package of a run: the registry of recognisers that it runs in each frame's input
// phase, and the conversions to its device-independent units, where one unit is 1/30 of the
// screen's width, so that a gesture feels the same on every screen.
//
// A camera rig adds its recognisers when it starts and removes them when it is destroyed, but only
// when GestureRecognizers::Exists(): while a run ends the package may already be gone.
#pragma once

#include "engine/core/World.h"
#include "engine/input/gestures/GestureRecognizer.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine
{
class GestureRecognizers : public WorldSystem
{
public:
    ~GestureRecognizers() override;

    // Adding one twice keeps one; recognisers run in the order they were added.
    static void Add(std::shared_ptr<GestureRecognizer> recognizer);
    // Resets it quietly; removing one that is not there does nothing.
    static void Remove(GestureRecognizer& recognizer);
    static bool Exists();

    void OnInput() override;
    // Whether no running recogniser forbids this one to begin.
    bool MayBegin(const GestureRecognizer& recognizer) const;
    // The recognisers in order; for tests and tools.
    const std::vector<std::shared_ptr<GestureRecognizer>>& All() const { return _recognizers; }

    // Whether a screen point is over something of the UI that takes a press.
    std::function<bool(Vector2)> pointerOverUi;

private:
    friend class GestureRecognizer;
    void Forget(GestureRecognizer& recognizer);

    std::vector<std::shared_ptr<GestureRecognizer>> _recognizers;
    std::vector<int> _fingersOverUi;
};

namespace Gestures
{
// The UI event system sets this; a touch that begins where it answers true starts no pan.
void SetPointerOverUiQuery(std::function<bool(Vector2)> query);

float PixelsToUnits(float pixels);
Vector2 PixelsToUnits(Vector2 pixels);
float UnitsToPixels(float units);
}
}
