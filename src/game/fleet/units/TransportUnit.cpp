/*
 * Runs the wear and repair cycle that engines and wagons share: a working unit breaks, waits for a
 * repair, counts down its repair time and works again. The code here tests whether a step may go
 * ahead and takes the payment, while the subclasses change the state in their own overrides.
 * PayForRepair and PayForRapidFinish test the current state, so an override has to call them
 * before it changes that state. Tick drives the countdown and the unpaid finish.
 */
#include "game/fleet/units/TransportUnit.h"

#include "game/content/GlobalParameters.h"
#include "game/content/LocMan.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/economy/RapidFinish.h"
#include "game/economy/Spend.h"
#include "game/economy/Tools.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/services/statistics/StatisticsManager.h"

TransportUnit::TransportUnit(int id, const DeviceItem* item)
    : m_Id(id), m_ItemData(item), m_DamageController(*this, TransportManager::Instance()->TransportDurabilityRandom())
{
    // A unit that is about to be restored has no item yet; its maximum damage is set when Restore
    // has found one.
    if (item)
        m_DamageController.SetMaxDamage(item->m_Durability);
}

bool TransportUnit::IsWearEnabled()
{
    return PlayerProfileManager::Instance()->PlayerLevel() >=
           GlobalParameters::Current().GetInt(GlobalParameters::Type::NonBreakTransportPlayerLevel);
}

void TransportUnit::TryBreak()
{
    // Broken also covers a unit under repair, so Break does not run a second time for it.
    if (!Broken() && TransportManager::Instance()->BreakageEnabled() && !IsLeasehold() && IsWearEnabled() &&
        !IsIndispensable() && m_DamageController.IsCurrentStateCritical())
        Break();
}

Pay TransportUnit::RapidRepairPrice() const
{
    // The price depends on the time left, so it is worked out at each call and not kept.
    return Tools::EvaluateRapidPrice(m_ItemData->GetRapidRepairPrice(), m_RemainingTime, RepairDuration(),
                                     m_ItemData->m_AccelerateAlwaysByMoney);
}

bool TransportUnit::CanStartRepairing(bool ignorePayFlag) const
{
    return m_RepairState == RepairState::WaitingForRepair && (ignorePayFlag || Tools::CanWithdraw(RepairPrice()));
}

bool TransportUnit::CheckStartRepairing(Action continueAction)
{
    return m_RepairState == RepairState::WaitingForRepair &&
           Tools::CheckWithdraw(RepairPrice(), {"shop_purpose_repair", m_ItemData->m_itemNameKey},
                                std::move(continueAction));
}

bool TransportUnit::PayForRepair(bool ignorePayFlag)
{
    // The flag waives the payment and its report, but the unit must still be waiting for a repair.
    if (!CanStartRepairing(ignorePayFlag))
        return false;
    if (!ignorePayFlag)
    {
        const Pay price = RepairPrice();
        const int boughtGold = Tools::Spend(price, GameTransactionContextType::transport, ID());
        StatisticsManager::Instance()->ReportRepairStart(ID(), price, boughtGold);
    }
    return true;
}

bool TransportUnit::CanRapidFinishRepairing(bool ignorePayFlag) const
{
    return IsRepairing() && (ignorePayFlag || Tools::CanWithdraw(RapidRepairPrice()));
}

RapidFinish TransportUnit::RapidFinishOfRepair() const
{
    // Check and Take both work from this description, so the offer and the payment agree on price
    // and purpose. The report captures the id by value and so does not need the unit to be alive.
    return {.due = IsRepairing(),
            .price = RapidRepairPrice(),
            .purpose = {"shop_purpose_rapid_repair", m_ItemData->m_itemNameKey},
            .context = GameTransactionContextType::transport,
            .contextItemId = ID(),
            .report = [id = ID()](const Pay& price, int boughtGold) {
                StatisticsManager::Instance()->ReportRepairAccelerate(id, price, boughtGold);
            }};
}

bool TransportUnit::CheckRapidFinishRepairing(Action continueAction)
{
    return RapidFinishOfRepair().Check(std::move(continueAction));
}

bool TransportUnit::PayForRapidFinish(bool ignorePayFlag)
{
    return ignorePayFlag ? CanRapidFinishRepairing(true) : RapidFinishOfRepair().Take();
}

bool TransportUnit::Rapid()
{
    // This is the overload that takes an action, not the virtual one, which TransportWagon
    // overrides to pass Rapid itself.
    if (!CheckRapidFinishRepairing(Bind(this, [this] { RapidFinishRepairing(); })))
        return false;
    RapidFinishRepairing();
    return true;
}

std::string TransportUnit::RapidLabel(std::string_view key) const
{
    return OffersRapid() ? LocMan::GetStr(key) : std::string();
}

Pay TransportUnit::CreateRandomDismantlePay() const
{
    // A factor of 1 leaves the chances as they are. A unit under repair still counts as broken
    // here.
    const float chanceFactor =
        Broken() ? GlobalParameters::Current().GetFloat(GlobalParameters::Type::BrokenTechnicsDismantleFactor, 1) : 1;
    const RewardContainer* table = DismantleRandomReward();
    return table ? Pay{.m_Items = table->CreateRandomRewardPay(chanceFactor, true)} : Pay();
}

void TransportUnit::Tick(float deltaTime)
{
    if (IsRepairing())
    {
        // FinishRepairing is called at each tick of a repair and relies on CanFinishRepairing to
        // hold it back. With 0.3 left and a tick of 0.5 the time becomes -0.2, which passes
        // because the test is for zero or less.
        m_RemainingTime -= deltaTime;
        FinishRepairing();
    }
    OnUpdateTime(m_RemainingTime);
}
