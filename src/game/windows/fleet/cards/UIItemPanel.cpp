#include "game/windows/fleet/cards/UIItemPanel.h"

#include "game/common/QuarterType.h"
#include "game/common/ids/TextureIds.h"
#include "game/content/DynamicContentProvider.h"
#include "game/gui/controls/display/UISpritePlus.h"
#include "game/gui/items/UIBaseImagePlus.h"
#include "game/gui/windows/WindowKit.h"
#include "game/quests/guide/Guide.h"

void UIItemPanel::Describe(Fields<UIItemPanel>& fields)
{
    fields.Required("m_buttonMain", &UIItemPanel::m_buttonMain);
    fields.Required("m_buttonLabel", &UIItemPanel::m_buttonLabel);
    fields.Required("m_buttonSprite", &UIItemPanel::m_buttonSprite);
    fields.Required("m_topLabel", &UIItemPanel::m_topLabel);
    fields.Required("m_bottomLabel", &UIItemPanel::m_bottomLabel);
    fields.Required("m_image", &UIItemPanel::m_image);
    fields.Required("m_GoldPanel", &UIItemPanel::m_GoldPanel);
    fields.Required("m_BluePanel", &UIItemPanel::m_BluePanel);
}
REGISTER_CLASS(UIItemPanel);

Ref<UIItemPanel> UIItemPanel::CreatePanel(SceneObject& parent)
{
    const Ptr<SceneObject> original =
        DynamicContentProvider::Load<SceneObject>("Prefabs/GUI/Windows/GridItems/InventoryPanel");
    if (!original)
        return nullptr;
    const Ref<SceneObject> card = Instantiate(original, parent);
    card->SetLayerRecursively(parent.Layer());
    return card->GetComponent<UIItemPanel>();
}

void UIItemPanel::Init(UIItemPanelType panelType, DepoSection section)
{
    m_PanelType = panelType;
    my_inventorySection = section;
    m_image->SetTextureId(TextureIds::kAddSlot);
    SetBlue();
    ShowTextKey(m_buttonLabel, "open_label");
    ShowTextKey(m_topLabel, AddText());
    ShowText(m_bottomLabel, "");
}

void UIItemPanel::WhenFirstRun()
{
    OnTap(this, m_buttonMain, &UIItemPanel::OnMainButtonClick);
}

void UIItemPanel::OnMainButtonClick()
{
    if (my_inventorySection == DepoSection::Train)
        Guide::HighlightUpgradeQuarterByQuarterType(QuarterType::TransportTrain);
    else if (my_inventorySection == DepoSection::Water)
        Guide::HighlightUpgradeQuarterByQuarterType(QuarterType::TransportWater);
    else if (my_inventorySection == DepoSection::Air)
        Guide::HighlightUpgradeQuarterByQuarterType(QuarterType::TransportAir);
}

void UIItemPanel::SetBlue()
{
    m_BluePanel->SetActive(true);
    m_GoldPanel->SetActive(false);
    m_buttonSprite->SetSpriteName("blue_button");
}

std::string_view UIItemPanel::AddText() const
{
    switch (my_inventorySection)
    {
    case DepoSection::Train: return "itempanel_add_train";
    case DepoSection::Water: return "itempanel_add_water";
    case DepoSection::Air: return "itempanel_add_air";
    default: return "";
    }
}
