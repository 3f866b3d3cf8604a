/*
 * Wires the corner buttons to windows, travel and the two selection modes, and keeps their
 * sprites, tooltip and warning icon in step with the managers. WhenCreated connects the taps and
 * events. A tap on the road button changes a mode in RouteManager or CityScreenManager, and the
 * sprites follow from the event that the manager sends back, so they also follow a mode that was
 * changed elsewhere. Fleet events merely raise m_RefreshFlag, and EachFrame turns however many
 * came since the last frame into a single Refresh.
 */
#include "game/hud/bottom/BottomRightPanel.h"

#include "base/Ranges.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/content/LocMan.h"
#include "game/core/GameManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/core/util/DelayedActionController.h"
#include "game/economy/items/LocationItem.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"
#include "game/gui/dialogs/UIInfoWindowContext.h"
#include "game/gui/tooltips/UITextTooltip.h"
#include "game/gui/tooltips/UITooltipView.h"
#include "game/gui/windows/WindowKit.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/bottom/FleetChanges.h"
#include "game/locations/LocationManager.h"
#include "game/locations/UILocationStartWindowContext.h"
#include "game/quests/guide/Guide.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/routes/RouteManager.h"
#include "toolkit/widgets/UISprite.h"
#include "toolkit/widgets/controls/UIButtonHighlight.h"

REGISTER_CLASS(BottomRightPanel);

namespace
{
// Picks the routes offered in selection mode. A working route must be unoccupied and have a
// maximum level of at least 1: level 0 with maximum 0 fails, as 0 >= max(0, 1) is false, while
// level 2 of 3 passes.
bool CanBeWorkedOn(const Ref<RouteLogic>& route)
{
    if (route->GetTransportType() == TransportType::Air)
        return false;
    if (route->State() == RouteState::Working)
        return !route->Occupied() && route->GetMaxLevel() >= std::max(route->Level(), 1);
    // A route already under construction qualifies whatever its ends; one that still waits for
    // building needs them available.
    return route->IsUnderConstruction() ||
           (route->State() == RouteState::WaitingForBuilding && route->AreEndsAvailable());
}

bool AnythingToDemolish(const CityScreenLogic& city)
{
    // A city without quarters gives false, so it gets the hint as well.
    return std::ranges::any_of(city.GetQuarters(), &BaseQuarterLogic::Destroyable);
}

// The action is not run here: it is moved into the window's one button.
void AskForControlCenter(Action showTheWay)
{
    WindowsManager::Instance()->OpenWindow(
        "UIInfoWindowEx",
        UIInfoWindowExContext{
            .m_Message = LocMan::GetStr("require_control_center"),
            .m_Buttons = {{.m_ButtonText = LocMan::GetStr("start_build"), .m_ButtonAction = std::move(showTheWay)}}},
        true);
}
} // namespace

void BottomRightPanel::OnBuildRoadButtonClick()
{
    // The city screen is asked first, so while one is up a tap leaves the route selection alone.
    CityScreenManager& cities = *CityScreenManager::Instance();
    RouteManager& routes = *RouteManager::Instance();
    if (cities.GetCityScreen())
    {
        // With nothing to pull down the tool would only hide the plots' signs and take their taps: it says so instead.
        const Ref<CityScreenLogic> city = cities.ShownCity();
        // Leaving the mode comes before the test for something to demolish. The other way round, a
        // mode still on after the last destroyable quarter had gone could not be switched off
        // here.
        if (cities.SelectionModeActive())
            cities.DeactivateSelectionMode();
        else if (city && !AnythingToDemolish(*city))
        {
            // The handler is static and has no panel of its own, so it looks one up in the scene
            // for the hint to stand at. If none is found, the tap has no effect.
            if (const Ref<BottomRightPanel> panel = Scenes::Find<BottomRightPanel>())
                ShowHintUntilLeft(*panel, panel->m_BuildRoadButton->GetSceneObject(),
                                  LocMan::GetStr("hud_demolish_nothing"));
        }
        else
            cities.ActivateSelectionMode();
    }
    else if (routes.SelectionModeActive())
        routes.DeactivateSelectionMode();
    else
        routes.ActivateSelectionMode(Filtered(routes.Routes(), CanBeWorkedOn));
}

