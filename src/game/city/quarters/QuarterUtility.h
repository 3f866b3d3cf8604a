#pragma once

#include "game/common/QuarterType.h"

#include <string>

class CityScreenLogic;
class QuarterItem;

/// The texts and pictures of the quarter types.
namespace QuarterUtility
{
[[nodiscard]] std::string GetQuarterTypeName(QuarterType type);
/// How many of the item's type the city has and may have, above the item's description.
[[nodiscard]] std::string BuildQuarterInfoMessage(const CityScreenLogic& city, const QuarterItem& quarterItem);
[[nodiscard]] int GetQuarterTypeTextureId(QuarterType type);
} // namespace QuarterUtility
