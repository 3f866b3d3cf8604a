#pragma once

#include "game/hud/HudRoot.h"

class UIHUDShieldPanel;
class UIQuestPanel;

/// The two sides of the HUD: quests on the left, shields on the right. They slide in and out together.
class UILeftHud final : public HudRoot
{
public:
    static void Describe(Fields<UILeftHud>& fields);

    [[nodiscard]] Ref<UIQuestPanel> QuestPanel() const { return m_QuestPanel; }
    [[nodiscard]] Ref<UIHUDShieldPanel> ShieldPanel() const { return m_ShieldPanel; }
    [[nodiscard]] Ref<SceneObject> ContainerLeft() const { return m_Container; }
    [[nodiscard]] Ref<SceneObject> ContainerRight() const { return m_ContainerRight; }

private:
    void SetShown(bool shown, bool immediate) override;

    Ref<SceneObject> m_Container, m_ContainerRight;
    Ref<UIQuestPanel> m_QuestPanel;
    Ref<UIHUDShieldPanel> m_ShieldPanel;
    float m_AnimationDuration = kSlideSeconds;
    Vec3 m_ShowPosition{}, m_HidePosition{-800, 0, 0};
    Vec3 m_ShowPositionRight{}, m_HidePositionRight{-800, 0, 0};
};
