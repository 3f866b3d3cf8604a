#pragma once

#include "game/tutorial/engine/Tutorial.h"

class BaseQuarterLogic;

/// The update lesson on a parts works' orders, which a quest's task starts: the town, and the quarter whose window it
/// opens. It chooses its quarter at its first step; with none it makes no step at all, and so ends at once.
[[nodiscard]] PhaseSource Update22ChestTutorialPhases();

namespace ChestLesson
{
/// 0 when both or neither have a contract under way, -1 when only x has one, 1 when only y has.
[[nodiscard]] int CompareQuarters(const BaseQuarterLogic& x, const BaseQuarterLogic& y);
/// Of the working second-kind industrial quarters of the towns that the player can visit, the first without a
/// contract under way, else the first. Null without one.
[[nodiscard]] Ref<BaseQuarterLogic> FindQuarter();
} // namespace ChestLesson
