#pragma once

/// The engines that the code names: those sold for gold, ready to run.
namespace TransportIds
{
inline constexpr int kGoldenPheasant = 13;
inline constexpr int kAurora = 746;
inline constexpr int kNightMail = 1713;
inline constexpr int kRedDuchess = 2294;
inline constexpr int kCopperQueen = 2845;
inline constexpr int kRedDuchessTwin = 2846;
inline constexpr int kEmeraldStar = 2847;
inline constexpr int kBlackBaron = 3094;
inline constexpr int kSovereign = 3095;
inline constexpr int kWhiteHart = 3180;
inline constexpr int kBumblebee = 3503;
/// The winter event's gift, won and not sold.
inline constexpr int kYuleStar = 2715;
} // namespace TransportIds
