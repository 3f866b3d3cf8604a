#include "base/Ranges.h"
#include "game/economy/items/MapItems.h"
#include "game/common/ids/ResourceIds.h"
#include "game/fleet/contracts/Contract.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/windows/city/UIMapEventResultWindowContext.h"
#include "game/windows/city/map/MapBuildingWindows.h"
#include "game/windows/contracts/cards/UIContractContainer.h"
#include "game/windows/contracts/cards/UIContractPanelBig.h"
#include "game/windows/contracts/mine/UIMineWindow.h"
#include "game/world/buildings/MapBuildingLogic.h"
#include "game/world/buildings/MapBuildingsManager.h"
#include "game/world/buildings/MapQuarterLogic.h"
#include "game/world/buildings/MapQuartersManager.h"
#include "game/world/events/MapEvent.h"
#include "game/world/events/MapEventsManager.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"
#include "game/windows/city/UIOpenZoneWindowExContext.h"
#include "game/windows/city/UIUpgradeRouteWindowContext.h"
#include "game/windows/city/map/UIBridgeRequireWindowContext.h"
#include "game/world/bridges/Bridge.h"
#include "game/world/bridges/BridgeManager.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/routes/RouteManager.h"
#include "game/world/zones/GlobalMapZone.h"
#include "game/world/zones/GlobalMapZoneManager.h"
#include "support/LayoutTest.h"

namespace
{
// On the shipped map: the windmill stands in the first zone, the prospector far out.
constexpr int kWindmill = 7401, kProspector = 7403;
// The smithy stands next door, in the second zone.
constexpr int kSmithy = 7411, kHangar = 7413;
// The railway to the Ridge runs through the tunnel; the colliery's line is built.
constexpr int kTunnel = 7424, kToTheRidge = 7902, kCollieryGroup = 5;
// Zones: the downs are plain; the pass also asks for a town's level, and holds an airfield.
constexpr int kAshcombeDowns = 15002, kEastwater = 15003, kKestrelPass = 15004;

MapQuarterLogic& MapQuarterOf(int id)
{
    return *MapQuartersManager::Instance()->GetMapQuarter(id);
}

MapQuarterLogic& WorkingMapQuarter(int id)
{
    MapQuarterLogic& quarter = MapQuarterOf(id);
    quarter.StartWorking();
    return quarter;
}

Bridge& BridgeOf(int id)
{
    return *FindBy(BridgeManager::Instance()->Bridges(), &Bridge::Id, id);
}

RouteLogic& RouteOf(int id)
{
    return *RouteManager::Instance()->GetRoute(id);
}

MineLogic& MineOf(int group)
{
    return *FindBy(MineManager::Instance()->Mines(), &MineLogic::GroupId, group);
}

GlobalMapZone& ZoneOf(int areaItemId)
{
    return *GlobalMapZoneManager::Instance()->GetGlobalMapZone(areaItemId);
}

MapBuildingLogic& BuildingOf(int id)
{
    return *MapBuildingsManager::Instance()->GetBuilding(id);
}

void GiveWhatItCosts(const Pay& price)
{
    PlayTest::SetMoney(price.m_GameMoney, price.m_RealMoney);
    for (const ItemPrice& item : price.m_Items)
        PlayTest::Give(item.m_ItemId, item.m_Amount);
}

MapBuildingLogic& Built(PlayTest& game, int id)
{
    MapBuildingLogic& building = BuildingOf(id);
    GiveWhatItCosts(building.GetStartBuildingPrice());
    building.StartBuilding();
    building.Tick(building.RemainingTime() + 1);
    game.Frames(2);
    game.CloseWindows();
    return building;
}

/// A train on its way from the colliery, held up by an event that waits for the player.
MapEvent& HeldUpTrain(PlayTest& game)
{
    // They happen from this level on.
    game.ReachLevel(5);
    PlayTest::Give(ResourceIds::kCoal, 20);
    MineLogic& colliery = *FindBy(MineManager::Instance()->Mines(), &MineLogic::GroupId, 5);
    auto& window = game.OpenWindow<UIMineWindow>("UIMineWindow", &colliery);
    window.ContractContainer()->ActivePanel()->DefaultButton()->OnClick();
    game.Frames(2);
    Ref<MapEvent> event;
    game.WaitUntil([&] {
        if (!event)
            event = MapEventsManager::Instance()->CreateMapEvent();
        return event && event->State() == MapEvent::ShieldState::WaitForClick;
    });
    game.CloseWindows();
    return *event;
}

class MapWindowsTest : public PlayTest
{
protected:
    void SetUp() override { StartPlaying(); }

