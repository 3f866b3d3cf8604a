/*
 * Gives names to the numbers of pictures that are looked up like item textures. The numbers have
 * gaps, such as 900012 and 900019, so one can't be derived from another by counting.
 */
#pragma once

/// Pictures among the item textures that belong to no catalogue item.
namespace TextureIds
{
inline constexpr int kEmpty = 900000;
inline constexpr int kClock = 900001;
// A picture number, not to be mixed up with the resource item ResourceIds::kCoal, which is 99.
inline constexpr int kCoal = 900002;
inline constexpr int kGold = 900003;
// Likewise apart from the item ResourceIds::kSilver, which is 701, and from kSilverCoin below.
inline constexpr int kSilver = 900004;
inline constexpr int kExperience = 900005;
inline constexpr int kAttention = 900006;
inline constexpr int kConstruct = 900007;
inline constexpr int kRoadNeeded = 900008;
inline constexpr int kSilverCoin = 900009;
inline constexpr int kGoldCoin = 900010;
inline constexpr int kUnbuiltMine = 900011;
inline constexpr int kBuildingZone = 900013;
inline constexpr int kReputation = 900014;
inline constexpr int kAdministrator = 900015;
inline constexpr int kTrain = 900016;
inline constexpr int kShip = 900017;
inline constexpr int kAircraft = 900018;
inline constexpr int kUnknownDrop = 900020;
inline constexpr int kRating = 900021;
inline constexpr int kChest = 900022;
inline constexpr int kAirport = 900100;
inline constexpr int kEngineSilhouette = 990003;
inline constexpr int kWagonSilhouette = 990004;
inline constexpr int kShipSilhouette = 990005;
inline constexpr int kAircraftSilhouette = 990008;
inline constexpr int kAddSlot = 990009;
inline constexpr int kPassengers = 990010;
inline constexpr int kFestiveCity = 990020;
} // namespace TextureIds
