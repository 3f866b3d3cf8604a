#pragma once

#include "base/Object.h"

class BaseQuarterLogic;

/// Where the player had best make more room: a city's first warehouse on a free plot, else the lowest warehouse that
/// has a next level, else one on a plot that the lowest town hall can still open. Null when there is none of these.
[[nodiscard]] Ref<BaseQuarterLogic> FindWarehouseToImprove();
