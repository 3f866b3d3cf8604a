#include "game/automation/steps/MapSteps.h"

#include "base/Format.h"
#include "base/Ranges.h"
#include "engine/scene/Scenes.h"
#include "game/city/CityLogic.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/economy/items/ContractItem.h"
#include "game/economy/items/MapItems.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/transport/TransportLogic.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/hud/UIRouteSelectingPanel.h"
#include "game/presentation/city/CityScreen.h"
#include "game/presentation/map/ZoneView.h"
#include "game/presentation/map/routes/RouteView.h"
#include "game/presentation/map/routes/ServiceVehicles.h"
#include "game/world/bridges/Bridge.h"
#include "game/world/buildings/MapBuildingLogic.h"
#include "game/world/buildings/MapBuildingsManager.h"
#include "game/world/events/MapEvent.h"
#include "game/world/mines/MineGroupLogic.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/zones/GlobalMapZone.h"
#include "game/world/zones/GlobalMapZoneManager.h"

namespace
{
/// The click of a map object; false for none.
bool Click(ITestScriptEntity* target, ComponentId componentId)
{
    return target && target->CallEvent(componentId, UIEventId::OnClick, 0);
}

Ref<MineLogic> ActiveMineOfGroup(int mineGroupId)
{
    const Ref<MineGroupLogic> group = MineManager::Instance()->GetMineGroup(mineGroupId);
    return group ? group->ActiveMine() : nullptr;
}

/// The first route builder of that class in the scene that works on the route.
template <class Vehicle>
Ref<Vehicle> BuilderOfRoute(int routeId)
{
    for (const Ref<Vehicle>& vehicle : Scenes::FindAll<Vehicle>())
        if (vehicle->Route() && vehicle->Route()->Id() == routeId)
            return vehicle;
    return nullptr;
}
} // namespace

std::string ClickBuildingOnceStep::ToString() const
{
    return Format("[ClickBuildingOnceStep id = {0}]", m_BuildingId);
}

bool ClickBuildingOnceStep::Apply()
{
    for (const Ref<MapBuildingLogic>& building : MapBuildingsManager::Instance()->Buildings())
        if (building && building->ItemData() && building->ItemData()->m_itemId == m_BuildingId)
            return Click(building.Get(), ComponentId::BuildingShield);
    FailMessage = "Building is not found";
    return false;
}

std::string ClickCityScreenComponent::ToString() const
{
    return Format("[ClickCityScreenComponent, componentId = {0}]", m_ComponentId);
}

bool ClickCityScreenComponent::Apply()
{
    const Ref<CityScreen> screen = CityScreenManager::Instance()->GetCityScreen();
    if (!screen)
    {
        FailMessage = "Failed to find city screen";
        return false;
    }
    if (m_SkipCondition && m_SkipCondition())
    {
        FailMessage = "Skipped";
        return true;
    }
    FailMessage = Format("Failed to find component {0} in city screen", m_ComponentId);
    return screen->CallEvent(m_ComponentId, UIEventId::OnClick, m_Param);
}

std::string ClickCityStep::ToString() const
{
    return Format("[ClickCityStep, cityId = {0}]", m_CityItemId);
}

bool ClickCityStep::Apply()
{
    const Ref<CityScreenLogic> city = CityScreenManager::Instance()->GetCity(m_CityItemId);
    const Ref<CityLogic> onTheMap = city ? city->GetCityLogic() : nullptr;
    if (!onTheMap)
    {
        FailMessage = Format("Cant find city with id = {0}", m_CityItemId);
        return false;
    }
    return Click(onTheMap.Get(), ComponentId::Own);
}

bool ClickMineShieldStep::Apply()
{
    const Ref<MineLogic> mine = ActiveMineOfGroup(m_MineGroupId);
    if (m_SkipClickCondition && m_SkipClickCondition(mine))
    {
        FailMessage = "Skipped";
        return true;
    }
    if (!mine)
    {
        FailMessage = Format("Failed to find active map in group {0}", m_MineGroupId);
        return false;
    }
    FailMessage = "Failed to call event";
    return Click(mine.Get(), ComponentId::BuildingShield);
}

bool ClickOnActiveContract::Apply()
{
    if (m_IsMine)
    {
        if (const Ref<MineLogic> mine = ActiveMineOfGroup(m_ActiveContractId))
        {
            Click(mine.Get(), ComponentId::BuildingShield);
            return true;
        }
    }
    else
        for (const Ptr<TransportLogic>& transport : TransportManager::Instance()->Transport())
            if (const Ref<Contract> contract = transport->GetContract();
                contract && contract->ItemData()->m_itemId == m_ActiveContractId)
            {
                Click(transport.Get(), ComponentId::Own);
                return true;
            }
    FailMessage = Format("Cant find active contract {0}", m_ActiveContractId);
    return false;
}

bool ClickOnBridgeStep::Apply()
{
    if (const Ref<Bridge> bridge = FindBy(Scenes::FindAll<Bridge>(), &Bridge::ItemId, m_BridgeId))
        return Click(bridge.Get(), ComponentId::Own);
    FailMessage = Format("Cant find bridghe with id {0}", m_BridgeId);
    return false;
}

bool ClickOnEvent::Apply()
{
    if (const Ref<MapEvent> event = Scenes::Find<MapEvent>())
        return Click(event.Get(), ComponentId::Own);
    FailMessage = "Cant find any events";
    return false;
}

std::string ClickOnExpandTerritory::ToString() const
{
    return Format("[ClickOnExpandTerritory, ZoneId = {0}]", m_ZoneId);
}

bool ClickOnExpandTerritory::Apply()
{
    const Ref<GlobalMapZone> zone = GlobalMapZoneManager::Instance()->GetGlobalMapZone(m_ZoneId);
    if (!zone)
    {
        FailMessage = Format("Cant find zone with id {0}", m_ZoneId);
        return false;
    }
    // The zone's view, on the same object, takes the click to its balloon.
    return Click(ZoneView::Of(*zone).Get(), ComponentId::Own);
}

bool ClickOnRouteBuilder::Apply()
{
    Ref<UIRouteSelectingPanel> panel;
    if (m_routeBuilderId == 0)
        panel = Scenes::Find<UIRouteSelectingPanel>();
    else if (const Ref<RouteView> view = RouteView::Of(m_routeBuilderId))
        panel = view->SelectingPanel();
    if (!panel)
    {
        FailMessage = Format("Cant find route builder {0}", m_routeBuilderId);
        return false;
    }
    Click(panel.Get(), ComponentId::BuildingShield);
    return true;
}

bool ClickOnRouteBuilderTransport::Apply()
{
    Ref<ServiceVehicle> builder = BuilderOfRoute<TieLayer>(m_RouteId);
    if (!builder)
        builder = BuilderOfRoute<Kater>(m_RouteId);
    if (!builder)
    {
        FailMessage = Format("Cant find builder for route {0}", m_RouteId);
        return false;
    }
    Click(builder.Get(), ComponentId::Own);
    return true;
}
