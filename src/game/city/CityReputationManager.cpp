/*
 * Keeps the cities' wishes in step with the server by means of two countdowns. Tick lowers both
 * and asks for a new list once the current period has run out, while a flag and the retry delay
 * hold back further requests. Restore brings back the saved wishes and time, then asks the server
 * without waiting for the period to end.
 */
#include "game/city/CityReputationManager.h"

#include "base/Ranges.h"
#include "game/core/commands/ReputationCommands.h"
#include "game/core/commands/ServerCommandTransport.h"

CityReputation& CityReputationManager::EntryOf(int cityItemId)
{
    CityReputation* known = FindBy(m_CityReputationList, &CityReputation::m_CityItemId, cityItemId);
    // Adding an entry may move the others, so a returned reference must not be kept across another
    // call.
    return known ? *known : m_CityReputationList.emplace_back(CityReputation{.m_CityItemId = cityItemId});
}

void CityReputationManager::UpdateFromServer()
{
    if (m_WaitingForCityReputationCommandResponce || m_RetryRemainingTime > 0)
        return;
    m_WaitingForCityReputationCommandResponce = true;
    ServerCommandTransport::Instance()->EnqueueCommand(Make<CityReputationCommand>(), this,
                                                       &CityReputationManager::OnReputationCommandCompleted);
}

void CityReputationManager::OnReputationCommandCompleted(const CityReputationCommand& command)
{
    m_WaitingForCityReputationCommandResponce = false;
    // Set after success and failure alike. If an answer leaves 10 seconds of the period, the next
    // request still waits the full 30.
    m_RetryRemainingTime = m_RepeatUpdateDelay;
    if (!command.Succeeded())
        return;
    m_CityReputationList = command.CityReputations();
    m_RemainingTime = static_cast<float>(command.LeftTime());
    UpdateCompleted();
}

void CityReputationManager::Tick(float deltaTime)
{
    if (m_RemainingTime > 0)
        m_RemainingTime -= deltaTime;
    if (m_RetryRemainingTime > 0)
        m_RetryRemainingTime -= deltaTime;
    if (m_RemainingTime <= 0)
        UpdateFromServer();
}

void CityReputationManager::Store(Dictionary& data)
{
    data["remainTime"] = m_RemainingTime;
    data["cityReputations"] = ToList(Mapped(m_CityReputationList, [](const CityReputation& wish) {
        return Dictionary{
            {"cityItemId", wish.m_CityItemId}, {"resourceId", wish.m_ResourceId}, {"amount", wish.m_Amount}};
    }));
}

bool CityReputationManager::Restore(const Dictionary& data)
{
    m_RemainingTime = GetFloat(data, "remainTime");
    for (const Dictionary& record : GetRecords(data, "cityReputations"))
    {
        // A record overwrites the entry its city already has, so no city is listed twice.
        CityReputation& wish = EntryOf(GetInt(record, "cityItemId"));
        wish.m_ResourceId = GetInt(record, "resourceId");
        wish.m_Amount = GetInt(record, "amount");
    }
    UpdateFromServer();
    return true;
}
