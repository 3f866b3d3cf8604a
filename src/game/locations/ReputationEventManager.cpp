/*
 * Carries contest points from a city's gain to the server, and the leaderboards back. A gain
 * enters the stored batch; SaveDataToServer turns that batch into the one in flight, and a
 * confirmation moves its sums into the collected map, so that a point is counted in one place at a
 * time. City ids wait in a pending list until GerRatingFromServer receives their answer, replaces
 * their entries and sets the week. Saving starts after a successful fetch, which names the start
 * time by which old days are dropped. Tick drives the retry delays and the countdown.
 */
#include "game/locations/ReputationEventManager.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/platform/WallClock.h"
#include "game/city/CityLogic.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/common/ids/LocationIds.h"
#include "game/core/GameManager.h"
#include "game/core/commands/ReputationCommands.h"
#include "game/core/commands/ServerCommandTransport.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/core/rewards/ServerPendingReward.h"
#include "game/core/rewards/ServerPendingRewardManager.h"
#include "game/economy/Tools.h"
#include "game/locations/UIReputationRewardWindowContext.h"

#include <algorithm>

namespace
{
bool OnMainMapOrNone()
{
    // Item id 0 stands for no map and passes as the main map does.
    const int map = GameManager::LocationItemId();
    return map == LocationIds::kMainMap || map == 0;
}

void Sort(std::vector<ReputationEventPlayerData>& rows)
{
    // Highest score first. The sort is stable, so rows with equal scores keep the order they had
    // before.
    std::ranges::stable_sort(rows, std::ranges::greater(), &ReputationEventPlayerData::m_Score);
}
} // namespace

bool ReputationEventManager::m_PlayerInvolvedInEvent() const
{
    return PlayerProfileManager::IsSharedOrFacebookUserIdDefined();
}

std::int64_t ReputationEventManager::GetReputationByCityID(int cityID) const
{
    // With 100 points confirmed, 20 stored and 30 in flight the answer is 150. A batch leaves the
    // flight in the same call that adds its sums to the collected map, so the total neither dips
    // nor counts them twice.
    std::int64_t sum = m_CollectedReputationForEvent.Get(cityID);
    for (const auto& record : {m_StoredReputation, m_SendedReputation})
        if (record)
            sum += record->GetReputationByCityID(cityID);
    return sum;
}

// Gains

void ReputationEventManager::OnAddReputation(Ref<CityScreenLogic> city, int amount)
{
    // The batch is made at the first gain, so a player who has gained nothing has no batch to
    // store or send.
    if (!m_StoredReputation)
        m_StoredReputation.emplace();
    m_StoredReputation->AddReputation(city->CityItemId(), city->Level(), amount);
}

void ReputationEventManager::ConnectToCities()
{
    // Reaches only the cities that the screen manager lists at this moment; a city listed later
    // needs another call.
    for (const Ptr<CityScreenLogic>& city : CityScreenManager::Instance()->Cities())
        city->OnAddReputation.Add(this, &ReputationEventManager::OnAddReputation);
}

void ReputationEventManager::DisconnectFromCities()
{
    for (const Ptr<CityScreenLogic>& city : CityScreenManager::Instance()->Cities())
        city->OnAddReputation.RemoveAll(this);
}

// Saves

