/*
 * Turns changes of the enabled flag and of the object's activity into hook calls that come in
 * pairs, and keeps the routines started here. Settle() compares the present state with m_Created
 * and m_Shown and calls only what is due, until NotifyDestroyed() sets m_Finished. Each flag
 * changes before its hook runs, so a hook that re-enters finds it up to date.
 */
#include "engine/scene/Component.h"

#include "base/Log.h"
#include "base/Statics.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Stage.h"

REGISTER_CLASS(Component);

namespace
{
// Takes both by value, so that the coroutine's own frame holds them through the wait.
Routine CallAfter(RoutineWait wait, Action action)
{
    co_await wait;
    action();
}
} // namespace

void Component::Describe(Fields<Component>& fields)
{
    fields.Optional("enabled", &Component::m_Enabled);
}

void Component::SetEnabled(bool enabled)
{
    // Before creation only the flag changes, for a later Settle() to read.
    if (std::exchange(m_Enabled, enabled) != enabled && m_Created)
        Settle();
}

void Component::DestroyComponent()
{
    if (!std::exchange(m_Dying, true))
        Static<Stage>().Doom(*this);
}

Ref<RunningRoutine> Component::StartRoutine(Routine routine, std::string name)
{
    if (!IsActiveInHierarchy() || m_Finished)
        return nullptr;
    const auto running = Make<RunningRoutine>(*this, std::move(routine), std::move(name));
    std::erase(m_Routines, nullptr);
    m_Routines.emplace_back(running);
    RunningRoutine& started = *running;
    Static<Stage>().AddRoutine(running);
    // Listed before this first step, so that StopAllRoutines() called within it finds the routine
    // too.
    started.Resume();
    return running;
}

void Component::StopRoutine(Ref<RunningRoutine> routine)
{
    if (routine)
        routine->Stop();
}

void Component::StopRoutine(std::string_view name)
{
    for (const auto& routine : m_Routines)
        if (routine && routine->Name() == name)
            routine->Stop();
}

void Component::StopAllRoutines()
{
    for (const auto& routine : m_Routines)
        StopRoutine(routine);
    m_Routines.clear();
}

Ref<RunningRoutine> Component::After(RoutineWait wait, Action action, std::string name)
{
    return StartRoutine(CallAfter(wait, std::move(action)), std::move(name));
}

void Component::Settle()
{
    if (m_Finished)
        return;
    if (IsActiveInHierarchy() && !std::exchange(m_Created, true))
        Guarded(*this, [&] { WhenCreated(); });

    // Activity is asked again, since WhenCreated() may have switched the object off.
    if (!IsActiveInHierarchy() || !m_Enabled)
        Hide();
    else if (!std::exchange(m_Shown, true))
    {
        Static<Stage>().Enlist(*this);
        Guarded(*this, [&] { WhenShown(); });
    }
}

void Component::Hide()
{
    if (std::exchange(m_Shown, false))
        Guarded(*this, [&] { WhenHidden(); });
}

void Component::NotifyDestroyed()
{
    // Set first, so that the hooks below can neither start routines nor show the component again.
    if (std::exchange(m_Finished, true))
        return;
    StopAllRoutines();
    Hide();
    if (m_Created)
        Guarded(*this, [&] { WhenDestroyed(); });
}
