/*
 * Finds the scene object behind a control and sends it a message with the event's name, such as
 * "OnClick". With several pairs for one id, the first alone is tried.
 */
#include "game/common/ITestScriptEntity.h"

#include "engine/scene/SceneObject.h"
#include "game/common/IWidgetLocator.h"

bool TestHook::Send(const Any& control, UIEventId event)
{
    const Ref<SceneObject> object = SceneObjectOf(control);
    if (object)
        object->SendMessage(EnumName(event));
    return static_cast<bool>(object);
}

bool TestHook::Send(ComponentId id, UIEventId event, std::initializer_list<std::pair<ComponentId, Any>> controls)
{
    for (const auto& [candidate, control] : controls)
        if (candidate == id)
            return Send(control, event);
    return false;
}
