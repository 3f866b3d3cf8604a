#include "game/hud/HudAnchor.h"

#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "game/content/device/RunOptions.h"

REGISTER_CLASS(HudAnchor);

void HudAnchor::Describe(Fields<HudAnchor>& fields)
{
    fields.Optional("relativeOffset", &HudAnchor::relativeOffset);
    fields.Optional("m_RowWidth", &HudAnchor::m_RowWidth);
}

void HudAnchor::Place()
{
    const float width = 2 * CameraOptions::DEFAULT_ORTHO_SIZE * Screen::Aspect();
    const float scale = std::min(RunOptions::Container().HUDScale.GetValue(), width / m_RowWidth);
    GetSceneObject().SetLocalX(width * relativeOffset);
    GetSceneObject().SetLocalScaleXY(Vec2(scale));
}