void ReputationEventManager::SaveDataToServer()
{
    // A save waits for the answer to the last one, for the delay to run out and for an identity.
    // Points gained meanwhile stay in the stored batch.
    if (!m_WaitingForSaveCommandResponce && m_RepeatDelaySaveCommand <= 0 && m_PlayerInvolvedInEvent())
    {
        // A batch that failed is still in m_SendedReputation and goes out again before newer
        // gains, which wait their turn. The test for days matters because the exchange below
        // leaves an empty batch behind, not a missing one.
        if (!m_SendedReputation && m_StoredReputation && !m_StoredReputation->m_DaysData.empty())
        {
            m_StoredReputation->RemoveOutdatedData(m_StartEventTime);
            // Sending batch 4 leaves an empty batch 5 to take the gains that come from now on.
            const int nextId = m_StoredReputation->m_Data_ID + 1;
            m_SendedReputation = std::exchange(m_StoredReputation, ReputationEventData{.m_Data_ID = nextId});
        }
        // Summed afresh from the batch for each try, since GetCityReputationDict adds to what the
        // map already holds. The sums stay here until the answer, which books them as collected.
        m_StoredCitysReputation = {};
        if (m_SendedReputation)
            m_SendedReputation->GetCityReputationDict(m_StoredCitysReputation);
        // The sums are empty when there is no batch, or when all its days ended before the week
        // began. Such a batch is dropped below, or it would block the next one.
        if (m_StoredCitysReputation.size() > 0)
        {
            // The answer may come inside EnqueueCommand.
            m_WaitingForSaveCommandResponce = true;
            ServerCommandTransport::Instance()->EnqueueCommand(
                Make<SaveReputationEventCommand>(m_PlayerLevelOnStartEvent, m_StoredCitysReputation), this,
                &ReputationEventManager::OnSendedReputationCompleted);
        }
        else
            m_SendedReputation.reset();
    }
    // Set even when nothing was sent: Tick counts down only a delay above 0, so without this the
    // regular saves would stop.
    m_RepeatDelaySaveCommand = m_RepeatSendingDelay;
}

void ReputationEventManager::OnSendedReputationCompleted(const SaveReputationEventCommand& command)
{
    if (command.Succeeded())
    {
        // The batch goes and its sums are collected in one step, which keeps GetReputationByCityID
        // steady. After a failure both are left alone, and the next save sends the batch again.
        m_SendedReputation.reset();
        for (const auto& [cityId, sum] : m_StoredCitysReputation)
            m_CollectedReputationForEvent[cityId] += sum;
        m_StoredCitysReputation = {};
    }
    m_RepeatDelaySaveCommand = m_RepeatSendingDelay;
    m_WaitingForSaveCommandResponce = false;
}

// Leaderboards

Ptr<ReputationEventCityData> ReputationEventManager::FindCity(int cityId) const
{
    // Finds expired entries too; callers compare m_ExpirationTime themselves.
    const auto found =
        std::ranges::find_if(m_TopPlayersData, [cityId](const auto& city) { return city->m_CityID == cityId; });
    return found != m_TopPlayersData.end() ? *found : nullptr;
}

void ReputationEventManager::GetAllAvailableCityReputation()
{
    if (!OnMainMapOrNone())
        return;
    const std::int64_t now = WallClock::UnixSeconds();
    int available = 0, fresh = 0;
    for (const Ptr<CityScreenLogic>& city : CityScreenManager::Instance()->Cities())
    {
        // A city without logic, or one not available, counts on neither side, so it never causes a
        // request.
        const Ref<CityLogic> logic = city->GetCityLogic();
        if (!logic || !logic->IsAvailable())
            continue;
        ++available;
        // An entry still counts as fresh in the very second it expires. A city that is already
        // pending is not listed twice.
        if (const auto entry = FindCity(city->CityItemId()); entry && entry->m_ExpirationTime >= now)
            ++fresh;
        else if (std::ranges::count(m_SendedCityIDs, city->CityItemId()) == 0)
            m_SendedCityIDs.push_back(city->CityItemId());
    }
    // With three cities available and two fresh, the third is pending and a request goes out.
    // While another request is unanswered the call does nothing, and the id waits for the next
    // one.
    if (fresh != available)
        SendGetRatingReputationEventCommand();
}

