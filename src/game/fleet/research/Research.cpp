/*
 * Takes one research from NotResearched through Researching to Researched, with a countdown beside
 * the state. The starting and finishing methods ask their Check method first and change nothing
 * when it refuses. Running out of time and paying both end in InstantFinishResearching, so
 * ResearchingFinish is raised from one place.
 */
#include "game/fleet/research/Research.h"

#include "base/Convert.h"
#include "base/Enum.h"
#include "game/common/GameError.h"
#include "game/economy/Tools.h"

Pay Research::GetInstantFinishResearchingPay() const
{
    return Tools::EvaluateRapidPrice(m_Item->GetFastDeliveryPrice(), m_RemainingTime, GetResearchingDuration(),
                                     m_Item->m_AccelerateAlwaysByMoney);
}

bool Research::CheckStartResearching(OptionalOut<GameError> error)
{
    return m_State == ResearchState::NotResearched || Fail(error, GameErrorCode::InvalidState, this);
}

bool Research::StartResearching()
{
    if (!CheckStartResearching())
        return false;
    m_State = ResearchState::Researching;
    m_RemainingTime = GetResearchingDuration();
    // Raised last, so that handlers already see the new state and the full time.
    ResearchingStart(this);
    return true;
}

bool Research::CheckFinishResearching(OptionalOut<GameError> error)
{
    return CheckInstantFinishResearching(error) &&
           (m_RemainingTime <= 0 || Fail(error, GameErrorCode::TimerNotFinished, this));
}

bool Research::CheckInstantFinishResearching(OptionalOut<GameError> error)
{
    return m_State == ResearchState::Researching || Fail(error, GameErrorCode::InvalidState, this);
}

bool Research::InstantFinishResearching()
{
    if (!CheckInstantFinishResearching())
        return false;
    m_State = ResearchState::Researched;
    m_RemainingTime = 0;
    ResearchingFinish(this);
    return true;
}

void Research::Grant()
{
    // Either call may refuse. On a running research only the second acts, and on a finished one
    // neither does, so a repeated grant raises no event.
    StartResearching();
    InstantFinishResearching();
}

void Research::Tick(float deltaTime)
{
    if (m_State != ResearchState::Researching)
        return;
    m_RemainingTime -= deltaTime;
    // Refused until the time is used up. With 0.5 left, a tick of 0.6 gives -0.1, which passes the
    // check, and finishing sets it to 0.
    FinishResearching();
}

Dictionary Research::Store() const
{
    return {{"state", m_State}, {"time", m_RemainingTime}};
}

void Research::Restore(const Dictionary& data)
{
    const auto state = static_cast<ResearchState>(GetInt(data, "state"));
    // A number that matches no ResearchState becomes NotResearched, so the research can be started
    // again.
    m_State = IsDefined(state) ? state : ResearchState::NotResearched;
    m_RemainingTime = GetFloat(data, "time");
}
