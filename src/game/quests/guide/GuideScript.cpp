/*
 * Turns calls into a queue of guide steps, each an action object that points at something, sends a
 * message to a window or waits for an event. Add() creates every step and puts it in the queue, or
 * in the current group while Together() runs, and the calling method then fills in its fields. The
 * simple methods add one step, and the others combine them into whole paths, so the order of the
 * calls is the order the player follows. Several methods check the open window or the shown city
 * at the time of the call, so the same calls can write different scripts.
 */
#include "game/quests/guide/GuideScript.h"

#include "base/Ranges.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/ContractItem.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/transport/TransportLogic.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/gui/GUIManager.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/bottom/BottomHUDView.h"
#include "game/hud/bottom/BottomLeftPanel.h"
#include "game/hud/bottom/BottomRightPanel.h"
#include "game/hud/bottom/SettingsPanel.h"
#include "game/presentation/map/objects/BridgeView.h"
#include "game/quests/guide/ActionQueue.h"
#include "game/quests/guide/GuideTargets.h"
#include "game/quests/guide/actions/PointerActions.h"
#include "game/quests/guide/actions/ShieldActions.h"
#include "game/quests/guide/actions/WindowActions.h"
#include "game/world/bridges/Bridge.h"
#include "game/world/buildings/MapQuarterLogic.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/routes/RouteManager.h"

const GuideScript::Windows GuideScript::WindowsListBuild = {"UIMineBuildWindow", "UIRouteBuildWindow",
                                                            "UIMapBuildingBuildWindow"};
// HurryContract() addresses all of these, while HurryConstruction() addresses UIRapidWindow alone.
// The names are plain strings, so renaming a window class without changing them here would pass
// the compiler unnoticed.
const GuideScript::Windows GuideScript::WindowsListRapid = {"UIRapidCollectionTransportWindow", "UIRapidContractWindow",
                                                            "UIRapidWindow"};
// Each window from which an upgrade can be started for a guide has to be listed, as
// PointAtUpgradeButton() sends its message to these names and no others.
const GuideScript::Windows GuideScript::WindowsListUpgrade = {
    "UICityAdminView",     "UIContractQuarterWindow", "UIMineWindow",
    "UIResidentialWindow", "UIResidentialWindowEx",   "UITransportQuarterWindow",
    "UICityWarehouseView", "UIMineUpgradeWindow",     "UIAirTransportQuarterWindow"};
const GuideScript::Windows GuideScript::MapQuarterList = {"UIMapQuarterWindow", "UIMapQuarterWindowFewContracts",
                                                          "UICollectionTransportWindow"};

namespace
{
Ref<UIBaseButton> FindButton(const BottomHUDView& hud, GuideScript::HudButton button)
{
    using enum GuideScript::HudButton;
    // There is no default case, so a compiler can warn when a new HudButton is not handled. The
    // null after the switch serves only values outside the enumerators.
    switch (button)
    {
    case GlobalMap: return hud.RightPanel()->m_GlobalMapButton;
    case BuildRoad: return hud.RightPanel()->m_BuildRoadButton;
    case Depot: return hud.RightPanel()->m_DepoButton;
    case Locations: return hud.RightPanel()->m_InstanceButton;
    case Craft: return hud.LeftPanel()->m_CraftButton;
    case Shop: return hud.LeftPanel()->m_ShopButton;
    case Research: return hud.LeftPanel()->m_ResearchButton;
    }
    return nullptr;
}
} // namespace

bool GuideScript::NoWindow()
{
    return !WindowsManager::Instance()->ActiveWindow();
}

Ref<CityScreenLogic> GuideScript::ShownCity()
{
    return CityScreenManager::Instance()->ShownCity();
}

GuideScript::GuideScript() : m_Queue(ActionQueue::CreateActionQueue()) {}

void GuideScript::Start()
{
    m_Queue->StartQueue();
}

void GuideScript::Cancel()
{
    m_Queue->CancelQueue();
}

