/*
 * A small cell that shows a shortened count, beside an icon where the layout has one, and colours
 * the count on request.
 */
#include "game/windows/contracts/UIContractResourceItem.h"

#include "engine/scene/Fields.h"
#include "game/common/ToolsFormat.h"
#include "game/gui/items/UIBaseImage.h"
#include "toolkit/widgets/UILabel.h"

REGISTER_CLASS(UIContractResourceItem);

void UIContractResourceItem::Describe(Fields<UIContractResourceItem>& fields)
{
    fields.Required("m_resourceCount", &UIContractResourceItem::m_resourceCount);
    fields.Optional("m_resourceIcon", &UIContractResourceItem::m_resourceIcon);
    fields.Optional("m_LackColor", &UIContractResourceItem::m_LackColor);
    fields.Optional("m_NormalColor", &UIContractResourceItem::m_NormalColor);
}

void UIContractResourceItem::Display(int textureId, int count)
{
    if (m_resourceIcon)
        m_resourceIcon->SetTextureId(textureId);
    m_resourceCount->SetText(Tools::NumberToShortSymbolString(count, 4));
}

// Display leaves the colour alone, so a cell that is filled again keeps its last colour until this
// is called.
void UIContractResourceItem::SetLack(bool lack)
{
    m_resourceCount->SetColor(lack ? m_LackColor : m_NormalColor);
}