Ptr<ReputationEventCityData> ReputationEventManager::GetPlayerDataByCityID(int city_id)
{
    if (city_id == 0)
        return nullptr;
    // Holding the pointer keeps this entry alive even if an answer that comes inside the request
    // below replaces it in the list.
    const Ptr<ReputationEventCityData> entry = FindCity(city_id);
    // While the data event runs, a city that the answer left expired is shown as it stands: asking again would
    // only bring the same answer and the same event.
    if ((!entry || entry->m_ExpirationTime < WallClock::UnixSeconds()) && !m_RaisingDataEvent)
    {
        if (std::ranges::count(m_SendedCityIDs, city_id) > 0)
            return nullptr;
        m_SendedCityIDs.push_back(city_id);
        SendGetRatingReputationEventCommand();
    }
    if (!entry)
        return nullptr;

    const std::string& userId = PlayerProfileManager::UserId();
    const auto own = std::ranges::find(entry->m_TopDataList, userId, &ReputationEventPlayerData::m_UserID);
    // The server's score may lack points not yet sent, or may be the higher one, so the larger
    // wins: 120 against a local 150 shows 150, and 200 against 150 stays 200. A player who is not
    // on the list is not added.
    if (own != entry->m_TopDataList.end() && m_PlayerInvolvedInEvent())
        own->m_Score = std::max(own->m_Score, GetReputationByCityID(city_id));
    // Sorted after the player's score was raised, so that his row moves up to its new place.
    Sort(entry->m_TopDataList);
    Sort(entry->m_TopDataListPastWeek);
    Sort(entry->m_TopFriendsList);
    return entry;
}

void ReputationEventManager::ExpireAllData()
{
    // Any time before now fails the freshness test. The entries themselves stay in the list until
    // an answer replaces them.
    const std::int64_t past = WallClock::UnixSeconds() - 10;
    for (const Ptr<ReputationEventCityData>& city : m_TopPlayersData)
        city->m_ExpirationTime = past;
}

void ReputationEventManager::SendGetRatingReputationEventCommand()
{
    if (m_SendedCityIDs.empty() || m_WaitingForGetCommandResponce)
        return;
    // The answer may come inside EnqueueCommand.
    m_WaitingForGetCommandResponce = true;
    const auto command = Make<GetRatingReputationEventCommand>(m_SendedCityIDs);
    // Cities wanted while it waits in the queue go with it, though they stay pending until an answer of their own.
    command->Sended.Add(this, [this, asking = Ref<GetRatingReputationEventCommand>(command)] {
        if (asking)
            asking->FillRatingCommand(m_SendedCityIDs);
    });
    ServerCommandTransport::Instance()->EnqueueCommand(command, this, &ReputationEventManager::GerRatingFromServer);
}

void ReputationEventManager::GerRatingFromServer(const GetRatingReputationEventCommand& command)
{
    m_WaitingForGetCommandResponce = false;
    if (!command.Succeeded() || command.m_CurrentWeek == 0)
    {
        // The ids stay pending, so the retry that Tick starts asks for the same cities: after 5 s
        // while no fetch has succeeded since the start or the week's end, otherwise after 30 s. An
        // answer without a week counts as a failure too.
        m_RepeatDelayGetCommand = m_Initialized ? m_RepeatSendingDelayError : m_RepeatSendingDelayErrorFast;
        return;
    }
    // Only the ids that this command carried are settled; the others are asked for at the end of
    // this method.
    std::erase_if(m_SendedCityIDs, [&](int id) { return std::ranges::count(command.m_SendedCityIDs, id) > 0; });
    // Must run before the new week is written below, as it compares with the old one. An old week
    // of 0 means that none was known, so there is nothing to reset.
    if (m_CurrentWeekID != 0 && m_CurrentWeekID != command.m_CurrentWeek)
        ResetWeek(command);

    m_CurrentWeekID = command.m_CurrentWeek;
    m_FinishEventTime = command.m_EndTime;
    m_StartEventTime = command.m_StartTime;
    // Taken from the command, where Restore has to work it out from the finish time and the
    // device's clock.
    m_RemainingEventTime = static_cast<float>(command.m_LeftTime);

    for (const Ptr<ReputationEventCityData>& city : command.m_CityData)
    {
        std::erase_if(m_TopPlayersData, [&](const auto& cached) { return cached->m_CityID == city->m_CityID; });
        m_TopPlayersData.push_back(city);
        // The old value is put back rather than false, so that an answer handled inside a listener
        // does not lower the flag for the outer loop.
        const bool raising = std::exchange(m_RaisingDataEvent, true);
        OnEventDataUpdatedChange(city->m_CityID);
        m_RaisingDataEvent = raising;
    }

    // The first success sends waiting points at once if the delay allows. It comes after
    // m_StartEventTime is set, because the save drops days by it.
    if (!std::exchange(m_Initialized, true))
        SaveDataToServer();
    if (!m_SendedCityIDs.empty())
        SendGetRatingReputationEventCommand();
    else
        m_LastWeekID = command.m_PreviousWeek;
}

