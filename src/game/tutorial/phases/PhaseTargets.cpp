#include "game/tutorial/phases/PhaseTargets.h"

#include "base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/core/GameManager.h"
#include "game/gui/GUIManager.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/city/CityCameraController.h"
#include "game/tutorial/engine/TutorialUtility.h"
#include "game/world/mines/MineLogic.h"

#include <algorithm>

namespace PhaseTargets
{
Ref<SceneObject> Live(Ref<SceneObject> object)
{
    return object && !object->IsDying() ? object : nullptr;
}

Ref<UIBaseWindow> ActiveWindow()
{
    const auto windows = WindowsManager::Instance();
    return windows ? windows->ActiveWindow() : nullptr;
}

Ref<Camera> WindowCamera()
{
    const auto window = ActiveWindow();
    return window ? window->WindowCamera() : nullptr;
}

Ref<Camera> InterfaceCamera()
{
    return GUIManager::Instance()->m_InterfaceCamera;
}

Ref<Camera> MapCamera()
{
    const auto camera = GameManager::Instance()->m_MapCamera;
    return camera ? camera->CameraComponent() : nullptr;
}

Ref<Camera> CityCamera()
{
    const auto camera = GameManager::Instance()->m_CityCamera;
    return camera ? Ref<Camera>(camera->GetCamera()) : nullptr;
}

void PassClickTo(SceneObject& target)
{
    if (!target.SendMessage("OnClick"))
        Log::Error("Nothing receives OnClick on {0}", target.Path());
}

void FocusMapCamera(Vec3 position)
{
    if (const auto camera = GameManager::Instance()->m_MapCamera)
        camera->StartFocusing(Vec2(position));
}

std::vector<Ref<MineLogic>> ActiveMines(const std::vector<int>& mineGroupIds)
{
    std::vector<Ref<MineLogic>> mines;
    for (const int id : mineGroupIds)
        if (const auto mine = TutorialUtility::GetMine(id); mine && std::ranges::find(mines, mine) == mines.end())
            mines.push_back(mine);
    return mines;
}
} // namespace PhaseTargets
