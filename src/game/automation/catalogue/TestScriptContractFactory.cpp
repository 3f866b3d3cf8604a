/*
 * Turns running contracts into step lists that pay for an early finish, press the speed-up and
 * wait for the outcome. Contract states and prices are read while a list is built, but the wait
 * conditions look again when their step runs. Both overloads for one contract share the same
 * ending, and the pass over the whole fleet adds such a list or a bare wait for each busy
 * transport. Collecting is left to TestScriptMineFactory.
 */
#include "game/automation/catalogue/TestScriptContractFactory.h"

#include "base/Ranges.h"
#include "game/automation/catalogue/CatalogueSteps.h"
#include "game/automation/catalogue/TestScriptMineFactory.h"
#include "game/automation/catalogue/TestScriptResourceFactory.h"
#include "game/economy/items/ContractItem.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/transport/TransportLogic.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/windows/contracts/rapid/UIRapidContractWindow.h"
#include "game/world/mines/MineGroupLogic.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"

using namespace CatalogueSteps;
using AutoTests::ScriptSteps;

namespace
{
int ItemIdOf(const Contract& contract)
{
    return contract.ItemData()->m_itemId;
}

/// The first transport's contract of that item.
Ref<Contract> TransportContractOf(int contractItemId)
{
    for (const auto& transport : TransportManager::Instance()->Transport())
        if (const Ref<Contract> contract = transport->GetContract(); contract && ItemIdOf(*contract) == contractItemId)
            return contract;
    return nullptr;
}

Ref<Contract> MineContractOf(const ContractItem& item)
{
    const Ref<MineGroupLogic> group = MineManager::Instance()->GetMineGroup(item.m_itemId);
    const Ref<MineLogic> mine = group ? group->ActiveMine() : nullptr;
    if (!mine)
        return nullptr;
    for (const Ref<Contract>& contract : mine->GetActiveContracts())
        if (ItemIdOf(*contract) == item.m_itemId)
            return contract;
    return nullptr;
}

/// The tap on the transport, the early finish and the wait for its return, after the price.
ScriptSteps SpeedUp(ScriptSteps priceSteps, int contractItemId)
{
    // The price goes in front, so that it is covered before the speed-up button is pressed.
    Append(priceSteps, {Make<ClickOnActiveContract>(contractItemId, false),
                        WindowClick<UIRapidContractWindow>(ComponentId::ButtonSpeedUp),
                        Make<AutoTests::WaitConditionScriptStep>([contractItemId] {
                            // Only the id is captured, so the contract is looked up afresh on each
                            // call and need not outlive the building of the list.
                            return TestScriptContractFactory::WaitConcreteContractIdCompleted(contractItemId);
                        })});
    return priceSteps;
}
} // namespace

namespace TestScriptContractFactory
{
ScriptSteps StepsRapidContract(const Contract& contract)
{
    return SpeedUp(TestScriptResourceFactory::StepsResourcesForPay(contract.GetRapidCompletePrice()),
                   ItemIdOf(contract));
}

ScriptSteps StepsRapidContract(const ContractItem& contractItem)
{
    if (const Ref<Contract> contract = TransportContractOf(contractItem.m_itemId))
        return StepsRapidContract(*contract);
    if (const Ref<Contract> contract = MineContractOf(contractItem))
        return StepsRapidContract(*contract);
    // With no contract to ask, the price comes from the item: 4 becomes 20. The wait at the end
    // passes at once if no transport has the contract by then.
    return SpeedUp(
        TestScriptResourceFactory::StepsResourcesForPay(Pay::Multiply(contractItem.GetFastCompletePrice(), 5, 1)),
        contractItem.m_itemId);
}

ScriptSteps StepsForRapidAllContracts()
{
    ScriptSteps steps;
    for (const auto& transport : TransportManager::Instance()->Transport())
    {
        const Ref<Contract> contract = transport->GetContract();
        if (!contract)
            continue;
        // Nothing is left to pay for here. This wait watches this very contract, while a wait by
        // id would look at the first transport with that item.
        if (contract->State() == ContractState::WaitingForComplete)
            steps.push_back(Make<AutoTests::WaitConditionScriptStep>(
                [contract] { return !contract || WaitConcreteContractCompleted(*contract); }));
        else
            Append(steps, StepsRapidContract(*contract));
    }
    return steps;
}

bool WaitConcreteContractIdCompleted(int contractItemId)
{
    const Ref<Contract> contract = TransportContractOf(contractItemId);
    return !contract || WaitConcreteContractCompleted(*contract);
}

bool WaitConcreteContractCompleted(const Contract& contract)
{
    // Only WaitingForComplete holds a wait back; any other state lets it pass.
    return contract.State() != ContractState::WaitingForComplete;
}

bool CompleteContract(const std::vector<int>& contractItemIds, const MineLogic& mine, ScriptSteps& steps)
{
    const Ref<Contract> completed = mine.GetCompletedContract();
    if (!completed)
        return false;
    Append(steps, TestScriptMineFactory::StepsCollectDrop(mine));
    // The collection is in the list by now, whatever the answer. With a contract of item 7 waiting
    // and the ids 3 and 5, the steps are added and the result is false.
    return Contains(contractItemIds, ItemIdOf(*completed));
}

bool CompleteContract(int contractItemId, const MineLogic& mine, ScriptSteps& steps)
{
    return CompleteContract(std::vector{contractItemId}, mine, steps);
}
} // namespace TestScriptContractFactory