template <class T>
T& GuideScript::Add()
{
    // The step joins the group or the queue before its fields are set. That works because the
    // caller fills them in through the returned reference before Start() sets the queue going.
    T& action = *BaseAction::CreateAction<T>();
    if (m_Group)
        m_Group->AddAction(action);
    else
        m_Queue->AddAction(action);
    return action;
}

void GuideScript::PointAt(HudButton button)
{
    const auto hud = GUIManager::Instance()->BottomHudPanel();
    // Without a HUD the step is still added, with a null button, so the number of steps does not
    // depend on the HUD.
    PointAt(hud ? FindButton(*hud, button) : nullptr);
}

void GuideScript::PointAt(Ref<UIBaseButton> button)
{
    Add<ActionHighlightGuiButton>().m_Button = button;
}

void GuideScript::VisitButton(HudButton button)
{
    if (NoWindow())
        PointAt(button);
}

void GuideScript::LeaveCity()
{
    // Decided while the script is written and not when the step's turn comes, so it reflects the
    // city on screen at the moment of this call.
    if (ShownCity())
        PointAt(HudButton::GlobalMap);
}

void GuideScript::PointAtScreenshot()
{
    const auto hud = GUIManager::Instance()->BottomHudPanel();
    Add<ActionHighlightSettings>().m_HighlightButton =
        hud ? hud->LeftPanel()->m_SettingsPanel->m_scrshotButton : nullptr;
    Add<ActionHighlightScreenshotWindow>();
}

void GuideScript::PointAtObjects(std::vector<Ref<SceneObject>> objects)
{
    Add<ActionHighlightObjects>().m_HighlightObjercts = std::move(objects);
}

void GuideScript::PointAtPlaces(std::vector<Vec3> places)
{
    Add<ActionHIghlightPlace>().m_Places = std::move(places);
}

void GuideScript::PointAtMines(std::vector<Ref<MineLogic>> mines)
{
    // A mine that waits for its staff offers nothing until it is set to work, so the guide takes the player there
    // first; what the script holds after this step then waits for the next guide.
    const auto waitsForStaff = [](const Ref<MineLogic>& mine) {
        // Null entries are passed over here, so the mine found can be dereferenced below.
        return mine && mine->State() == MineState::WaitAdministrator;
    };
    if (const Ref<MineLogic> idle = FindFirst(mines, waitsForStaff))
    {
        // The waiting mine replaces the whole list: of three mines with only the second waiting,
        // just the second is pointed at. The message carries its id so that the window can be
        // matched to that mine.
        Add<ActionHighlightMines>().m_Mines = {idle};
        MessageWithId("UIMineAdminWindow", "ShowStaffingGuide", idle->Id());
        return;
    }
    Add<ActionHighlightMines>().m_Mines = std::move(mines);
}

void GuideScript::PointAtTransportOf(const Contract& contract)
{
    Add<ActionHighlightTransport>().m_Transport =
        TransportManager::Instance()->GetTransport(contract.GetContractData().m_RouteId);
}

void GuideScript::PointAtRoadShield(Ref<RouteLogic> route)
{
    Add<ActionHighlightRoadShield>().Routes = {route};
}

void GuideScript::LeadToBuildingRoute(RouteLogic& route, Ids routeIds)
{
    // A railway over water waits for its bridge or tunnel, so that comes first; one under way leaves only waiting.
    const auto unbuilt = Filtered(route.FindBridges(),
                                  [](const Ref<Bridge>& bridge) { return bridge->State() != BridgeState::Working; });
    if (!unbuilt.empty())
    {
        const Ref<Bridge> bridge = unbuilt.front();
        // Returns without adding a step, so what the script holds is just what the caller has put
        // in itself.
        if (bridge->State() == BridgeState::Building)
            return;
        // With a window open, or no view for the bridge, the way over the map is left out and only
        // the message to the build window remains.
        if (const auto view = BridgeView::Of(*bridge); NoWindow() && view)
        {
            LeaveCity();
            PointAtPlaces({view->ShieldPosition()});
        }
        BuildIn("UIBridgeBuildWindow", {bridge->Id()});
        return;
    }
    if (NoWindow())
    {
        // When the choice of routes is already active, the button that starts it has nothing left
        // to do, and the guide begins at the shield.
        if (!RouteManager::Instance()->SelectionModeActive())
            PointAt(HudButton::BuildRoad);
        PointAtRoadShield(route);
        WaitFor(GlobalEvent::ShowGlobalMap);
    }
    BuildIn("UIRouteBuildWindow", std::move(routeIds));
}

