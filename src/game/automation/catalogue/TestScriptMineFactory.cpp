/*
 * Builds the step lists that drive a mine through its shield and the windows behind it. Whether a
 * list is empty, and how many upgrades it holds, is decided from the mine's state at the time of
 * building; the taps then run later, one after another. Most prices are therefore paid by steps
 * placed ahead of the taps that need them. The lists nest: upgrading includes collecting and
 * restoring, and starting a contract includes restoring.
 */
#include "game/automation/catalogue/TestScriptMineFactory.h"

#include "game/automation/catalogue/CatalogueSteps.h"
#include "game/automation/catalogue/TestScriptResourceFactory.h"
#include "game/economy/PayHelper.h"
#include "game/economy/items/ContractItem.h"
#include "game/economy/items/MapItems.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/gui/dialogs/UIActionWindow.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/windows/city/map/UIMineRecoverWindow.h"
#include "game/windows/city/map/UIMineUpgradeWindow.h"
#include "game/windows/city/warehouse/UIWarehouseFullWindow.h"
#include "game/windows/contracts/mine/UIMineAdminWindow.h"
#include "game/windows/contracts/mine/UIMineBuildWindow.h"
#include "game/windows/contracts/mine/UIMineSellWindow.h"
#include "game/windows/contracts/mine/UIMineWindow.h"
#include "game/windows/contracts/rapid/UIRapidWindow.h"
#include "game/windows/fleet/transport/UITransportWindow.h"
#include "game/world/mines/MineGroupLogic.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"

#include <algorithm>

using namespace CatalogueSteps;
using AutoTests::ScriptSteps;
using TestScriptResourceFactory::StepsResourcesForPay;

namespace
{
// Null both for an unknown group and for a group without an active mine, so one check is enough
// for the caller.
Ref<MineLogic> ActiveMineOf(int mineGroupId)
{
    const Ref<MineGroupLogic> group = MineManager::Instance()->GetMineGroup(mineGroupId);
    return group ? group->ActiveMine() : nullptr;
}
} // namespace

