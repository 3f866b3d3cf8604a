#pragma once

#include "base/Object.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <string>

class Component;

/// What a suspended routine waits for; made by NextFrame(), EndOfFrame() and Seconds().
struct RoutineWait
{
    bool endOfFrame = false;
    int afterFrame = 0;
    double untilGameTime = 0;

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) const
    {
        routine.promise().wait = *this;
    }
    void await_resume() const {}
};

[[nodiscard]] RoutineWait NextFrame();
/// After this frame has been drawn; from there, the end of the next frame.
[[nodiscard]] RoutineWait EndOfFrame();
/// Game seconds; at least until the next frame.
[[nodiscard]] RoutineWait Seconds(float seconds);

/// A function that goes on over several frames: a coroutine that awaits the waits above or another Routine.
/// It does nothing until a component starts it, another routine awaits it or someone steps it by hand.
/// Take parameters by value, and never make a capturing lambda a routine: the captures die before it does.
class [[nodiscard]] Routine
{
public:
    struct promise_type
    {
        RoutineWait wait;
        Routine* awaited = nullptr;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, nullptr)) {}
    Routine& operator=(Routine other) noexcept;
    ~Routine();

    [[nodiscard]] bool IsDone() const { return !m_Handle || m_Handle.done(); }
    /// Runs on to the next wait, whatever it was waiting for, and passes on what it throws. False once it has ended.
    bool Step();
    [[nodiscard]] const RoutineWait& CurrentWait() const;

    bool await_ready() { return !Advance(); }
    void await_suspend(std::coroutine_handle<promise_type> outer) { outer.promise().awaited = this; }
    void await_resume() { RethrowFailure(); }

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : m_Handle(handle) {}
    bool Advance();
    void RethrowFailure();

    Handle m_Handle;
};

/// Tests the condition now and then once a frame.
Routine WaitUntil(std::function<bool()> condition);

/// A routine that a component has started. A Ref to it reads as null once it has ended or been stopped.
class RunningRoutine final : public Object
{
public:
    RunningRoutine(Component& host, Routine routine, std::string name);

    [[nodiscard]] const std::string& Name() const { return m_Name; }
    /// Safe from inside the routine itself, which then runs on to its next wait.
    void Stop() { Expire(); }

private:
    friend class Component;
    friend class Stage;

    void Resume();

    Ref<Component> m_Host;
    Routine m_Routine;
    std::string m_Name;
};

/// Waits for a routine that runs by itself.
Routine WaitFor(Ref<RunningRoutine> routine);
