/*
 * Pays out a contract that waits to be closed by turning its reward into a list of drops, which is
 * then emitted or collected. CollectContractReward runs the whole path: it picks the transfer or
 * the regular extraction, closes the contract when nothing assured remains or the excess is
 * discarded, and delivers the drops. The extractions subtract what they pay from the contract, so
 * a caller that does not deliver their result loses it. Goods that are left over and not discarded
 * keep the contract open, and a later call carries on from its remaining reward.
 */
#include "game/fleet/contracts/ContractRewardUtility.h"

#include "base/Maths.h"
#include "game/core/GameManager.h"
#include "game/economy/Tools.h"
#include "game/economy/drops/DropManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/gui/UiUtility.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/windows/city/warehouse/UIWarehouseFullWindowContext.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/routes/RouteManager.h"

namespace
{
constexpr auto kContext = GameTransactionContextType::contract;

/// Gathers the drops of one contract, passing over empty ones.
class Payout
{
public:
    explicit Payout(const Contract& contract) : m_Contract(contract) {}

    void Silver(int amount) { Add<GameMoneyDrop>(amount, kContext, m_Contract.ID()); }
    void Gold(int amount) { Add<RealMoneyDrop>(amount, kContext, m_Contract.ID()); }
    // Off the main map the amount becomes 0, for which Add makes no drop.
    void Experience(int amount) { Add<ExperienceDrop>(GameManager::IsOnMainMap() ? amount : 0); }

    void Items(const std::vector<ItemPrice>& items)
    {
        for (const auto [itemId, amount] : items)
            Add<ItemDrop>(amount, itemId, true, kContext, m_Contract.ID());
    }

    void RandomItems(bool withinRoom)
    {
        for (const auto [itemId, amount] : m_Contract.GenerateRandomReward())
        {
            // With 8 pieces drawn and room for 5, the drop holds 5 and the other 3 are not handed
            // out.
            const int room = withinRoom ? InventoryManager::AmountUntilInventoryOverload(itemId) : amount;
            Add<ItemDrop>(std::min(amount, room), itemId, false, kContext, m_Contract.ID());
        }
    }

    void Transfer(const std::vector<ItemPrice>& items, int destinationObjectId)
    {
        for (const auto [itemId, amount] : items)
            Add<MapObjectsTransferItemDrop>(amount, itemId, destinationObjectId);
    }

    void ReputationFor(const std::vector<ItemPrice>& items)
    {
        // A city id of 0 means no city, and so no reputation.
        if (const int city = m_Contract.GetContractData().m_CityItemId)
            Add<ReputationDrop>(
                Tools::GetReputationAmount(city, items, m_Contract.Factors().GetResultReputationFactor()), city);
    }

    std::vector<Ptr<Drop>> drops;

private:
    template <class T>
    void Add(int amount, auto... details)
    {
        // Zero amounts are normal here, for example when no piece of an item fits, so callers need
        // not filter them.
        if (amount > 0)
            drops.push_back(Make<T>(amount, details...));
    }

    const Contract& m_Contract;
};

Ref<MapStorageObjectLogic> StorageAtHeadOf(const Contract& contract)
{
    // The route is found under the contract's own id, which relies on the start having given the
    // contract the id of its route. Callers must expect null.
    const auto route = RouteManager::Instance()->GetRoute(contract.Id());
    return route ? route->HeadNode().As<MapStorageObjectLogic>() : nullptr;
}

// Leaves the rest to the caller: once subtracted, the reward is known only from the answer.
Pay TakeWholeAssuredReward(Contract& contract)
{
    const Pay reward = contract.GetRemainingAssuredReward();
    contract.SubstractAssuredRewardPart(reward);
    return reward;
}

bool IsRoomIgnored()
{
    return ContractManager::Instance()->CheckContractRewardExcessDisabled();
}
} // namespace

bool ContractRewardUtility::IsTransferContract(const Contract& contract)
{
    const auto destination = StorageAtHeadOf(contract);
    return destination && destination->UseStorage();
}

bool ContractRewardUtility::IsClampRandomDropAmountContract(const Contract& contract)
{
    return contract.GetContractData().m_MapBuildingId <= 0;
}

bool ContractRewardUtility::CanCollectAnyPartOfReward(Ref<Contract> contract)
{
    // WaitingForComplete is accepted here but not by CollectContractReward, so true does not yet
    // mean that a collection will pay.
    if (!contract ||
        (contract->State() != ContractState::WaitingForComplete && contract->State() != ContractState::WaitingForClose))
        return false;
    const auto items = contract->GetRemainingAssuredReward().Clone().m_Items;
    // One item with room is enough. An empty item list is let through separately, because all_of
    // is true for an empty range and a reward of money alone would be refused.
    return IsTransferContract(*contract) || IsRoomIgnored() || items.empty() ||
           !std::ranges::all_of(
               items, [](const ItemPrice& item) { return InventoryManager::PossibleInventoryOverload(item.m_ItemId); });
}

