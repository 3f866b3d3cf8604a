/*
 * Runs an engine through breaking, repair, upgrades and saving, and applies the current map's
 * effect on its speed and contract time. Repair methods change state, time and damage first and
 * then announce the result through AnnounceRepairState(). Installing a modification reaches
 * OnUpgraded() by event, which renews the maximum damage. Restore() rebuilds the engine from what
 * Store() wrote and sets that maximum itself, because loading a level raises no upgrade event.
 */
#include "game/fleet/units/TransportEngine.h"

#include "base/Enum.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Ranges.h"
#include "game/core/GameManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/LocationItem.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/gui/messages/MessageManager.h"
#include "game/gui/messages/PushMessage.h"
#include "game/presentation/sound/SoundManager.h"

namespace
{
struct LocationFactors
{
    float speed = 1;
    float contractTime = 1;
};

/// How the map being played favours or hinders a kind of engine.
LocationFactors LocationFactorsOf(int engineItemId)
{
    const auto* location = FindItem<LocationItem>(GameManager::LocationItemId());
    if (!location)
    {
        Log::Error("Location Item is null");
        return {};
    }
    const auto* entry = FindBy(location->m_TranportBuffDebuffs, &TransportBuffDebuff::m_ItemId, engineItemId);
    // A kind that the map does not list keeps both factors at 1.
    if (!entry)
        return {};
    if (entry->m_BuffDebuff < 1)
        return {location->m_DebuffTransportSpeedCoeff, location->m_DebuffContractCoeff};
    return {location->m_BuffTransportSpeedCoeff, location->m_BuffContractCoeff};
}
} // namespace

TransportEngine::TransportEngine(int id, const TransportItem* item) : TransportUnit(id, item)
{
    if (item)
        SetItemData(*item);
    m_Modification.UpgradeEvent.Add(this, &TransportEngine::OnUpgraded);
}

void TransportEngine::SetItemData(const TransportItem& item)
{
    m_ItemData = &item;
    m_Modification.SetEngineItem(&item);
    // The map's factor is fixed into the speed at this moment, whereas ContractDurationFactor()
    // looks its own up on each call.
    m_Speed = static_cast<float>(item.m_speed) * LocationFactorsOf(item.m_itemId).speed;
}

std::string TransportEngine::ToString() const
{
    return Format("[TransportEngine: Id={0} ItemId={1}]", m_Id, ID());
}

int TransportEngine::CompareDefaut(Ref<TransportEngine> x, Ref<TransportEngine> y)
{
    // A null sorts before any engine, and two nulls are equal.
    if (!x || !y)
        return (x ? 1 : 0) - (y ? 1 : 0);
    if (const int byItem = x->Item()->CompareTo(y->Item()))
        return byItem;
    const int xLevel = x->Modification().Level(), yLevel = y->Modification().Level();
    // Reversed on purpose: levels 3 and 1 give -1, so the higher level comes first.
    return (xLevel < yLevel) - (xLevel > yLevel);
}

bool TransportEngine::CheckWagonCompatibility(int wagonItemId) const
{
    return Contains(CompatibelWagonIds(), wagonItemId);
}

const WagonItem* TransportEngine::TenderWagonItemData() const
{
    return FindFirst(ItemManager::Instance()->GetItems<WagonItem>(CompatibelWagonIds()), &WagonItem::m_isTender);
}

float TransportEngine::ContractDurationFactor() const
{
    return Parameters().m_ContractDurationFactor * LocationFactorsOf(ID()).contractTime;
}

bool TransportEngine::IsMaxUpgradeRewardExists() const
{
    return m_Modification.MaxLevel() > 0 && !GetMaxUpgradeRewardPay().IsEmpty();
}

void TransportEngine::Switch(bool& flag, bool value, const Event<Ref<TransportEngine>>& change)
{
    // The flag already has its new value when the event is raised, and setting the same value
    // again raises none.
    if (std::exchange(flag, value) != value)
        change(this);
}

void TransportEngine::OnUpgraded()
{
    // The damage suffered stays, so the upgrade adds its whole gain to the durability: damage 60
    // with a maximum going from 100 to 150 turns 40 into 90.
    m_DamageController.SetMaxDamage(Parameters().m_Durability);
    SlotSizeChange(this);
    OnRefresh(this);
}

bool TransportEngine::IsIndispensable() const
{
    return TransportManager::Instance()->CheckLastNonbrokenTrainEngineConstraint(*this);
}

void TransportEngine::AnnounceRepairState(const Event<Ref<TransportEngine>>& event)
{
    // Copied first because a handler of the two events below may change the state; the last event
    // still reports the one being announced.
    const RepairState state = m_RepairState;
    event(this);
    OnRefresh(this);
    OnRepairStateChange(this, state);
}

