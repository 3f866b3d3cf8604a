/*
 * Finds one target on the map, or the city screen, and sends it a click through CallEvent, all
 * within Apply(). Most steps hand their target to ClickFound, which turns null into the step's
 * FailMessage and otherwise clicks; the Outcome passed there decides whether a refused click fails
 * the step. The city screen and mine shield steps can also be skipped, so they do their own checks
 * and count a skip as success.
 */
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
/// What a step makes of its click.
enum class Outcome
{
    /// The click's answer.
    OfTheClick,
    /// Success once the target was found, whatever the click answers.
    Found
};

/// Clicks the component on the target, if the step found one; else the step fails with `missing`.
bool ClickFound(AutoTests::AbstractScriptStep& step, ITestScriptEntity* target, ComponentId componentId,
                std::string missing, Outcome outcome = Outcome::OfTheClick)
{
    // Callers pass the result of their lookup unchecked and rely on this test for null.
    if (!target)
    {
        step.FailMessage = std::move(missing);
        return false;
    }
    // The click stands left of the || so that it is sent in either case; with the operands
    // swapped, Outcome::Found would short-circuit and nothing would be clicked. A click refused
    // under OfTheClick returns false and leaves FailMessage as it was.
    return target->CallEvent(componentId, UIEventId::OnClick, 0) || outcome == Outcome::Found;
}

Ref<MineLogic> ActiveMineOfGroup(int mineGroupId)
{
    // The result is null both for an unknown group and for a group that has no active mine, so
    // callers can't tell the two apart.
    const Ref<MineGroupLogic> group = MineManager::Instance()->GetMineGroup(mineGroupId);
    return group ? group->ActiveMine() : nullptr;
}

/// The first route builder of that class in the scene that works on the route.
template <class Vehicle>
Ref<Vehicle> BuilderOfRoute(int routeId)
{
    // A vehicle may have no route, so that is tested before the id is read.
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
    const Ref<MapBuildingLogic> building =
        FindFirst(MapBuildingsManager::Instance()->Buildings(), [this](const Ref<MapBuildingLogic>& candidate) {
            // Empty entries and buildings without item data are passed over. With several
            // buildings of the same item, the first in the manager's order is taken.
            return candidate && candidate->ItemData() && candidate->ItemData()->m_itemId == m_BuildingId;
        });
    return ClickFound(*this, building.Get(), ComponentId::BuildingShield, "Building is not found");
}

std::string ClickCityScreenComponent::ToString() const
{
    return Format("[ClickCityScreenComponent, componentId = {0}]", m_ComponentId);
}

bool ClickCityScreenComponent::Apply()
{
    // The screen is checked before the skip condition, so a missing screen fails the step even
    // where the condition would have skipped it.
    const Ref<CityScreen> screen = CityScreenManager::Instance()->GetCityScreen();
    if (!screen)
    {
        FailMessage = "Failed to find city screen";
        return false;
    }
    // An empty std::function converts to false, so a step made without a condition is never
    // skipped.
    if (m_SkipCondition && m_SkipCondition())
    {
        FailMessage = "Skipped";
        return true;
    }
    // Set ahead of the click, so the text is there if CallEvent returns false; it also stays after
    // a click that succeeds.
    FailMessage = Format("Failed to find component {0} in city screen", m_ComponentId);
    return screen->CallEvent(m_ComponentId, UIEventId::OnClick, m_Param);
}

std::string ClickCityStep::ToString() const
{
    return Format("[ClickCityStep, cityId = {0}]", m_CityItemId);
}

bool ClickCityStep::Apply()
{
    // The lookup goes from the city's screen logic to its object on the map. If either is absent
    // the target is null, and the step fails with the id in its message.
    const Ref<CityScreenLogic> city = CityScreenManager::Instance()->GetCity(m_CityItemId);
    const Ref<CityLogic> onTheMap = city ? city->GetCityLogic() : nullptr;
    return ClickFound(*this, onTheMap.Get(), ComponentId::Own, Format("Cant find city with id = {0}", m_CityItemId));
}

