#pragma once

#include "game/core/BaseManager.h"

/// The way to the support and promotion platform. TODO(support-platform)
class PlimsyManager final : public Manager<PlimsyManager>
{
public:
    [[nodiscard]] bool WindowVisible() const { return false; }
    void ShowWindow() {}
    void HideWindow() {}
};
