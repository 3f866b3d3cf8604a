/*
 * Keeps the lists of what is due and works them off when the frame calls for it. A shown component
 * first waits for its first run, then joins the list of each frame hook it wants and drops out
 * once hidden or gone. Doomed objects and scene requests gather until DestroyDying() and
 * LoadRequestedScenes() take them. Hooks may add to these lists while they are being worked off,
 * so passes either take the list away first or go by index up to a count fixed at the start.
 */
#include "engine/scene/Stage.h"

#include "base/Log.h"
#include "engine/Frame.h"
#include "engine/assets/Assets.h"
#include "engine/scene/TreeBuilder.h"

#include <algorithm>

void Stage::Enlist(Component& component)
{
    if (!component.m_HasRun)
    {
        m_AwaitingFirstRun.emplace_back(component);
        return;
    }
    // Only hooks that are wanted and not yet listed are added: a component that wants Frame and
    // Late and is listed for Frame joins Late alone. This keeps it from being called twice a
    // frame.
    for (const FrameHook hook : {FrameHook::Frame, FrameHook::Late, FrameHook::AfterLate})
        if (component.m_WantedHooks & ~component.m_ListedHooks & Component::Bit(hook))
        {
            component.m_ListedHooks |= Component::Bit(hook);
            m_FrameHooks[static_cast<std::size_t>(hook)].emplace_back(component);
        }
}

void Stage::AddRoutine(Ptr<RunningRoutine> routine)
{
    m_Routines.push_back(std::move(routine));
}

void Stage::RunFirstRuns()
{
    while (!m_AwaitingFirstRun.empty())
        for (const auto& component : std::exchange(m_AwaitingFirstRun, {}))
        {
            // A component hidden before its turn keeps m_HasRun false, so showing it again queues
            // it anew. If it was shown, hidden and shown again, it is queued twice; the first
            // entry sets the flag and the second is skipped.
            if (!component || !component->m_Shown || std::exchange(component->m_HasRun, true))
                continue;
            // With m_HasRun now set, this call takes the other branch and fills the frame lists.
            Enlist(*component);
            Guarded(*component, [&] { component->WhenFirstRun(); });
        }
}

void Stage::RunFrameHook(FrameHook hook)
{
    // The order must match the values of FrameHook, which also index m_FrameHooks.
    static constexpr std::array kCalls{&Component::EachFrame, &Component::EachLateFrame, &Component::AfterLateFrame};
    const auto call = kCalls[static_cast<std::size_t>(hook)];
    auto& list = m_FrameHooks[static_cast<std::size_t>(hook)];

    // By index: the hooks may show further components, which join at the end and wait for the next frame.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t index = 0, count = list.size(); index < count; ++index)
        if (Component* component = list[index].Get(); component && component->m_Shown)
            Guarded(*component, [&] { (component->*call)(); });

    std::erase_if(list, [bit = Component::Bit(hook)](const Ref<Component>& entry) {
        Component* component = entry.Get();
        if (component && component->m_Shown && (component->m_WantedHooks & bit))
            return false;
        // Clearing the bit lets Enlist() add the component again when it is next shown.
        if (component)
            component->m_ListedHooks &= ~bit;
        return true;
    });
}

template <class IsDue>
void Stage::ResumeRoutinesIf(IsDue isDue)
{
    // By index: a routine may start others, which join at the end and wait for the next frame.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t index = 0, count = m_Routines.size(); index < count; ++index)
        if (RunningRoutine* routine = m_Routines[index].Get(); routine && isDue(routine->m_Routine.CurrentWait()))
            routine->Resume();
    // Empty entries go only after the pass, since removing them inside the loop would shift the
    // indexes.
    std::erase(m_Routines, nullptr);
}

