#pragma once

#include "engine/scene/Component.h"

class IHoverable;

/// Passes a tap on its collider on to another object of the layout as a message, which that object need not take,
/// and the pointer resting on it to that object's hover.
class UISendMessage final : public Component
{
public:
    static void Describe(Fields<UISendMessage>& fields);

private:
    void OnClick();
    void OnHover(bool hover);

    Ref<SceneObject> m_target;
    std::string m_message;
    /// Looked for at the first hover; none is remembered as none.
    Ref<IHoverable> m_HoverTarget;
    bool m_HoverTargetSought = false;
};