    template <class T>
    void TapOnMap(T& object)
    {
        MapCameraController::Current()->HardUpdateCameraPosition(object.GetSceneObject().Position());
        Frames(2);
        Tap(object);
    }
};
} // namespace

WINDOW_LAYOUT(UIMapBuildingBuildWindow, &BuildingOf(kProspector));
WINDOW_LAYOUT(UIMapBuildingUpgradeWindow, &Built(*this, kWindmill));
WINDOW_LAYOUT(UIMapBuildingExchangeWindow, &Built(*this, kProspector));
WINDOW_LAYOUT(UIMapBuildingDropWindow, BuildingOf(kProspector).GetContractItem());

TEST_P(LayoutTest, UIMapBuildingRapidWindow)
{
    MapBuildingLogic& building = Built(*this, kProspector);
    GiveWhatItCosts(building.CreateContract()->GetStartPrice());
    building.StartContract();
    OpenWindow("UIMapBuildingRapidWindow", &building);
    CheckLayout();
}

WINDOW_LAYOUT(UIMapEventWindow, &HeldUpTrain(*this));
WINDOW_LAYOUT(UIMapEventResultWindow, UIMapEventResultWindowContext{&HeldUpTrain(*this), true});
WINDOW_LAYOUT(UIMapEventInfoWindow);

TEST_P(LayoutTest, UIMapEventResultWindowOfALoss)
{
    OpenWindow("UIMapEventResultWindow", UIMapEventResultWindowContext{&HeldUpTrain(*this), false});
    CheckLayout();
}

WINDOW_LAYOUT(UIMapQuarterBuildWindow, &MapQuarterOf(kHangar));
WINDOW_LAYOUT(UIMapQuarterUpgradeWindow, &WorkingMapQuarter(kSmithy));

WINDOW_LAYOUT(UIOpenZoneWindow, &ZoneOf(kAshcombeDowns));
WINDOW_LAYOUT(UIOpenZoneWindowEx, UIOpenZoneWindowExContext{&ZoneOf(kKestrelPass)});
WINDOW_LAYOUT(UIOpenZoneContentWindow, &ZoneOf(kKestrelPass));
WINDOW_LAYOUT(UINewZoneWindow, &ZoneOf(kAshcombeDowns));

TEST_P(LayoutTest, UIOpenZoneWindowLocked)
{
    OpenWindow("UIOpenZoneWindow", &ZoneOf(kEastwater));
    CheckLayout();
}

WINDOW_LAYOUT(UIRouteBuildWindow, &RouteOf(kToTheRidge));
WINDOW_LAYOUT(UIBridgeBuildWindow, &BridgeOf(kTunnel));
WINDOW_LAYOUT(UIBridgeRequireWindow, UIBridgeRequireWindowContext{"The railway waits for a tunnel.", {&BridgeOf(kTunnel)}});
WINDOW_LAYOUT(UIUpgradeRouteWindow, UIUpgradeRouteWindowContext{MineOf(kCollieryGroup).Routes().front()});
WINDOW_LAYOUT(UIRouteDestroyWindow, MineOf(kCollieryGroup).Routes().front());
WINDOW_LAYOUT(UIMineUpgradeWindow, &MineOf(kCollieryGroup));
WINDOW_LAYOUT(UIMineRecoverWindow, &MineOf(kCollieryGroup));
