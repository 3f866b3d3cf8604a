/*
 * Slides the quest side and the shield side of the HUD between a shown and a hidden position, by
 * one call of SetShown() for both.
 */
#include "game/hud/UILeftHud.h"

#include "engine/scene/Fields.h"
#include "game/hud/quests/UIQuestPanel.h"
#include "game/hud/shields/UIHUDShieldPanel.h"

REGISTER_CLASS(UILeftHud);

void UILeftHud::Describe(Fields<UILeftHud>& fields)
{
    // SetShown() dereferences both containers without a test, so they must be set.
    fields.Required("m_Container", &UILeftHud::m_Container);
    fields.Required("m_ContainerRight", &UILeftHud::m_ContainerRight);
    fields.Required("m_QuestPanel", &UILeftHud::m_QuestPanel);
    fields.Required("m_ShieldPanel", &UILeftHud::m_ShieldPanel);
    // The duration and the four positions have defaults in the header, so they may be left out.
    fields.Optional("m_AnimationDuration", &UILeftHud::m_AnimationDuration);
    fields.Optional("m_ShowPosition", &UILeftHud::m_ShowPosition);
    fields.Optional("m_HidePosition", &UILeftHud::m_HidePosition);
    fields.Optional("m_ShowPositionRight", &UILeftHud::m_ShowPositionRight);
    fields.Optional("m_HidePositionRight", &UILeftHud::m_HidePositionRight);
}

void UILeftHud::SetShown(bool shown, bool immediate)
{
    // The notch fixer sits on a child of the right container, where these moves cannot undo its offset.
    MovePart(*m_Container, shown ? m_ShowPosition : m_HidePosition, immediate, m_AnimationDuration);
    // Shares the duration of the left side, so both slides take equally long.
    MovePart(*m_ContainerRight, shown ? m_ShowPositionRight : m_HidePositionRight, immediate, m_AnimationDuration);
}
