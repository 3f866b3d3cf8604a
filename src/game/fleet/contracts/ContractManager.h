#pragma once

#include "game/common/IStorable.h"
#include "game/common/ITickable.h"
#include "game/common/Pay.h"
#include "game/core/BaseManager.h"

class AirContract;
class Contract;
class ContractItem;
enum class AirContractCategory;

enum class SellContractExcessDropMode
{
    None = 0,
    Emit = 1,
    FlyAnimation = 2
};

/// Owns the contracts of the map from their start until they close, and the offers of the airfields.
class ContractManager final : public Manager<ContractManager>, public IStorable, public ITickable
{
public:
    /// Each passes on the event of a registered contract.
    Event<Ref<Contract>> OnContractExecuted, OnContractExecutionCompleted, OnContractCompleted, ContractAccelerated,
        ContractClosed;
    Event<Ref<Contract>> OnContractRegister, OnContractUnregister;
    Event<ItemPrice> OnSellContractExcess;

    /// In the order of registration.
    [[nodiscard]] const std::vector<Ptr<Contract>>& Contracts() const { return m_Contracts; }
    [[nodiscard]] std::vector<Ref<AirContract>> AirContracts() const;
    [[nodiscard]] Ref<Contract> GetContract(int id) const;
    /// False when its owner has a contract already.
    bool RegisterContract(Ptr<Contract> contract);
    void UnregisterContract(Ptr<Contract> contract);

    /// On during a tutorial: a reward is collected whole, whatever room there is.
    [[nodiscard]] bool CheckContractRewardExcessDisabled() const { return m_CheckContractRewardExcessDisabled; }
    void SetCheckContractRewardExcessDisabled(bool disabled) { m_CheckContractRewardExcessDisabled = disabled; }
    /// Closes a finished contract for the silver that its first resource is worth. Other goods are given up.
    void SellContractExcess(Ptr<Contract> contract, Vec3 emitPosition, SellContractExcessDropMode dropMode);

    /// Finds houses at both ends for the passenger contracts that lack them.
    void ResolveResidentialContracts();

    /// The one for the player's level; null when there is none.
    [[nodiscard]] static const ContractItem* FindActiveAirContractItem(AirContractCategory category);
    /// Fills the offers up to `amount`, and answers every contract of the category.
    std::vector<Ref<AirContract>> GetOrCreateAirContracts(int amount, int cityItemId, AirContractCategory category);
    /// Tries for a load of other goods than those of the existing contracts.
    [[nodiscard]] static Ptr<AirContract> GenerateNewAirContract(
        const ContractItem& item, int cityItemId, const std::vector<Ref<AirContract>>& existingContracts);
    /// Whatever the amounts are.
    [[nodiscard]] static bool EqualsPriceLists(const std::vector<ItemPrice>& first,
                                               const std::vector<ItemPrice>& second);

    void OnInstanceStart() override;
    void Tick(float deltaTime) override;
    void Store(Dictionary& data) override;
    bool Restore(const Dictionary& data) override;

private:
    void OnExecutionComplete(Ref<Contract> contract);
    void OnClose(Ref<Contract> contract);

    std::vector<Ptr<Contract>> m_Contracts;
    bool m_CheckContractRewardExcessDisabled = false;
};
