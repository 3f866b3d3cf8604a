#pragma once

#include "game/quests/GlobalEventManager.h"
#include "game/quests/guide/HighlightContractInWindowData.h"

class BaseQuarterLogic;
class CityScreenLogic;
class Contract;
class GlobalMapZone;
class MineLogic;
class QuestTask;
class RouteLogic;

/// Writes a guide step by step. Making one replaces the guide under way; nothing shows until Start().
class GuideScript
{
public:
    using Ids = std::vector<int>;
    /// Class names.
    using Windows = std::vector<std::string>;

    enum class HudButton
    {
        GlobalMap,
        BuildRoad,
        Craft,
        Shop,
        Research
    };

    static const Windows WindowsListBuild, WindowsListRapid, WindowsListUpgrade, MapQuarterList;

    /// Steps that point at the map, a city or the HUD are as a rule left out while a window is open.
    [[nodiscard]] static bool NoWindow();
    /// Null on the map.
    [[nodiscard]] static Ref<CityScreenLogic> ShownCity();

    GuideScript();
    void Start();
    void Cancel();

    // The HUD
    void PointAt(HudButton button);
    /// The way back to the map, if a city is shown.
    void LeaveCity();
    /// Through the settings panel to its screenshot button, and on into the window.
    void PointAtScreenshot();

    // The map
    void PointAtObjects(std::vector<Ref<SceneObject>> objects);
    void PointAtMines(std::vector<Ref<MineLogic>> mines);
    void PointAtTransportOf(const Contract& contract);
    void PointAtRoadShield(Ref<RouteLogic> route);
    void PointAtZone(Ref<GlobalMapZone> zone);
    /// No step for a city without a view on the map.
    void PointAtCity(const CityScreenLogic& city);

    // A city
    void PointAtQuarter(const BaseQuarterLogic& quarter);
    void PointAtPlots(int cityItemId, Ids zoneItemIds);

    // Windows
    void Message(Windows windows, std::string message, Ids ids);
    void ReplaceContext(std::string window, Any context);
    /// Selects the route first, or else one of the type.
    void PointAtContract(Windows windows, HighlightContractInWindowData contract, int routeId = 0, int routeType = -1);
    void PointAtContractInMineWindow(int contractItemId);
    void PointAtQuarterToBuild(Ids quarterItemIds);

    void WaitFor(GlobalEvent event);
    void ShowAgain(Ref<QuestTask> task);
    /// Makes one step of all that `addSteps` adds to this script.
    void Together(GlobalEvent event, const Action& addSteps);
};
