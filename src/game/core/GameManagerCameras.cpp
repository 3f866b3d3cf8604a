/*
 * Moves the game between the map and a city screen, keeping the mode, the two cameras and the
 * listeners in step. Opening and closing both collect the registered drop first and raise their
 * events last, so handlers find the new mode and cameras already in place.
 */
#include "engine/render/Camera.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/common/GameError.h"
#include "game/core/GameManager.h"
#include "game/economy/GameErrorHandler.h"
#include "game/economy/drops/DropManager.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/city/CityCameraController.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/presentation/city/CityScreen.h"
#include "game/quests/GlobalEventManager.h"

Ref<Camera> GameManager::MainCamera() const
{
    if (m_MainCameraMode == MainCameraMode::City)
        return m_CityCamera->GetCamera();
    return m_MapCamera ? m_MapCamera->GetComponent<Camera>() : nullptr;
}

// Raises no event itself; the callers announce a switch once it is certain.
void GameManager::SetMainCameraMode(MainCameraMode mode)
{
    m_MainCameraMode = mode;
    m_MapCamera->SetActive(mode == MainCameraMode::Map);
    m_CityCamera->SetActive(mode == MainCameraMode::City);
}

Ref<CityScreen> GameManager::ShowCityScreen(Ref<CityMapSprite> city)
{
    const auto logic = city ? city->GetCityScreenLogic() : nullptr;
    if (!logic)
        return nullptr;
    // A locked city passes its error to the handler, while a screen that is already open is
    // refused silently.
    if (Ptr<GameError> error; !logic->Item()->CheckUnlock(&error))
    {
        GameErrorHandler::Handle(error);
        return nullptr;
    }
    if (CityScreenManager::Instance()->Visible())
        return nullptr;

    DropManager::Instance()->CollectRegisteredDrop();
    SetMainCameraMode(MainCameraMode::City); // First, since the screen fits itself to the camera's view.
    const auto screen = CityScreenManager::Instance()->ShowCityScreen(logic->CityItemId());
    if (!screen)
    {
        // Listeners have not yet heard of City mode, so putting the cameras back is enough.
        SetMainCameraMode(MainCameraMode::Map);
        return nullptr;
    }
    GlobalEventManager::Instance()->RiseEvent(GlobalEvent::ShowCityScreen, screen);
    OnMainCameraModeChange(MainCameraMode::City);
    return screen;
}

void GameManager::HideCityScreen()
{
    // Without this, a repeated call would announce the map again.
    if (!CityScreenManager::Instance()->Visible())
        return;
    DropManager::Instance()->CollectRegisteredDrop();
    // The reverse of opening: the screen goes while the city camera is still active.
    CityScreenManager::Instance()->HideCityScreen();
    SetMainCameraMode(MainCameraMode::Map);
    GlobalEventManager::Instance()->RiseEvent(GlobalEvent::ShowGlobalMap);
    OnMainCameraModeChange(MainCameraMode::Map);
}
