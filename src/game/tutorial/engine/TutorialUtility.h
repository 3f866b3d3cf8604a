#pragma once

#include "game/fleet/transport/TransportProfile.h"

#include <optional>

class ContractItem;
class MineLogic;
class BaseQuarterLogic;
enum class QuarterState;

/// Lookups that several phases share. Each answers none instead of failing.
namespace TutorialUtility
{
/// The active mine of the group.
[[nodiscard]] Ref<MineLogic> GetMine(int mineGroupId);
/// The city's first quarter of that item in that state, in the city's order.
[[nodiscard]] Ref<BaseQuarterLogic> FindQuarter(int cityItemId, int quarterItemId, QuarterState state);
/// An owned train and one wagon that can carry the contract, free ones first.
[[nodiscard]] std::optional<TransportProfile> FindTrainTransportForContract(const ContractItem& contractItem);
} // namespace TutorialUtility
