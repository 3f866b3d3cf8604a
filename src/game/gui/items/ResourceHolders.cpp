/*
 * Binds the layout parts of three holders whose contents come from their owner, through getters or
 * public fields. The one thing decided here is whether the big item's price container shows.
 */
#include "game/gui/items/ResourceHolders.h"

#include "engine/scene/Fields.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/items/UIResourceItem.h"
#include "toolkit/widgets/UILabel.h"

void UIUpgradePanelResourceItem::Describe(Fields<UIUpgradePanelResourceItem>& fields)
{
    fields.Required("m_resourceIcon", &UIUpgradePanelResourceItem::m_resourceIcon);
    fields.Required("m_resourceLabel", &UIUpgradePanelResourceItem::m_resourceLabel);
}
REGISTER_CLASS(UIUpgradePanelResourceItem);

void UIUpgradePanelBigResourceItem::Describe(Fields<UIUpgradePanelBigResourceItem>& fields)
{
    // These parts are optional, so an owner must expect that ResourceNameLabel() can be empty.
    fields.Optional("m_resourceNameLabel", &UIUpgradePanelBigResourceItem::m_resourceNameLabel);
    fields.Optional("m_PriceContainer", &UIUpgradePanelBigResourceItem::m_PriceContainer);
    fields.Optional("m_isDisplayPrice", &UIUpgradePanelBigResourceItem::m_isDisplayPrice);
}
REGISTER_CLASS(UIUpgradePanelBigResourceItem);

void UIUpgradePanelBigResourceItem::WhenFirstRun()
{
    // Applied this once: changing m_isDisplayPrice afterwards does not by itself show or hide the
    // container, so an owner must set it before the first run.
    ShowPart(m_PriceContainer, m_isDisplayPrice);
}

void UIResourceExchangeItem::Describe(Fields<UIResourceExchangeItem>& fields)
{
    fields.Required("m_FirstResource", &UIResourceExchangeItem::m_FirstResource);
    fields.Required("m_SecondResource", &UIResourceExchangeItem::m_SecondResource);
}
REGISTER_CLASS(UIResourceExchangeItem);
