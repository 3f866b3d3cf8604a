/*
 * Finds the scene object behind a control, and the shown widget for a tag.
 */
#include "game/common/IWidgetLocator.h"

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

Ref<SceneObject> SceneObjectOf(const Any& control)
{
    if (const auto component = control.As<Component>())
        return component->GetSceneObject();
    return control.As<SceneObject>();
}

Ref<SceneObject> WidgetByTag(std::string_view tag, std::initializer_list<std::pair<std::string_view, Any>> widgets)
{
    // The first pair with the tag decides: if its object is hidden the answer is null, and no
    // later pair is tried.
    for (const auto& [candidate, widget] : widgets)
        if (candidate == tag)
        {
            const Ref<SceneObject> object = SceneObjectOf(widget);
            return object && object->IsActiveInHierarchy() ? object : nullptr;
        }
    return nullptr;
}
