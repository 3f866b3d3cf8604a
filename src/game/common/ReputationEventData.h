#pragma once

#include "base/OrderedMap.h"

#include <cstdint>
#include <string>
#include <vector>

/// One row of a leaderboard of the weekly contest.
struct ReputationEventPlayerData
{
    std::string m_UserID;
    std::string m_SharedUserID;
    std::string m_FacebookUserID;
    std::string m_Nickname;
    std::int64_t m_Score = 0;
    /// The change of place.
    int m_Diff = 0;
    int m_FromPlatformID = 0;
};

/// The reward for a range of places.
struct ReputationEventRevardData
{
    /// The place that it is being shown for.
    int m_Place = 0;
    int m_CityItemId = 0;
    /// The first and the last place of the range.
    int m_MinLevel = 0;
    int m_MaxLevel = 0;
    int m_MoneyGame = 0;
    int m_MoneyReal = 0;
    int m_Exp = 0;
    /// Amounts by item id.
    OrderedMap<int, int> m_Items;
};

/// One city's leaderboards and rewards.
struct ReputationEventCityData
{
    int m_CityID = 0;
    float m_RemainingUpdateTime = 0;
    /// Unix seconds.
    std::int64_t m_ExpirationTime = 0;
    std::vector<ReputationEventPlayerData> m_TopDataList;
    std::vector<ReputationEventPlayerData> m_TopDataListPastWeek;
    std::vector<ReputationEventPlayerData> m_TopFriendsList;
    std::vector<ReputationEventRevardData> m_Reward;
    std::vector<ReputationEventRevardData> m_OldReward;
};
