#pragma once

#include "game/common/IStorable.h"
#include "game/common/ITickable.h"
#include "game/common/ReputationEventData.h"
#include "game/core/BaseManager.h"
#include "game/locations/ReputationEventRecords.h"

#include <optional>

class CityScreenLogic;
class GetRatingReputationEventCommand;
class SaveReputationEventCommand;
class ServerPendingRewardReputationLeaderboard;

/// Runs the weekly contest for city reputation: counts every gain of the loaded map's cities by UTC day, sends the sums
/// to the game server every 30 s, keeps each city's leaderboards for 30 s, follows the week that the server names, and
/// holds the contest rewards that the server grants until the player takes them. Its record is the side file
/// "reData.json", not a section of the profile.
class ReputationEventManager final : public Manager<ReputationEventManager>, public IStorable, public ITickable
{
public:
    /// Seconds: between saves, between fetch retries once a fetch has succeeded and before, a leaderboard's life.
    static constexpr float m_RepeatSendingDelay = 30;
    static constexpr float m_RepeatSendingDelayError = 30;
    static constexpr float m_RepeatSendingDelayErrorFast = 5;
    static constexpr int m_DataLifeTime = 30;

    /// The seconds left in the week, never below 0.
    Event<float> OnRemainingEventTimeChange;
    /// A city's leaderboards were replaced; with the city item.
    Event<int> OnEventDataUpdatedChange;
    /// The pending rewards have changed; the left HUD shows their shield on the main map while there are any.
    Event<> OnPendingServerRewardsChange;

    /// Whether the player has an identity that others can see, without which nothing is sent.
    [[nodiscard]] bool m_PlayerInvolvedInEvent() const;
    /// This week's points in the city: confirmed, unsent and in flight.
    [[nodiscard]] std::int64_t GetReputationByCityID(int cityID) const;
    /// The city's leaderboards, sorted, with the player's points brought up to date; asks the server for them when
    /// they are missing or expired. Null while they are missing. The entry is replaced, never changed, by an answer.
    [[nodiscard]] Ptr<ReputationEventCityData> GetPlayerDataByCityID(int city_id);
    /// Asks the server for every available city of the main map whose leaderboards are missing or expired.
    void GetAllAvailableCityReputation();
    void ExpireAllData();

    [[nodiscard]] const std::vector<Ptr<ServerPendingRewardReputationLeaderboard>>& PendingServerRewards() const
    {
        return m_PendingServerRewards;
    }
    [[nodiscard]] bool IsRewardPending(std::int64_t pendingRewardId) const;
    void RegisterPendingReward(Ptr<ServerPendingRewardReputationLeaderboard> reward);
    /// Takes the reward off the list and pays it unless the server's rewards no longer accept it. Answers whether it
    /// paid.
    bool AcceptPendingReward(std::int64_t pendingRewardId);

    [[nodiscard]] std::int64_t CurrentWeekID() const { return m_CurrentWeekID; }
    [[nodiscard]] std::int64_t LastWeekID() const { return m_LastWeekID; }
    [[nodiscard]] float RemainingEventTime() const { return m_RemainingEventTime; }
    [[nodiscard]] bool IsInitialized() const { return m_Initialized; }

    void OnInstanceStart() override;
    void OnPause(bool paused) override;
    void Tick(float deltaTime) override;
    void Store(Dictionary& data) override;
    bool Restore(const Dictionary& data) override;

private:
    void OnAddReputation(Ref<CityScreenLogic> city, int amount);
    void ConnectToCities();
    void DisconnectFromCities();
    void SendGetRatingReputationEventCommand();
    void GerRatingFromServer(const GetRatingReputationEventCommand& command);
    void ResetWeek(const GetRatingReputationEventCommand& command);
    void SaveDataToServer();
    void OnSendedReputationCompleted(const SaveReputationEventCommand& command);
    void RefreshRewardShield() { OnPendingServerRewardsChange(); }
    [[nodiscard]] Ptr<ReputationEventCityData> FindCity(int cityId) const;

    std::optional<ReputationEventData> m_StoredReputation;
    std::optional<ReputationEventData> m_SendedReputation;
    OrderedMap<int, std::int64_t> m_StoredCitysReputation;
    OrderedMap<int, std::int64_t> m_CollectedReputationForEvent;
    int m_PlayerLevelOnStartEvent = 1;
    std::vector<Ptr<ReputationEventCityData>> m_TopPlayersData;
    std::vector<int> m_SendedCityIDs;
    std::int64_t m_CurrentWeekID = 0, m_LastWeekID = 0;
    std::int64_t m_StartEventTime = 0, m_FinishEventTime = 0;
    float m_RemainingEventTime = 0;
    bool m_Initialized = false;
    bool m_WaitingForGetCommandResponce = false, m_WaitingForSaveCommandResponce = false;
    /// Raised while the data event runs: a query made then neither asks again nor waits for an answer.
    bool m_RaisingDataEvent = false;
    float m_RepeatDelayGetCommand = 0, m_RepeatDelaySaveCommand = 0;
    std::vector<Ptr<ServerPendingRewardReputationLeaderboard>> m_PendingServerRewards;
};
