/*
 * Adds up the run's time on each tick and now and then copies it into the curve time, the only
 * changing value that the rival's amount is worked out from.
 */
#include "game/locations/LocationOpponent.h"

#include "base/Convert.h"
#include "base/Format.h"
#include "base/Maths.h"
#include "base/Random.h"

#include <algorithm>

void LocationOpponent::Reset()
{
    m_ElapsedTime = 0;
    m_CurveTime = 0;
    m_RefreshTime = 0;
}

void LocationOpponent::Tick(float deltaTime)
{
    m_ElapsedTime += deltaTime;
    if (m_ElapsedTime < m_RefreshTime)
        return;
    // The amount stands still between two refreshes, which lie at least a second apart: one at
    // 12.5 seconds with a drawn interval of 5 puts the next at 17.5.
    m_CurveTime = std::min(MaxCurveTime, m_ElapsedTime);
    m_RefreshTime = m_ElapsedTime + std::max(1.0f, Random::Range(RefreshIntervalMin, RefreshIntervalMax));
}

int LocationOpponent::ResourceAmount() const
{
    // An uncapped rival passes the largest whole number after some ten days of a run; he stays there.
    const float ratio = m_CurveTime / CurveControlTime;
    // Squaring makes the growth speed up: with a control time of 100 and a control amount of 200,
    // a curve time of 50 gives 200 x 0.25 = 50, and 100 gives 200.
    return std::max(0, FloorToInt(CurveControlAmount * (ratio * ratio)));
}

Dictionary LocationOpponent::Store() const
{
    return {{std::string(KEY_ELAPSED_TIME), m_ElapsedTime}, {std::string(KEY_CURVE_TIME), m_CurveTime}};
}

bool LocationOpponent::Restore(const Dictionary& record)
{
    m_ElapsedTime = GetFloat(record, KEY_ELAPSED_TIME);
    m_CurveTime = GetFloat(record, KEY_CURVE_TIME);
    // The refresh time is not stored, so the first tick after a restore reads the curve again.
    m_RefreshTime = m_ElapsedTime;
    return true;
}

std::string LocationOpponent::ToString() const
{
    return Format("[LocationOpponent: RefreshIntervalMin={0}, RefreshIntervalMax={1}, CurveControlTime={2}, "
                  "CurveControlAmount={3}, ElapsedTime={4}, CurveTime={5}, RefreshTime={6}, ResourceAmount={7}]",
                  RefreshIntervalMin, RefreshIntervalMax, CurveControlTime, CurveControlAmount, m_ElapsedTime,
                  m_CurveTime, m_RefreshTime, ResourceAmount());
}
