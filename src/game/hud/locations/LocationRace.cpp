/*
 * Reduces a location's victory condition to a kind and a set of plain figures, so that panels need
 * not know the condition classes. ReadRace relies on KindOfRace for the type of the condition, and
 * Share and RunTimeLeft prepare numbers for bars and timers.
 */
#include "game/hud/locations/LocationRace.h"

#include "base/Maths.h"
#include "game/locations/Location.h"
#include "game/locations/LocationOpponent.h"
#include "game/locations/LocationVictoryCondition.h"

RaceKind KindOfRace(const Location& location)
{
    // May be null: a dynamic_cast of null gives null, so such a location falls through to None.
    const LocationVictoryCondition* condition = location.VictoryCondition().Get();
    if (dynamic_cast<const LocationVictoryConditionResourceAmountFaster*>(condition))
        return RaceKind::Faster;
    if (dynamic_cast<const LocationVictoryConditionResourceAmountGreater*>(condition))
        return RaceKind::Greater;
    if (dynamic_cast<const LocationVictoryConditionGetItem*>(condition) ||
        dynamic_cast<const LocationVictoryConditionReachItemAmount*>(condition))
        return RaceKind::Amount;
    return RaceKind::None;
}

RaceScores ReadRace(const Location& location)
{
    const Ref<LocationVictoryCondition> condition = location.VictoryCondition();
    // A closed run's rival stands where the whistle left him.
    const auto rival = [&](const LocationOpponent& opponent) {
        return location.State() == LocationState::Idle ? location.LastResult().m_OpponentResourceAmount
                                                       : opponent.ResourceAmount();
    };
    // KindOfRace has checked the type, which is what makes the static casts below valid. None
    // leaves the switch without touching the condition, which may be null.
    switch (KindOfRace(location))
    {
    case RaceKind::Faster:
    {
        const auto& faster = static_cast<const LocationVictoryConditionResourceAmountFaster&>(*condition);
        return {RaceKind::Faster, faster.PlayerResourceAmount(), rival(faster.Opponent()),
                faster.TargetResourceAmount()};
    }
    case RaceKind::Greater:
    {
        const auto& greater = static_cast<const LocationVictoryConditionResourceAmountGreater&>(*condition);
        return {RaceKind::Greater, greater.PlayerResourceAmount(), rival(greater.Opponent()), 0,
                greater.RemainingTime()};
    }
    case RaceKind::Amount:
    {
        const LocationVictoryConditionInfo info = condition->GetInfo();
        return {RaceKind::Amount, info.m_PlayerResourceAmount, 0, info.m_TargetResourceAmount};
    }
    case RaceKind::None: break;
    }
    return {};
}

float Share(int part, int whole)
{
    // 30 of 120 gives 0.25. The result is not capped: 150 of 120 gives 1.25.
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0;
}

// A life time of 600 with 540.4 elapsed leaves 59.6, shown as 60; with 603 elapsed the -3 becomes
// 0.
float RunTimeLeft(const Location& location)
{
    // Past the end the run is about to close: it shows no time below none.
    return std::max(0.f, Round(location.LifeTime() - location.ElapsedTime()));
}
