#pragma once

#include "game/common/IStorable.h"
#include "game/core/BaseManager.h"

/// Keeps the amount of every item. TODO(inventory)
class InventoryManager final : public Manager<InventoryManager>, public KeptSection
{};
