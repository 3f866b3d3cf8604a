#pragma once

#include "base/OrderedMap.h"
#include "base/Value.h"

#include <cstdint>
#include <map>

/// A city's contest points of one day.
struct ReputationEventDataCity
{
    /// The city's level at its first gain of the day.
    int m_Level = 0;
    std::int64_t m_Amount = 0;
};

/// The contest points of one UTC day, by city item id.
struct ReputationEventDataDay
{
    /// Only the first gain of a city sets its level.
    void AddReputation(int city_id, int city_level, int city_reputation_amount);
    [[nodiscard]] std::int64_t GetReputationByCityID(int cityID) const;

    [[nodiscard]] Dictionary Store() const;
    void Restore(const Dictionary& data);

    /// The player's level at the day's first gain.
    int m_PlayerLevel = 0;
    OrderedMap<int, ReputationEventDataCity> m_CityDict;
};

/// One batch of contest points by day, as the contest keeps it until the server has confirmed it.
struct ReputationEventData
{
    static constexpr std::int64_t kSecondsPerDay = 86400;

    /// The Unix time of the last second of today's UTC date by the device's clock.
    [[nodiscard]] static std::int64_t TodayKey();

    /// Files the gain under today, and keeps today and the seven days before it once there are more than eight.
    void AddReputation(int city_id, int city_level, int city_reputation_amount);
    /// Drops the days that ended before the week began.
    void RemoveOutdatedData(std::int64_t event_stard_time);
    /// Over all days.
    [[nodiscard]] std::int64_t GetReputationByCityID(int cityID) const;
    /// The lowest of the player's level now and on every day.
    [[nodiscard]] int GetPlayerLevel() const;
    /// Adds this batch's sums by city into the map.
    void GetCityReputationDict(OrderedMap<int, std::int64_t>& sums) const;

    [[nodiscard]] Dictionary Store() const;
    void Restore(const Dictionary& data);

    /// The batch after a sent one takes the next number; a week change sets it to 0. Never sent.
    int m_Data_ID = 0;
    /// By the last second of the day.
    std::map<std::int64_t, ReputationEventDataDay> m_DaysData;
};
