#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

#include <array>
#include <vector>

/// The engine's own view of everything that is loaded: the root objects and the lists of what is due in a frame.
/// It lives in Static<Stage>(). The game talks to it through Scenes, SceneObject and Component.
class Stage
{
public:
    [[nodiscard]] std::vector<Ptr<SceneObject>>& Roots() { return m_Roots; }

    /// Puts a component that has just been shown on the lists that it is missing from.
    void Enlist(Component& component);
    void AddRoutine(Ptr<RunningRoutine> routine);
    void Doom(SceneObject& object) { m_DyingObjects.emplace_back(object); }
    void Doom(Component& component) { m_DyingComponents.emplace_back(component); }
    void Request(Ptr<SceneLoad> load) { m_Loads.push_back(std::move(load)); }

    void RunFirstRuns();
    void RunFrameHook(FrameHook hook);
    void ResumeRoutines();
    void ResumeEndOfFrameRoutines();
    void DestroyDying();
    void LoadRequestedScenes();
    /// Destroys the root objects at once; `sparing` leaves those that are kept across scenes.
    void DestroyRoots(bool sparing);

    void NotifyPaused(bool paused);
    void NotifyQuitting();
    void NotifyLowOnMemory();

private:
    template <class IsDue>
    void ResumeRoutinesIf(IsDue isDue);
    template <class Notify>
    void NotifyAll(Notify notify);
    void Load(SceneLoad& load);

    std::vector<Ptr<SceneObject>> m_Roots;
    std::vector<Ref<Component>> m_AwaitingFirstRun;
    std::array<std::vector<Ref<Component>>, 3> m_FrameHooks;
    std::vector<Ptr<RunningRoutine>> m_Routines;
    std::vector<Ref<SceneObject>> m_DyingObjects;
    std::vector<Ref<Component>> m_DyingComponents;
    std::vector<Ptr<SceneLoad>> m_Loads;
};