bool ClickMineShieldStep::Apply()
{
    const Ref<MineLogic> mine = ActiveMineOfGroup(m_MineGroupId);
    // Tested before the null check on the mine, unlike in the city screen step: the condition is
    // called with null when the group has no active mine, and may then pass the step. A condition
    // must therefore cope with null.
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
    return mine->CallEvent(ComponentId::BuildingShield, UIEventId::OnClick, 0);
}

bool ClickOnActiveContract::Apply()
{
    // Both kinds of target share this message, and the same number is read in two ways: 7 means
    // mine group 7 when m_IsMine is set, and otherwise the contract whose item id is 7.
    std::string missing = Format("Cant find active contract {0}", m_ActiveContractId);
    if (m_IsMine)
        return ClickFound(*this, ActiveMineOfGroup(m_ActiveContractId).Get(), ComponentId::BuildingShield,
                          std::move(missing), Outcome::Found);
    const Ref<TransportLogic> transport =
        FindFirst(TransportManager::Instance()->Transport(), [this](const Ptr<TransportLogic>& candidate) {
            // Transport without a contract is skipped here, before the item data is read.
            const Ref<Contract> contract = candidate->GetContract();
            return contract && contract->ItemData()->m_itemId == m_ActiveContractId;
        });
    return ClickFound(*this, transport.Get(), ComponentId::Own, std::move(missing), Outcome::Found);
}

bool ClickOnBridgeStep::Apply()
{
    return ClickFound(*this, FindBy(Scenes::FindAll<Bridge>(), &Bridge::ItemId, m_BridgeId).Get(), ComponentId::Own,
                      Format("Cant find bridghe with id {0}", m_BridgeId));
}

bool ClickOnEvent::Apply()
{
    // There is no id to match: whichever MapEvent the scene search returns is clicked.
    return ClickFound(*this, Scenes::Find<MapEvent>().Get(), ComponentId::Own, "Cant find any events");
}

std::string ClickOnExpandTerritory::ToString() const
{
    return Format("[ClickOnExpandTerritory, ZoneId = {0}]", m_ZoneId);
}

bool ClickOnExpandTerritory::Apply()
{
    // An unknown zone gives a null target below, so ZoneView::Of is reached only with a real zone.
    const Ref<GlobalMapZone> zone = GlobalMapZoneManager::Instance()->GetGlobalMapZone(m_ZoneId);
    // The zone's view, on the same object, takes the click to its balloon.
    return ClickFound(*this, zone ? ZoneView::Of(*zone).Get() : nullptr, ComponentId::Own,
                      Format("Cant find zone with id {0}", m_ZoneId));
}

bool ClickOnRouteBuilder::Apply()
{
    // Stays null when no panel is in the scene for id 0, or when the given route has no view;
    // ClickFound then reports the id.
    Ref<UIRouteSelectingPanel> panel;
    if (m_routeBuilderId == 0)
        panel = Scenes::Find<UIRouteSelectingPanel>();
    else if (const Ref<RouteView> view = RouteView::Of(m_routeBuilderId))
        panel = view->SelectingPanel();
    return ClickFound(*this, panel.Get(), ComponentId::BuildingShield,
                      Format("Cant find route builder {0}", m_routeBuilderId), Outcome::Found);
}

bool ClickOnRouteBuilderTransport::Apply()
{
    // The Kater is looked for only when no TieLayer works on the route, so a route that has both
    // gets its click on the TieLayer.
    Ref<ServiceVehicle> builder = BuilderOfRoute<TieLayer>(m_RouteId);
    if (!builder)
        builder = BuilderOfRoute<Kater>(m_RouteId);
    return ClickFound(*this, builder.Get(), ComponentId::Own, Format("Cant find builder for route {0}", m_RouteId),
                      Outcome::Found);
}
