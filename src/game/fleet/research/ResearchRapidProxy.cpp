/*
 * Presents one Research through the interface of the rapid window. Time and price are read from
 * the Research at each call, so they follow its countdown, while payment goes through
 * ResearchManager.
 */
#include "game/fleet/research/ResearchRapidProxy.h"

#include "game/common/GameError.h"
#include "game/content/LocMan.h"
#include "game/economy/GameErrorHandler.h"
#include "game/fleet/research/Research.h"
#include "game/fleet/research/ResearchManager.h"

float ResearchRapidProxy::Timer() const
{
    return m_Research->RemainingTime();
}

Pay ResearchRapidProxy::RapidPrice() const
{
    return m_Research->GetInstantFinishResearchingPay();
}

bool ResearchRapidProxy::Rapid()
{
    Ptr<GameError> error;
    if (!ResearchManager::Instance()->InstantFinishResearching(m_Research, &error))
    {
        // Only Recovered leads to another try. That runs the whole of Rapid again, with the checks
        // and the price of that moment, while this call has its own result, false.
        GameErrorHandler::Handle(error, Bind(this, [this](GameErrorHandleResult result) {
                                     if (result == GameErrorHandleResult::Recovered)
                                         Rapid();
                                 }));
        return false;
    }
    // Called only after a successful finish, whether at the first try or a later one.
    OnCloseRapidWindow();
    return true;
}

std::string ResearchRapidProxy::TitleLabel() const
{
    return LocMan::GetStr("instant_window_caption_label_research");
}

std::string ResearchRapidProxy::TimerLabel() const
{
    return LocMan::GetStr("instant_window_timer_label_research");
}

std::string ResearchRapidProxy::PriceLabel() const
{
    return LocMan::GetStr("instant_window_price_label_research");
}

int ResearchRapidProxy::ID() const
{
    return m_Research->Item()->m_itemId;
}
