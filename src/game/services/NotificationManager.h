#pragma once

#include "game/core/BaseManager.h"

/// Schedules the device's notifications. TODO(notifications)
class NotificationManager final : public Manager<NotificationManager>
{
public:
    /// Set while a tutorial runs: pausing then schedules nothing. TODO(notifications): read by the scheduling.
    [[nodiscard]] bool Locked() const { return m_Locked; }
    void SetLocked(bool locked) { m_Locked = locked; }

private:
    bool m_Locked = false;
};
