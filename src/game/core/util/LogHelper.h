#pragma once

#include <string>

namespace LogHelper
{
/// "Coal (99)", or "*99*" for an id that the catalogue lacks.
[[nodiscard]] std::string AsString(int itemId);
} // namespace LogHelper
