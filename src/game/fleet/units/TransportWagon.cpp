/*
 * Gives wagons their side of the repair cycle: the start and the rapid finish ask the shared base
 * for payment, and the state then changes through SetRepairState, which tells the listeners.
 * Damage is reset when a repair ends, by the timer or by a rapid finish. A saved wagon refers to
 * its item by id and looks it up again on restoring.
 */
#include "game/fleet/units/TransportWagon.h"

#include "base/Enum.h"
#include "game/economy/ItemManager.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/gui/messages/MessageManager.h"
#include "game/gui/messages/PushMessage.h"
#include "game/presentation/sound/SoundManager.h"

bool TransportWagon::IsIndispensable() const
{
    return TransportManager::Instance()->CheckLastNonbrokenCoalWagonConstraint(*this);
}

void TransportWagon::SetRepairState(RepairState state)
{
    // The exchange stores the new state and yields the old one, so setting the same state again
    // raises no event.
    if (std::exchange(m_RepairState, state) == state)
        return;
    OnRepairStateChange(this, state);
    if (state == RepairState::Working)
        RepairFinished(this);
}

void TransportWagon::Break()
{
    SetRepairState(RepairState::WaitingForRepair);
    Braked(this);
    MessageManager::Instance()->EnqueueMessage(Make<PushMessageTransport>(*this, PushMessageTransportType::broke));
}

void TransportWagon::StartRepairing(bool ignorePayFlag)
{
    if (PayForRepair(ignorePayFlag))
    {
        // Set before the state changes, so that listeners to the change already see the full
        // duration.
        m_RemainingTime = RepairDuration();
        SetRepairState(RepairState::Repairing);
    }
    SoundManager::Instance()->PlaySound(kRepairSound);
}

void TransportWagon::FinishRepairing()
{
    if (!CanFinishRepairing())
        return;
    MessageManager::Instance()->EnqueueMessage(Make<PushMessageTransport>(*this, PushMessageTransportType::repaired));
    SetRepairState(RepairState::Working);
    m_DamageController.Reset();
}

bool TransportWagon::CheckRapidFinishRepairing()
{
    return TransportUnit::CheckRapidFinishRepairing(Bind(this, &TransportWagon::Rapid));
}

void TransportWagon::RapidFinishRepairing(bool ignorePayFlag)
{
    OnCloseRapidWindow();
    if (!PayForRapidFinish(ignorePayFlag))
        return;
    SetRepairState(RepairState::Working);
    m_DamageController.Reset();
}

void TransportWagon::Store(Dictionary& data)
{
    data = {{"id", m_Id},
            {"item_id", ID()},
            {"remaining_time", m_RemainingTime},
            {"state", m_RepairState},
            {"damage", m_DamageController.Serialize()}};
}

bool TransportWagon::Restore(const Dictionary& data)
{
    m_Id = GetInt(data, "id", -1);
    m_ItemData = FindItem<WagonItem>(GetInt(data, "item_id"));
    // A missing id reads as -1 and is refused here, as is an item that cannot be found.
    if (m_Id < 0 || !m_ItemData)
        return false;
    m_RemainingTime = GetFloat(data, "remaining_time");
    const auto state = static_cast<RepairState>(GetInt(data, "state"));
    // A number that is no known state falls back to Working.
    SetRepairState(IsDefined(state) ? state : RepairState::Working);
    m_DamageController.Deserialize(GetData(data, "damage"));
    // The constructor had no item to take this from.
    m_DamageController.SetMaxDamage(m_ItemData->m_Durability);
    return true;
}
