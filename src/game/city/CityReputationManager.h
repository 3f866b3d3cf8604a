#pragma once

#include "game/common/IStorable.h"
#include "game/common/ITickable.h"
#include "game/common/Pay.h"
#include "game/core/BaseManager.h"

class CityReputationCommand;

/// Knows the resource that each city wants most, whose deliveries earn more reputation. The server chooses them for
/// a period.
class CityReputationManager final : public Manager<CityReputationManager>, public IStorable, public ITickable
{
public:
    /// A new list has come.
    Event<> UpdateCompleted;

    /// A city that the server has not named wants coal, and is remembered so.
    CityReputation GetCityReputation(int cityItemId) { return EntryOf(cityItemId); }
    /// Seconds until the cities want something else.
    [[nodiscard]] float RemainTime() const { return m_RemainingTime; }
    /// Does nothing while an answer is awaited, or soon after one.
    void UpdateFromServer();

    void Tick(float deltaTime) override;
    void Store(Dictionary& data) override;
    bool Restore(const Dictionary& data) override;

private:
    /// Seconds from any answer to the next request.
    static constexpr float m_RepeatUpdateDelay = 30;

    CityReputation& EntryOf(int cityItemId);
    void OnReputationCommandCompleted(const CityReputationCommand& command);

    std::vector<CityReputation> m_CityReputationList;
    float m_RemainingTime = 0;
    float m_RetryRemainingTime = 0;
    bool m_WaitingForCityReputationCommandResponce = false;
};
