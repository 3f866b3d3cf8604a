/*
 * Shows a picture, name and amount for an id, and reduces a contract's or a location level's
 * reward to one such entry. The reward functions choose an ItemPrice and pass it to Display(),
 * which fills just the parts that the layout has. An id here is a catalogue item's or a texture's,
 * unlike the negative ids of UIResourceItem.
 */
#include "game/gui/items/UIResourceWidget.h"

#include "base/Format.h"
#include "engine/scene/Fields.h"
#include "game/common/ids/TextureIds.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/ContractItem.h"
#include "game/economy/items/LocationItem.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/items/UIResourceItem.h"
#include "toolkit/widgets/UILabel.h"

namespace
{
// The first match wins and the rest is not shown: 5 gold with 200 silver gives 5 gold. A contract
// that pays nothing gives a default ItemPrice.
ItemPrice MainRewardOf(const ContractItem& contract)
{
    if (contract.m_rewardMoneyReal > 0)
        return {TextureIds::kGold, contract.m_rewardMoneyReal};
    if (contract.m_rewardMoneyGame > 0)
        return {TextureIds::kSilver, contract.m_rewardMoneyGame};
    return contract.m_rewardItems.empty() ? ItemPrice{} : contract.m_rewardItems.front();
}
} // namespace

void UIResourceWidget::Describe(Fields<UIResourceWidget>& fields)
{
    fields.Optional("m_MainImage", &UIResourceWidget::m_MainImage);
    fields.Optional("m_NameLabel", &UIResourceWidget::m_NameLabel);
    fields.Optional("m_AmountLabel", &UIResourceWidget::m_AmountLabel);
    fields.Optional("m_AmountObject", &UIResourceWidget::m_AmountObject);
}
REGISTER_CLASS(UIResourceWidget);

std::string UIResourceWidget::GetObjectName(int objectId)
{
    const BaseItem* item = FindItem(objectId);
    // The catalogue is asked first, so an item hides a pictogram with the same number.
    return item ? item->Name() : UIResourceItem::PictogramName(objectId);
}

void UIResourceWidget::Display(int objectId, int amount)
{
    Display(objectId, ToText(amount));
}

void UIResourceWidget::Display(int objectId, std::string_view amountText)
{
    if (m_MainImage)
        m_MainImage->SetTextureId(objectId);
    if (m_NameLabel)
        m_NameLabel->SetText(GetObjectName(objectId));
    if (m_AmountLabel)
        m_AmountLabel->SetText(amountText);
    ShowPart(m_AmountObject, !amountText.empty());
}

void UIResourceWidgetExtensions::DisplayContractReward(UIResourceWidget& widget, const ContractItem* contractItem,
                                                       std::string_view prefix)
{
    const auto [id, amount] = contractItem ? MainRewardOf(*contractItem) : ItemPrice{};
    // The amount is always part of the text, so the frame shows even for a missing contract. A
    // prefix of "+" and 50 give "+50".
    widget.Display(id, Format("{0}{1}", prefix, amount));
}

void UIResourceWidgetExtensions::DisplayLocationLevelReward(UIResourceWidget& widget, const LocationLevelReward* reward)
{
    const auto [id, amount] = ExtractItemPriceFromLocationLevelReward(reward).value_or(ItemPrice{});
    // Both 1 and the 0 that stands for reputation give an empty text, which hides the frame.
    widget.Display(id, amount > 1 ? ToText(amount) : "");
}

std::optional<ItemPrice> UIResourceWidgetExtensions::ExtractItemPriceFromLocationLevelReward(
    const LocationLevelReward* reward)
{
    if (!reward)
        return std::nullopt;
    // A copy, since the currencies are appended to it. The order of the list is the order of
    // preference: if the items all have amount 0 and there are 0 gold, 200 silver and 50
    // experience, the silver is picked.
    std::vector<ItemPrice> candidates = reward->m_Items;
    candidates.insert(candidates.end(), {{TextureIds::kGold, reward->m_GoldReward},
                                         {TextureIds::kSilver, reward->m_SilverReward},
                                         {TextureIds::kExperience, reward->m_ExpReward}});
    const auto hasAmount = [](const auto& entry) { return entry.m_Amount > 0; };
    if (const auto first = std::ranges::find_if(candidates, hasAmount); first != candidates.end())
        return *first;
    // Reached when nothing above has a positive amount. Several reputations share one picture, so
    // no single number is given.
    if (std::ranges::any_of(reward->m_Reputations, hasAmount))
        return ItemPrice{TextureIds::kReputation, 0};
    return std::nullopt;
}
