#pragma once

#include "game/common/Pay.h"

class UIResourceItem;

/// Gold, silver, experience and then the items, under UIResourceItem's ids; only amounts above 0.
[[nodiscard]] std::vector<ItemPrice> RewardParts(const Pay& reward);
/// With no mark of lack, and with no amount for a single item.
void ShowRewardPart(UIResourceItem& icon, const ItemPrice& part);
