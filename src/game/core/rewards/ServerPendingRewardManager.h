#pragma once

#include "game/common/GameTransactionContextType.h"
#include "game/common/IStorable.h"
#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"

class ServerPendingReward;
class ServerPendingRewardCommand;

/// A reward that has been given here, and that the server has yet to hear of.
struct AcceptedServerPendingReward
{
    [[nodiscard]] Dictionary Store() const { return {{"id", Id}}; }
    /// Nothing, and logged, when the record has no usable id.
    [[nodiscard]] static std::optional<AcceptedServerPendingReward> Restore(const Dictionary& data);

    std::int64_t Id = 0;
};

/// Fetches the rewards that the server grants and gives each of them once. The server repeats a reward until a later
/// request reports it accepted.
class ServerPendingRewardManager final : public Manager<ServerPendingRewardManager>, public IStorable, public ITickable
{
public:
    /// Seconds to the next request: after a start or an acceptance, and otherwise.
    static constexpr float SMALL_REFRESH_INTERVAL = 5;
    static constexpr float LARGE_REFRESH_INTERVAL = 60;

    /// Asks the server now, unless it is locked or asking already.
    void Refresh();
    /// Whoever was handed a reward asks this before giving it, and accepts it afterwards.
    [[nodiscard]] bool IsRewardAccepable(std::int64_t id) const;
    void AcceptServerPendingReward(const ServerPendingReward& reward);

    /// The player has put the daily bonus away without taking it: it is offered again by the first answer a whole
    /// interval later, rather than by whichever comes next, which may be at once. Coming back to the game offers it at
    /// once again.
    void PutOffDailyBonus() { m_DailyBonusPutOff = LARGE_REFRESH_INTERVAL; }

    /// On during a tutorial: nothing is asked for, given or accepted.
    [[nodiscard]] bool ProcessingLockEnabled() const { return m_ProcessingLockEnabled; }
    void SetProcessingLockEnabled(bool enabled) { m_ProcessingLockEnabled = enabled; }

    void OnInstanceStart() override { m_RefreshTimer = SMALL_REFRESH_INTERVAL; }
    void OnPause(bool paused) override;
    void Tick(float deltaTime) override;
    void Store(Dictionary& data) override;
    bool Restore(const Dictionary& data) override;

private:
    void OnAnswer(const ServerPendingRewardCommand& command);
    void Apply(const Ptr<ServerPendingReward>& reward);
    void Give(const ServerPendingReward& reward, GameTransactionContextType context);

    std::vector<AcceptedServerPendingReward> m_AcceptedRewards;
    Ptr<ServerPendingRewardCommand> m_ActiveCommand;
    float m_RefreshTimer = SMALL_REFRESH_INTERVAL;
    /// Seconds until the daily bonus that the player put away is offered again.
    float m_DailyBonusPutOff = 0;
    bool m_ProcessingLockEnabled = false;
};
