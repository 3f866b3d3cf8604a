#pragma once

#include "game/common/ITickable.h"
#include "game/common/SaveTable.h"
#include "game/core/BaseManager.h"

/// Cuts the player's time into numbered sessions, and reports each when the next begins. Times are Unix seconds.
class GameSessionManager final : public Manager<GameSessionManager>, public TableStorable, public ITickable
{
public:
    static constexpr std::int64_t DEFAULT_SESSION_TIMEOUT = 600;

    /// 0 before the first.
    [[nodiscard]] std::int64_t CurrentSessionId() const { return m_SessionId; }
    /// The shortest break that ends a session.
    void SetSessionTimeout(std::int64_t seconds) { m_SessionTimeout = seconds; }

    void OnInstanceStart() override;
    void OnPause(bool paused) override { paused ? OnSuspendEnter() : OnSuspendExit(); }
    void Tick(float deltaTime) override;

private:
    void Persist(SaveTable table) override;
    void OnSuspendEnter();
    void OnSuspendExit();
    void StartSession();
    void ReportSession() const;
    void CountTrains();

    std::int64_t m_SessionId = 0;
    std::int64_t m_SessionStartTime = 0;
    /// When it was last seen alive.
    std::int64_t m_SessionFinishTime = 0;
    std::int64_t m_SessionStartLevel = 0;
    std::int64_t m_SessionStartSilver = 0;
    std::int64_t m_SessionStartGold = 0;
    std::int64_t m_SessionIncomeGold = 0;
    std::int64_t m_SessionIncomePurchasedGold = 0;
    // How the player left things when the game last went to the background.
    std::int64_t m_SuspendActiveTrainsCount = 0;
    std::int64_t m_SuspendMaxActiveTrainsCount = 0;
    std::int64_t m_SuspendTotalTrainsCount = 0;
    std::int64_t m_SuspendLastWindowDeltaTime = 0;

    std::int64_t m_LastWindowCloseTime = 0;
    std::int64_t m_SessionTimeout = DEFAULT_SESSION_TIMEOUT;
};
