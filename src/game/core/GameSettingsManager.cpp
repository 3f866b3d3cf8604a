/*
 * Keeps no copy of the three preferences: getters read them afresh, and setters write before
 * raising their event, even for an unchanged value. Only the clock lock lives in memory, so it
 * ends with this object.
 */
#include "game/core/GameSettingsManager.h"

#include "engine/platform/Preferences.h"
#include "engine/scene/Fields.h"

REGISTER_CLASS(GameSettingsManager);

namespace
{
// The first two are stored inverted: 1 means hidden.
constexpr const char* kMessagesHiddenKey = "ShowMessages";
constexpr const char* kQuarterHiddenKey = "ShowQuarter";
constexpr const char* kClockShownKey = "ShowClock";
} // namespace

bool GameSettingsManager::ShowMessages() const
{
    return Preferences::GetInt(kMessagesHiddenKey, 0) == 0;
}

void GameSettingsManager::SetShowMessages(bool show)
{
    // Hiding messages stores 1, which ShowMessages() reads back as false.
    Preferences::SetInt(kMessagesHiddenKey, show ? 0 : 1);
    MessagesSettingChange(show);
}

bool GameSettingsManager::ShowQuarter() const
{
    return Preferences::GetInt(kQuarterHiddenKey, 0) == 0;
}

void GameSettingsManager::SetShowQuarter(bool show)
{
    Preferences::SetInt(kQuarterHiddenKey, show ? 0 : 1);
    QuarterSettingChange(show);
}

bool GameSettingsManager::ShowClockPreference() const
{
    // Not inverted, hence the default of 1: clocks show until switched off.
    return Preferences::GetInt(kClockShownKey, 1) != 0;
}

void GameSettingsManager::SetShowClockPreference(bool show)
{
    Preferences::SetInt(kClockShownKey, show ? 1 : 0);
    ClockSettingChange(show);
}

void GameSettingsManager::SetShowClockLock(bool locked)
{
    // Raised on a real change only. With the preference on, locking sends true while ShowClock()
    // turns false.
    if (std::exchange(m_ShowClockLock, locked) != locked)
        ClockSettingChange(locked);
}
