#pragma once

#include "game/economy/items/BaseItem.h"

enum class LocationType
{
    Undefined = 0,
    Multi = 1,
    Event = 2
};

enum class LocationVictoryConditionType
{
    Undefined = 0,
    ResourceAmountGreaterThanOpponent = 1,
    ResourceAmountFasterThanOpponent = 2,
    GetItems = 4,
    ReachItemAmount = 5
};

struct TransportBuffDebuff
{
    static void Describe(Fields<TransportBuffDebuff>& fields);

    int m_ItemId = 0;
    /// A buff from 1 up; anything less is a debuff.
    int m_BuffDebuff = 0;
};

struct ItemTransformation
{
    static void Describe(Fields<ItemTransformation>& fields);

    int m_FromItemId = 0;
    int m_ToItemId = 0;
};

struct OpponentMessage
{
    static void Describe(Fields<OpponentMessage>& fields);

    std::string m_MessageKey;
    /// Said when the opponent takes the lead, rather than when he loses it.
    bool m_IsWinMessage = false;
};

struct LocationLevelReward
{
    static void Describe(Fields<LocationLevelReward>& fields);

    int m_RequiredPlayerValue = 0;
    int m_SilverReward = 0;
    int m_GoldReward = 0;
    int m_ExpReward = 0;
    std::vector<ItemPrice> m_Items;
    std::vector<CityReputation> m_Reputations;
};

/// One level of an event map. Times are in seconds.
struct LocationLevelParameters
{
    static void Describe(Fields<LocationLevelParameters>& fields);
    /// For a location that has no levels.
    [[nodiscard]] static const LocationLevelParameters& Default();

    [[nodiscard]] const LocationLevelReward* FindRewardWithMinPlayerValue() const;
    /// The best reward that this result earns, if any.
    [[nodiscard]] const LocationLevelReward* FindRewardForPlayerValue(int resourceAmount) const;

    int m_Level = 0;
    /// The victories that lead to the next level.
    int m_TransitionVictoryCount = 0;
    float m_OpponentRefreshIntervalMin = 0;
    float m_OpponentRefreshIntervalMax = 0;
    int m_OpponentCurveAmountMin = 0;
    int m_OpponentCurveAmountMax = 0;
    float m_OpponentCurveTimeMin = 0;
    float m_OpponentCurveTimeMax = 0;
    int m_GloryReward = 0;
    /// In ascending order of the result that they require.
    std::vector<LocationLevelReward> m_Rewards;
};

/// A map: the main one or that of an event.
class LocationItem final : public BaseItem
{
public:
    static void Describe(Fields<LocationItem>& fields);

    LocationType m_LocationType = LocationType::Undefined;
    std::vector<LocationLevelParameters> m_LevelParameters;
    int m_CharacterItemId = 0;
    std::vector<ItemPrice> m_StartItems;
    /// Listed, but not playable yet.
    bool m_IsAnnouncement = false;
    /// How often it may be finished within one event; 0 for no limit.
    int m_CompleteCountLimit = 0;

    LocationVictoryConditionType m_ConditionType = LocationVictoryConditionType::Undefined;
    int m_ConditionResourceItemId = 0;
    int m_ConditionResourceAmount = 0;
    /// In seconds.
    int m_ConditionDuration = 0;
    std::string m_VictoryMessageKey;
    std::string m_DefeatMessageKey;
    std::vector<OpponentMessage> m_OpponentMessages;

    int m_MaxRouteLevel = 0;
    std::vector<TransportBuffDebuff> m_TranportBuffDebuffs;
    float m_BuffTransportSpeedCoeff = 0;
    float m_DebuffTransportSpeedCoeff = 0;
    float m_BuffContractCoeff = 0;
    float m_DebuffContractCoeff = 0;
    std::vector<ItemTransformation> m_ItemTransformations;
};
