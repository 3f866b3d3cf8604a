#pragma once

/// The contract items that the code knows by id.
namespace ContractIds
{
/// The air event's race is run by this airship contract alone.
inline constexpr int kZeppelin = 3136;
} // namespace ContractIds
