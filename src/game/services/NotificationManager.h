#pragma once

#include "game/core/BaseManager.h"

/// Schedules the device's notifications. TODO(notifications)
class NotificationManager final : public Manager<NotificationManager>
{};
