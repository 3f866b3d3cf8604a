#pragma once

#include "game/core/BaseManager.h"

/// Keeps the interface's layers and input locks. TODO(gui)
class GUIManager final : public Manager<GUIManager>
{
public:
    void LockAllInput() {}
    void UnlockAllInput() {}
};
