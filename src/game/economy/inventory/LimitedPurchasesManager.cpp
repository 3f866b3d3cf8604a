/*
 * Runs purchase cooldowns for items and tracks whether a free crate is ready to take.
 * RegisterPurchase starts a countdown, and Tick shortens them all and drops those that have run
 * out. Both steps raise an event that makes the tracking controller look through the crates again.
 * An item without an entry in m_Cooldowns has no cooldown running.
 */
#include "game/economy/inventory/LimitedPurchasesManager.h"

#include "engine/scene/Fields.h"
#include "game/economy/ItemHelper.h"
#include "game/economy/items/BaseItem.h"

#include <algorithm>

REGISTER_CLASS(LimitedPurchasesManager);

namespace
{
constexpr const char* KEY_COOLDOWNS_DATA = "cooldowns";
constexpr const char* KEY_COOLDOWN_ITEMID = "itemId";
constexpr const char* KEY_COOLDOWN_SECONDS = "cooldownInSeconds";
} // namespace

FreeDetailsCrateTrackingController::FreeDetailsCrateTrackingController(LimitedPurchasesManager& manager)
    : m_Manager(manager)
{
    // This first update runs before anyone can subscribe to AvailabilityChanged, so the starting
    // state has to be read from the getter.
    UpdateAnyLimitedDetailsCrateAvailability();
    for (auto* event : {&manager.CooldownStarted, &manager.CooldownFinished})
        event->Add(this, &FreeDetailsCrateTrackingController::UpdateAnyLimitedDetailsCrateAvailability);
}

void FreeDetailsCrateTrackingController::UpdateAnyLimitedDetailsCrateAvailability()
{
    const auto crates = ItemHelper::GetItemsToDisplay(ShopSection::Details);
    // A crate counts if it has no price, has a cooldown by design and is not waiting now. Free
    // crates without a cooldown are passed over.
    const auto first = std::ranges::find_if(crates, [this](const BaseItem* crate) {
        return crate->GetPrice().IsEmpty() && LimitedPurchasesManager::IsPurchasingLimited(*crate) &&
               m_Manager->GetCurrentPurchasingCooldownInSeconds(*crate) <= 0;
    });
    const bool any = first != crates.end();
    if (any)
        m_FirstAvailable = *first;
    // The new value is stored before the event, so listeners that ask the controller get the
    // current answer. A change of the first crate alone raises nothing.
    if (std::exchange(m_AnyAvailable, any) != any)
        AvailabilityChanged();
}

bool LimitedPurchasesManager::IsPurchasingLimited(const BaseItem& item)
{
    return item.m_PurchaseCooldownInSeconds > 0;
}

float LimitedPurchasesManager::GetInitialPurchasingCooldownInSeconds(const BaseItem& item)
{
    return static_cast<float>(item.m_PurchaseCooldownInSeconds);
}

float LimitedPurchasesManager::GetCurrentPurchasingCooldownInSeconds(const BaseItem& item) const
{
    const auto running = GetRawCooldownDataForItem(item);
    return running ? running->cooldownInSeconds : 0;
}

auto LimitedPurchasesManager::GetRawCooldownDataForItem(const BaseItem& item) const -> std::optional<CooldownData>
{
    // Callers get a copy, so changing it does not touch the running countdown.
    const auto running = std::ranges::find(m_Cooldowns, item.m_itemId, &CooldownData::itemId);
    return running == m_Cooldowns.end() ? std::nullopt : std::optional(*running);
}

void LimitedPurchasesManager::RegisterPurchase(const BaseItem& item)
{
    if (!IsPurchasingLimited(item))
        return;
    const CooldownData full{item.m_itemId, GetInitialPurchasingCooldownInSeconds(item)};
    // An item already counting down keeps its single entry, refilled to the full time: with 1200
    // of 3600 seconds left it goes back to 3600.
    const auto running = std::ranges::find(m_Cooldowns, item.m_itemId, &CooldownData::itemId);
    if (running == m_Cooldowns.end())
        m_Cooldowns.push_back(full);
    else
    {
        *running = full;
        Log::Error("Limited item is on cooldown, but purchase has been made. Reseting cooldown");
    }
    CooldownStarted(item.m_itemId);
}

void LimitedPurchasesManager::ResetItemCooldown(int itemId)
{
    // The entry stays in the list at 0 so that Tick finds it and raises CooldownFinished; erasing
    // it here would lose that event. An id with no entry changes nothing.
    if (const auto running = std::ranges::find(m_Cooldowns, itemId, &CooldownData::itemId);
        running != m_Cooldowns.end())
        running->cooldownInSeconds = 0;
}

void LimitedPurchasesManager::OnInstanceStart()
{
    m_FreeCrates = Make<FreeDetailsCrateTrackingController>(*this);
}

void LimitedPurchasesManager::Tick(float deltaTime)
{
    // Ids are gathered first and announced only after the erase. Listeners then find no cooldown
    // for the item, and one that registers a new purchase cannot disturb a loop over m_Cooldowns.
    std::vector<int> finished;
    for (CooldownData& cooldown : m_Cooldowns)
    {
        cooldown.cooldownInSeconds -= deltaTime;
        if (cooldown.cooldownInSeconds <= 0)
            finished.push_back(cooldown.itemId);
    }
    std::erase_if(m_Cooldowns, [](const CooldownData& cooldown) { return cooldown.cooldownInSeconds <= 0; });
    for (const int itemId : finished)
        CooldownFinished(itemId);
}

void LimitedPurchasesManager::Store(Dictionary& data)
{
    List records;
    for (const auto [itemId, seconds] : m_Cooldowns)
        records.emplace_back(Dictionary{{KEY_COOLDOWN_ITEMID, itemId}, {KEY_COOLDOWN_SECONDS, seconds}});
    // Written even when empty, because Restore clears its list only if the key is present.
    data[KEY_COOLDOWNS_DATA] = std::move(records);
}

bool LimitedPurchasesManager::Restore(const Dictionary& data)
{
    if (data.Contains(KEY_COOLDOWNS_DATA))
        m_Cooldowns.clear();
    for (const Dictionary& record : GetRecords(data, KEY_COOLDOWNS_DATA))
    {
        const CooldownData cooldown{GetInt(record, KEY_COOLDOWN_ITEMID), GetFloat(record, KEY_COOLDOWN_SECONDS)};
        // Records with an id or a time of 0 are dropped.
        if (cooldown.itemId != 0 && cooldown.cooldownInSeconds != 0)
            m_Cooldowns.push_back(cooldown);
    }
    return true;
}
