/*
 * Restore looks records up among the quarters already in the list, so a quarter has to be
 * registered before it.
 */
#pragma once

#include "game/common/IStorable.h"
#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"

class MapQuarterLogic;

/// Ticks and saves the quarters that stand on the map.
class MapQuartersManager final : public Manager<MapQuartersManager>, public IStorable, public ITickable
{
public:
    // Registering the same quarter again changes nothing, so it is not ticked or saved twice.
    void RegisterQuarter(Ref<MapQuarterLogic> quarter);
    [[nodiscard]] const std::vector<Ref<MapQuarterLogic>>& Quarters() const { return m_Quarters; }
    /// By object id.
    [[nodiscard]] Ref<MapQuarterLogic> GetMapQuarter(int id) const;

    void Tick(float seconds) override;
    void Store(Dictionary& data) override;
    bool Restore(const Dictionary& data) override;

private:
    std::vector<Ref<MapQuarterLogic>> m_Quarters;
};
