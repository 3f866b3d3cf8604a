#include "game/shop/premium/UIGoldTrainWindowBottomPanel.h"

#include "game/economy/items/CrateItem.h"
#include "game/economy/items/FleetItems.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/items/PriceRow.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/rewards/UIPurchaseButton.h"
#include "game/gui/windows/WindowKit.h"

#include <algorithm>

void UIGoldTrainWindowBottomPanelAdditionalRewardsItem::Describe(
    Fields<UIGoldTrainWindowBottomPanelAdditionalRewardsItem>& fields)
{
    fields.Required("m_WagonSprite", &UIGoldTrainWindowBottomPanelAdditionalRewardsItem::m_WagonSprite);
}
REGISTER_CLASS(UIGoldTrainWindowBottomPanelAdditionalRewardsItem);

void UIGoldTrainWindowBottomPanelAdditionalRewardsItem::InitWithItemId(int itemId)
{
    m_ItemId = itemId;
    m_WagonSprite->SetTextureId(itemId);
}

void UIGoldTrainWindowBottomPanel::Describe(Fields<UIGoldTrainWindowBottomPanel>& fields)
{
    fields.Optional("m_BuyButton", &UIGoldTrainWindowBottomPanel::m_BuyButton);
}
REGISTER_CLASS(UIGoldTrainWindowBottomPanel);

void UIGoldTrainWindowBottomPanel::WhenFirstRun()
{
    OnTap(this, m_BuyButton, [this] { OnBuyButtonClick(); });
}

void UIGoldTrainWindowBottomPanelInGame::Describe(Fields<UIGoldTrainWindowBottomPanelInGame>& fields)
{
    fields.Required("m_ResourceList", &UIGoldTrainWindowBottomPanelInGame::m_ResourceList);
}
REGISTER_CLASS(UIGoldTrainWindowBottomPanelInGame);

void UIGoldTrainWindowBottomPanelInGame::Initialize(const Any& context)
{
    ItemData = context.As<BaseItem>().Get();
    FillPriceRow(*m_ResourceList, ItemData ? ItemData->GetPrice() : Pay(), {.skipZeroAmounts = true});
}

void UIGoldTrainWindowBottomPanelCrate::Describe(Fields<UIGoldTrainWindowBottomPanelCrate>& fields)
{
    fields.Required("m_ItemTemplate", &UIGoldTrainWindowBottomPanelCrate::m_ItemTemplate);
    fields.Required("m_ScrollGrid", &UIGoldTrainWindowBottomPanelCrate::m_ScrollGrid);
}
REGISTER_CLASS(UIGoldTrainWindowBottomPanelCrate);

void UIGoldTrainWindowBottomPanelCrate::Initialize(const Any& context)
{
    const Ref<CrateItem> crate = context.As<CrateItem>();
    if (!crate)
        return;
    std::vector<int> contents = crate->GetContainingItemIds();
    if (const TransportItem* engine = crate->GetContainingTransportItem())
        std::erase(contents, engine->m_itemId);
    RebuildChildren(
        m_ScrollGrid->GetSceneObject(), m_ItemTemplate, contents,
        [](UIGoldTrainWindowBottomPanelAdditionalRewardsItem& tile, int itemId) { tile.InitWithItemId(itemId); });
    if (!BuyButton())
        return;
    BuyButton()->SetCaption(LocMan::GetStr("buy_button"));
    if (const auto purchase = dynamic_cast<UIPurchaseButton*>(BuyButton().Get()))
        purchase->Display(crate->GetPrice());
}