namespace TestScriptMineFactory
{
ScriptSteps StepsCollectDrop(const MineLogic& mine)
{
    // The steps get the group's id and not the mine, so they don't depend on this object later.
    // The second tap's predicate is true once the group has no active mine or that mine has no
    // completed contract left.
    const int group = mine.GroupId();
    return {ShieldClick(group), WindowClick<UIWarehouseFullWindow>(ComponentId::ButtonSell, true),
            Make<ClickMineShieldStep>(
                group, [](Ref<MineLogic> active) { return !active || !active->IsAnyCompletedContractExists(); }),
            WindowClick<UIWarehouseFullWindow>(ComponentId::ButtonSell, true), Make<CollectAllDropStep>()};
}

ScriptSteps StepsRestoreMineResource(int mineGroupId)
{
    const Ref<MineLogic> mine = ActiveMineOf(mineGroupId);
    // A remainder of 1 is already enough to leave the mine alone. The check is made now, so a mine
    // that runs dry after the list is built gets no restoring steps from it.
    if (!mine || mine->RemainingResource() >= 1 ||
        (mine->State() != MineState::Working && mine->State() != MineState::Decaying))
        return {};
    return {ShieldClick(mineGroupId), Wait(1), WindowClick<UIMineSellWindow>(ComponentId::ButtonRestore, true), Wait(1),
            WindowClick<UIMineRecoverWindow>(ComponentId::ButtonRestore, true)};
}

ScriptSteps StepsAddAdministrator(const MineLogic& mine)
{
    if (mine.State() != MineState::WaitAdministrator)
        return {};
    ScriptSteps steps = StepsResourcesForPay(PayHelper::GetPayForMineAdministrators(mine));
    steps.push_back(ShieldClick(mine.GroupId()));
    steps.push_back(WindowClick<UIMineAdminWindow>(ComponentId::ButtonBuyAdministrator));
    return steps;
}

ScriptSteps StepsBuild(const MineLogic& mine)
{
    // The chain must have at least one entry. Both the building and its early finish are paid
    // before the first tap, and the second tap on the shield is there to reach the speed-up
    // window.
    const MineItem& first = *mine.UpgradesItemData().front();
    ScriptSteps steps = TestScriptResourceFactory::StepsResourcesForBuilding(first);
    Append(steps, StepsResourcesForPay(first.GetFastDeliveryPrice()));
    Append(steps, {ShieldClick(mine.GroupId()), WindowClick<UIMineBuildWindow>(ComponentId::ButtonBuild),
                   ShieldClick(mine.GroupId()), WindowClick<UIRapidWindow>(ComponentId::ButtonSpeedUp)});
    return steps;
}

ScriptSteps StepsUpgradeToLevel(const MineLogic& mine, int targetLevel)
{
    const int level = mine.ItemData()->m_itemLevel;
    if (targetLevel == level)
        return {};
    ScriptSteps steps;
    // The upgrade taps the same shield that hands out a waiting contract, so that contract is
    // collected first. This also happens for a target below the present level, where the loop then
    // adds nothing.
    if (mine.IsAnyCompletedContractExists())
        Append(steps, StepsCollectDrop(mine));
    const auto& chain = mine.UpgradesItemData();
    const int group = mine.GroupId();
    // The chain counts from zero, so chain[next] is the item of level next + 1. From level 2 to
    // target 4 the loop pays for chain[2] and chain[3]; with a chain of three entries it stops
    // after chain[2].
    for (int next = level; next < std::min(targetLevel, CountOf(chain)); ++next)
    {
        Append(steps, StepsResourcesForPay(chain[next]->GetPrice()));
        // The mine doesn't change while the list is built, so each pass gets the same answer. If
        // the mine is worked out now, the restoring clicks are added for each level, and they pass
        // when their window is not on top.
        Append(steps, StepsRestoreMineResource(group));
        Append(steps, {ShieldClick(group), WindowClick<UIMineWindow>(ComponentId::ButtonUpgrade),
                       WindowClick<UIMineUpgradeWindow>(ComponentId::ButtonUpgrade), ShieldClick(group),
                       WindowClick<UIRapidWindow>(ComponentId::ButtonSpeedUp)});
    }
    return steps;
}

ScriptSteps CreateBuildOrUpgradeSteps(const MineLogic& mine, int targetLevel)
{
    if (mine.State() == MineState::WaitingForBuilding)
        return StepsBuild(mine);
    ScriptSteps steps = StepsAddAdministrator(mine);
    // A mine at level 3 with a target of -1 goes to 4. At the end of the chain the upgrade loop's
    // limit leaves no upgrade to make.
    Append(steps, StepsUpgradeToLevel(mine, targetLevel == -1 ? mine.ItemData()->m_itemLevel + 1 : targetLevel));
    return steps;
}

ScriptSteps StepsCreateNewTransportProfile(const ContractItem& contractItem, const MineLogic& mine)
{
    if (!TransportManager::Instance()->GetTransportProfiles(contractItem).empty())
        return {};
    ScriptSteps steps = StepsRestoreMineResource(mine.GroupId());
    Append(steps, {ShieldClick(mine.GroupId()), Wait(1),
                   WindowClickOn<UIMineWindow>(ComponentId::ButtonExecuteContract, contractItem.m_itemId), Wait(1)});
    Append(steps, TestScriptResourceFactory::CheatSteps(0, 1000, {}));
    // The confirmation is optional, so a round in which no purchase has to be confirmed goes on as
    // well.
    for (int twice = 0; twice < 2; ++twice)
        Append(steps, {WindowClick<UITransportWindow>(ComponentId::TransportWindowTakeMax),
                       WindowClick<UIPurchaseConfirmWindow>(ComponentId::ButtonOk, true), Wait(1)});
    steps.push_back(WindowClick<UITransportWindow>(ComponentId::ButtonClose));
    return steps;
}

ScriptSteps StepsRunWithTransportProfile(const MineLogic& mine, int contractId, int engineId, int wagonId)
{
    ScriptSteps steps = StepsRestoreMineResource(mine.GroupId());
    Append(steps, {ShieldClick(mine.GroupId()), Wait(1),
                   WindowClickOn<UIMineWindow>(ComponentId::ButtonCreateNewProfile, contractId),
                   WindowClickOn<UITransportWindow>(ComponentId::TransportWindowSelectTransport, engineId), Wait(1)});
    if (mine.IsGroundMine())
        Append(steps,
               {WindowClickOn<UITransportWindow>(ComponentId::TransportWindowSelectTransport, wagonId), Wait(1)});
    // The price depends on what the earlier steps picked in the window, so it is worked out when
    // this step runs. It must stay between the selection and the execute click; without a
    // transport window on top nothing is paid.
    steps.push_back(Make<AutoTests::ActionScriptStep>([] {
        const Ref<UITransportWindow> window = WindowsManager::Instance()->ActiveWindow().As<UITransportWindow>();
        if (window)
            TestScriptResourceFactory::CheatPay(Make<Contract>(window->GetContractData())->GetStartPrice());
    }));
    Append(steps, {Wait(1), WindowClick<UITransportWindow>(ComponentId::ButtonExecuteContract)});
    return steps;
}

ScriptSteps StepsRunContract(int mineGroupId, const ContractItem& contractItem, int targetCityId)
{
    // The player's transport profile gives the price here, so it can be paid by steps fixed in
    // advance.
    ScriptSteps steps = StepsResourcesForPay(PayHelper::GetPayByTransportProfile(contractItem));
    Append(steps, StepsRestoreMineResource(mineGroupId));
    Append(steps, {ShieldClick(mineGroupId), Wait(1)});
    if (targetCityId != -1)
        steps.push_back(WindowClickOn<UIMineWindow>(ComponentId::SelectRoad, targetCityId));
    Append(steps, {WindowClickOn<UIMineWindow>(ComponentId::ButtonExecuteContract, contractItem.m_itemId), Wait(5)});
    return steps;
}
} // namespace TestScriptMineFactory
