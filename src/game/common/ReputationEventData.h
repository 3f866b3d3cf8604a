#pragma once

#include "base/Object.h"
#include "base/OrderedMap.h"
#include "base/Value.h"
#include "game/common/Pay.h"

#include <cstdint>
#include <string>
#include <vector>

/// One row of a leaderboard of the weekly contest.
struct ReputationEventPlayerData
{
    [[nodiscard]] Dictionary Store() const;
    void Restore(const Dictionary& data);

    std::string m_UserID;
    std::string m_SharedUserID;
    std::string m_FacebookUserID;
    /// Another player's name, to be shown as plain text.
    std::string m_Nickname;
    std::int64_t m_Score = 0;
    /// The change of place.
    int m_Diff = 0;
    int m_FromPlatformID = 0;
};

/// The reward for a range of places.
struct ReputationEventRevardData
{
    [[nodiscard]] Dictionary Store() const;
    void Restore(const Dictionary& data);
    /// Adds each pair whose key and value read as 32-bit integers; the amounts of one item add up.
    void AddItems(const Dictionary& items);
    /// Whether it pays anything at all.
    [[nodiscard]] bool GivesSomething() const;
    /// Experience, silver, gold and the items.
    [[nodiscard]] Pay GetPay() const;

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

/// One city's leaderboards and rewards, as one answer of the server gave them. The contest replaces an entry as a
/// whole, so whoever shows one holds it by Ptr.
class ReputationEventCityData final : public Object
{
public:
    explicit ReputationEventCityData(int cityId = 0, float remainingUpdateTime = 0)
        : m_CityID(cityId), m_RemainingUpdateTime(remainingUpdateTime)
    {}

    /// The first range that holds the place, of this week and of the last; null when none does.
    [[nodiscard]] const ReputationEventRevardData* GetRewardByPlace(int place) const;
    [[nodiscard]] const ReputationEventRevardData* GetOldRewardByPlace(int place) const;

    [[nodiscard]] Dictionary Store() const;
    /// Leaves the entry expired, whatever was stored.
    void Restore(const Dictionary& data);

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
