#pragma once

class GlobalMapZone;
class MineLogic;

/// The first mine site of a group, by the group's number in the content. Throws when the map has none.
[[nodiscard]] MineLogic& MineOf(int group);
/// That mine built at once and paid for, with its line; it then works, or waits for its staff.
MineLogic& BuildMineWithItsLine(int group);
/// The zone of the map by its item id. Throws when there is none.
[[nodiscard]] GlobalMapZone& ZoneOf(int areaItemId);
