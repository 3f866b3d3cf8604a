// The display side of CityScreenManager: its cache of town screens, the one shown and its neighbours. It stands
// with the views, so that the town's rules include no screen.

#include "base/Log.h"
#include "base/Ranges.h"
#include "engine/input/Input.h"
#include "engine/picking/Picking.h"
#include "engine/render/Screen.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/content/DynamicContentProvider.h"
#include "game/content/device/RunOptions.h"
#include "game/core/GameManager.h"
#include "game/presentation/city/CityCameraController.h"
#include "game/presentation/city/CityScreen.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/quests/GlobalEventManager.h"

namespace
{
/// Where screens are parked: above the camera's view.
constexpr Vec3 SCREEN_POOL_OFFSET{0, 2048, 0};

// The place is local to the new parent, so the parent is set first. SetIsCurrentScreen returns
// early when the flag does not change, so placing the shown screen again leaves its motion and its
// zoom handler as they were.
void Place(CityScreen& screen, SceneObject& parent, Vec3 position, bool current)
{
    screen.GetSceneObject().SetParentKeepingLocal(parent);
    screen.GetSceneObject().SetLocalPosition(position);
    screen.SetIsCurrentScreen(current);
}

void Park(CityScreen& screen, SceneObject& parent)
{
    Place(screen, parent, SCREEN_POOL_OFFSET, false);
    screen.EnableBlur(false);
}
} // namespace

Ref<CityScreenLogic> CityScreenManager::ShownCity() const
{
    return m_cityScreen ? m_cityScreen->City() : nullptr;
}

Ref<BaseQuarterLogic> CityScreenManager::GetQuarter(int quarterId) const
{
    return m_cityScreen ? ShownCity()->GetQuarter(quarterId) : nullptr;
}

// Fills the cache with parked screens for the cities of the ring. Without the prefab it stays
// empty, and ShowCityScreen then returns null.
void CityScreenManager::CreateScreenCache()
{
    const auto original = DynamicContentProvider::Load<CityScreen>("Prefabs/CityScreen");
    if (!original)
    {
        Log::Error("Prefabs/CityScreen resource not found");
        return;
    }
    const auto ring = Ring();
    // Each of two cities has the other on both sides.
    const int copies = ring.size() == 2 ? 2 : 1;
    // With cities A and B this makes four screens: while A is shown, one A and both Bs are in use,
    // and after a shift to B, one B and both As.
    for (int copy = 0; copy < copies; ++copy)
        for (const auto& city : ring)
        {
            const Ref<CityScreen> screen = Instantiate(original, GetSceneObject());
            screen->GetSceneObject().SetName(fmt::format("City Screen item_id={0} copy={1}", city->CityItemId(), copy));
            Park(*screen, GetSceneObject());
            screen->Setup(*city);
            m_ScreenCache.push_back(screen);
        }
}

// Closes only the screens in the cache, so those on display must be released first. Destroying the
// children also removes the border that ShowCityBorder adds.
void CityScreenManager::DestroyScreenCache()
{
    for (const auto& screen : std::exchange(m_ScreenCache, {}))
        screen->CloseScreen();
    GetSceneObject().DestroyChildren();
}

Ref<CityScreen> CityScreenManager::FindCachedScreen(int cityItemId) const
{
    return FindBy(m_ScreenCache, &CityScreen::CityItemId, cityItemId);
}

// Takes a screen out of the cache for display, until ReleaseScreen puts it back. Null when no
// screen of that city is left there; a second copy stays available for the other side.
Ref<CityScreen> CityScreenManager::RetainScreen(int cityItemId)
{
    const auto screen = FindCachedScreen(cityItemId);
    if (!screen)
        return nullptr;
    std::erase(m_ScreenCache, screen);
    screen->LoatTexture();
    screen->EnableBlur(true);
    return screen;
}

void CityScreenManager::ReleaseScreen(Ref<CityScreen> screen)
{
    if (!screen)
        return;
    screen->ReleaseTexture();
    m_ScreenCache.push_back(screen);
    Park(*screen, GetSceneObject());
}

// Empties all three places, even the one that held the kept screen. That screen stays out of the
// cache with its texture loaded, and the caller must give it a place again.
void CityScreenManager::ReleaseScreensExcept(Ref<CityScreen> kept)
{
    for (Ref<CityScreen>* place : {&m_cityScreenPrev, &m_cityScreenNext, &m_cityScreen})
        if (const auto screen = std::exchange(*place, nullptr); screen != kept)
            ReleaseScreen(screen);
}

// The screen must already be out of the cache, or it could be picked as its own neighbour.
void CityScreenManager::ShowWithNeighbours(Ref<CityScreen> screen)
{
    m_cityScreen = screen;
    m_cityScreenPrev = RetainScreen(GetPrevCityItemId(*screen->City()));
    m_cityScreenNext = RetainScreen(GetNextCityItemId(*screen->City()));
    ArrangeScreens();
}

