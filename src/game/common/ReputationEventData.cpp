/*
 * Turns a city's leaderboard rows and place rewards into dictionaries and back, and finds the
 * reward for a given place. The city record passes its lists through StoreAll and RestoreAll,
 * which call each element's own Store and Restore. Those run one Persist function per element
 * type, so a key is spelled once for both directions. Only the item map of a reward is handled
 * outside that table.
 */
#include "game/common/ReputationEventData.h"

#include "base/Text.h"
#include "game/common/SaveTable.h"

#include <algorithm>

namespace
{
// The keys are the stored format: after a rename here, rows saved under the old key read as 0 or
// empty text.
void Persist(SaveTable table, ReputationEventPlayerData& row)
{
    table.Field("UserID", row.m_UserID);
    table.Field("Score", row.m_Score);
    table.Field("Diff", row.m_Diff);
    table.Field("SharedUserID", row.m_SharedUserID);
    table.Field("FacebookUserID", row.m_FacebookUserID);
    table.Field("Nickname", row.m_Nickname);
    table.Field("FromPlatformID", row.m_FromPlatformID);
}

// Leaves out m_Items, whose keys are item ids rather than fixed names; Store and Restore treat it
// separately.
void Persist(SaveTable table, ReputationEventRevardData& reward)
{
    table.Field("Place", reward.m_Place);
    table.Field("CityID", reward.m_CityItemId);
    table.Field("MinLevel", reward.m_MinLevel);
    table.Field("MaxLevel", reward.m_MaxLevel);
    table.Field("MoneyGame", reward.m_MoneyGame);
    table.Field("MoneyReal", reward.m_MoneyReal);
    table.Field("Exp", reward.m_Exp);
}

template <class Record>
List StoreAll(const std::vector<Record>& records)
{
    List list;
    for (const Record& record : records)
        list.emplace_back(record.Store());
    return list;
}

// Each record is built in place at the end of the vector and then filled, so a key it lacks leaves
// the field at the table's fallback.
template <class Record>
std::vector<Record> RestoreAll(const Dictionary& data, std::string_view key)
{
    std::vector<Record> records;
    for (const Dictionary& element : GetRecords(data, key))
        records.emplace_back().Restore(element);
    return records;
}

// Both ends of a range count, and the first match wins where ranges overlap. With ranges 1-1 and
// 2-5, place 5 gives the second and place 6 gives null. The pointer refers into the vector, so it
// is valid only until that vector changes.
const ReputationEventRevardData* RewardOfPlace(const std::vector<ReputationEventRevardData>& rewards, int place)
{
    const auto found = std::ranges::find_if(rewards, [place](const ReputationEventRevardData& reward) {
        return reward.m_MinLevel <= place && place <= reward.m_MaxLevel;
    });
    return found != rewards.end() ? &*found : nullptr;
}
} // namespace

Dictionary ReputationEventPlayerData::Store() const
{
    Dictionary data;
    ReputationEventPlayerData row = *this; // the table reads and writes alike
    Persist(SaveTable::Writing(data), row);
    return data;
}

void ReputationEventPlayerData::Restore(const Dictionary& data)
{
    Persist(SaveTable::Reading(data), *this);
}

Dictionary ReputationEventRevardData::Store() const
{
    Dictionary data;
    // Persist needs a mutable reference, which a const method cannot give to itself; writing
    // leaves the copy unchanged.
    ReputationEventRevardData reward = *this;
    Persist(SaveTable::Writing(data), reward);
    // Dictionary keys are text, so 3 pieces of item 7 are stored as "7": 3, and AddItems parses
    // the key back.
    Dictionary items;
    for (const auto& [itemId, amount] : m_Items)
        items[std::to_string(itemId)] = amount;
    data["Items"] = std::move(items);
    return data;
}

void ReputationEventRevardData::Restore(const Dictionary& data)
{
    Persist(SaveTable::Reading(data), *this);
    // AddItems adds to what is there, so without this reset a second Restore into the same object
    // would double the amounts.
    m_Items = {};
    AddItems(GetData(data, "Items"));
}

void ReputationEventRevardData::AddItems(const Dictionary& items)
{
    for (const auto& [key, value] : items)
        if (const auto itemId = Text::ParseInt(key), amount = Text::ParseInt(Convert::ToString(value));
            itemId && amount)
            m_Items[*itemId] += *amount;
}

bool ReputationEventRevardData::GivesSomething() const
{
    return m_MoneyGame > 0 || m_MoneyReal > 0 || m_Exp > 0 || !m_Items.empty();
}

Pay ReputationEventRevardData::GetPay() const
{
    Pay pay{.m_GameMoney = m_MoneyGame, .m_RealMoney = m_MoneyReal, .m_Experience = m_Exp};
    for (const auto& [itemId, amount] : m_Items)
        pay.m_Items.push_back({itemId, amount});
    return pay;
}

const ReputationEventRevardData* ReputationEventCityData::GetRewardByPlace(int place) const
{
    return RewardOfPlace(m_Reward, place);
}

const ReputationEventRevardData* ReputationEventCityData::GetOldRewardByPlace(int place) const
{
    return RewardOfPlace(m_OldReward, place);
}

Dictionary ReputationEventCityData::Store() const
{
    return {{"CityID", m_CityID},
            {"RemainingUpdateTime", m_RemainingUpdateTime},
            {"ExpirationTime", m_ExpirationTime},
            {"RewardList", StoreAll(m_Reward)},
            {"OldRewardList", StoreAll(m_OldReward)},
            {"TopDataList", StoreAll(m_TopDataList)},
            {"TopDataListPastWeek", StoreAll(m_TopDataListPastWeek)},
            {"TopDataFriendsList", StoreAll(m_TopFriendsList)}};
}

void ReputationEventCityData::Restore(const Dictionary& data)
{
    m_CityID = GetInt(data, "CityID");
    m_RemainingUpdateTime = GetFloat(data, "RemainingUpdateTime");
    // Store writes "ExpirationTime", but it is deliberately not read here, unlike the remaining
    // time above.
    m_ExpirationTime = 0;
    m_OldReward = RestoreAll<ReputationEventRevardData>(data, "OldRewardList");
    m_Reward = RestoreAll<ReputationEventRevardData>(data, "RewardList");
    m_TopDataList = RestoreAll<ReputationEventPlayerData>(data, "TopDataList");
    m_TopDataListPastWeek = RestoreAll<ReputationEventPlayerData>(data, "TopDataListPastWeek");
    m_TopFriendsList = RestoreAll<ReputationEventPlayerData>(data, "TopDataFriendsList");
}
