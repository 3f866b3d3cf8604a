#pragma once

#include "base/Ranges.h"
#include "game/city/quarters/BaseQuarterLogic.h"

class BuildingZoneLogic;
class CityMapSprite;
class GlobalMapZone;
class MapQuarterLogic;
class MineLogic;

/// Questions about the world by which the guides choose where to lead. Each lookup answers null when there is none.
namespace GuideTargets
{
using Ids = std::vector<int>;
using Quarters = std::vector<Ref<BaseQuarterLogic>>;

/// The first of the handles with the smallest key.
template <class Handle, class Key>
[[nodiscard]] Handle Lowest(const std::vector<Handle>& handles, Key key)
{
    return handles.empty() ? nullptr : *std::ranges::min_element(handles, {}, key);
}

[[nodiscard]] bool Overlap(const Ids& first, const Ids& second);

// Those that offer any of the contracts, available or not.
[[nodiscard]] std::vector<Ref<MineLogic>> MinesOffering(const Ids& contractItemIds);
[[nodiscard]] std::vector<Ref<MapQuarterLogic>> MapQuartersOffering(const Ids& contractItemIds);
/// City after city, placed or not.
[[nodiscard]] Quarters QuartersOffering(const Ids& contractItemIds);

[[nodiscard]] Ref<CityMapSprite> MapViewOf(const CityScreenLogic& city);
[[nodiscard]] Ref<GlobalMapZone> MapZoneOf(const CityScreenLogic& city);
/// Closed, and next to an open one.
[[nodiscard]] bool IsOpenable(Ref<GlobalMapZone> zone);
/// The player level that it requires; 0 for none.
[[nodiscard]] int LevelOf(Ref<GlobalMapZone> zone);
[[nodiscard]] bool InAvailableCity(Ref<BaseQuarterLogic> quarter);
/// The quarter whose city's zone opens soonest.
[[nodiscard]] Ref<BaseQuarterLogic> InEarliestZone(const Quarters& quarters);

[[nodiscard]] Ref<BuildingZoneLogic> PlotOf(const BaseQuarterLogic& quarter);
/// Whether its plot is free now or at a higher city level.
[[nodiscard]] bool HasVacantPlot(Ref<BaseQuarterLogic> quarter);
[[nodiscard]] bool NeedsCityLevel(const BaseQuarterLogic& quarter);
/// Free plots come before those that need a city level, and then the lowest.
[[nodiscard]] Ref<BaseQuarterLogic> OnBestPlot(const Quarters& quarters);
/// An offer, on a vacant plot of an available city, of a quarter that would run one of the contracts.
[[nodiscard]] Ref<BaseQuarterLogic> QuarterToBuildFor(const Ids& contractItemIds);
} // namespace GuideTargets
