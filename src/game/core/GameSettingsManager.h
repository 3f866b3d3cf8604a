#pragma once

#include "game/core/BaseManager.h"

/// The player's three display switches, kept in the preferences.
class GameSettingsManager final : public Manager<GameSettingsManager>
{
public:
    Event<bool> MessagesSettingChange;
    /// Its argument is whichever of the two clock values changed: read ShowClock() instead.
    Event<bool> ClockSettingChange;
    Event<bool> QuarterSettingChange;

    [[nodiscard]] bool ShowMessages() const;
    void SetShowMessages(bool show);
    /// Whether quarters show their names.
    [[nodiscard]] bool ShowQuarter() const;
    void SetShowQuarter(bool show);

    /// Whether timers show over map objects and quarters just now.
    [[nodiscard]] bool ShowClock() const { return ShowClockPreference() && !m_ShowClockLock; }
    [[nodiscard]] bool ShowClockPreference() const;
    void SetShowClockPreference(bool show);
    /// Lets a tutorial hide the timers without touching the player's choice.
    [[nodiscard]] bool ShowClockLock() const { return m_ShowClockLock; }
    void SetShowClockLock(bool locked);

private:
    bool m_ShowClockLock = false;
};
