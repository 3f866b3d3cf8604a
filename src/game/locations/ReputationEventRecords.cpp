/*
 * Keeps contest points in nested records: a batch holds days, and a day holds cities. A gain
 * passes from the batch to today's record and on to its city, while queries add up the same path.
 * Each day is keyed by its last second, so that comparing a key with a time tells whether the day
 * had ended by then. Store writes the numeric keys as text, and Restore parses them back.
 */
#include "game/locations/ReputationEventRecords.h"

#include "base/Convert.h"
#include "base/Text.h"
#include "engine/platform/WallClock.h"
#include "game/core/player/PlayerProfileManager.h"

#include <algorithm>

namespace
{
constexpr std::int64_t kKeptDays = 8;

int CurrentPlayerLevel()
{
    // Without a profile manager the level counts as 1.
    const auto profile = PlayerProfileManager::Instance();
    return profile ? profile->PlayerLevel() : 1;
}
} // namespace

void ReputationEventDataDay::AddReputation(int city_id, int city_level, int city_reputation_amount)
{
    // A city that gains 10 at level 3 and then 5 at level 4 ends the day as level 3 with 15
    // points.
    if (ReputationEventDataCity* city = m_CityDict.Find(city_id))
        city->m_Amount += city_reputation_amount;
    else
        m_CityDict.Append(city_id, {city_level, city_reputation_amount});
}

std::int64_t ReputationEventDataDay::GetReputationByCityID(int cityID) const
{
    const ReputationEventDataCity* city = m_CityDict.Find(cityID);
    return city ? city->m_Amount : 0;
}

Dictionary ReputationEventDataDay::Store() const
{
    Dictionary cities;
    for (const auto& [cityId, city] : m_CityDict)
        cities[std::to_string(cityId)] = Dictionary{{"Level", city.m_Level}, {"Amount", city.m_Amount}};
    return {{"PlayerLevel", m_PlayerLevel}, {"StoredCityData", std::move(cities)}};
}

void ReputationEventDataDay::Restore(const Dictionary& data)
{
    m_PlayerLevel = GetInt(data, "PlayerLevel");
    m_CityDict = {};
    for (const auto& [key, value] : GetData(data, "StoredCityData"))
    {
        const auto cityId = Text::ParseInt(key);
        const Dictionary* city = value.IfDictionary();
        // A key that is not a number is skipped, while a readable key with a malformed value still
        // gives a city, with level and amount 0.
        if (cityId)
            m_CityDict[*cityId] = city ? ReputationEventDataCity{GetInt(*city, "Level"), GetLong(*city, "Amount")}
                                       : ReputationEventDataCity{};
    }
}

std::int64_t ReputationEventData::TodayKey()
{
    const std::int64_t now = WallClock::UnixSeconds();
    // Floor division, so that a clock set before 1970 still finds its day.
    const std::int64_t day = now / kSecondsPerDay - (now % kSecondsPerDay < 0 ? 1 : 0);
    // At 86500, which is day 1, the key is 172799. At -1 the division gives 0 and the remainder
    // -1, so the day is -1 and the key -1, the last second of 1969.
    return day * kSecondsPerDay + kSecondsPerDay - 1;
}

void ReputationEventData::AddReputation(int city_id, int city_level, int city_reputation_amount)
{
    const std::int64_t today = TodayKey();
    // Finds today's record or makes it; only a new one takes the player's level, so a level gained
    // later in the day does not change it.
    auto [day, added] = m_DaysData.try_emplace(today);
    if (added)
        day->second.m_PlayerLevel = CurrentPlayerLevel();
    day->second.AddReputation(city_id, city_level, city_reputation_amount);
    // The key exactly seven days back is kept, which makes eight days with today. Older days may
    // linger while there are no more than eight records.
    if (std::ssize(m_DaysData) > kKeptDays)
        std::erase_if(m_DaysData, [today](const auto& entry) { return entry.first < today - 7 * kSecondsPerDay; });
}

void ReputationEventData::RemoveOutdatedData(std::int64_t event_stard_time)
{
    // The day in which the week starts stays whole, even its earlier gains: for a start at 100000
    // the key 172799 stays and 86399 goes.
    std::erase_if(m_DaysData, [event_stard_time](const auto& entry) { return entry.first < event_stard_time; });
}

std::int64_t ReputationEventData::GetReputationByCityID(int cityID) const
{
    std::int64_t sum = 0;
    for (const auto& [key, day] : m_DaysData)
        sum += day.GetReputationByCityID(cityID);
    return sum;
}

int ReputationEventData::GetPlayerLevel() const
{
    // Starts from the level now, which is also the answer for a batch without days.
    int level = CurrentPlayerLevel();
    for (const auto& [key, day] : m_DaysData)
        level = std::min(level, day.m_PlayerLevel);
    return level;
}

void ReputationEventData::GetCityReputationDict(OrderedMap<int, std::int64_t>& sums) const
{
    for (const auto& [key, day] : m_DaysData)
        for (const auto& [cityId, city] : day.m_CityDict)
            sums[cityId] += city.m_Amount;
}

Dictionary ReputationEventData::Store() const
{
    Dictionary days;
    for (const auto& [key, day] : m_DaysData)
        days[std::to_string(key)] = day.Store();
    return {{"Data_ID", m_Data_ID}, {"DaysData", std::move(days)}};
}

void ReputationEventData::Restore(const Dictionary& data)
{
    m_Data_ID = GetInt(data, "Data_ID");
    m_DaysData.clear();
    for (const auto& [key, value] : GetData(data, "DaysData"))
    {
        const auto dayKey = Text::ParseLong(key);
        // A key that is not a number loses its day; the remaining days are still read.
        if (!dayKey)
            continue;
        ReputationEventDataDay& day = m_DaysData[*dayKey];
        if (const Dictionary* record = value.IfDictionary())
            day.Restore(*record);
    }
}
