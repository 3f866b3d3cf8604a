/*
 * Ties the data of maps and their event levels to text keys and picks the reward that a result
 * earns. LocationItem is the one class registered; the smaller structs hang from its lists, and
 * each level holds its own rewards. Both reward lookups rely on m_Rewards standing in ascending
 * order of required value, and neither sorts or checks it. They return pointers into that list, so
 * a result is good only while the level lives and its list stays unchanged.
 */
#include "game/economy/items/LocationItem.h"

#include "base/Maths.h"
#include "engine/scene/Fields.h"

#include <algorithm>

void TransportBuffDebuff::Describe(Fields<TransportBuffDebuff>& fields)
{
    fields.Optional("m_ItemId", &TransportBuffDebuff::m_ItemId);
    // The member starts at 0, which is below 1, so an entry that leaves it there counts as a
    // debuff.
    fields.Optional("m_BuffDebuff", &TransportBuffDebuff::m_BuffDebuff);
}

void ItemTransformation::Describe(Fields<ItemTransformation>& fields)
{
    fields.Optional("m_FromItemId", &ItemTransformation::m_FromItemId);
    fields.Optional("m_ToItemId", &ItemTransformation::m_ToItemId);
}

void OpponentMessage::Describe(Fields<OpponentMessage>& fields)
{
    fields.Optional("m_MessageKey", &OpponentMessage::m_MessageKey);
    fields.Optional("m_IsWinMessage", &OpponentMessage::m_IsWinMessage);
}

void LocationLevelReward::Describe(Fields<LocationLevelReward>& fields)
{
    // The threshold that FindRewardForPlayerValue compares with the result. Left at 0, it is met
    // by a result of 0 or more.
    fields.Optional("m_RequiredPlayerValue", &LocationLevelReward::m_RequiredPlayerValue);
    fields.Optional("m_SilverReward", &LocationLevelReward::m_SilverReward);
    fields.Optional("m_GoldReward", &LocationLevelReward::m_GoldReward);
    fields.Optional("m_ExpReward", &LocationLevelReward::m_ExpReward);
    fields.Optional("m_Items", &LocationLevelReward::m_Items);
    fields.Optional("m_Reputations", &LocationLevelReward::m_Reputations);
}

void LocationLevelParameters::Describe(Fields<LocationLevelParameters>& fields)
{
    fields.Optional("m_Level", &LocationLevelParameters::m_Level);
    fields.Optional("m_TransitionVictoryCount", &LocationLevelParameters::m_TransitionVictoryCount);
    fields.Optional("m_OpponentRefreshIntervalMin", &LocationLevelParameters::m_OpponentRefreshIntervalMin);
    fields.Optional("m_OpponentRefreshIntervalMax", &LocationLevelParameters::m_OpponentRefreshIntervalMax);
    fields.Optional("m_OpponentCurveAmountMin", &LocationLevelParameters::m_OpponentCurveAmountMin);
    fields.Optional("m_OpponentCurveAmountMax", &LocationLevelParameters::m_OpponentCurveAmountMax);
    fields.Optional("m_OpponentCurveTimeMin", &LocationLevelParameters::m_OpponentCurveTimeMin);
    fields.Optional("m_OpponentCurveTimeMax", &LocationLevelParameters::m_OpponentCurveTimeMax);
    fields.Optional("m_GloryReward", &LocationLevelParameters::m_GloryReward);
    fields.Optional("m_Rewards", &LocationLevelParameters::m_Rewards);
}

void LocationItem::Describe(Fields<LocationItem>& fields)
{
    fields.Optional("m_LocationType", &LocationItem::m_LocationType);
    fields.Optional("m_LevelParameters", &LocationItem::m_LevelParameters);
    fields.Optional("m_CharacterItemId", &LocationItem::m_CharacterItemId);
    fields.Optional("m_StartItems", &LocationItem::m_StartItems);
    fields.Optional("m_IsAnnouncement", &LocationItem::m_IsAnnouncement);
    fields.Optional("m_CompleteCountLimit", &LocationItem::m_CompleteCountLimit);
    fields.Optional("m_ConditionType", &LocationItem::m_ConditionType);
    fields.Optional("m_ConditionResourceItemId", &LocationItem::m_ConditionResourceItemId);
    fields.Optional("m_ConditionResourceAmount", &LocationItem::m_ConditionResourceAmount);
    fields.Optional("m_ConditionDuration", &LocationItem::m_ConditionDuration);
    fields.Optional("m_VictoryMessageKey", &LocationItem::m_VictoryMessageKey);
    fields.Optional("m_DefeatMessageKey", &LocationItem::m_DefeatMessageKey);
    fields.Optional("m_OpponentMessages", &LocationItem::m_OpponentMessages);
    fields.Optional("m_MaxRouteLevel", &LocationItem::m_MaxRouteLevel);
    fields.Optional("m_TranportBuffDebuffs", &LocationItem::m_TranportBuffDebuffs);
    fields.Optional("m_BuffTransportSpeedCoeff", &LocationItem::m_BuffTransportSpeedCoeff);
    fields.Optional("m_DebuffTransportSpeedCoeff", &LocationItem::m_DebuffTransportSpeedCoeff);
    fields.Optional("m_BuffContractCoeff", &LocationItem::m_BuffContractCoeff);
    fields.Optional("m_DebuffContractCoeff", &LocationItem::m_DebuffContractCoeff);
    fields.Optional("m_ItemTransformations", &LocationItem::m_ItemTransformations);
}
REGISTER_CLASS(LocationItem);

const LocationLevelParameters& LocationLevelParameters::Default()
{
    // Built on the first call and shared by later ones. kMaxInt puts the next level out of
    // practical reach, and each minimum equals its maximum, so a range such as 5 to 5 seconds
    // leaves a single value. m_GloryReward and m_Rewards are not named and stay 0 and empty, so
    // both reward lookups give null on this level. The initialisers must keep the order in which
    // the struct declares its members.
    static const LocationLevelParameters level{.m_Level = 1,
                                               .m_TransitionVictoryCount = kMaxInt,
                                               .m_OpponentRefreshIntervalMin = 5,
                                               .m_OpponentRefreshIntervalMax = 5,
                                               .m_OpponentCurveAmountMin = 1,
                                               .m_OpponentCurveAmountMax = 1,
                                               .m_OpponentCurveTimeMin = 1,
                                               .m_OpponentCurveTimeMax = 1};
    return level;
}

const LocationLevelReward* LocationLevelParameters::FindRewardWithMinPlayerValue() const
{
    // The first entry has the lowest threshold only because the list ascends. Calling front() on
    // an empty vector is undefined, hence the test before it.
    return m_Rewards.empty() ? nullptr : &m_Rewards.front();
}

const LocationLevelReward* LocationLevelParameters::FindRewardForPlayerValue(int resourceAmount) const
{
    // Walks from the highest threshold down and stops at the first that the result meets. With
    // thresholds 10, 20 and 30, a result of 25 fails 30 and takes 20, while a result of 5 meets
    // none. Of two equal thresholds the later entry wins.
    const auto best = std::find_if(m_Rewards.rbegin(), m_Rewards.rend(), [&](const LocationLevelReward& reward) {
        return reward.m_RequiredPlayerValue <= resourceAmount;
    });
    // Reaching rend() covers both an empty list and a result below the lowest threshold. Otherwise
    // &* turns the reverse iterator into a pointer to the element itself, not to a copy.
    return best == m_Rewards.rend() ? nullptr : &*best;
}
