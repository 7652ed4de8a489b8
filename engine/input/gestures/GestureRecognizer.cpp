/*
 * Holds a gesture's state and reports its changes, while the subclass decides in Process when to
 * call TryBegin, Execute and End. These report through Change, which raises StateUpdated; Reset
 * bypasses it and stays silent. Permission to run together is kept as ids on both recognisers, and
 * the registry consults it before a gesture begins.
 */
#include "engine/input/gestures/GestureRecognizer.h"

#include "engine/input/gestures/GestureRecognizers.h"

#include <algorithm>

namespace Engine
{
namespace
{
// Only compared, never shown: tells recognisers apart even after one has gone and another took
// its address.
std::uint64_t NextRecognizerId()
{
    static std::uint64_t next = 0;
    return ++next;
}
}

bool GestureFrame::BeganOverUi(int fingerId) const
{
    return std::find(fingersOverUi.begin(), fingersOverUi.end(), fingerId) != fingersOverUi.end();
}

GestureRecognizer::GestureRecognizer() : _id(NextRecognizerId()) {}

GestureRecognizer::~GestureRecognizer()
{
    if (_registry)
        _registry->Forget(*this);
}

void GestureRecognizer::SetEnabled(bool enabled)
{
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    if (!enabled)
    {
        // Ending must come before Reset, which sets Possible and would leave the listeners without
        // their Ended.
        if (Running())
            End();
        Reset();
    }
}

void GestureRecognizer::AllowSimultaneousExecution(GestureRecognizer& other)
{
    if (&other == this)
        return;
    if (!AllowsSimultaneousExecution(other))
    {
        _allowed.push_back(other._id);
        other._allowed.push_back(_id);
    }
}

void GestureRecognizer::DisallowSimultaneousExecution(GestureRecognizer& other)
{
    std::erase(_allowed, other._id);
    std::erase(other._allowed, _id);
}

bool GestureRecognizer::AllowsSimultaneousExecution(const GestureRecognizer& other) const
{
    return std::find(_allowed.begin(), _allowed.end(), other._id) != _allowed.end();
}

void GestureRecognizer::Reset()
{
    _state = GestureRecognizerState::Possible;
    OnReset();
}

// A recogniser in no registry begins without asking. A refusal leaves the state as it was, so the
// caller can try again in a later frame.
bool GestureRecognizer::TryBegin()
{
    if (_registry && !_registry->MayBegin(*this))
        return false;
    Change(GestureRecognizerState::Began);
    return true;
}

void GestureRecognizer::Execute()
{
    Change(GestureRecognizerState::Executing);
}

void GestureRecognizer::End()
{
    Change(GestureRecognizerState::Ended);
    // Set only after the listeners have been told, so that they read Ended from State().
    _state = GestureRecognizerState::Possible;
}

void GestureRecognizer::Change(GestureRecognizerState state)
{
    _state = state;
    StateUpdated(*this);
}
}
