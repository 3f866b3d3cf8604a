#pragma once

#include "game/core/BaseManager.h"
#include "game/world/productivity/ResourceProductivity.h"

/// Measures how fast the player earns silver and each resource on this map, for his public profile.
class ResourceProductivityManager final : public Manager<ResourceProductivityManager>, public IStorable
{
public:
    // Each brings the figures up to date. An unknown resource reads as one that is never earned.
    [[nodiscard]] std::vector<Ptr<IResourceProductivity>> GetResourceProductivities();
    [[nodiscard]] int GetResourceProductivity(int resourceId) { return Current(resourceId)->GetProductivity(); }
    [[nodiscard]] int GetResourceLastProductivity(int resourceId) { return Current(resourceId)->GetLastProductivity(); }
    [[nodiscard]] Trend GetTrend(int resourceId) { return Current(resourceId)->GetTrend(); }

    void Init() override;
    void OnInstanceStart() override;
    void OnPause(bool paused) override;
    void Store(Dictionary& data) override;
    bool Restore(const Dictionary& data) override;

private:
    [[nodiscard]] Ptr<ResourceProductivity> Current(int resourceId);
    void RefreshAll();
    void Count(int resourceId, int amount);

    OrderedMap<int, Ptr<ResourceProductivity>> m_ResourceData;
};
