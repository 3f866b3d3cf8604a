// When the player may have, buy, build or use an item.

#include "base/Ranges.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/common/GameError.h"
#include "game/common/ToolsFormat.h"
#include "game/core/GameManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/fleet/research/Research.h"
#include "game/fleet/research/ResearchManager.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/locations/LocationManager.h"
#include "game/quests/QuestManager.h"

namespace
{
// A missing manager or an unknown quest counts as not active. For availability that withholds the
// item, unlike the closed-quest lock, where an unknown quest is skipped.
bool IsQuestActive(int questItemId)
{
    const auto quests = QuestManager::Instance();
    const auto quest = quests ? quests->GetQuest(questItemId) : nullptr;
    return quest && quest->State() == QuestState::Active;
}

bool AllowsOneMore(const AvailabilityLocationLimitParameters& limit, int itemId)
{
    const auto locations = LocationManager::Instance();
    const auto location = locations ? locations->FindLocation(limit.m_LocationItemId) : nullptr;
    // A location that is not idle passes at once; an idle one must be able to start. The count is
    // strict: with a limit of 3, a counter at 2 allows one more and a counter at 3 does not. An
    // unknown location allows none.
    return location && (location->State() != LocationState::Idle || locations->CheckStartLocation(*location)) &&
           location->GetEventItemsCounter().GetCounter(itemId) < limit.m_CountLimit;
}
} // namespace

bool BaseItem::CheckUnlock(OptionalOut<GameError> error) const
{
    // Evaluation stops at the first check that fails, so the error describes that one alone, and
    // the order decides which reason the player is given.
    return CheckUnlockUserLevel(error) && CheckUnlockClosedQuests(error) && CheckUnlockItems(error) &&
           CheckUnlockTransport(error) && CheckUnlockLocation(error) && CheckUnlockCityLevel(error) &&
           CheckUnlockResearches(error) && CheckUnlockQuartalInCity(error);
}

bool BaseItem::CheckUnlockUserLevel(OptionalOut<GameError> error) const
{
    // Fail comes last in the chain so that an error is reported only when there is a level
    // requirement and the player is below it.
    return !m_LockParametersEx.ContainsUserLevel() ||
           PlayerProfileManager::Instance()->PlayerLevel() >= PlayerLevel() ||
           Fail<RequireUserLevelError>(error, this, PlayerLevel());
}

bool BaseItem::CheckUnlockClosedQuests(OptionalOut<GameError> error) const
{
    for (const int questId : m_LockParametersEx.m_ClosedQuests)
        if (const auto quest = QuestManager::Instance()->GetQuest(questId);
            quest && quest->State() != QuestState::Closed)
            return Fail<RequireClosedQuestError>(error, this, questId);
    return true;
}

bool BaseItem::CheckUnlockItems(OptionalOut<GameError> error) const
{
    // Either source must cover the whole amount by itself; they are not added up. If 2 are needed,
    // one in the inventory and one engine do not pass.
    for (const auto [itemId, amount] : m_LockParametersEx.m_Items)
        if (!CheckUnlockItemInInventory(itemId, amount) && !CheckUnlockEngine(itemId, amount))
            return Fail<RequireItemsError>(error, this, itemId, amount);
    return true;
}

bool BaseItem::CheckUnlockItemInInventory(int itemId, int amount)
{
    return InventoryManager::Instance()->GetSlot(itemId)->Amount() >= amount;
}

bool BaseItem::CheckUnlockEngine(int itemId, int amount)
{
    // The fleet has an entry for each engine rather than an amount, so owned engines are counted
    // by matching id.
    return std::ranges::count(TransportManager::Instance()->Engines(), itemId, &TransportEngine::ID) >= amount;
}

bool BaseItem::CheckUnlockTransport(OptionalOut<GameError> error) const
{
    // Counts engines of the type whatever their item id, so different models together can meet the
    // requirement.
    for (const auto [typeId, count] : m_LockParametersEx.m_Transport)
        if (const auto type = static_cast<TransportType>(typeId);
            std::ranges::count(TransportManager::Instance()->Engines(), type, &TransportEngine::Type) < count)
            return Fail<RequireEnginesError>(error, this, type, count);
    return true;
}