void TransportEngine::Break()
{
    m_RepairState = RepairState::WaitingForRepair;
    AnnounceRepairState(Braked);
    MessageManager::Instance()->EnqueueMessage(Make<PushMessageTransport>(*this, PushMessageTransportType::broke));
}

void TransportEngine::StartRepairing(bool ignorePayFlag)
{
    // A refused payment leaves the state and time untouched.
    if (!PayForRepair(ignorePayFlag))
        return;
    m_RepairState = RepairState::Repairing;
    // Set before the announcement, so that handlers already read the full duration.
    m_RemainingTime = RepairDuration();
    AnnounceRepairState(RepairStarted);
    SoundManager::Instance()->PlaySound(kRepairSound);
}

void TransportEngine::FinishRepairing()
{
    if (!CanFinishRepairing())
        return;
    // The state changes before the reset, whose damage event thus finds the engine working.
    m_RepairState = RepairState::Working;
    m_DamageController.Reset();
    AnnounceRepairState(RepairFinished);
    OnCloseRapidWindow();
    MessageManager::Instance()->EnqueueMessage(Make<PushMessageTransport>(*this, PushMessageTransportType::repaired));
}

void TransportEngine::RapidFinishRepairing(bool ignorePayFlag)
{
    if (PayForRapidFinish(ignorePayFlag))
    {
        m_RemainingTime = 0;
        m_RepairState = RepairState::Working;
        m_DamageController.Reset();
        // Listeners learn of the rapid finish before the general one, which they get as well.
        RepairRapidFinished(this);
        AnnounceRepairState(RepairFinished);
    }
    // The window closes even when the payment was refused.
    OnCloseRapidWindow();
}

void TransportEngine::Store(Dictionary& data)
{
    // Zeros and cleared flags are left out, so Restore() relies on an absent key reading as zero.
    const auto storeIfPositive = [&](std::string_view key, auto value) {
        if (value > 0)
            data[key] = value;
    };
    // Replaces the whole dictionary, so it has to come before the optional keys.
    data = {{"id", m_Id}, {"item_id", ID()}, {"state", State()}, {"damage", m_DamageController.Serialize()}};
    storeIfPositive("modification_level", m_Modification.Level());
    storeIfPositive("remaining_time", m_RemainingTime);
    storeIfPositive("exploit", int{m_Exploitable});
    storeIfPositive("autoheal_installed", int{m_AutohealInstalled});
    storeIfPositive("autoheal_enabled", int{m_AutohealEnabled});
    storeIfPositive("upgrade_reward_mod_level", m_RewardedLevel);
}

bool TransportEngine::Restore(const Dictionary& data)
{
    // An absent or negative id is replaced by a new one; 0 is a valid id and is kept.
    m_Id = GetInt(data, "id", -1);
    if (m_Id < 0)
        m_Id = TransportManager::Instance()->GenerateUniqueId();
    const auto* item = FindItem<TransportItem>(GetInt(data, "item_id"));
    // On failure the id has already been set, but nothing else.
    if (!item)
        return false;

    const auto state = static_cast<TransportEngineState>(GetInt(data, "state"));
    const auto* upgrade = FindItem<TransportItem>(item->m_upgradeItemId);
    // An engine saved in the obsolete upgrading state comes back as the item it was turning into,
    // or as its old item if that target is not found.
    SetItemData(state == TransportEngineState::OBSOLETE_Upgrading && upgrade ? *upgrade : *item);
    const auto repairState = static_cast<RepairState>(state);
    // The same stored number is read as a repair state; one that is not defined there means a
    // working engine.
    m_RepairState = IsDefined(repairState) ? repairState : RepairState::Working;
    m_RemainingTime = GetFloat(data, "remaining_time");
    m_Exploitable = GetInt(data, "exploit") != 0;
    m_Modification.SetLevel(std::max(GetInt(data, "modification_level"), 0));
    m_DamageController.Deserialize(GetData(data, "damage"));
    m_AutohealInstalled = GetInt(data, "autoheal_installed") != 0;
    m_AutohealEnabled = GetInt(data, "autoheal_enabled") != 0;
    m_RewardedLevel = GetInt(data, "upgrade_reward_mod_level");
    // Parameters() needs the item and the level, so both are set above. The damage is loaded by
    // now too, so handlers of the events raised here see the restored values.
    m_DamageController.SetMaxDamage(Parameters().m_Durability);
    return true;
}

EnginesGroupedByItemAndParameters EnginesGroupedByItemAndParameters::Group(
    const BaseItem* item, const std::vector<Ref<TransportEngine>>& engines)
{
    EnginesGroupedByItemAndParameters grouped{item};
    for (const auto& engine : engines)
        if (engine->Item() == item)
            grouped.ParametersGroups[engine->Modification().Parameters()].push_back(engine);
    return grouped;
}
