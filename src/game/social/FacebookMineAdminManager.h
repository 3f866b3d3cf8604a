#pragma once

#include "game/common/IStorable.h"
#include "game/core/BaseManager.h"

/// Keeps the friends who work as mine administrators. TODO(social)
class FacebookMineAdminManager final : public Manager<FacebookMineAdminManager>, public KeptSection
{};
