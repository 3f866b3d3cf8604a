#pragma once

#include "game/common/Pay.h"
#include "game/common/ReputationEventData.h"
#include "game/core/commands/ServerCommand.h"

/// Asks which resource each city wants.
class CityReputationCommand final : public ServerCommand
{
public:
    CityReputationCommand() : ServerCommand("server.city_reputation") {}

    [[nodiscard]] bool Succeeded() const { return m_Succeeded; }
    /// Seconds until the cities want something else.
    [[nodiscard]] int LeftTime() const { return m_LeftTime; }
    [[nodiscard]] const std::vector<CityReputation>& CityReputations() const { return m_CityReputations; }

private:
    void OnRequestSucceeded(const Dictionary& payload) override;

    bool m_Succeeded = false;
    int m_LeftTime = 0;
    std::vector<CityReputation> m_CityReputations;
};

/// Uploads the reputation that the player has earned for the contest, by city item id.
class SaveReputationEventCommand final : public AcknowledgedCommand
{
public:
    SaveReputationEventCommand(int playerLevel, const OrderedMap<int, std::int64_t>& cityReputations);

    [[nodiscard]] bool Succeeded() const { return IsAcknowledged(); }
};

/// Fetches the contest's week, and the leaderboards and rewards of some cities. After a failure the results may be
/// partly filled and are to be ignored.
class GetRatingReputationEventCommand final : public ServerCommand
{
public:
    explicit GetRatingReputationEventCommand(std::vector<int> cityIds);
    explicit GetRatingReputationEventCommand(int cityId) : GetRatingReputationEventCommand(std::vector{cityId}) {}

    /// Asks for these cities, and for the friends of the player that the social network knows. The contest fills
    /// the command again as it leaves the queue, so that cities wanted meanwhile go with it.
    void FillRatingCommand(const std::vector<int>& cityIds);

    [[nodiscard]] bool Succeeded() const { return m_Succeeded; }

    /// The cities asked for when the command was made.
    std::vector<int> m_SendedCityIDs;
    /// Seconds; the end and the start are Unix times.
    std::int64_t m_LeftTime = 0, m_EndTime = 0, m_StartTime = 0;
    std::int64_t m_CurrentWeek = 0, m_PreviousWeek = 0;
    /// In the order in which the answer first names each city.
    std::vector<Ptr<ReputationEventCityData>> m_CityData;

private:
    using RewardTable = std::vector<ReputationEventRevardData> ReputationEventCityData::*;

    void OnRequestSucceeded(const Dictionary& payload) override;
    void ReadCurrentWeek(const Dictionary& cities);
    void ReadFriends(const Dictionary& cities);
    void ReadRewards(const Dictionary& cities, RewardTable table);
    /// Adds the city's record when there is none.
    ReputationEventCityData& City(int cityId);

    bool m_Succeeded = false;
};

/// Part of the protocol, but the game never sends it.
class CityReputationEventCommand final : public AcknowledgedCommand
{
public:
    CityReputationEventCommand() : AcknowledgedCommand("server.city_reputation_event", Status::Demanded) {}

    [[nodiscard]] bool Succeeded() const { return IsAcknowledged(); }
};
