#pragma once

#include "engine/scene/Component.h"

/// Base of the game's own controls, and the type under which their events name the sender.
class UIBaseControl : public Component
{
protected:
    UIBaseControl() = default;
};

/// Shows or hides a part of a control that a layout may leave out.
inline void ShowPart(Ref<SceneObject> part, bool shown)
{
    if (part)
        part->SetActive(shown);
}

inline void ShowPart(Ref<Component> part, bool shown)
{
    if (part)
        part->SetActive(shown);
}