void BottomRightPanel::OnInstanceButtonClick()
{
    // This branch also serves the global map button on an event map, where WireTravelButtons gives
    // it this same handler.
    if (!GameManager::IsOnMainMap())
        return GameManager::Instance()->LoadLocation(Location::DEFAULT_ITEM_ID);
    // The first running multi-player location in the manager's order wins. The item is tested
    // before its type is read, because a location may have none.
    for (const auto& location : LocationManager::Instance()->Locations())
        if (const LocationItem* item = location->Item();
            location->State() == LocationState::Working && item && item->m_LocationType == LocationType::Multi)
            return WindowsManager::Instance()->OpenWindow("UILocationStartWindow",
                                                          UILocationStartWindowContext{location}, true);
    WindowsManager::Instance()->OpenWindow("UILocationsWindow", {}, true);
}

void BottomRightPanel::Describe(Fields<BottomRightPanel>& fields)
{
    fields.Required("m_ContractsButton", &BottomRightPanel::m_ContractsButton);
    fields.Required("m_GlobalMapButton", &BottomRightPanel::m_GlobalMapButton);
    fields.Required("m_BuildRoadButton", &BottomRightPanel::m_BuildRoadButton);
    fields.Required("m_InstanceButton", &BottomRightPanel::m_InstanceButton);
    fields.Required("m_DepoButton", &BottomRightPanel::m_DepoButton);
    fields.Required("m_WarningIcon", &BottomRightPanel::m_WarningIcon);
    fields.Required("m_RoadButtonSprite", &BottomRightPanel::m_RoadButtonSprite);
    fields.Required("m_TntButtonSprite", &BottomRightPanel::m_TntButtonSprite);
    fields.Required("m_RouteButtonActiveSprite", &BottomRightPanel::m_RouteButtonActiveSprite);
    fields.Required("m_RouteButtonInactiveSprite", &BottomRightPanel::m_RouteButtonInactiveSprite);
}

void BottomRightPanel::WhenCreated()
{
    OnTap(this, m_DepoButton, [] { WindowsManager::Instance()->OpenWindow("UIDepoWindow", {}, true); });
    OnTap(this, m_BuildRoadButton, &BottomRightPanel::OnBuildRoadButtonClick);
    OnTap(this, m_ContractsButton, &BottomRightPanel::OnContractsButtonClick);
    WireTravelButtons();

    RouteManager& routes = *RouteManager::Instance();
    // The route events carry no state, so each is turned into a fixed true or false. The city's
    // event passes its own and can call ShowSelectionMode directly.
    routes.SelectionModeActivated.Add(this, [this] { ShowSelectionMode(true); });
    routes.SelectionModeDeactivated.Add(this, [this] { ShowSelectionMode(false); });
    CityScreenManager& cities = *CityScreenManager::Instance();
    cities.OnSelectionModeChanged.Add(this, &BottomRightPanel::ShowSelectionMode);
    cities.OnEnableCityScreen.Add(this, [this](Ref<CityScreenLogic>, bool enabled) { ShowCityMode(enabled); });
    // Fetched before the ShowCityMode call below, which would otherwise skip setting the first
    // tooltip key.
    m_RoadTooltip = m_BuildRoadButton->GetComponent<UITextTooltip>();
    // Events report changes alone, so a route selection that is already on has to be read here.
    ShowSelectionMode(routes.SelectionModeActive());
    ShowCityMode(false);
    FlagFleetChanges(*this, m_RefreshFlag);
}

