#pragma once

#include "game/common/ShopSections.h"

/// Where the workshop's pointer goes on the card that it is asked to show.
enum class CraftWindowFocusType
{
    None = 0,
    /// The card's action button.
    Craft = 1,
    /// The card's picture.
    Icon = 2
};

/// What "UICraftWindow" shows first.
struct UICraftWindowContext
{
    /// Shown when no item is to be focused.
    CraftWindowSection m_FocusWindowSection = CraftWindowSection::Train;
    /// The catalogue item whose card it scrolls to and points at; 0 or less for none.
    int m_FocusItemId = 0;
    CraftWindowFocusType m_FocusType = CraftWindowFocusType::Craft;
};
