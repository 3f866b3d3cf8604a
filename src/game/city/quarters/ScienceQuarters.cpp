/*
 * Keeps a contract running in quarters that need no player to start one, and lets the laboratory's
 * mode decide which contract that is. While the quarter works, the unregistering of its old
 * contract starts a new one, and Tick looks again at intervals in case none is running. The
 * laboratory sets its mode before a start, because StartActiveContract() asks ContractItemId() at
 * that moment.
 */
#include "game/city/quarters/ScienceQuarters.h"

#include "engine/Frame.h"
#include "game/city/CityScreenLogic.h"
#include "game/common/GameError.h"
#include "game/economy/ItemManager.h"
#include "game/economy/Tools.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/fleet/contracts/ContractRewardUtility.h"

int SelfRunningQuarterLogic::ContractItemId() const
{
    return Item()->m_contracts.empty() ? 0 : Item()->m_contracts.front();
}

int SelfRunningQuarterLogic::ResourceId() const
{
    return ResourceIds::kResearchPoint;
}

void SelfRunningQuarterLogic::OnInstanceStart()
{
    ContractManager::Instance()->OnContractUnregister.Add(this, &SelfRunningQuarterLogic::OnContractUnregister);
}

void SelfRunningQuarterLogic::OnContractUnregister(Ref<Contract> contract)
{
    // Contracts of other quarters are reported here as well; its own carries the quarter's id. If
    // the start is refused, Tick tries again.
    if (IsWorking() && contract->Id() == Id())
        StartActiveContract();
}

// Does nothing while a contract is active, so the event, Tick and ReplaceActiveContract() can all
// call it without starting a second.
void SelfRunningQuarterLogic::StartActiveContract()
{
    const auto* item = FindItem<ContractItem>(ContractItemId());
    // A town in a closed zone cannot be entered, so nobody could collect the reward there.
    if (!item || ActiveContract() || !GetCityScreenLogic()->IsAvailable())
        return;
    ContractData binding(*this, *item);
    // Its cards show the quarter, for no transport runs it.
    binding.m_ImageId = ItemId();
    const auto contract = Make<Contract>(std::move(binding));
    ContractManager::Instance()->RegisterContract(contract);
    contract->Execute();
}

void SelfRunningQuarterLogic::FinishActiveContract(RewardCollectionMode mode)
{
    const Ptr<Contract> contract = ActiveContract();
    if (!contract)
        return;
    contract->CompleteExecution();
    contract->Complete();
    if (mode == RewardCollectionMode::Collect)
        ContractRewardUtility::CollectContractReward(contract, {}, ContractRewardCollectionDropMode::Silent,
                                                     ContractRewardCollectionExcessMode::DiscardExcess);
    contract->Close();
}

void SelfRunningQuarterLogic::ReplaceActiveContract(RewardCollectionMode mode)
{
    // If closing the old contract unregisters it, the handler may already have started the next
    // one, and the call below then returns early.
    FinishActiveContract(mode);
    StartActiveContract();
}

void SelfRunningQuarterLogic::StartUpgrading()
{
    // Leaves the working state first, so that the end of the old contract does not make
    // OnContractUnregister() start another.
    BaseQuarterLogic::StartUpgrading();
    FinishActiveContract(RewardCollectionMode::Discard);
}

void SelfRunningQuarterLogic::FinishBuilding(bool rapid)
{
    BaseQuarterLogic::FinishBuilding(rapid);
    OnBuilt();
    ReplaceActiveContract(RewardCollectionMode::Discard);
}

void SelfRunningQuarterLogic::FinishUpgrading(bool rapid)
{
    BaseQuarterLogic::FinishUpgrading(rapid);
    ReplaceActiveContract(RewardCollectionMode::Discard);
}

void SelfRunningQuarterLogic::Destroy()
{
    BaseQuarterLogic::Destroy();
    FinishActiveContract(RewardCollectionMode::Discard);
}

void SelfRunningQuarterLogic::Tick(float deltaTime)
{
    BaseQuarterLogic::Tick(deltaTime);
    if (!IsWorking())
        return;
    TickWorking(deltaTime);
    // The time begins at 0, so the first working tick looks at once. A look at 12 sets the next to
    // 17, and a tick at 15 stops here.
    if (Time::GameTime() < m_NextRefreshTime)
        return;
    StartActiveContract();
    m_NextRefreshTime = Time::GameTime() + REFRESH_INTERVAL;
}

int LabQuarterLogic::ContractItemId() const
{
    if (m_CurrentMode == LabQuarterLogicMode::Regular)
        return RegularContractItemId();
    return m_CurrentMode == LabQuarterLogicMode::Startup ? StartupContractItemId() : PremiumContractItemId();
}

void LabQuarterLogic::SetMode(LabQuarterLogicMode mode, float seconds)
{
    m_CurrentMode = mode;
    m_CurrentModeRemainingTime = seconds;
}

// Called only while the quarter works, so an upgrade stops the clock. The end of a mode does not
// cut the running contract short; it affects the next choice.
void LabQuarterLogic::TickWorking(float deltaTime)
{
    if (m_CurrentMode == LabQuarterLogicMode::Regular)
        return;
    m_CurrentModeRemainingTime -= deltaTime;
    if (m_CurrentModeRemainingTime <= 0)
        SetMode(LabQuarterLogicMode::Regular, 0);
}

bool LabQuarterLogic::CheckActivatePremiumMode(OptionalOut<GameError> error) const
{
    // Premium time cannot be stacked: a second purchase is refused until the first has run out.
    if (m_CurrentMode == LabQuarterLogicMode::Premium)
        return Fail(error, GameErrorCode::QuarterPremiumModeAlreadyEnabled);
    return Tools::CheckPayWithdraw(GetActivatePremiumModePay(), error);
}

bool LabQuarterLogic::ActivatePremiumMode(OptionalOut<GameError> error)
{
    if (!CheckActivatePremiumMode(error))
        return false;
    Tools::Withdraw(GetActivatePremiumModePay(), GameTransactionContextType::quarter, ItemId());
    // Overwrites what is left of the startup mode. It has to precede the replacement below, which
    // picks the contract by mode.
    SetMode(LabQuarterLogicMode::Premium, GetPremiumModeDuration());
    if (const auto running = ActiveContract(); running && running->ItemData()->m_itemId != PremiumContractItemId())
        ReplaceActiveContract(RewardCollectionMode::Collect);
    return true;
}

void LabQuarterLogic::Store(Dictionary& data)
{
    BaseQuarterLogic::Store(data);
    data[KEY_CURRENT_MODE_REMAINING_TIME] = m_CurrentModeRemainingTime;
    data[KEY_CURRENT_MODE] = m_CurrentMode;
}

bool LabQuarterLogic::Restore(const Dictionary& data)
{
    using enum LabQuarterLogicMode;
    const bool restored = BaseQuarterLogic::Restore(data);
    const float seconds = GetFloat(data, KEY_CURRENT_MODE_REMAINING_TIME);
    const auto mode = static_cast<LabQuarterLogicMode>(GetInt(data, KEY_CURRENT_MODE, -1));
    // Records from before the premium mode have only the time.
    const LabQuarterLogicMode implied = seconds > 0 ? Startup : Regular;
    // A missing mode arrives as -1, which is out of range: with 30 seconds left it becomes
    // Startup, with 0 Regular. A stored 2 stays Premium.
    SetMode(mode >= Regular && mode <= Premium ? mode : implied, seconds);
    return restored;
}
