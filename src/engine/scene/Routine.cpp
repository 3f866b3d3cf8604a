/*
 * Steps coroutines that may await one another. Advance() goes down the chain of awaited routines
 * and resumes the innermost; an outer one runs on only when its inner one has ended. An exception
 * waits in the promise until whoever stepped or awaited the routine rethrows it.
 */
#include "engine/scene/Routine.h"

#include "base/Log.h"
#include "engine/Frame.h"
#include "engine/scene/Component.h"

RoutineWait NextFrame()
{
    return {.afterFrame = Time::FrameCount()};
}

RoutineWait EndOfFrame()
{
    return {.endOfFrame = true};
}

RoutineWait Seconds(float seconds)
{
    return {.afterFrame = Time::FrameCount(), .untilGameTime = Time::PreciseGameTime() + static_cast<double>(seconds)};
}

Routine& Routine::operator=(Routine other) noexcept
{
    // The old coroutine passes to the parameter and is destroyed with it.
    std::swap(m_Handle, other.m_Handle);
    return *this;
}

Routine::~Routine()
{
    if (m_Handle)
        m_Handle.destroy();
}

bool Routine::Step()
{
    if (Advance())
        return true;
    RethrowFailure();
    return false;
}

const RoutineWait& Routine::CurrentWait() const
{
    const promise_type& promise = m_Handle.promise();
    return promise.awaited ? promise.awaited->CurrentWait() : promise.wait;
}

bool Routine::Advance()
{
    if (IsDone())
        return false;
    promise_type& promise = m_Handle.promise();
    if (promise.awaited && promise.awaited->Advance())
        return true;
    // Cleared before resuming, since the awaited routine may die as soon as the outer one runs on.
    promise.awaited = nullptr;
    m_Handle.resume();
    return !m_Handle.done();
}

void Routine::RethrowFailure()
{
    if (m_Handle && m_Handle.promise().failure)
        std::rethrow_exception(std::exchange(m_Handle.promise().failure, nullptr));
}

Routine WaitUntil(std::function<bool()> condition)
{
    while (!condition())
        co_await NextFrame();
}

Routine WaitFor(Ref<RunningRoutine> routine)
{
    return WaitUntil([routine] { return !routine; });
}

RunningRoutine::RunningRoutine(Component& host, Routine routine, std::string name)
    : m_Host(host), m_Routine(std::move(routine)), m_Name(std::move(name))
{}

void RunningRoutine::Resume()
{
    Guarded(*m_Host, [&] { m_Routine.Step(); });
    // A routine that threw is done as well, so it is stopped here too.
    if (m_Routine.IsDone())
        Stop();
}