void ReputationEventManager::ResetWeek(const GetRatingReputationEventCommand& command)
{
    if (m_StoredReputation)
    {
        // Dropped before GetPlayerLevel is asked below, so that a lower level from last week's
        // days does not become this week's starting level.
        m_StoredReputation->RemoveOutdatedData(command.m_StartTime);
        m_StoredReputation->m_Data_ID = 0;
    }
    m_CollectedReputationForEvent = {};
    m_PlayerLevelOnStartEvent =
        m_StoredReputation ? m_StoredReputation->GetPlayerLevel() : PlayerProfileManager::Instance()->PlayerLevel();
    // The sums in flight are last week's: a save that still comes back must not count them for this one.
    m_SendedReputation.reset();
    m_StoredCitysReputation = {};
    Log::Error("ReputationEventManager:RESET_WEEK m_CurrentWeekID={0} command.m_CurrentWeek={1}", m_CurrentWeekID,
               command.m_CurrentWeek);
}

// Rewards

bool ReputationEventManager::IsRewardPending(std::int64_t pendingRewardId) const
{
    return std::ranges::any_of(m_PendingServerRewards,
                               [pendingRewardId](const auto& reward) { return reward->Id() == pendingRewardId; });
}

void ReputationEventManager::RegisterPendingReward(Ptr<ServerPendingRewardReputationLeaderboard> reward)
{
    // A reward registered again replaces its earlier entry. If the server's rewards no longer
    // accept it, the old entry goes and no new one is added.
    std::erase_if(m_PendingServerRewards, [&](const auto& pending) { return pending->Id() == reward->Id(); });
    if (ServerPendingRewardManager::Instance()->IsRewardAccepable(reward->Id()))
        m_PendingServerRewards.push_back(std::move(reward));
    RefreshRewardShield();
}

bool ReputationEventManager::AcceptPendingReward(std::int64_t pendingRewardId)
{
    const auto found = std::ranges::find_if(m_PendingServerRewards,
                                            [&](const auto& reward) { return reward->Id() == pendingRewardId; });
    bool paid = false;
    if (found != m_PendingServerRewards.end())
    {
        // Held by a pointer of its own, because the erase ends the iterator and drops the list's
        // hold on the reward while it is still to be paid.
        const Ptr<ServerPendingRewardReputationLeaderboard> reward = *found;
        m_PendingServerRewards.erase(found);
        ServerPendingRewardManager& server = *ServerPendingRewardManager::Instance();
        if (server.IsRewardAccepable(reward->Id()))
        {
            // Paid first: a deposit that fails leaves the reward unaccepted, and the server grants it again.
            Tools::Deposit(reward->GetPay(), GameTransactionContextType::reputation, 0, true, LocationIds::kMainMap);
            server.AcceptServerPendingReward(*reward);
            paid = true;
        }
    }
    RefreshRewardShield();
    return paid;
}

// Life

void ReputationEventManager::OnInstanceStart()
{
    BaseManager::OnInstanceStart();
    // Also when the side file could not be read, and Restore never came.
    DisconnectFromCities();
    ConnectToCities();
    GetAllAvailableCityReputation();
}

void ReputationEventManager::OnPause(bool paused)
{
    BaseManager::OnPause(paused);
    // Leaderboards may have outlived their 30 s while the game was paused, so they are checked on
    // return.
    if (!paused)
        GetAllAvailableCityReputation();
}

