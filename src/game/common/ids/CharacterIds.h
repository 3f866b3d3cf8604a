#pragma once

/// The characters that the code names. The adviser stands in for any unknown character.
namespace CharacterIds
{
inline constexpr int kAdviser = 381;
inline constexpr int kPilot = 485;
inline constexpr int kMerchant = 486;
inline constexpr int kProfessor = 489;
inline constexpr int kWinterStationmaster = 2720;
inline constexpr int kMechanic = 3727;
} // namespace CharacterIds
