#pragma once

#include "game/common/IStorable.h"
#include "game/core/BaseManager.h"

/// Measures how much of each resource the player produces. TODO(productivity)
class ResourceProductivityManager final : public Manager<ResourceProductivityManager>, public KeptSection
{};
