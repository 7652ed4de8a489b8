// Resumable routines: C++20 coroutines hosted by a component. A routine waits between its steps
// with `co_await NextFrame()`, `WaitSeconds`, `WaitRealtime`, `WaitUntil` or `WaitEndOfFrame`,
// or on another routine, which then runs under the same host.
// Routines take their parameters by value and are never capturing lambdas.
//
// The compiler we build with destroys a capturing lambda or an aggregate temporary twice when it
// is written inside a `co_await` expression: give it a name on the line before. Every awaitable
// here has a constructor for the same reason.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace Engine
{
using RoutineHandle = std::uint64_t;

struct RoutineWait
{
    enum class Kind
    {
        NextFrame,
        GameTime,
        RealTime,
        Until,
        EndOfFrame,
        Child,
    };
    Kind kind = Kind::NextFrame;
    double until = 0;
    std::function<bool()> condition;
    RoutineHandle child = 0;
};

class Routine
{
public:
    struct promise_type
    {
        RoutineWait wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = {}; }
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other)
        {
            if (_handle)
                _handle.destroy();
            _handle = other._handle;
            other._handle = {};
        }
        return *this;
    }
    ~Routine()
    {
        if (_handle)
            _handle.destroy();
    }

    // Gives the coroutine frame to the scheduler.
    Handle Release()
    {
        auto handle = _handle;
        _handle = {};
        return handle;
    }
    explicit operator bool() const { return static_cast<bool>(_handle); }

    // Awaiting a routine runs it under the awaiting routine's host and resumes when it ends.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle awaiting);
    void await_resume() const noexcept {}

private:
    Handle _handle;
};

namespace Detail
{
template <RoutineWait::Kind K>
struct SimpleWait
{
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) { handle.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}

struct NextFrame : Detail::SimpleWait<RoutineWait::Kind::NextFrame>
{
    NextFrame() { wait.kind = RoutineWait::Kind::NextFrame; }
};
// Seconds of game time: stops while the time scale is 0.
struct WaitSeconds : Detail::SimpleWait<RoutineWait::Kind::GameTime>
{
    explicit WaitSeconds(float seconds);
};
// Seconds of real time, which pauses do not stop.
struct WaitRealtime : Detail::SimpleWait<RoutineWait::Kind::RealTime>
{
    explicit WaitRealtime(float seconds);
};
struct WaitUntil : Detail::SimpleWait<RoutineWait::Kind::Until>
{
    explicit WaitUntil(std::function<bool()> condition)
    {
        wait.kind = RoutineWait::Kind::Until;
        wait.condition = std::move(condition);
    }
};
// After the frame has been drawn.
struct WaitEndOfFrame : Detail::SimpleWait<RoutineWait::Kind::EndOfFrame>
{
    WaitEndOfFrame() { wait.kind = RoutineWait::Kind::EndOfFrame; }
};
}
