#pragma once

#include "base/OrderedMap.h"
#include "game/common/IStorable.h"
#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"

#include <cstdint>

/// The game clock. It feeds frame time to two lists of tickables, one shared by all maps and one of the map being
/// played, and hands them the time away in a single tick. It also keeps the server's time and the switches with
/// which a tutorial stands timers still.
class LogicTimeManager final : public Manager<LogicTimeManager>, public IStorable
{
public:
    /// Which stamp a member's time away is measured from at the start.
    enum class AwaySince
    {
        MapWasLeft,
        /// For a member whose section is shared, and which therefore runs on while another map is played.
        GameWasLeft
    };

    Event<double> ServerTimeChange;
    Event<bool> ContractTimerEnabledChange, QuarterTimerEnabledChange, RouteTimerEnabledChange, MineTimerEnabledChange;

    /// A member is ticked once more than `tickInterval` seconds have gathered. It stays until the level ends.
    void RegisterObjectShared(Ref<ITickable> tickableObject, float tickInterval);
    void RegisterObject(Ref<ITickable> tickableObject, float tickInterval, AwaySince since = AwaySince::MapWasLeft);

    /// Unix seconds; 0 until the server has answered since the game started, also on another map. It stands still
    /// between answers.
    [[nodiscard]] std::int64_t ServerTime() const { return m_ServerTime; }
    /// Only ever moves forwards.
    void SetServerTime(std::int64_t value);
    /// The map's next start gets no catch-up.
    void ResetLocationData(int locationItemId) { m_LocationTimestamps.Remove(locationItemId); }

    [[nodiscard]] bool ContractTimerEnabled() const { return m_ContractTimerEnabled; }
    [[nodiscard]] bool QuarterTimerEnabled() const { return m_QuarterTimerEnabled; }
    [[nodiscard]] bool RouteTimerEnabled() const { return m_RouteTimerEnabled; }
    [[nodiscard]] bool MineTimerEnabled() const { return m_MineTimerEnabled; }
    void SetContractTimerEnabled(bool value) { Switch(m_ContractTimerEnabled, value, ContractTimerEnabledChange); }
    void SetQuarterTimerEnabled(bool value) { Switch(m_QuarterTimerEnabled, value, QuarterTimerEnabledChange); }
    void SetRouteTimerEnabled(bool value) { Switch(m_RouteTimerEnabled, value, RouteTimerEnabledChange); }
    void SetMineTimerEnabled(bool value) { Switch(m_MineTimerEnabled, value, MineTimerEnabledChange); }

    void Init() override;
    void OnInstanceStart() override;
    void OnPause(bool paused) override;
    void Store(Dictionary& data) override;
    bool Restore(const Dictionary& data) override;

private:
    struct TickableObjectAccumulator
    {
        Ref<ITickable> m_TickableObject;
        float m_TickInterval;
        AwaySince m_AwaySince;
        float m_AccumulatedTime = 0;
    };
    using TickList = std::vector<TickableObjectAccumulator>;

    void EachFrame() override;
    static void Switch(bool& enabled, bool value, const Event<bool>& change);
    static void Tick(TickList& list, float sinceGameWasLeft, float sinceMapWasLeft);
    void CatchUp(std::int64_t sharedTimestamp, std::int64_t locationTimestamp);

    TickList m_SharedObjects;
    TickList m_LocationObjects;
    /// By location item id; like all stamps in Unix seconds.
    OrderedMap<int, std::int64_t> m_LocationTimestamps;
    std::int64_t m_SharedTimestampToRestoreTime = 0;
    std::int64_t m_CurrentLocationTimestampToRestoreTime = 0;
    std::int64_t m_pausedTimestamp = 0;
    std::int64_t m_ServerTime = 0;
    bool m_Restored = false;
    bool m_ContractTimerEnabled = true;
    bool m_QuarterTimerEnabled = true;
    bool m_RouteTimerEnabled = true;
    bool m_MineTimerEnabled = true;
};
