/*
 * Looks objects up by walking the trees under the stage's roots and hands everything else to the
 * one Static<Stage>(). Loads are merely queued there, so nothing in the scene changes until the
 * stage works off its requests. Unloading, in contrast, takes effect before the call returns.
 */
#include "engine/scene/Scenes.h"

#include "base/Statics.h"
#include "engine/scene/Stage.h"

namespace
{
bool Counts(const SceneObject& object, Inactive inactive)
{
    // The object's own flag is enough, because FindInTree() enters a child only after its parent
    // has passed. A dying object fails even with Inactive::Include.
    return !object.IsDying() && (object.IsActive() || inactive == Inactive::Include);
}

Ref<SceneObject> FindInTree(SceneObject& object, std::string_view name, Inactive inactive)
{
    // Returning here cuts off the whole subtree, so an active child of a switched-off parent isn't
    // found with Inactive::Skip.
    if (!Counts(object, inactive))
        return nullptr;
    if (object.Name() == name)
        return object;
    for (int index = 0; index < object.ChildCount(); ++index)
        if (const auto found = FindInTree(object.Child(index), name, inactive))
            return found;
    return nullptr;
}
} // namespace

void Scenes::Load(std::string name)
{
    Static<Stage>().Request(Make<SceneLoad>(std::move(name), false));
}

Ptr<SceneLoad> Scenes::LoadAdditive(std::string name)
{
    auto load = Make<SceneLoad>(std::move(name), true);
    Static<Stage>().Request(load);
    return load;
}

std::vector<Ref<SceneObject>> Scenes::Roots(Inactive inactive)
{
    std::vector<Ref<SceneObject>> roots;
    for (const auto& root : Static<Stage>().Roots())
        if (Counts(*root, inactive))
            roots.emplace_back(root);
    return roots;
}

Ref<SceneObject> Scenes::FindObject(std::string_view name, Inactive inactive)
{
    for (const auto& root : Static<Stage>().Roots())
        if (const auto found = FindInTree(*root, name, inactive))
            return found;
    return nullptr;
}

void Scenes::NotifyPaused(bool paused)
{
    Static<Stage>().NotifyPaused(paused);
}

void Scenes::NotifyQuitting()
{
    Static<Stage>().NotifyQuitting();
}

void Scenes::NotifyLowOnMemory()
{
    Static<Stage>().NotifyLowOnMemory();
}

void Scenes::UnloadAll()
{
    Static<Stage>().DestroyRoots(false);
    CollectObjects();
}
