#pragma once

#include "game/gui/controls/UIBaseControl.h"

class BaseItem;

/// The card of one item in the shop. TODO(shop)
class UIShopItem : public UIBaseControl
{
public:
    void Setup(const BaseItem* item, std::string_view warningMessage, bool purchaseAlert) {}
};
