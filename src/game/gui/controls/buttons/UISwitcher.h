#pragma once

#include "engine/scene/Component.h"

/// Shows one of two objects, as a lamp does. It always starts off.
class UISwitcher final : public Component
{
public:
    static void Describe(Fields<UISwitcher>& fields);

    [[nodiscard]] bool IsOn() const { return m_IsOn; }
    void SetOn(bool on);

private:
    void WhenCreated() override;
    void Show();

    Ref<SceneObject> m_OnObject;
    Ref<SceneObject> m_OffObject;
    bool m_IsOn = false;
};
