#pragma once

#include "engine/scene/SceneObject.h"

/// A scene load under way.
class SceneLoad final : public Object
{
public:
    SceneLoad(std::string name, bool isAdditive) : m_Name(std::move(name)), m_IsAdditive(isAdditive) {}

    [[nodiscard]] bool IsDone() const { return m_IsDone; }
    [[nodiscard]] float Progress() const { return m_IsDone ? 1 : 0; }

private:
    friend class Stage;

    std::string m_Name;
    bool m_IsAdditive;
    bool m_IsDone = false;
};

/// Everything that is loaded. A scene is the asset "Scenes/" plus its name, and is loaded when the frame has ended.
namespace Scenes
{
/// Replaces all objects but those kept across scenes.
void Load(std::string name);
/// Adds the scene's objects to those that are there.
Ptr<SceneLoad> LoadAdditive(std::string name);

/// The root objects, without the dying.
[[nodiscard]] std::vector<Ref<SceneObject>> Roots(Inactive inactive = Inactive::Skip);
/// The first object of that name in tree order.
[[nodiscard]] Ref<SceneObject> FindObject(std::string_view name, Inactive inactive = Inactive::Skip);

/// The first component of that class or interface. It walks the whole scene, so keep the answer.
template <class T>
[[nodiscard]] Ref<T> Find(Inactive inactive = Inactive::Skip)
{
    for (const auto& root : Roots(inactive))
        if (const Ref<T> found = root->template GetComponentInChildren<T>(inactive))
            return found;
    return nullptr;
}

template <class T>
[[nodiscard]] std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip)
{
    std::vector<Ref<T>> all;
    for (const auto& root : Roots(inactive))
        for (const Ref<T>& found : root->template GetComponentsInChildren<T>(inactive))
            all.push_back(found);
    return all;
}

// For the host, between frames.
void NotifyPaused(bool paused);
void NotifyQuitting();
void NotifyLowOnMemory();
/// Destroys every object with its hooks. ResetStatics() after this leaves the process as it was at its start.
void UnloadAll();
} // namespace Scenes
