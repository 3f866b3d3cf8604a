/*
 * Tells the shop window where to open; when a found item takes focus, section and scroll are
 * unused.
 */
#pragma once

#include "game/common/ShopSections.h"

/// What "UIShopWindow" shows first.
struct UIShopWindowContext
{
    ShopSection m_ShopSection = ShopSection::Resources;
    float m_ItemListScroll = 0;
    int m_HighlightedItemId = 0;
    bool m_FocusOnHighlightedItem = false;
    bool m_ShowFocusPointer = true;
};
