#pragma once

#include "game/core/BaseManager.h"

/// Keeps the rewards that wait to be collected. TODO(drops)
class DropManager final : public Manager<DropManager>
{
public:
    [[nodiscard]] bool AutocollectEnabled() const { return true; }
    void CollectRegisteredDrop() {}
};
