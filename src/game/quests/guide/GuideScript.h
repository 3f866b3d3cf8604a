#pragma once

#include "game/quests/GlobalEventManager.h"
#include "game/quests/guide/HighlightContractInWindowData.h"

class ActionQueue;
class BaseQuarterLogic;
class CityScreenLogic;
class Contract;
class GlobalMapZone;
class MapQuarterLogic;
class MineLogic;
class MultiActions;
class QuestTask;
class RouteLogic;
class UIBaseButton;

/// Writes a guide step by step. Making one replaces the guide under way; nothing shows until Start().
/// The steps named Visit... are left out while a window is open.
class GuideScript
{
public:
    using Ids = std::vector<int>;
    /// Class names.
    using Windows = std::vector<std::string>;
    using Quarters = std::vector<Ref<BaseQuarterLogic>>;

    enum class HudButton
    {
        GlobalMap,
        BuildRoad,
        Craft,
        Shop,
        Research,
        Depot,
        Locations
    };

    static const Windows WindowsListBuild, WindowsListRapid, WindowsListUpgrade, MapQuarterList;

    [[nodiscard]] static bool NoWindow();
    /// Null on the map.
    [[nodiscard]] static Ref<CityScreenLogic> ShownCity();

    GuideScript();
    void Start();
    void Cancel();

    // The HUD
    void PointAt(HudButton button);
    void PointAt(Ref<UIBaseButton> button);
    void VisitButton(HudButton button);
    /// The way back to the map, if a city is shown.
    void LeaveCity();
    /// Through the settings panel to its screenshot button, and on into the window.
    void PointAtScreenshot();

    // The map
    void PointAtObjects(std::vector<Ref<SceneObject>> objects);
    void PointAtPlaces(std::vector<Vec3> places);
    void PointAtMines(std::vector<Ref<MineLogic>> mines);
    void PointAtTransportOf(const Contract& contract);
    void PointAtRoadShield(Ref<RouteLogic> route);
    /// Through the choice of routes to the window that builds it.
    void LeadToBuildingRoute(RouteLogic& route, Ids routeIds);
    void PointAtZone(Ref<GlobalMapZone> zone);
    /// No step for a city without a view on the map.
    void PointAtCity(const CityScreenLogic& city);

    // A city
    /// From the map or another city.
    void EnterCity(const CityScreenLogic& city);
    void PointAtQuarter(const BaseQuarterLogic& quarter);
    void VisitQuarter(const BaseQuarterLogic& quarter);
    void PointAtQuarters(const Quarters& quarters);
    void PointAtPlots(int cityItemId, Ids zoneItemIds);
    /// To its plot, and to its card among what can be built there.
    void LeadToBuildingQuarter(const BaseQuarterLogic& quarter);

    // Windows
    void Message(Windows windows, std::string message, Ids ids);
    void MessageWithId(std::string window, std::string message, int id);
    void ReplaceContext(std::string window, Any context);
    /// Selects the route first, or else one of the type.
    void PointAtContract(Windows windows, HighlightContractInWindowData contract, int routeId = 0, int routeType = -1);
    void PointAtContractInMineWindow(int contractItemId);
    /// In the window that a tap on one of them opens: its card of the contract, or, while it is not built yet, the
    /// button that builds it or finishes its building.
    void PointAtContractOf(const std::vector<Ref<MapQuarterLogic>>& quarters, HighlightContractInWindowData contract);
    /// In the houses' window, and again in the one that opens on the map.
    void PointAtJourney(const HighlightContractInWindowData& contract);
    void PointAtQuarterToBuild(Ids quarterItemIds);
    void PointAtUpgradeButton(Ids ids) { Message(WindowsListUpgrade, "ShowUpgradeGuidePointerIDs", std::move(ids)); }
    /// The button that finishes a construction early.
    void HurryConstruction(Ids ids) { Message({"UIRapidWindow"}, "ShowRapidGuide", std::move(ids)); }
    void HurryContract(Ids ids) { Message(WindowsListRapid, "ShowRapidGuide", std::move(ids)); }
    void BuildIn(std::string window, Ids ids) { Message({std::move(window)}, "ShowBuildGuide", std::move(ids)); }
    /// Through the airport to the tabs of the contracts, and to the administrators' if an academy is among the
    /// quarters.
    void ChooseFlight(const Quarters& quarters, const Ids& contractItemIds);

    void WaitFor(GlobalEvent event);
    void ShowAgain(Ref<QuestTask> task);
    /// Makes one step of all that `addSteps` adds to this script.
    void Together(GlobalEvent event, const Action& addSteps);

private:
    /// A new step, for the caller to fill in.
    template <class T>
    T& Add();

    Ref<ActionQueue> m_Queue;
    /// Set inside Together().
    Ref<MultiActions> m_Group;
};
