#pragma once

#include "game/common/IStorable.h"
#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"

class Bridge;

/// Ticks the map's bridges and tunnels, and saves them under their item ids.
class BridgeManager final : public Manager<BridgeManager>, public IStorable, public ITickable
{
public:
    void RegisterBridge(Ref<Bridge> bridge);
    [[nodiscard]] const std::vector<Ref<Bridge>>& Bridges() const { return m_Bridges; }
    void ForceBuildBridges();

    void Tick(float seconds) override;
    void Store(Dictionary& data) override;
    bool Restore(const Dictionary& data) override;

private:
    std::vector<Ref<Bridge>> m_Bridges;
};
