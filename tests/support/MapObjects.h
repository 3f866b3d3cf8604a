#pragma once

class MineLogic;

/// The first mine site of a group, by the group's number in the content. Throws when the map has none.
[[nodiscard]] MineLogic& MineOf(int group);
