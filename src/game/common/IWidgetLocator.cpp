#include "game/common/IWidgetLocator.h"

#include "engine/scene/Component.h"

Ref<SceneObject> SceneObjectOf(const Any& control)
{
    if (const auto component = control.As<Component>())
        return component->GetSceneObject();
    return control.As<SceneObject>();
}

Ref<SceneObject> WidgetByTag(std::string_view tag, std::initializer_list<std::pair<std::string_view, Any>> widgets)
{
    for (const auto& [candidate, widget] : widgets)
        if (candidate == tag)
            return SceneObjectOf(widget);
    return nullptr;
}
