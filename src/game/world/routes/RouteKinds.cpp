/*
 * Supplies the prices, durations, segment counts and level limits that the general route logic
 * asks for, by kind of route. The segmented base multiplies a table row, chosen by level, by a
 * number of segments; trains count track tiles and water routes divide their length. A train route
 * also looks for a decaying neighbour, whose level and shared track make its building cheaper.
 * Those figures are valid only until the neighbour stops decaying, so the segment count is stored
 * when building starts and used from then on.
 */
#include "game/world/routes/RouteKinds.h"

#include "base/Maths.h"
#include "base/Ranges.h"
#include "engine/scene/Fields.h"
#include "game/content/GlobalParameters.h"
#include "game/economy/Tools.h"
#include "game/world/bridges/Bridge.h"
#include "game/world/grid/GameGrid.h"
#include "game/world/routes/RouteManager.h"

REGISTER_CLASS(TrainRouteLogic);
REGISTER_CLASS(WaterRouteLogic);
REGISTER_CLASS(AirRouteLogic);

namespace
{
Pay Times(const Pay& pay, int segments)
{
    return Pay::Multiply(pay, static_cast<float>(segments));
}
} // namespace

Pay SegmentedRouteLogic::GetStartBuildingPrice() const
{
    // Outside the matching state the price is empty, so callers have to ask before the state
    // changes. The other price methods below follow the same pattern.
    if (State() != RouteState::WaitingForBuilding)
        return {};
    return Times(Row(GetBuildingLevel()).GetPrice(), SegmentsToBuild());
}

float SegmentedRouteLogic::GetBuildingDuration() const
{
    if (State() != RouteState::WaitingForBuilding && State() != RouteState::Building)
        return 0;
    return Row(GetBuildingLevel()).m_BuildingDuration * static_cast<float>(SegmentsToBuild());
}

Pay SegmentedRouteLogic::GetRapidFinishBuildingPrice() const
{
    if (State() != RouteState::Building)
        return {};
    // Not GetBuildingDuration(): the neighbour whose level set the timer is gone by now.
    return Tools::EvaluateRapidPrice(Times(Row(Level()).GetRapidPrice(), SegmentsToBuild()), RemainingTime(),
                                     DurationTime(), true);
}

Pay SegmentedRouteLogic::GetStartUpgradingPrice() const
{
    if (State() != RouteState::Working || Level() >= GetMaxLevel())
        return {};
    // The row of the level to be reached sets the price: from level 2, the row of level 3 times
    // all paid segments. The level check keeps the lookup within the route's maximum.
    return Times(Row(Level() + 1).GetPrice(), PaidSegmentsCount());
}

float SegmentedRouteLogic::GetUpgradingDuration() const
{
    if ((State() != RouteState::Working && State() != RouteState::Upgrading) || Level() >= GetMaxLevel())
        return 0;
    return Row(Level() + 1).m_BuildingDuration * static_cast<float>(PaidSegmentsCount());
}

Pay SegmentedRouteLogic::GetRapidFinishUpgradingPrice() const
{
    if (State() != RouteState::Upgrading)
        return {};
    return Tools::EvaluateRapidPrice(Times(Row(Level() + 1).GetRapidPrice(), PaidSegmentsCount()), RemainingTime(),
                                     GetUpgradingDuration(), true);
}

void TrainRouteLogic::Initialize(const RouteProfile& profile)
{
    RouteLogic::Initialize(profile);
    std::vector<RouteSegmentProfile> segments = profile.m_Segments;
    // Later code relies on the order from head to tail: the first and last tiles are the free
    // stubs, and the track layer moves along the index. A stable sort keeps tiles with equal sort
    // indexes in profile order.
    std::ranges::stable_sort(segments, {}, &RouteSegmentProfile::m_SortIndex);
    m_SegmentTiles = Mapped(segments, &RouteSegmentProfile::m_TileId);
}

std::span<const int> TrainRouteLogic::ExploitableTiles() const
{
    // Leaves out the first and last tile: 12 tiles give indexes 1 to 10. The early return also
    // keeps the unsigned subtraction below from wrapping around. The span points into
    // m_SegmentTiles and must not outlive a change to it.
    if (m_SegmentTiles.size() <= 2)
        return {};
    return std::span(m_SegmentTiles).subspan(1, m_SegmentTiles.size() - 2);
}

Ref<GameTile> TrainRouteLogic::SegmentTile(int index) const
{
    if (index < 0 || index >= CountOf(m_SegmentTiles) || !GameGrid::Current())
        return nullptr;
    return GameGrid::Current()->GetTile(m_SegmentTiles[index]);
}

int TrainRouteLogic::GetSegmentsCount() const
{
    return CountOf(m_SegmentTiles);
}

