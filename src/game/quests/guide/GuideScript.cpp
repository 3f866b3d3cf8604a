#include "game/quests/guide/GuideScript.h"

#include "game/city/CityScreenManager.h"
#include "game/gui/windows/WindowsManager.h"

const GuideScript::Windows GuideScript::WindowsListBuild = {"UIMineBuildWindow", "UIRouteBuildWindow",
                                                            "UIMapBuildingBuildWindow"};
const GuideScript::Windows GuideScript::WindowsListRapid = {"UIRapidCollectionTransportWindow", "UIRapidContractWindow",
                                                            "UIRapidWindow"};
const GuideScript::Windows GuideScript::WindowsListUpgrade = {
    "UICityAdminView",     "UIContractQuarterWindow", "UIMineWindow",
    "UIResidentialWindow", "UIResidentialWindowEx",   "UITransportQuarterWindow",
    "UICityWarehouseView", "UIMineUpgradeWindow",     "UIAirTransportQuarterWindow"};
const GuideScript::Windows GuideScript::MapQuarterList = {"UIMapQuarterWindow", "UIMapQuarterWindowFewContracts",
                                                          "UICollectionTransportWindow"};

bool GuideScript::NoWindow()
{
    return !WindowsManager::Instance()->ActiveWindow();
}

Ref<CityScreenLogic> GuideScript::ShownCity()
{
    return CityScreenManager::Instance()->ShownCity();
}

void GuideScript::LeaveCity()
{
    if (ShownCity())
        PointAt(HudButton::GlobalMap);
}

// TODO(guide): each of these makes the action named beside it and adds it to the queue or the open MultiActions.
GuideScript::GuideScript() = default;    // ActionQueue::CreateActionQueue
void GuideScript::Start() {}             // StartQueue
void GuideScript::Cancel() {}            // CancelQueue
void GuideScript::PointAt(HudButton) {}  // ActionHighlightGuiButton
void GuideScript::PointAtScreenshot() {} // ActionHighlightSettings, ActionHighlightScreenshotWindow
void GuideScript::PointAtObjects(std::vector<Ref<SceneObject>>) {} // ActionHighlightObjects
void GuideScript::PointAtMines(std::vector<Ref<MineLogic>>) {}     // ActionHighlightMines
void GuideScript::PointAtTransportOf(const Contract&) {}           // ActionHighlightTransport
void GuideScript::PointAtRoadShield(Ref<RouteLogic>) {}            // ActionHighlightRoadShield
void GuideScript::PointAtZone(Ref<GlobalMapZone>) {}               // ActionHighlightZone
void GuideScript::PointAtCity(const CityScreenLogic&) {}           // ActionHighlightCity
void GuideScript::PointAtQuarter(const BaseQuarterLogic&) {}       // ActionHighlightQuarter
void GuideScript::PointAtPlots(int, Ids) {}                        // ActionHighlightBuildingZones
void GuideScript::Message(Windows, std::string, Ids) {}            // ActionSendMessageToWindow
void GuideScript::ReplaceContext(std::string, Any) {}              // ActionSendContexToWindow
void GuideScript::PointAtContract(Windows, HighlightContractInWindowData, int, int) {
}                                                               // ActionHighlightContractInWindow
void GuideScript::PointAtContractInMineWindow(int) {}           // ActionHighlightContractInMineWindow
void GuideScript::PointAtQuarterToBuild(Ids) {}                 // ActionHighlightQuarterInBuildQuarterWindow
void GuideScript::WaitFor(GlobalEvent) {}                       // ActionDummy
void GuideScript::ShowAgain(Ref<QuestTask>) {}                  // ActionShowAgain
void GuideScript::Together(GlobalEvent, const Action& addSteps) // MultiActions
{
    addSteps();
}