// Gives the two travel buttons their meaning for the current map. On the main map one opens events
// and the other leaves the city screen; on an event map the global map button travels back and the
// events button just shows a hint.
void BottomRightPanel::WireTravelButtons()
{
    if (GameManager::IsOnMainMap())
    {
        OnTap(this, m_InstanceButton, &BottomRightPanel::OnInstanceButtonClick);
        OnTap(this, m_GlobalMapButton, [] { GameManager::Instance()->HideCityScreen(); });
        return;
    }
    OnTap(this, m_GlobalMapButton, &BottomRightPanel::OnInstanceButtonClick);
    // Grey, it leads nowhere, but says where the events are.
    OnTap(this, m_InstanceButton, [this] {
        ShowHintUntilLeft(*this, m_InstanceButton->GetSceneObject(), LocMan::GetStr("hud_events_from_main_map"));
    });
    if (const auto highlight = m_InstanceButton->GetComponent<UIButtonHighlight>())
        highlight->SetEnabled(false);
    // Covers the sprites found among the button's children, not a single background.
    for (const Ref<UISprite>& sprite : m_InstanceButton->GetComponentsInChildren<UISprite>())
        sprite->SetColor(Colors::kGrey);
}

// Without the control centre the window asks for it. Off the main map its action points at the
// global map button; on the main map it leads to building the quarter, and if that quarter is not
// found the tap does nothing. The quarter is captured by value, since the action runs after this
// call has returned.
void BottomRightPanel::OnContractsButtonClick()
{
    if (PlayerProfileManager::Instance()->ControlCenterBuilded())
        WindowsManager::Instance()->OpenWindow("UIContractsWindow", "", true);
    else if (!GameManager::IsOnMainMap())
        AskForControlCenter(&Guide::HighlightGlobalMapButton);
    else if (const auto quarter = CityScreenManager::Instance()->FindQuarter(CONTRACT_ICON_UNLOCK_QUARTER_ID))
        AskForControlCenter(
            [=] { DelayedActionController::Instance()->SetDelayedAction([=] { Guide::BuildQuarter(quarter); }); });
}

// Shared by route and quarter selection. One of the two sprites is on at a time.
void BottomRightPanel::ShowSelectionMode(bool active)
{
    m_RouteButtonActiveSprite->SetActive(active);
    m_RouteButtonInactiveSprite->SetActive(!active);
}

void BottomRightPanel::ShowCityMode(bool inCity)
{
    m_TntButtonSprite->SetActive(inCity);
    m_RoadButtonSprite->SetActive(!inCity);
    // The tooltip component is optional on the button; the sprites change either way.
    if (m_RoadTooltip)
        m_RoadTooltip->m_LocalizationKey = inCity ? "quarter_destroy_window_caption" : "gui_road";
}

void BottomRightPanel::EachFrame()
{
    if (m_RefreshFlag)
        Refresh();
}

void BottomRightPanel::Refresh()
{
    // Lowered before the scan, so that a change flagged during it would still bring another
    // refresh on the next frame.
    m_RefreshFlag = false;
    const auto awaitsRepair = [](const auto& unit) { return unit->GetRepairState() == RepairState::WaitingForRepair; };
    const TransportManager& fleet = *TransportManager::Instance();
    // One waiting unit is enough: the wagons are looked through only when no engine awaits repair.
    m_WarningIcon->SetActive(std::ranges::any_of(fleet.Engines(), awaitsRepair) ||
                             std::ranges::any_of(fleet.Wagons(), awaitsRepair));
}

// Pairs test script ids with buttons. HudEvents stays with m_InstanceButton on an event map too,
// where a tap gives the hint and ReturnToMap is the way back.
bool BottomRightPanel::CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId)
{
    return TestHook::Send(componentIdentifier, eventIdentifier,
                          {{ComponentId::HudBuildRoad, m_BuildRoadButton},
                           {ComponentId::HudTrains, m_DepoButton},
                           {ComponentId::HudEvents, m_InstanceButton},
                           {ComponentId::ReturnToMap, m_GlobalMapButton}});
}