bool BaseItem::CheckUnlockLocation(OptionalOut<GameError> error) const
{
    // Being on any one of the listed maps is enough.
    return !m_LockParametersEx.ContainsLocations() ||
           Contains(m_LockParametersEx.m_Locations, GameManager::LocationItemId()) ||
           Fail<RequireActiveLocationError>(error, this);
}

bool BaseItem::CheckUnlockCityLevel(OptionalOut<GameError> error) const
{
    // City levels are counted from 0 and the requirement from 1, hence the + 1. For a required
    // level of 3, Level() 2 passes and Level() 1 fails.
    for (const auto [cityItemId, level] : m_LockParametersEx.m_CityLevel)
        if (const auto city = CityScreenManager::Instance()->GetCity(cityItemId); city && city->Level() + 1 < level)
            return Fail<RequireCityLevelError>(error, this, cityItemId, level);
    return true;
}

bool BaseItem::CheckUnlockResearches(OptionalOut<GameError> error) const
{
    // Every listed research has to be finished; one that is merely under way still blocks.
    for (const int id : m_LockParametersEx.m_Researches)
        if (const auto research = ResearchManager::Instance()->FindResearch(id);
            research && research->State() != ResearchState::Researched)
            return Fail<RequireResearchError>(error, this, id);
    return true;
}

bool BaseItem::CheckUnlockQuartalInCity(OptionalOut<GameError> error) const
{
    const ItemLockParameterContainer& locks = m_LockParametersEx;
    if (!locks.ContainsQuarter())
        return true;
    const BaseItem* required = FindItem(locks.m_BuiltQuarterId);
    // Later levels of the required quarter count too; otherwise upgrading it would lock this item
    // again.
    const auto later = ItemManager::Instance()->GetUpgradeSequenceNext(required);
    const auto satisfies = [&](const auto& quarter) {
        // A quarter that is not in service does not count. Items are compared by pointer, which
        // works because the catalogue owns a single object for each.
        return quarter->IsInService() && (quarter->Item() == required || Contains(later, quarter->Item()));
    };
    // One matching quarter in one available city is enough. A city id below 1 accepts any city,
    // while 4 accepts only the city with id 4.
    for (const auto& city : CityScreenManager::Instance()->Cities())
        if (city->IsAvailable() &&
            (locks.m_BuiltQuarterCityId < 1 || city->CityItemId() == locks.m_BuiltQuarterCityId) &&
            std::ranges::any_of(city->Quarters(), satisfies))
            return true;
    return Fail<RequireBuidQuarterInCityError>(error, this);
}

bool BaseItem::IsAvailable() const
{
    const std::int64_t now = Tools::GetUnixTimeInSeconds();
    // For a window from 100 to 200, both 100 and 200 are inside and 201 is not.
    if ((m_AvailabilityBeginTimestamp > 0 && now < m_AvailabilityBeginTimestamp) ||
        (m_AvailabilityEndTimestamp > 0 && now > m_AvailabilityEndTimestamp))
        return false;
    // none_of is true for an empty list, so without the first test an item that names no quests
    // would never be available.
    if (!m_AvailabilityQuests.empty() && std::ranges::none_of(m_AvailabilityQuests, IsQuestActive))
        return false;
    // Here the empty list needs its own test because any_of is false for it. With several limits,
    // room in one location is enough.
    return m_AvailabilityLocationLimit.empty() ||
           std::ranges::any_of(m_AvailabilityLocationLimit,
                               [this](const auto& limit) { return AllowsOneMore(limit, m_itemId); });
}

bool BaseItem::CheckAvailability(OptionalOut<GameError> error) const
{
    // The error is one general code; it does not tell whether the date, the quests or the location
    // limits refused the item.
    return IsAvailable() || Fail(error, GameErrorCode::ItemNotAvailable);
}