void GuideScript::PointAtZone(Ref<GlobalMapZone> zone)
{
    Add<ActionHighlightZone>().m_Area = zone;
}

void GuideScript::PointAtCity(const CityScreenLogic& city)
{
    if (const auto view = GuideTargets::MapViewOf(city))
        Add<ActionHighlightCity>().m_cityView = view;
}

void GuideScript::EnterCity(const CityScreenLogic& city)
{
    // Compares identity, not ids. If this city is shown, no step is added. From another city there
    // are two, the button to the map and then the city. From the map there is one, because
    // LeaveCity() adds nothing there.
    if (ShownCity() == &city)
        return;
    LeaveCity();
    PointAtCity(city);
}

void GuideScript::PointAtQuarter(const BaseQuarterLogic& quarter)
{
    auto& action = Add<ActionHighlightQuarter>();
    // The step keeps the ids of the city and the quarter instead of a reference to the quarter.
    action.m_cityId = quarter.CityItemId();
    action.m_quarterId = quarter.Id();
}

void GuideScript::VisitQuarter(const BaseQuarterLogic& quarter)
{
    if (NoWindow())
        PointAtQuarter(quarter);
}

void GuideScript::PointAtQuarters(const Quarters& quarters)
{
    // Grouped, so that three quarters make one step with three pointers. Added singly they would
    // be three steps in a row, and the player would have to go through them in list order.
    Together(GlobalEvent::ShowCityScreen, [&] {
        for (const auto& quarter : quarters)
            PointAtQuarter(*quarter);
    });
}

void GuideScript::PointAtPlots(int cityItemId, Ids zoneItemIds)
{
    auto& action = Add<ActionHighlightBuildingZones>();
    action.m_cityId = cityItemId;
    action.m_buildingZoneIds = std::move(zoneItemIds);
}

void GuideScript::LeadToBuildingQuarter(const BaseQuarterLogic& quarter)
{
    // The plot comes before the card, as the card is in the window where quarters are chosen for
    // building.
    PointAtPlots(quarter.CityItemId(), {quarter.ZoneBuildingId()});
    PointAtQuarterToBuild({quarter.ItemId()});
}

void GuideScript::Message(Windows windows, std::string message, Ids ids)
{
    auto& action = Add<ActionSendMessageToWindow>();
    action.m_WindowTypeNames = std::move(windows);
    action.m_Messages = {std::move(message)};
    action.m_ItemIDs = std::move(ids);
}

void GuideScript::MessageWithId(std::string window, std::string message, int id)
{
    auto& action = Add<ActionSendMessageToWindow>();
    action.m_WindowTypeNames = {std::move(window)};
    action.m_Messages = {std::move(message)};
    // Fills the single m_ItemID, where Message() fills the list m_ItemIDs. These are separate
    // fields of the same action, so the two methods can't stand in for each other.
    action.m_ItemID = id;
}

void GuideScript::ReplaceContext(std::string window, Any context)
{
    auto& action = Add<ActionSendContexToWindow>();
    action.m_WindowTypeName = std::move(window);
    action.m_WindowContext = std::move(context);
}

void GuideScript::PointAtContract(Windows windows, HighlightContractInWindowData contract, int routeId, int routeType)
{
    auto& action = Add<ActionHighlightContractInWindow>();
    action.m_WindowTypeNames = std::move(windows);
    action.m_HighlightContractInWindowData = std::move(contract);
    action.m_RouteId = routeId;
    action.RouteType = routeType;
}

