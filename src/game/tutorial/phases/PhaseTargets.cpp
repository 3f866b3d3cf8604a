/*
 * Finds the windows, cameras and mines that tutorial steps work with, and acts on them by passing
 * clicks, gliding the map camera or hiding city names. Lookups read the managers' present state on
 * each call and keep nothing. Only NamesAside has a memory: the names it has put away, which
 * BringBack shows again.
 */
#include "game/tutorial/phases/PhaseTargets.h"

#include "base/Log.h"
#include "base/Ranges.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/core/GameManager.h"
#include "game/gui/GUIManager.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/city/CityCameraController.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/presentation/map/containers/MapContainers.h"
#include "game/tutorial/engine/TutorialUtility.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/routes/RouteLogic.h"

#include <algorithm>
#include <ranges>

namespace PhaseTargets
{
// Turns an object that is being destroyed into null, so callers need a single test for both cases.
Ref<SceneObject> Live(Ref<SceneObject> object)
{
    return object && !object->IsDying() ? object : nullptr;
}

Ref<UIBaseWindow> ActiveWindow()
{
    const auto windows = WindowsManager::Instance();
    if (!windows)
        return nullptr;
    // The system's question, as whether to quit, stands over the tutorial's windows for a while but is none of them.
    return FindFirst(std::views::reverse(windows->Windows()), [](const Ref<UIBaseWindow>& window) {
        // The list is walked from its end, where the topmost window stands. A closed window still
        // in the list is passed over, as is the system's question.
        return window && window->IsOpen() && window->Name() != SYSTEM_QUESTION_WINDOW;
    });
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
    // A click that nobody receives is only logged. The caller is not told, so a click step that
    // passes its tap on here still succeeds.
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
    // Groups 4, 9 and 4 again give two mines, that of 4 first. The linear search keeps the order
    // of the ids, which sorting out the repeats would lose.
    for (const int id : mineGroupIds)
        if (const auto mine = TutorialUtility::GetMine(id); mine && std::ranges::find(mines, mine) == mines.end())
            mines.push_back(mine);
    return mines;
}
void NamesAside::PutAwayAlong(const Ref<RouteLogic>& route)
{
    // About as far as the picture of a vehicle reaches round its middle, in map units.
    constexpr float kReach = 40;
    // The loop runs from 0 to 50 inclusive, so both ends of the route are among its 51 points;
    // sample 25 is the middle at 0.5. What lies between two samples is not tested, so the steps
    // must stay short against the widened plate, which is at least 80 units across.
    constexpr int kSamples = 50;
    const auto game = GameManager::Instance();
    if (!route || !game || !game->m_cityMapContainer)
        return;
    for (const Ref<CityMapSprite>& city : game->m_cityMapContainer->GetComponentsInChildren<CityMapSprite>())
        if (const std::optional<Bounds> plate = city->NamePlateBounds())
        {
            const Ref<SceneObject> name = city->NamePlate();
            // A plate from 100 to 160 on one axis is tested from 60 to 200.
            const Rect reach = Rect::FromCorners(Vec2(plate->min) - kReach, Vec2(plate->max) + kReach);
            for (int sample = 0; sample <= kSamples; ++sample)
                if (reach.Contains(Vec2(route->GetPoint(static_cast<float>(sample) / kSamples).m_Position)))
                {
                    name->SetActive(false);
                    m_PutAway.push_back(name);
                    // One hit is enough; going on would record the same name again for each
                    // further sample inside.
                    break;
                }
        }
}

void NamesAside::BringBack()
{
    // The exchange empties the list before the names are shown, so a second call does nothing and
    // the object can be used for another route.
    for (const Ref<SceneObject>& name : std::exchange(m_PutAway, {}))
        if (name)
            name->SetActive(true);
}
} // namespace PhaseTargets
