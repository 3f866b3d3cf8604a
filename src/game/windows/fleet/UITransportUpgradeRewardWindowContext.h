#pragma once

#include "game/gui/windows/WindowContext.h"

class TransportEngine;

/// The engine whose reward for its last modification "UITransportUpgradeRewardWindow" offers.
class UITransportUpgradeRewardWindowContext final : public WindowContext
{
public:
    explicit UITransportUpgradeRewardWindowContext(Ref<TransportEngine> engine) : m_Engine(std::move(engine)) {}

    bool IsValid() const override { return static_cast<bool>(m_Engine); }

    Ref<TransportEngine> m_Engine;
};
