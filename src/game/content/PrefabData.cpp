/*
 * Finds the component of a given class on the template named after it; PrefabData::Instance keeps
 * only a found one, so a failed search runs, and logs, again on the next call.
 */
#include "game/content/PrefabData.h"

#include "base/Log.h"
#include "game/content/DynamicContentProvider.h"

namespace
{
constexpr const char* MANAGERS_PATH = "Prefabs/Data/";
}

Ref<Component> detail::LoadPrefabData(const std::type_info& type)
{
    const std::string& name = ClassNameOf(type);
    if (const auto root = DynamicContentProvider::Load<SceneObject>(MANAGERS_PATH + name))
        for (const auto& component : root->GetComponents<Component>())
            if (component->ClassName() == name)
                return component;
    Log::Error("ManagerData not found: " + name);
    return nullptr;
}
