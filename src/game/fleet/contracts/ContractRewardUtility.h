#pragma once

#include "base/Object.h"
#include "base/Vectors.h"
#include "game/common/Pay.h"

class Contract;
class Drop;

enum class ContractRewardCollectionDropMode
{
    Silent = 0,
    /// For the player to pick up.
    EmitDrop = 1,
    EmitFlyingItems = 2
};

/// What becomes of the part that the inventory has no room for.
enum class ContractRewardCollectionExcessMode
{
    /// Kept, and offered for sale once nothing more fits.
    SellExcess = 0,
    DiscardExcess = 1,
    KeepExcess = 2
};

/// Turns a finished contract's reward into drops. The random part comes with the last of the assured part.
namespace ContractRewardUtility
{
/// False when the contract is not ready, or nothing fits and the player has been told so.
bool CollectContractReward(Ptr<Contract> contract, Vec3 emitPosition, ContractRewardCollectionDropMode dropMode,
                           ContractRewardCollectionExcessMode excessMode);
[[nodiscard]] bool CanCollectAnyPartOfReward(Ref<Contract> contract);
/// The items that fit, with money and experience in proportion.
[[nodiscard]] Pay GetCollectableAssuredRewardPart(Ref<Contract> contract);

/// One that delivers into the storage at the head of its route rather than to the player.
[[nodiscard]] bool IsTransferContract(const Contract& contract);
[[nodiscard]] bool IsClampRandomDropAmountContract(const Contract& contract);
// These take what they answer out of the contract.
[[nodiscard]] std::vector<Ptr<Drop>> ExtractDropFromRegularContract(Contract& contract);
[[nodiscard]] std::vector<Ptr<Drop>> ExtractDropFromTransferContract(Contract& contract);
/// The silver for the excess, with the rest of the experience, the reputation and the random part.
[[nodiscard]] std::vector<Ptr<Drop>> ExtractDropFromSoldContract(Contract& contract);
/// Hands the drops over, without a sound.
void Deliver(const std::vector<Ptr<Drop>>& drops, Vec3 position, ContractRewardCollectionDropMode dropMode);
} // namespace ContractRewardUtility
