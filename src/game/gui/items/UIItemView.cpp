/*
 * Puts ready-made texts and a picture into whichever parts the layout has, and switches between
 * two backgrounds.
 */
#include "game/gui/items/UIItemView.h"

#include "engine/scene/Fields.h"
#include "game/gui/items/UIBaseImage.h"
#include "toolkit/widgets/UILabel.h"

void UIItemView::Describe(Fields<UIItemView>& fields)
{
    fields.Optional("m_itemName", &UIItemView::m_itemName);
    fields.Optional("m_itemAmount", &UIItemView::m_itemAmount);
    fields.Optional("m_itemTexture", &UIItemView::m_itemTexture);
    fields.Optional("m_DefaultBackground", &UIItemView::m_DefaultBackground);
    fields.Optional("m_GoldBackground", &UIItemView::m_GoldBackground);
    fields.Optional("m_EmitObject", &UIItemView::m_EmitObject);
}
REGISTER_CLASS(UIItemView);

// Leaves the public Item and Amount alone; whoever uses those must set them separately.
void UIItemView::Init(std::string_view itemName, int itemId, std::string_view itemAmount)
{
    if (m_itemName)
        m_itemName->SetText(itemName);
    if (m_itemAmount)
        m_itemAmount->SetText(itemAmount);
    if (m_itemTexture)
        m_itemTexture->SetTextureId(itemId);
}

void UIItemView::SetBackgroundType(BackgroundType type)
{
    // Both parts are set at each call, so that choosing one background also hides the other.
    ShowPart(m_DefaultBackground, type == BackgroundType::Default);
    ShowPart(m_GoldBackground, type == BackgroundType::Gold);
}