Pay ContractRewardUtility::GetCollectableAssuredRewardPart(Ref<Contract> contract)
{
    if (!contract || contract->State() != ContractState::WaitingForClose)
        return {};
    // Works on a clone, so that asking changes nothing; the regular extraction does the
    // subtracting.
    Pay part = contract->GetRemainingAssuredReward().Clone();
    if (IsRoomIgnored())
        return part;

    std::int64_t offered = 0, fitting = 0;
    for (auto& [itemId, amount] : part.m_Items)
    {
        offered += amount;
        amount = std::min(amount, InventoryManager::AmountUntilInventoryOverload(itemId));
        fitting += amount;
    }
    // Without items the share is 1, which avoids a division by zero and pays the money whole.
    const float share = offered > 0 ? static_cast<float>(fitting) / static_cast<float>(offered) : 1;
    // If 5 and 10 pieces fit of 10 and 10 offered, the share is 15 / 20 = 0.75, and 101 silver
    // becomes 76, rounded up. A share of 1 skips the float arithmetic, which cannot hold every
    // large int exactly.
    for (int* amount : {&part.m_GameMoney, &part.m_RealMoney, &part.m_Experience})
        if (share < 1)
            *amount = CeilToInt(share * static_cast<float>(*amount));
    return part.Clone();
}

std::vector<Ptr<Drop>> ContractRewardUtility::ExtractDropFromRegularContract(Contract& contract)
{
    const Pay part = GetCollectableAssuredRewardPart(contract);
    contract.SubstractAssuredRewardPart(part);
    Payout payout(contract);
    payout.Gold(part.m_RealMoney);
    payout.Silver(part.m_GameMoney);
    payout.Experience(part.m_Experience);
    payout.Items(part.m_Items);
    // Asked after the subtraction, so that an instalment which leaves goods behind brings no
    // random items.
    if (contract.GetRemainingAssuredReward().IsEmpty())
        payout.RandomItems(IsClampRandomDropAmountContract(contract));
    // Counts the items of this instalment only; later ones bring their own reputation.
    payout.ReputationFor(part.m_Items);
    return payout.drops;
}

std::vector<Ptr<Drop>> ContractRewardUtility::ExtractDropFromTransferContract(Contract& contract)
{
    const auto destination = StorageAtHeadOf(contract);
    const int destinationId = destination ? destination->Id() : 0;
    // Taken whole, as the goods go to the storage and the inventory's room plays no part.
    const Pay reward = TakeWholeAssuredReward(contract);
    Payout payout(contract);
    payout.Silver(reward.m_GameMoney);
    payout.Gold(reward.m_RealMoney);
    payout.Experience(reward.m_Experience);
    payout.Transfer(reward.m_Items, destinationId);
    payout.Transfer(contract.GenerateRandomReward(), destinationId);
    payout.ReputationFor(reward.m_Items);
    return payout.drops;
}

std::vector<Ptr<Drop>> ContractRewardUtility::ExtractDropFromSoldContract(Contract& contract)
{
    Payout payout(contract);
    // Asked before the assured reward is taken out, while the contract still holds the goods to be
    // priced.
    payout.Silver(contract.GetSellRewardSilver());
    const Pay reward = TakeWholeAssuredReward(contract);
    payout.Experience(reward.m_Experience);
    payout.ReputationFor(reward.m_Items);
    payout.RandomItems(true);
    return payout.drops;
}

void ContractRewardUtility::Deliver(const std::vector<Ptr<Drop>>& drops, Vec3 position,
                                    ContractRewardCollectionDropMode dropMode)
{
    if (dropMode == ContractRewardCollectionDropMode::EmitDrop)
        return DropManager::Instance()->EmitDrop(position, drops);
    for (const auto& drop : drops)
    {
        // The drop is credited here; the animation that may follow only shows it.
        drop->Collect();
        if (dropMode == ContractRewardCollectionDropMode::EmitFlyingItems)
            UiUtility::ShowFlyAnimationForDrop(position, *drop);
    }
}

bool ContractRewardUtility::CollectContractReward(Ptr<Contract> contract, Vec3 emitPosition,
                                                  ContractRewardCollectionDropMode dropMode,
                                                  ContractRewardCollectionExcessMode excessMode)
{
    using Excess = ContractRewardCollectionExcessMode;
    if (!contract || contract->State() != ContractState::WaitingForClose)
        return false;
    // Only SellExcess stops here. KeepExcess without room goes on with zero item amounts and
    // leaves the contract open.
    if (excessMode == Excess::SellExcess && !CanCollectAnyPartOfReward(contract))
    {
        WindowsManager::Instance()->OpenWindow("UIWarehouseFullWindow", UIWarehouseFullWindowContext{contract});
        return false;
    }

    const auto drops = IsTransferContract(*contract) ? ExtractDropFromTransferContract(*contract)
                                                     : ExtractDropFromRegularContract(*contract);
    // Closing has to follow the extraction, because the regular one finds a part to pay only in
    // the WaitingForClose state.
    if (excessMode == Excess::DiscardExcess || contract->GetRemainingAssuredReward().IsEmpty())
        contract->Close();
    // Having nothing to hand over still counts as success, but plays no sound.
    if (drops.empty())
        return true;
    Deliver(drops, emitPosition, dropMode);
    if (dropMode != ContractRewardCollectionDropMode::Silent)
        SoundManager::Instance()->PlaySound("sfx_023");
    return true;
}
