/*
 * Projects the followed world point to pixels, adds ScreenOffset there and maps the sum back
 * through the interface camera, setting x and y alone so that the depth survives.
 */
#include "game/hud/UIWorldAnchor.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "game/gui/GUIManager.h"

REGISTER_CLASS(UIWorldAnchor);

void UIWorldAnchor::WhenCreated()
{
    GameCamera = GUIManager::GameCamera();
    InterfaceCamera = GUIManager::Instance()->m_InterfaceCamera;
}

void UIWorldAnchor::AfterLateFrame()
{
    if (!GameCamera || !InterfaceCamera)
        return;
    const Vec3 point = WorldOffset + (WorldAnchor ? WorldAnchor->Position() : Vec3(0));
    GetSceneObject().SetXY(InterfaceCamera->ScreenToWorld(Vec2(GameCamera->WorldToScreen(point)) + ScreenOffset));
}
