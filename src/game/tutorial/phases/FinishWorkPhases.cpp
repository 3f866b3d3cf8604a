/*
 * Steps that finish running work at once: contracts still executing, contracts whose reward waits,
 * completed quests and drops lying on the map. The two contract bases do the work in OnStarted on
 * the list that the virtual GetContracts returns, so a subclass only chooses which contracts are
 * meant. The contract and quest steps complete before OnStarted returns, even when they found
 * nothing to do. The map drop step stays open instead and ends through a shown window or through
 * its drops being taken, with OnCompleted clearing up after it.
 */
#include "game/tutorial/phases/FinishWorkPhases.h"

#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/Tools.h"
#include "game/economy/drops/Drop.h"
#include "game/economy/drops/DropManager.h"
#include "game/economy/items/ResourceItem.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/fleet/contracts/ContractRewardUtility.h"
#include "game/gui/GUIManager.h"
#include "game/hud/UIDropView.h"
#include "game/quests/GlobalEventManager.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestManager.h"
#include "game/tutorial/engine/TutorialButtonController.h"
#include "game/tutorial/engine/TutorialUtility.h"
#include "game/tutorial/phases/PhaseLookups.h"
#include "game/world/mines/MineLogic.h"

#include <algorithm>

namespace
{
/// The first positive item of what the contract could not deliver, paid at its sell price when it is a resource.
void SellFirstRemainingResource(const Contract& contract)
{
    const auto& items = contract.GetRemainingAssuredReward().m_Items;
    // Entries with an amount of zero are passed over: with amounts 0 and 4 the second entry is
    // chosen, and at a sell price of 3 the deposit is 12.
    const auto first = std::ranges::find_if(items, [](const ItemPrice& item) { return item.m_Amount > 0; });
    if (first == items.end())
        return;
    // The lookup gives null for an item that is not a resource, and then nothing is paid.
    if (const ResourceItem* resource = FindItem<ResourceItem>(first->m_ItemId))
        Tools::Deposit({.m_GameMoney = resource->m_SellPriceMoneyGame * first->m_Amount},
                       GameTransactionContextType::contract, contract.ItemData()->m_itemId, true, 0);
}
} // namespace

void PhaseCompleteContractsExecution::OnStarted()
{
    // The list is the loop's own vector, so a contract that leaves the Executing state on the way
    // does not disturb the iteration.
    for (const Ref<Contract>& contract : GetContracts())
        if (contract)
            contract->RapidCompleteExecution(false);
    Complete(true);
}

std::vector<Ref<Contract>> PhaseCompleteMineContractsExecution::GetContracts() const
{
    return PhaseLookups::RouteContracts(TutorialUtility::GetMine(m_MineGroupId).Get(), ContractState::Executing);
}

std::vector<Ref<Contract>> PhaseCompleteQuarterContractsExecution::GetContracts() const
{
    // A missing city gives an empty list, and the step then succeeds without having done anything.
    const Ref<CityScreenLogic> city = CityScreenManager::Instance()->GetCity(m_CityItemId);
    if (!city)
        return {};
    const auto& registered = ContractManager::Instance()->Contracts();
    std::vector<Ref<Contract>> contracts;
    for (const Ptr<BaseQuarterLogic>& quarter : city->Quarters())
    {
        if (quarter->ItemId() != m_QuarterItemId || quarter->State() != QuarterState::Working)
            continue;
        // A quarter and its contract share one id, so the quarter with id 7 is matched with the
        // registered contract with id 7.
        const auto own = std::ranges::find_if(
            registered, [&](const Ptr<Contract>& contract) { return contract->Id() == quarter->Id(); });
        // A working quarter adds nothing when no contract carries its id or when that contract is
        // in another state.
        if (own != registered.end() && (*own)->State() == ContractState::Executing)
            contracts.emplace_back(*own);
    }
    return contracts;
}

std::vector<Ref<Contract>> PhaseCompleteTransportContractsExecution::GetContracts() const
{
    return PhaseLookups::TransportContracts(ContractState::Executing);
}

void PhaseCloseContracts::OnStarted()
{
    for (const Ref<Contract>& contract : GetContracts())
    {
        if (!contract)
            continue;
        // The order matters: collecting settles what the contract could not deliver, the sale then
        // reads that remainder, and closing comes last because both earlier steps still need the
        // open contract.
        ContractRewardUtility::CollectContractReward(contract, {0, 0, 0}, ContractRewardCollectionDropMode::Silent,
                                                     ContractRewardCollectionExcessMode::SellExcess);
        SellFirstRemainingResource(*contract);
        contract->Close();
    }
    Complete(true);
}

