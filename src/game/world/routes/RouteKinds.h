#pragma once

#include "game/world/routes/RouteLogic.h"

#include <optional>
#include <span>

class GameTile;
struct RouteSegmentParameters;

/// A route that is priced and timed by the segment, from a table with a row for each level.
class SegmentedRouteLogic : public RouteLogic
{
public:
    Pay GetStartBuildingPrice() const override;
    Pay GetRapidFinishBuildingPrice() const override;
    Pay GetStartUpgradingPrice() const override;
    Pay GetRapidFinishUpgradingPrice() const override;
    float GetBuildingDuration() const override;
    float GetUpgradingDuration() const override;

protected:
    [[nodiscard]] virtual const RouteSegmentParameters& Row(int level) const = 0;
    /// How many segments an upgrade is charged for.
    [[nodiscard]] virtual int PaidSegmentsCount() const = 0;
    /// The same for building it.
    [[nodiscard]] virtual int SegmentsToBuild() const { return PaidSegmentsCount(); }
};

/// A railway. It takes over the level and the shared track of a decaying line to another mine of the same group.
class TrainRouteLogic final : public SegmentedRouteLogic
{
public:
    void Initialize(const RouteProfile& profile) override;

    /// The tiles of its track, a segment on each, from head to tail.
    [[nodiscard]] const std::vector<int>& SegmentTiles() const { return m_SegmentTiles; }
    /// How many segments the last build had to lay.
    [[nodiscard]] int BuildingSegmentsCount() const { return m_BuildingSegmentsCount; }
    /// Where the track layer is, as an index into SegmentTiles(); none unless the route is under construction.
    [[nodiscard]] std::optional<int> GetProcessingSegment() const;
    /// Null for an index without a tile.
    [[nodiscard]] Ref<GameTile> SegmentTile(int index) const;
    [[nodiscard]] int GetAdjacentRouteLevel() const;
    [[nodiscard]] int GetAdjacentRouteOverlapSegmentsCount() const;

    TransportType GetTransportType() const override { return TransportType::Train; }
    std::vector<Ref<Bridge>> FindBridges() const override;
    int GetBuildingLevel() const override { return GetAdjacentRouteLevel(); }
    int GetMaxLevel() const override;
    int GetSegmentsCount() const override;

private:
    void Persist(SaveTable table) override;
    void OnStartBuilding() override { m_BuildingSegmentsCount = SegmentsToBuild(); }
    const RouteSegmentParameters& Row(int level) const override;
    int PaidSegmentsCount() const override;
    int SegmentsToBuild() const override;

    [[nodiscard]] Ref<TrainRouteLogic> FindDecayingNeighbour() const;

    /// Without the two end stubs, which are free.
    [[nodiscard]] std::span<const int> ExploitableTiles() const;

    std::vector<int> m_SegmentTiles;
    int m_BuildingSegmentsCount = 0;
};

/// A shipping lane. Ships fade under the bridges that have been built over it.
class WaterRouteLogic final : public SegmentedRouteLogic
{
public:
    static constexpr float SEGMENT_LENGTH = 150;

    TransportType GetTransportType() const override { return TransportType::Water; }
    int GetMaxLevel() const override;
    int GetSegmentsCount() const override;
    bool Restore(const Dictionary& data) override;

private:
    const RouteSegmentParameters& Row(int level) const override;
    int PaidSegmentsCount() const override { return GetSegmentsCount(); }

    void FollowBridges();
};

/// The airships' way off the map: free, and without levels.
class AirRouteLogic final : public RouteLogic
{
public:
    TransportType GetTransportType() const override { return TransportType::Air; }
    Vec3 GetShieldPoint(float advance, bool reverse) const override { return GetPoint(advance, reverse).m_Position; }
    Pay GetStartBuildingPrice() const override { return {}; }
    Pay GetRapidFinishBuildingPrice() const override { return {}; }
    Pay GetStartUpgradingPrice() const override { return {}; }
    Pay GetRapidFinishUpgradingPrice() const override { return {}; }
    float GetBuildingDuration() const override { return kBuildingSeconds; }
    float GetUpgradingDuration() const override { return kBuildingSeconds; }

private:
    static constexpr float kBuildingSeconds = 5;
};
