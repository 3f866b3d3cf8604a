#include "game/hud/HudAnchor.h"

#include "engine/Frame.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "game/content/device/RunOptions.h"
#include "game/gui/GUIManager.h"
#include "game/hud/bottom/BottomHUDView.h"
#include "game/hud/bottom/BottomLeftPanel.h"
#include "game/hud/bottom/SettingsPanel.h"
#include "game/presentation/camera/MapCameraController.h"

#include <algorithm>

REGISTER_CLASS(HudAnchor);

void HudAnchor::Describe(Fields<HudAnchor>& fields)
{
    fields.Optional("relativeOffset", &HudAnchor::relativeOffset);
    fields.Optional("m_RowWidth", &HudAnchor::m_RowWidth);
    fields.Optional("m_InRow", &HudAnchor::m_InRow);
    fields.Optional("m_WrapShift", &HudAnchor::m_WrapShift);
    fields.Optional("m_WrapScale", &HudAnchor::m_WrapScale);
    fields.Optional("m_DrawerLift", &HudAnchor::m_DrawerLift);
    fields.Optional("m_WrapClearOfLeft", &HudAnchor::m_WrapClearOfLeft);
    fields.Optional("m_WrapLeftEnd", &HudAnchor::m_WrapLeftEnd);
    fields.Optional("m_WrapCorner", &HudAnchor::m_WrapCorner);
    fields.Optional("m_LeastScale", &HudAnchor::m_LeastScale);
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
    float scale =
        m_InRow && !wrapped ? std::min(hudScale, fit) : std::min(1.0f, fit) * hudScale * (wrapped ? m_WrapScale : 1.0f);
    Vec2 shift = wrapped ? m_WrapShift * scale : Vec2(0);
    if (wrapped && m_WrapClearOfLeft > 0)
    {
        // The room from the column at the left to the corner, in the units of the group at its full size. It grows no
        // smaller than it stands without the bigger interface, so that its words stay as readable.
        const float room = width / scale - m_WrapClearOfLeft + m_WrapCorner.x;
        const float shrunk =
            std::max(scale * std::min(1.0f, room / (m_WrapCorner.x - m_WrapLeftEnd)), std::min(1.0f, fit));
        shift += m_WrapCorner * (scale - shrunk);
        scale = shrunk;
    }
    if (scale < m_LeastScale)
    {
        shift += m_WrapCorner * (scale - m_LeastScale);
        scale = m_LeastScale;
    }
    // Eases in a fifth of a second or so, and is whole at once when the group is first placed.
    const float lift = wrapped && m_DrawerLift != 0 && IsDrawerOpen() ? m_DrawerLift : 0;
    // Lifted over the map, it may come over what the map shows there, as the fleet's counters over a mine's timer:
    // the view steps aside once it has come to rest.
    if (lift != 0 && !m_Lifting && m_Placed)
        if (const Ref<MapCameraController> map = MapCameraController::Current())
            map->StepAsideForNewSigns();
    m_Lifting = lift != 0;
    const float ease = m_Placed ? std::min(1.0f, 12 * Time::DeltaTime()) : 1.0f;
    m_Lifted += (lift - m_Lifted) * ease;
    m_Placed = true;
    GetSceneObject().SetLocalX(width * relativeOffset + shift.x);
    if (m_WrapShift.y != 0 || m_DrawerLift != 0 || m_WrapClearOfLeft != 0 || m_LeastScale != 0)
        GetSceneObject().SetLocalY(m_StartY + shift.y + m_Lifted * scale);
    GetSceneObject().SetLocalScaleXY(Vec2(scale));
}

bool HudAnchor::IsDrawerOpen()
{
    const Ref<GUIManager> gui = GUIManager::Instance();
    const Ref<BottomHUDView> bottom = gui ? gui->BottomHudPanel() : nullptr;
    const Ref<BottomLeftPanel> left = bottom ? bottom->LeftPanel() : nullptr;
    return left && left->m_SettingsPanel && left->m_SettingsPanel->IsOpened();
}
