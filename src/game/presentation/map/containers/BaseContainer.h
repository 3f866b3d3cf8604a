#pragma once

#include "base/Log.h"
#include "engine/scene/Component.h"

/// Sits in the level's scene, makes the map's objects of one kind from their profiles while the level starts, and is
/// their parent.
class BaseContainer : public Component
{
public:
    void DeleteAllChildObjects();
    /// Of the direct children, switched on or not.
    template <class T>
    [[nodiscard]] std::vector<Ref<T>> GetAllChildObjects() const
    {
        std::vector<Ref<T>> found;
        for (const auto& child : GetSceneObject().Children())
            if (const Ref<T> component = child->template GetComponent<T>())
                found.push_back(component);
        return found;
    }

protected:
    /// Those of the map, in their order. An object whose content is faulty is logged and left out.
    template <class Profile, class Create>
    void ForEachOfMap(const std::vector<Profile>& profiles, int instanceItemId, Create create)
    {
        for (const Profile& profile : profiles)
            if (profile.m_InstanceItemId == instanceItemId)
                Guarded(*this, [&] { create(profile); });
    }
    /// A copy of the template as a child; null when copying it fails.
    Ref<SceneObject> TryInstantiate(Ref<SceneObject> original);
};

/// Initialises a new object's logic. When that throws, the object is removed.
template <class Logic, class Profile>
void InitializeOrDestroy(Logic& logic, const Profile& profile)
{
    try
    {
        logic.Initialize(profile);
    }
    catch (...)
    {
        logic.DestroyObject();
        throw;
    }
}
