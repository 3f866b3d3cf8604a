#include "game/hud/HudAnchor.h"

#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "game/content/device/RunOptions.h"

#include <algorithm>

REGISTER_CLASS(HudAnchor);

void HudAnchor::Describe(Fields<HudAnchor>& fields)
{
    fields.Optional("relativeOffset", &HudAnchor::relativeOffset);
    fields.Optional("m_RowWidth", &HudAnchor::m_RowWidth);
    fields.Optional("m_InRow", &HudAnchor::m_InRow);
    fields.Optional("m_WrapShift", &HudAnchor::m_WrapShift);
    fields.Optional("m_WrapScale", &HudAnchor::m_WrapScale);
}

void HudAnchor::WhenCreated()
{
    m_StartY = GetSceneObject().LocalPosition().y;
    Place();
}

void HudAnchor::Place()
{
    const float width = 2 * CameraOptions::DEFAULT_ORTHO_SIZE * Screen::Aspect();
    const float fit = width / m_RowWidth, hudScale = RunOptions::Container().HUDScale.GetValue();
    // The bigger interface, where the rows cannot grow in one line.
    const bool wrapped = hudScale > 1 && fit < hudScale;
    const float scale =
        m_InRow && !wrapped ? std::min(hudScale, fit) : std::min(1.0f, fit) * hudScale * (wrapped ? m_WrapScale : 1.0f);
    const Vec2 shift = wrapped ? m_WrapShift * scale : Vec2(0);
    GetSceneObject().SetLocalX(width * relativeOffset + shift.x);
    if (m_WrapShift.y != 0)
        GetSceneObject().SetLocalY(m_StartY + shift.y);
    GetSceneObject().SetLocalScaleXY(Vec2(scale));
}
