/*
 * Clears a container's children and turns a failed copy into null, so that the containers can log
 * which template failed and go on.
 */
#include "game/presentation/map/containers/BaseContainer.h"

#include "engine/scene/SceneObject.h"

void BaseContainer::DeleteAllChildObjects()
{
    for (const auto& child : GetSceneObject().Children())
    {
        child->SetActive(false);
        child->Destroy();
    }
}

Ref<SceneObject> BaseContainer::TryInstantiate(Ref<SceneObject> original)
{
    try
    {
        return Instantiate(original, GetSceneObject());
    }
    catch (...)
    {
        return nullptr;
    }
}