void Stage::ResumeRoutines()
{
    // All routines are judged by the same frame and time. With afterFrame 10, a routine stays put
    // in frame 10 and may go on in frame 11; a time equal to untilGameTime is already due.
    ResumeRoutinesIf([frame = Time::FrameCount(), now = Time::PreciseGameTime()](const RoutineWait& wait) {
        return !wait.endOfFrame && frame > wait.afterFrame && !(now < wait.untilGameTime);
    });
}

void Stage::ResumeEndOfFrameRoutines()
{
    ResumeRoutinesIf([](const RoutineWait& wait) { return wait.endOfFrame; });
}

void Stage::DestroyDying()
{
    // All hooks run before anything expires, so that they can still read what dies with them.
    std::vector<Ref<SceneObject>> objects;
    std::vector<Ref<Component>> components;
    // A hook may doom more objects or components. They land in the emptied lists and are picked up
    // by another round.
    while (!m_DyingObjects.empty() || !m_DyingComponents.empty())
    {
        for (const auto& component : std::exchange(m_DyingComponents, {}))
            if (component)
            {
                component->NotifyDestroyed();
                components.push_back(component);
            }
        for (const auto& object : std::exchange(m_DyingObjects, {}))
            if (object)
            {
                object->SetActive(false);
                // Include is needed to reach components on children that are switched off.
                for (const auto& component : object->GetComponentsInChildren<Component>(Inactive::Include))
                    component->NotifyDestroyed();
                objects.push_back(object);
            }
    }

    // Components go before objects, as each must still reach its owner to be taken off its list.
    for (const auto& component : components)
    {
        std::erase(component->GetSceneObject().m_Components, component);
        component->Expire();
    }
    // The Ref is tested again because an earlier DestroyNow() may have ended this object too.
    for (const auto& object : objects)
        if (object)
            object->DestroyNow();
}

void Stage::DestroyRoots(bool sparing)
{
    // A destruction hook may make a new root, such as a singleton that is asked for one last time.
    constexpr int kRounds = 8;
    for (int round = 0; round < kRounds; ++round)
    {
        for (const auto& root : m_Roots)
            if (!sparing || !root->m_KeptAcrossScenes)
                root->Destroy();
        // Destroy() only dooms the roots, which lets the loop above walk m_Roots; they go here.
        // Roots that hooks make in the last round remain.
        DestroyDying();
    }
}

void Stage::LoadRequestedScenes()
{
    // Requests made during a load wait for the next call. Of an additive A, a plain B and an
    // additive C, A and B are loaded, while C is dropped and its IsDone() stays false.
    for (const auto& load : std::exchange(m_Loads, {}))
    {
        // A plain load ends the level that asked for the loads behind it.
        Guarded(load->m_Name, [&] { Load(*load); });
        load->m_IsDone = true;
        if (!load->m_IsAdditive)
            break;
    }
}

void Stage::Load(SceneLoad& load)
{
    // Fetched before anything is destroyed, so a missing scene leaves the present one standing.
    const Ptr<SceneObject> scene = Assets::Load<SceneObject>("Scenes/" + load.m_Name);
    if (!scene)
        throw std::runtime_error("There is no scene " + load.m_Name);
    if (!load.m_IsAdditive)
    {
        // Must precede PlaceScene(), or the new roots would be destroyed along with the old.
        DestroyRoots(true);
        CollectObjects();
    }
    TreeBuilder::PlaceScene(*scene);
}

template <class Notify>
void Stage::NotifyAll(Notify notify)
{
    // FindAll() returns its own list, so a notified component may change the tree. It passes over
    // inactive objects.
    for (const auto& component : Scenes::FindAll<Component>())
        if (component->m_Created)
            Guarded(*component, [&] { notify(*component); });
}

void Stage::NotifyPaused(bool paused)
{
    NotifyAll([paused](Component& component) { component.WhenPaused(paused); });
}

void Stage::NotifyQuitting()
{
    NotifyAll([](Component& component) { component.WhenQuitting(); });
}

void Stage::NotifyLowOnMemory()
{
    NotifyAll([](Component& component) { component.WhenLowOnMemory(); });
}
