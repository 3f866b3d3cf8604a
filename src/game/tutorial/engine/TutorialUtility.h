#pragma once

#include "game/fleet/transport/TransportProfile.h"

#include <functional>
#include <optional>

class ContractItem;
class MineLogic;
class BaseQuarterLogic;
class TransportEngine;
enum class QuarterState;

/// Lookups that several phases share. Each answers none instead of failing.
namespace TutorialUtility
{
/// The active mine of the group.
[[nodiscard]] Ref<MineLogic> GetMine(int mineGroupId);
/// The city's first quarter of that item in that state, in the city's order.
[[nodiscard]] Ref<BaseQuarterLogic> FindQuarter(int cityItemId, int quarterItemId, QuarterState state);
/// An owned train and one wagon that can carry the contract and that the contract card would offer once free and in
/// service: free ones first, and those in service before those in the depot's reserve.
[[nodiscard]] std::optional<TransportProfile> FindTrainTransportForContract(const ContractItem& contractItem);
/// Of the owned train engines that pass, in the fleet's order, the one that the lesson prefers: a candidate takes the
/// choice's place only when `replaces(candidate, choice)` holds, so that of equals the earlier stays.
[[nodiscard]] Ref<TransportEngine> ChooseTrainEngine(
    const std::function<bool(const TransportEngine&)>& passes,
    const std::function<bool(const Ref<TransportEngine>& candidate, const Ref<TransportEngine>& choice)>& replaces);
} // namespace TutorialUtility