void CityScreenManager::ArrangeScreens()
{
    // The shown screen goes first: after a shift it is still a child of the old one, which may now
    // become its child in turn. At x 0 nothing jumps: a screen slid to -2048 has its next
    // neighbour at -2048 + 2048 = 0.
    Place(*m_cityScreen, GetSceneObject(), {0, m_currentCityLocalPosition.y, 0}, true);
    // As its children they follow the shown screen while it is dragged.
    if (m_cityScreenPrev)
        Place(*m_cityScreenPrev, m_cityScreen->GetSceneObject(), {-CityScreen::CITY_SCREEN_WIDTH, 0, 0}, false);
    if (m_cityScreenNext)
        Place(*m_cityScreenNext, m_cityScreen->GetSceneObject(), {CityScreen::CITY_SCREEN_WIDTH, 0, 0}, false);
    for (const auto& screen : {m_cityScreen, m_cityScreenPrev, m_cityScreenNext})
        if (screen)
            screen->ResetBlur();
}

Ref<CityScreen> CityScreenManager::ShowCityScreen(int cityItemId)
{
    if (m_Visible)
        return nullptr;
    CreateScreenCache();
    const auto screen = RetainScreen(cityItemId);
    if (!screen)
    {
        DestroyScreenCache();
        return nullptr;
    }
    ShowWithNeighbours(screen);
    SoundManager::Instance()->SetAmbient(SoundManager::AmbientTypes::City);
    OnEnableCityScreen(screen->City(), true);
    if (RunOptions::Container().ShowCityBorder.GetValue())
        ShowCityBorder();
    m_Visible = true;
    // The height kept from an earlier shift may not fill the view as it is now.
    screen->ClampCameraPosition();
    // The town's HUD, unlike the map's, may cover a reward that waits.
    screen->StepAsideOnceTheHudRests();
    DeactivateSelectionMode();
    return screen;
}

void CityScreenManager::HideCityScreen()
{
    if (!m_Visible)
        return;
    // Taken before the release, after which ShownCity returns null.
    const auto city = ShownCity();
    ReleaseScreensExcept(nullptr);
    SoundManager::Instance()->SetAmbient(SoundManager::AmbientTypes::Landscape);
    DestroyScreenCache();
    // The screens hold their pictures until the end of this frame.
    After(NextFrame(), &Assets::UnloadUnused);
    m_Visible = false;
    OnEnableCityScreen(city, false);
    DeactivateSelectionMode();
}

void CityScreenManager::ShiftTo(Ref<CityScreen> neighbour)
{
    if (!m_Visible || !neighbour)
        return;
    // Read before the release, which parks the old screen and so loses its height. The release in
    // turn precedes the search for neighbours, so that the old screen can be found as one of them.
    m_currentCityLocalPosition = m_cityScreen->GetSceneObject().LocalPosition();
    ReleaseScreensExcept(neighbour);
    ShowWithNeighbours(neighbour);
    OnEnableCityScreen(neighbour->City(), true);
    GlobalEventManager::Instance()->RiseEvent(GlobalEvent::ShowCityScreen, neighbour);
    DeactivateSelectionMode();
}

// Moves the next screen to the previous side and puts the given city in its place. With C before
// and B after, asking for D releases C and leaves B before and D after.
void CityScreenManager::ReplaceNextCity(int cityItemId)
{
    if (!m_Visible || !m_cityScreenNext || m_cityScreenNext->CityItemId() == cityItemId)
        return;
    // The previous screen's city will do as well, since that screen returns to the cache before
    // the search.
    if (!FindCachedScreen(cityItemId) && m_cityScreenPrev->CityItemId() != cityItemId)
        return;
    ReleaseScreen(std::exchange(m_cityScreenPrev, m_cityScreenNext));
    m_cityScreenNext = RetainScreen(cityItemId);
    m_currentCityLocalPosition = m_cityScreen->GetSceneObject().LocalPosition();
    ArrangeScreens();
}

void CityScreenManager::ShowCityBorder()
{
    const auto original = DynamicContentProvider::Load<SceneObject>("Prefabs/CityBorder");
    if (!original)
    {
        Log::Error("Cant load city border prefab: Prefabs/CityBorder");
        return;
    }
    Instantiate(original, GetSceneObject())->SetLocalPosition({0, -Screen::Size().y / 2, 0});
}

// While the current screen is dragged or slides, its input blocker lies in front of everything and
// takes this hit instead of the town.
void CityScreenManager::OnClick()
{
    if (const auto hit = Picking::Raycast(GameManager::Instance()->m_CityCamera->GetCamera(), Input::MousePosition()))
        hit->object->SendMessage("OnClick");
}
