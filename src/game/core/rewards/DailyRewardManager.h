#pragma once

#include "game/core/BaseManager.h"

/// Asks the server for the daily bonus. TODO(server-rewards)
class DailyRewardManager final : public Manager<DailyRewardManager>
{};