void GuideScript::PointAtContractInMineWindow(int contractItemId)
{
    Add<ActionHighlightContractInMineWindow>().m_ContractItemId = contractItemId;
}

void GuideScript::PointAtContractOf(const std::vector<Ref<MapQuarterLogic>>& quarters,
                                    HighlightContractInWindowData contract)
{
    // Picks the ids of the quarters in one state. Those in neither of the two states asked for
    // below are covered by the contract step alone.
    const auto idsIn = [&](MapQuarterState state) {
        return Mapped(Filtered(quarters, [&](const auto& quarter) { return quarter->State() == state; }),
                      &MapQuarterLogic::ID);
    };
    const Ids unbuilt = idsIn(MapQuarterState::WaitingForBuilding), building = idsIn(MapQuarterState::Building);
    // Which window opens depends on the quarter the player taps, so the steps for all the cases
    // form one group instead of a sequence. A case without quarters adds no step.
    Together(GlobalEvent::ShowWindow, [&] {
        if (!unbuilt.empty())
            BuildIn("UIMapQuarterBuildWindow", unbuilt);
        if (!building.empty())
            HurryConstruction(building);
        // Moving out of the captured contract is possible because Together() calls the function
        // once, before it returns.
        PointAtContract(MapQuarterList, std::move(contract));
    });
}

void GuideScript::PointAtJourney(const HighlightContractInWindowData& contract)
{
    // The contract is needed again two steps later, so it is copied into both and not moved.
    PointAtContract({"UIResidentialWindow"}, contract);
    WaitFor(GlobalEvent::ShowGlobalMap);
    PointAtContract({"UIResidentialWindowEx"}, contract);
}

void GuideScript::PointAtQuarterToBuild(Ids quarterItemIds)
{
    Add<ActionHighlightQuarterInBuildQuarterWindow>().m_QuartersItemId = std::move(quarterItemIds);
}

void GuideScript::ChooseFlight(const Quarters& quarters, const Ids& contractItemIds)
{
    constexpr int kCrystalTab = 0, kAdministratorsTab = 1, kDetailsTab = 2;
    Ids tabs;
    // An Office quarter asks for the administrators' tab by itself, even when no contract of that
    // category is given.
    if (FindBy(quarters, &BaseQuarterLogic::Type, QuarterType::Office))
        tabs.push_back(kAdministratorsTab);
    const auto contracts = ItemManager::Instance()->GetItems<ContractItem>(contractItemIds);
    using enum AirContractCategory;
    // The tabs follow the order of this list and not that of the contracts, and each category adds
    // its tab once however many contracts it has. Contracts of Details and Crystal without an
    // Office give {0, 2}, and with an Office {1, 0, 2}.
    for (const auto [kind, tab] :
         {std::pair(Crystal, kCrystalTab), {Admin, kAdministratorsTab}, {Details, kDetailsTab}})
        if (FindBy(contracts, &ContractItem::m_AirCategory, kind))
            tabs.push_back(tab);
    Message({"UIAirTransportQuarterWindow"}, "ShowContractGuide", {0});
    Message({"UIAirTransportWindow"}, "ShowAirGuide", std::move(tabs));
}

void GuideScript::WaitFor(GlobalEvent event)
{
    // A step that points at nothing and carries only the event, used to hold back the steps after
    // it.
    Add<ActionDummy>().m_GlobalEvent = event;
}

void GuideScript::ShowAgain(Ref<QuestTask> task)
{
    Add<ActionShowAgain>().m_Task = task;
}

void GuideScript::Together(GlobalEvent event, const Action& addSteps)
{
    // Add() runs before the exchange stores its result, so the new group still goes into the outer
    // group, or into the queue if there is none. Setting m_Group earlier would add the group to
    // itself.
    const auto outer = std::exchange(m_Group, Add<MultiActions>());
    m_Group->m_GlobalEvent = event;
    addSteps();
    // Puts the outer group back, so that groups can be nested. After the outermost one this is
    // null, and later steps go to the queue again.
    m_Group = outer;
}
