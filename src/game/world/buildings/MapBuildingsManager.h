/*
 * Declares the list that map buildings join from their own Initialize(), and through which they
 * are ticked, saved and looked up.
 */
#pragma once

#include "game/common/IStorable.h"
#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"

class MapBuildingLogic;

/// Ticks and saves the map's buildings.
class MapBuildingsManager final : public Manager<MapBuildingsManager>, public IStorable, public ITickable
{
public:
    // Registering the same building again changes nothing, so it is not ticked twice.
    void RegisterBuilding(Ref<MapBuildingLogic> building);
    [[nodiscard]] const std::vector<Ref<MapBuildingLogic>>& Buildings() const { return m_Buildings; }
    /// By object id.
    [[nodiscard]] Ref<MapBuildingLogic> GetBuilding(int id) const;

    void OnInstanceStart() override;
    void Tick(float seconds) override;
    void Store(Dictionary& data) override;
    bool Restore(const Dictionary& data) override;

private:
    std::vector<Ref<MapBuildingLogic>> m_Buildings;
};