void ReputationEventManager::Tick(float deltaTime)
{
    if (!m_WaitingForGetCommandResponce && m_RepeatDelayGetCommand > 0)
    {
        m_RepeatDelayGetCommand -= deltaTime;
        if (m_RepeatDelayGetCommand <= 0)
            SendGetRatingReputationEventCommand();
    }
    if (m_Initialized)
    {
        if (m_RemainingEventTime > 0)
        {
            m_RemainingEventTime -= deltaTime;
            OnRemainingEventTimeChange(std::max(m_RemainingEventTime, 0.0f));
            if (m_RemainingEventTime <= 0)
            {
                // The week is over: later queries find every board expired and ask again, and
                // saves rest until a successful fetch sets m_Initialized again.
                ExpireAllData();
                m_Initialized = false;
                return;
            }
        }
        if (!m_WaitingForSaveCommandResponce && m_RepeatDelaySaveCommand > 0)
        {
            m_RepeatDelaySaveCommand -= deltaTime;
            if (m_RepeatDelaySaveCommand <= 0)
                SaveDataToServer();
        }
    }
    else if (m_RemainingEventTime > 0)
    {
        // Reached only with the time that Restore worked out, before any fetch has succeeded. The
        // boards expire before the event, so a listener that queries them at 0 asks for new ones.
        m_RemainingEventTime -= deltaTime;
        if (m_RemainingEventTime <= 0)
            ExpireAllData();
        OnRemainingEventTimeChange(std::max(m_RemainingEventTime, 0.0f));
    }
}

void ReputationEventManager::Store(Dictionary& data)
{
    // The batch in flight is kept too: if the game closes before the answer, the points survive
    // and are the first to be sent next time.
    if (m_SendedReputation)
        data["SendedReputation"] = m_SendedReputation->Store();
    if (m_StoredReputation)
        data["StoredReputation"] = m_StoredReputation->Store();
    List cities;
    for (const Ptr<ReputationEventCityData>& city : m_TopPlayersData)
        cities.emplace_back(city->Store());
    data["TopPlayersData"] = std::move(cities);
    data["LastWeekID"] = m_LastWeekID;
    data["CurrentWeekID"] = m_CurrentWeekID;
    data["PlayerLevelOnStartEvent"] = m_PlayerLevelOnStartEvent;
    Dictionary collected;
    for (const auto& [cityId, sum] : m_CollectedReputationForEvent)
        collected[std::to_string(cityId)] = sum;
    data["CollectedReputationForEvent"] = std::move(collected);
    data["FinishEventTime"] = m_FinishEventTime;
    data["StartEventTime"] = m_StartEventTime;
}

bool ReputationEventManager::Restore(const Dictionary& data)
{
    // Sums are added to the map and leaderboards appended to their list, so this expects a manager
    // that holds none yet. An entry whose key or sum is not a number is skipped.
    for (const auto& [key, value] : GetData(data, "CollectedReputationForEvent"))
    {
        const auto cityId = Text::ParseInt(key);
        const auto sum = Text::ParseLong(Convert::ToString(value));
        if (cityId && sum)
            m_CollectedReputationForEvent[*cityId] += *sum;
    }
    m_PlayerLevelOnStartEvent =
        GetInt(data, "PlayerLevelOnStartEvent", PlayerProfileManager::Instance()->PlayerLevel());
    for (auto [key, record] :
         {std::pair("SendedReputation", &m_SendedReputation), std::pair("StoredReputation", &m_StoredReputation)})
        if (const Value* value = data.Find(key); value && value->IfDictionary())
            record->emplace().Restore(value->AsDictionary());
    for (const Dictionary& record : GetRecords(data, "TopPlayersData"))
        m_TopPlayersData.emplace_back(Make<ReputationEventCityData>())->Restore(record);
    m_FinishEventTime = GetLong(data, "FinishEventTime");
    m_StartEventTime = GetLong(data, "StartEventTime");
    m_LastWeekID = GetLong(data, "LastWeekID");
    m_CurrentWeekID = GetLong(data, "CurrentWeekID");
    // Falls to 0 or below when the week ended while the game was closed; Tick then leaves the
    // countdown alone.
    m_RemainingEventTime = static_cast<float>(m_FinishEventTime - WallClock::UnixSeconds());
    // OnInstanceStart runs the same pair. Removing the handlers first keeps a city from reporting
    // each gain twice, whichever of the two comes second.
    DisconnectFromCities();
    ConnectToCities();
    return true;
}

bool UIReputationRewardWindowContext::IsValid() const
{
    // Turns false once AcceptPendingReward has taken the reward off the list, and is false as well
    // without a reward or a manager.
    const auto contest = ReputationEventManager::Instance();
    return m_Reward && contest && contest->IsRewardPending(m_Reward->Id());
}
