/*
 * Flattens a reward into one list of amounts and sets up an icon for an entry of it, taking ids
 * above 0 for items.
 */
#include "game/gui/rewards/RewardParts.h"

#include "game/gui/items/UIResourceItem.h"

std::vector<ItemPrice> RewardParts(const Pay& reward)
{
    std::vector<ItemPrice> parts{{UIResourceItem::GOLD, reward.m_RealMoney},
                                 {UIResourceItem::SILVER, reward.m_GameMoney},
                                 {UIResourceItem::EXPERIENCE, reward.m_Experience}};
    parts.insert(parts.end(), reward.m_Items.begin(), reward.m_Items.end());
    // Comes after the items are in, so that empty ones go too.
    std::erase_if(parts, [](const ItemPrice& part) { return part.m_Amount <= 0; });
    return parts;
}

void ShowRewardPart(UIResourceItem& icon, const ItemPrice& part)
{
    const bool isItem = part.m_ItemId > 0;
    icon.SetEnableLack(false);
    // An item shows its amount from 2 up; money and experience show even a 1.
    icon.SetEnablePrice(!isItem || part.m_Amount > 1);
    icon.Init(part.m_ItemId, part.m_Amount);
}
