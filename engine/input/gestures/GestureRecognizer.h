// A gesture recogniser turns the fingers on the screen (and, for the pinch, the mouse wheel) into
// one gesture with a state: Possible while it waits, Began once its fingers have moved far enough,
// Executing at each update after that, and Ended when its fingers lift, after which it is Possible
// again. StateUpdated is raised at each change and each update. A recogniser only begins while no
// other running gesture forbids it: two recognisers run together only once either has been told
// AllowSimultaneousExecution with the other.
//
// Recognisers are shared objects: the camera rig that makes one keeps it, and the registry
// (GestureRecognizers) runs it each frame while it is added.
#pragma once

#include "engine/core/Event.h"
#include "engine/input/Input.h"

#include <cstdint>
#include <vector>

namespace Engine
{
class GestureRecognizers;

enum class GestureRecognizerState
{
    Possible,
    Began,
    Executing,
    Ended,
};

// What the recognisers see in one frame: every finger whatever the multi-touch switch says, the
// wheel, and which fingers came down over pressable UI.
struct GestureFrame
{
    std::vector<Touch> touches;
    Vector2 wheel{0};
    Vector2 mousePosition{0};
    std::vector<int> fingersOverUi;

    bool BeganOverUi(int fingerId) const;
};

class GestureRecognizer
{
public:
    GestureRecognizer();
    virtual ~GestureRecognizer();
    GestureRecognizer(const GestureRecognizer&) = delete;
    GestureRecognizer& operator=(const GestureRecognizer&) = delete;

    GestureRecognizerState State() const { return _state; }
    bool Running() const
    {
        return _state == GestureRecognizerState::Began || _state == GestureRecognizerState::Executing;
    }
    Event<GestureRecognizer&> StateUpdated;

    // A disabled recogniser ends what it was doing and ignores the fingers until enabled again.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    // Both ways: either may begin while the other runs.
    void AllowSimultaneousExecution(GestureRecognizer& other);
    void DisallowSimultaneousExecution(GestureRecognizer& other);
    bool AllowsSimultaneousExecution(const GestureRecognizer& other) const;

    // The centre of its fingers, in pixels from the bottom left.
    float FocusX() const { return _focus.x; }
    float FocusY() const { return _focus.y; }

    // Back to Possible at once, telling nobody.
    void Reset();

protected:
    friend class GestureRecognizers;

    virtual void Process(const GestureFrame& frame) = 0;
    virtual void OnReset() {}

    // Began, unless another running recogniser forbids it; tells the listeners.
    bool TryBegin();
    void Execute();
    // Ended, told to the listeners, then Possible.
    void End();
    void SetFocus(Vector2 focus) { _focus = focus; }

private:
    void Change(GestureRecognizerState state);

    std::uint64_t _id;
    std::vector<std::uint64_t> _allowed;
    GestureRecognizers* _registry = nullptr;
    GestureRecognizerState _state = GestureRecognizerState::Possible;
    Vector2 _focus{0};
    bool _enabled = true;
};
}
