#pragma once

/// The crates that the code names.
namespace CrateIds
{
inline constexpr int kAdministrators = 3066;
inline constexpr int kBasicParts = 3640;
} // namespace CrateIds
