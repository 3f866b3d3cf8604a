#pragma once

/// The resource items that the code names.
namespace ResourceIds
{
inline constexpr int kStone = 75;
inline constexpr int kIron = 76;
inline constexpr int kCoal = 99;
inline constexpr int kGoods = 100;
inline constexpr int kSteel = 466;
inline constexpr int kSilver = 701;
inline constexpr int kWood = 702;
inline constexpr int kCrystal = 812;
inline constexpr int kClay = 1729;
inline constexpr int kBricks = 1730;
inline constexpr int kTitaniumOre = 1731;
inline constexpr int kTitanium = 1732;
inline constexpr int kGlory = 2597;
inline constexpr int kResearchPoint = 3285;
/// Enters an event map; its icon in a start price leads to where it is found.
inline constexpr int kExpeditionTicket = 3206;
} // namespace ResourceIds
