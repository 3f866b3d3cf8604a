#pragma once

#include "game/common/IStorable.h"
#include "game/core/BaseManager.h"

/// Keeps the gifts and asks between friends. TODO(social)
class GiftManager final : public Manager<GiftManager>, public KeptSection
{};
