#pragma once

#include "base/Event.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

template <class T>
class Fields;

enum class FrameHook
{
    Frame,
    Late,
    AfterLate
};

/// A piece of behaviour on a scene object, which owns it. A class that templates name, or that receives messages,
/// has a `static void Describe(Fields<T>&)` and a REGISTER_CLASS line (see Fields.h). What a hook throws is logged.
class Component : public Object
{
public:
    static void Describe(Fields<Component>& fields);

    /// Not yet known in the constructor.
    [[nodiscard]] SceneObject& GetSceneObject() const { return *m_SceneObject; }

    [[nodiscard]] bool IsEnabled() const { return m_Enabled; }
    /// A disabled component gets no frame hooks, but keeps its routines and still gets messages.
    void SetEnabled(bool enabled);
    /// Enabled and on an active object: between WhenShown() and WhenHidden().
    [[nodiscard]] bool IsActiveAndEnabled() const { return m_Shown; }

    /// Removes this component alone, at the end of the frame; searches and messages pass it over from now on.
    void DestroyComponent();
    [[nodiscard]] bool IsDying() const { return m_Dying || m_SceneObject->IsDying(); }

    /// Runs the routine to its first wait. It ends early when the object is switched off or the component destroyed.
    /// On an inactive object nothing starts.
    Ref<RunningRoutine> StartRoutine(Routine routine, std::string name = {});
    void StopRoutine(Ref<RunningRoutine> routine);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    /// A routine of one wait and one call, as in `After(Seconds(2), [this] { Hide(); })`.
    Ref<RunningRoutine> After(RoutineWait wait, Action action, std::string name = {});

    // Short ways to the scene object.
    void SetActive(bool active) { m_SceneObject->SetActive(active); }
    [[nodiscard]] bool IsActiveInHierarchy() const { return m_SceneObject->IsActiveInHierarchy(); }
    void DestroyObject() { m_SceneObject->Destroy(); }
    template <class T>
    [[nodiscard]] Ref<T> GetComponent() const
    {
        return m_SceneObject->GetComponent<T>();
    }
    template <class T>
    [[nodiscard]] Ref<T> GetComponentInParents() const
    {
        return m_SceneObject->GetComponentInParents<T>();
    }
    template <class T>
    [[nodiscard]] Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const
    {
        return m_SceneObject->GetComponentInChildren<T>(inactive);
    }
    template <class T>
    [[nodiscard]] std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const
    {
        return m_SceneObject->GetComponentsInChildren<T>(inactive);
    }

protected:
    /// Once, when the object is first active, enabled or not. Fields and references are set.
    virtual void WhenCreated() {}
    /// Whenever it becomes active and enabled.
    virtual void WhenShown() {}
    /// Once, later in the frame in which it is first shown, and before any frame hook.
    virtual void WhenFirstRun() {}
    /// Whenever it stops being active and enabled, so also before it is destroyed.
    virtual void WhenHidden() {}
    /// Only if WhenCreated() has run. At the end of a level the whole level is still there to be read.
    virtual void WhenDestroyed() {}
    /// The object or one of its parents has moved to another parent.
    virtual void WhenReparented() {}
    virtual void WhenPaused(bool paused) {}
    virtual void WhenQuitting() {}
    virtual void WhenLowOnMemory() {}

private:
    friend class SceneObject;
    friend class Stage;
    friend class TreeBuilder;

    // Override these as usual. They are private because reaching one of them here means "not overridden" and takes
    // the component off that list for good, which is why a component without a frame hook costs nothing.
    virtual void EachFrame() { DropHook(FrameHook::Frame); }
    virtual void EachLateFrame() { DropHook(FrameHook::Late); }
    /// After every EachLateFrame(), for what follows a camera that moves there.
    virtual void AfterLateFrame() { DropHook(FrameHook::AfterLate); }

    static constexpr unsigned Bit(FrameHook hook) { return 1u << static_cast<unsigned>(hook); }
    void DropHook(FrameHook hook) { m_WantedHooks &= ~Bit(hook); }
    /// Runs whichever hooks are due after a change of activity. Safe to re-enter from those hooks.
    void Settle();
    void Hide();
    void NotifyDestroyed();

    SceneObject* m_SceneObject = nullptr;
    std::vector<Ref<RunningRoutine>> m_Routines;
    unsigned m_WantedHooks = ~0u;
    unsigned m_ListedHooks = 0;
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_Shown = false;
    bool m_HasRun = false;
    bool m_Dying = false;
    bool m_Finished = false;
};

namespace detail
{
Ref<Component> InstantiateComponent(const Component& original, Ref<SceneObject> parent);
}

/// Copies the component's whole object and answers the copy's counterpart of the component.
template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> original, Ref<SceneObject> parent = nullptr)
{
    return static_cast<T*>(detail::InstantiateComponent(*original, parent).Get());
}

template <std::derived_from<Component> T>
Ref<T> Instantiate(const Ptr<T>& original, Ref<SceneObject> parent = nullptr)
{
    return Instantiate(Ref<T>(original), parent);
}