std::vector<Ref<Contract>> PhaseCloseContracts::GetContracts() const
{
    // The default choice goes by state alone, wherever the contract comes from. An override
    // replaces this filter rather than narrowing its result, so it has to ask for WaitingForClose
    // itself.
    std::vector<Ref<Contract>> contracts;
    for (const Ptr<Contract>& contract : ContractManager::Instance()->Contracts())
        if (contract->State() == ContractState::WaitingForClose)
            contracts.emplace_back(contract);
    return contracts;
}

std::vector<Ref<Contract>> PhaseCloseMineContracts::GetContracts() const
{
    return PhaseLookups::RouteContracts(TutorialUtility::GetMine(m_MineGroupId).Get(), ContractState::WaitingForClose);
}

void PhaseCloseCompletedQuests::OnStarted()
{
    // Filtering works on a local list, so the manager's own list is not edited here, and closing a
    // quest cannot upset the loop below.
    std::vector<Ref<Quest>> completed = QuestManager::Instance()->ActualQuests();
    std::erase_if(completed, [](const Ref<Quest>& quest) { return !quest || quest->State() != QuestState::Completed; });
    for (const Ref<Quest>& quest : completed)
    {
        // The filter has already removed empty references; the second test covers a quest that
        // goes away while an earlier one is being closed.
        if (!quest)
            continue;
        // The drops are collected as soon as they are created and before the quest closes, so none
        // is left for the player to pick up.
        for (const Ptr<Drop>& drop : quest->CreateDrop())
            drop->Collect();
        quest->Close();
    }
    Complete(true);
}

void PhaseCollectMapDrop::OnStarted()
{
    // The callback is registered under this phase's pointer, and OnCompleted has to remove it;
    // otherwise a later window would call into a phase that is over.
    GlobalEventManager::Instance()->RegisterCallBack(GlobalEvent::ShowWindow, this,
                                                     [this](GlobalEvent, const Any&) { Complete(true); });
    // Without the catcher the step still works, since the timer and the window event do not depend
    // on it.
    if (const Ref<TutorialButtonController> catchers = GUIManager::Instance()->TutorialButton())
    {
        catchers->Show(nullptr, GUIManager::Instance()->m_InterfaceCamera, BUTTON_SIZE);
        Listen(catchers->ButtonClicked, [this](const Any&) { CollectTracked(); });
    }
    m_TrackingDropViews = DropManager::Instance()->DropViewRegistry();
    std::erase(m_TrackingDropViews, nullptr);
    // With no view to track, no Destroying signal would come and CollectTracked would have nothing
    // to do, so the step would hang until some window was shown.
    if (m_TrackingDropViews.empty())
    {
        Complete(true);
        return;
    }
    for (const Ref<UIDropView>& view : m_TrackingDropViews)
        Listen(view->Destroying, [this](const Ref<UIDropView>&) { OnViewDestroying(); });
    // The timer takes the same path as a tap. Neither completes the step directly; that is left to
    // OnViewDestroying.
    After(AUTOCOLLECT_DELAY, [this] { CollectTracked(); });
}

void PhaseCollectMapDrop::OnCompleted()
{
    if (const Ref<GlobalEventManager> events = GlobalEventManager::Instance())
        events->UnregisterCallBack(GlobalEvent::ShowWindow, this);
    if (const Ref<TutorialButtonController> catchers = GUIManager::Instance()->TutorialButton())
        catchers->Hide();
    // The tracked views are let go first, then everything still registered is collected. This
    // covers drops that were left when a window ended the step early.
    m_TrackingDropViews.clear();
    DropManager::Instance()->CollectRegisteredDrop();
}

// Runs on every tap and once from the timer, so it must cope with views that an earlier run has
// already collected.
void PhaseCollectMapDrop::CollectTracked()
{
    // Collecting may end the phase, which lets go of the list.
    for (const Ref<UIDropView>& view : std::vector(m_TrackingDropViews))
        if (view)
            view->Collect();
}

void PhaseCollectMapDrop::OnViewDestroying()
{
    // The state of the drop decides, because the view that is just being destroyed is still in the
    // list. An empty reference or a view without a drop counts as taken. With three views and one
    // drop still in WaitingForCollect the step goes on; once that drop has left the state, the
    // next signal completes it.
    const bool allTaken = std::ranges::all_of(m_TrackingDropViews, [](const Ref<UIDropView>& view) {
        return !view || !view->GetDrop() || view->GetDrop()->State() != DropState::WaitingForCollect;
    });
    if (allTaken)
        Complete(true);
}
