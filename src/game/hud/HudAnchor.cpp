#include "game/hud/HudAnchor.h"

#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "game/content/device/RunOptions.h"

REGISTER_CLASS(HudAnchor);

void HudAnchor::Describe(Fields<HudAnchor>& fields)
{
    fields.Optional("relativeOffset", &HudAnchor::relativeOffset);
    fields.Optional("m_RowWidth", &HudAnchor::m_RowWidth);
    fields.Optional("m_InRow", &HudAnchor::m_InRow);
}

void HudAnchor::Place()
{
    const float width = 2 * CameraOptions::DEFAULT_ORTHO_SIZE * Screen::Aspect();
    const float fit = width / m_RowWidth, hudScale = RunOptions::Container().HUDScale.GetValue();
    const float scale = m_InRow ? std::min(hudScale, fit) : std::min(1.0f, fit) * hudScale;
    GetSceneObject().SetLocalX(width * relativeOffset);
    GetSceneObject().SetLocalScaleXY(Vec2(scale));
}
