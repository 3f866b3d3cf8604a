/*
 * Switches a route's pin between three sprites and, in the RoadBuilding look, bobs its panel up
 * and down and writes m_time in the label through the time formatter.
 */
#include "game/hud/UIShield.h"

#include "engine/scene/Fields.h"
#include "game/common/ToolsFormat.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UISprite.h"

REGISTER_CLASS(UIShield);
REGISTER_CLASS(UIRouteBuildingPanel);

void UIShield::Describe(Fields<UIShield>& fields)
{
    fields.Required("m_sprite", &UIShield::m_sprite);
    fields.Required("m_timeLabel", &UIShield::m_timeLabel);
    fields.Required("m_panel", &UIShield::m_panel);
    fields.Optional("m_time", &UIShield::m_time);
}

void UIShield::SetShieldType(Type type)
{
    m_shieldType = type;
    m_sprite->SetSpriteName(type == Type::RoadBuilding ? "sildik_07"
                            : type == Type::RoadBuild  ? "sildik_02"
                                                       : "sildik_17");
    m_timeLabel->SetActive(type == Type::RoadBuilding);
}

void UIShield::EachFrame()
{
    if (m_shieldType != Type::RoadBuilding)
        return;
    // Starts from the position taken on the first run, not from the current one, so the bob can't
    // drift. The phase grows by 10 radians a second, so one swing of 10 units either way takes
    // about 0.63 seconds.
    m_panel->SetPosition(m_shieldPos + Vec3(0, 10 * std::sin(m_phase), 0));
    m_phase += 10 * Time::DeltaTime();
    m_timeLabel->SetText(Tools::GetHHMMSStime(m_time));
}

void UIRouteBuildingPanel::Describe(Fields<UIRouteBuildingPanel>& fields)
{
    fields.Message("OnClick", &UIRouteBuildingPanel::OnClick);
}