int TrainRouteLogic::GetMaxLevel() const
{
    // The lower of the route's own limit and the global one wins, so raising just one of them may
    // change nothing.
    return std::min(GetRouteProfile().m_MaxUpgradeLevel, GlobalParameters::Current().GetMaxTrainRouteLevel());
}

const RouteSegmentParameters& TrainRouteLogic::Row(int level) const
{
    return GlobalParameters::Current().GetTrainSegmentParameters(level);
}

int TrainRouteLogic::PaidSegmentsCount() const
{
    return CountOf(ExploitableTiles());
}

int TrainRouteLogic::SegmentsToBuild() const
{
    // While building, the neighbour can no longer be consulted, so the count stored by
    // OnStartBuilding is the answer. Before that, 10 paid segments with 4 shared ones leave 10 - 3
    // = 7 to lay; with one shared tile or none, all 10 are laid.
    if (State() == RouteState::Building)
        return m_BuildingSegmentsCount;
    // The last shared tile is where the lines part, and has to be laid again.
    return PaidSegmentsCount() - std::max(0, GetAdjacentRouteOverlapSegmentsCount() - 1);
}

Ref<TrainRouteLogic> TrainRouteLogic::FindDecayingNeighbour() const
{
    // Both the inherited level and the overlap come from this lookup, so they fall to 0 together
    // once no adjacent route is decaying.
    return FindBy(RouteManager::Instance()->FindAdjacentRoutes(*this), &RouteLogic::State, RouteState::Decaying)
        .As<TrainRouteLogic>();
}

int TrainRouteLogic::GetAdjacentRouteLevel() const
{
    const auto neighbour = FindDecayingNeighbour();
    return neighbour ? neighbour->Level() : 0;
}

int TrainRouteLogic::GetAdjacentRouteOverlapSegmentsCount() const
{
    const auto neighbour = FindDecayingNeighbour();
    if (!neighbour)
        return 0;
    const std::span<const int> itsTiles = neighbour->ExploitableTiles();
    return static_cast<int>(
        std::ranges::count_if(ExploitableTiles(), [&](int tile) { return Contains(itsTiles, tile); }));
}

std::optional<int> TrainRouteLogic::GetProcessingSegment() const
{
    const int count = PaidSegmentsCount();
    if (!IsUnderConstruction() || count == 0)
        return std::nullopt;
    // Track that is taken over lies at the head, so the work starts after it.
    const int toLay = State() == RouteState::Building ? m_BuildingSegmentsCount : count;
    const int laid = FloorToInt(Progress() * static_cast<float>(toLay));
    // After the stub at the head.
    return 1 + Clamp(count - toLay + laid, 0, count - 1);
}

std::vector<Ref<Bridge>> TrainRouteLogic::FindBridges() const
{
    std::vector<Ref<Bridge>> bridges;
    // Goes tile by tile, stubs included, so a bridge that two tiles report is listed twice.
    // Without a current grid the list is empty.
    for (int index = 0; index < CountOf(m_SegmentTiles); ++index)
        if (const auto tile = SegmentTile(index); tile && tile->GetBridge())
            bridges.push_back(tile->GetBridge());
    return bridges;
}

void TrainRouteLogic::Persist(SaveTable table)
{
    RouteLogic::Persist(table);
    table.Field("building_segments_count", m_BuildingSegmentsCount);
    // A saved count may not fit the present track, so it is limited to the paid segments. The
    // tiles must be known by then, which means Initialize comes before loading.
    m_BuildingSegmentsCount = Clamp(m_BuildingSegmentsCount, 0, PaidSegmentsCount());
}

int WaterRouteLogic::GetSegmentsCount() const
{
    // A started segment counts in full: a length of 400 makes 2.67, so 3. Length() is never zero
    // or less, so there is at least one segment to pay for.
    return CeilToInt(Length() / SEGMENT_LENGTH);
}

int WaterRouteLogic::GetMaxLevel() const
{
    return std::min(GetRouteProfile().m_MaxUpgradeLevel, GlobalParameters::Current().GetMaxWaterRouteLevel());
}

const RouteSegmentParameters& WaterRouteLogic::Row(int level) const
{
    return GlobalParameters::Current().GetWaterSegmentParameters(level);
}

bool WaterRouteLogic::Restore(const Dictionary& data)
{
    // Not at initialisation: the bridges are created after the routes.
    FollowBridges();
    return RouteLogic::Restore(data);
}

void WaterRouteLogic::FollowBridges()
{
    // Refreshed first, so that the points walked below are current. Afterwards a state change of
    // any bridge found under them refreshes the path again.
    m_Path.Refresh();
    for (const RoutePathPoint& point : m_Path.Points())
        if (const auto tile = GameGrid::Current()->GetTile(point.m_Position); tile && tile->GetBridge())
            tile->GetBridge()->OnStateChange.Add(this, [this] { m_Path.Refresh(); });
}
