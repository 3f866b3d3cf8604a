/*
 * Holds the widgets of an inventory card and offers the few operations that concern its layout,
 * while the component that fills the card sets the other widgets directly. On creation the card
 * forwards the clicks and tooltips of its buttons as its own events, with itself as the argument.
 * SetEmpty brings a reused card to a blank state, from which its user switches on the parts it
 * needs. The contract part runs by itself once SetContract is called, updating its countdown each
 * frame.
 */
#include "game/gui/items/inventory/UIItemPanelView.h"

#include "engine/scene/Fields.h"
#include "game/common/ToolsFormat.h"
#include "game/common/ids/TextureIds.h"
#include "game/fleet/contracts/Contract.h"
#include "game/gui/controls/buttons/UIPanelButton.h"
#include "game/gui/controls/display/UIRating.h"
#include "game/gui/controls/display/UISpritePlus.h"
#include "game/gui/controls/display/UISpriteSlider.h"
#include "game/gui/items/UIBaseImagePlus.h"
#include "toolkit/widgets/UILabel.h"

namespace
{
/// 0 when there is nothing to show.
int RewardPictureOf(const ContractItem& item)
{
    // Items go before money: a contract that gives item 7 and silver shows the picture of item 7,
    // and one that gives only silver shows kSilver. Further reward items are not pictured.
    if (!item.m_rewardItems.empty())
        return item.m_rewardItems.front().m_ItemId;
    return item.m_rewardMoneyGame > 0 ? TextureIds::kSilver : 0;
}
} // namespace

void UIInventoryItemContractInfo::Describe(Fields<UIInventoryItemContractInfo>& fields)
{
    fields.Required("m_ContractResourceIcon", &UIInventoryItemContractInfo::m_ContractResourceIcon);
    fields.Required("m_ContractTimeLabel", &UIInventoryItemContractInfo::m_ContractTimeLabel);
}
REGISTER_CLASS(UIInventoryItemContractInfo);

// Null is allowed: it hides the icon and sets the time to 0. The time is written at once, so the
// label does not show the previous contract until the next frame.
void UIInventoryItemContractInfo::SetContract(Ref<Contract> contract)
{
    m_Contract = contract;
    const int picture = contract ? RewardPictureOf(*contract->ItemData()) : 0;
    m_ContractResourceIcon->SetTextureId(picture);
    m_ContractResourceIcon->SetActive(picture != 0);
    ShowTime();
}

void UIInventoryItemContractInfo::ShowTime()
{
    const float remaining = m_Contract ? m_Contract->RemainingTime() : 0;
    // Text is formatted only when the time has changed. m_LastRemainingTime starts empty, which
    // differs from every number, so the first call writes the label even for 0.
    if (std::exchange(m_LastRemainingTime, remaining) != remaining)
        m_ContractTimeLabel->SetText(Tools::GetHHMMSStime(remaining));
}

void UIItemPanelView::Describe(Fields<UIItemPanelView>& fields)
{
    fields.Required("m_IconBackground", &UIItemPanelView::m_IconBackground);
    fields.Required("m_InfoPanel", &UIItemPanelView::m_InfoPanel);
    fields.Required("m_RepairPanel", &UIItemPanelView::m_RepairPanel);
    fields.Required("m_InfoLabel", &UIItemPanelView::m_InfoLabel);
    fields.Required("m_RepairTimerLabel", &UIItemPanelView::m_RepairTimerLabel);
    fields.Required("m_RepairTextLabel", &UIItemPanelView::m_RepairTextLabel);
    fields.Required("m_InfoButton", &UIItemPanelView::m_InfoButton);
    fields.Required("m_MainButton", &UIItemPanelView::m_MainButton);
    fields.Required("m_ItemNameLabel", &UIItemPanelView::m_ItemNameLabel);
    fields.Required("m_itemImageTransport", &UIItemPanelView::m_itemImageTransport);
    fields.Required("m_itemImageGoods", &UIItemPanelView::m_itemImageGoods);
    fields.Required("m_RatingObject", &UIItemPanelView::m_RatingObject);
    fields.Required("m_ExistingAmountLabel", &UIItemPanelView::m_ExistingAmountLabel);
    fields.Required("m_ContractInfo", &UIItemPanelView::m_ContractInfo);
    fields.Required("m_TopCableFix", &UIItemPanelView::m_TopCableFix);
    fields.Required("m_RentLabel", &UIItemPanelView::m_RentLabel);
    fields.Required("m_WaningMessageObject", &UIItemPanelView::m_WaningMessageObject);
    fields.Required("m_ExploitableMessageObject", &UIItemPanelView::m_ExploitableMessageObject);
    fields.Required("m_ExploitableBadgeObject", &UIItemPanelView::m_ExploitableBadgeObject);
    fields.Required("m_WarningMessageLabel", &UIItemPanelView::m_WarningMessageLabel);
    fields.Required("m_FlyShieldPosition", &UIItemPanelView::m_FlyShieldPosition);
    fields.Required("m_DefaultBackground", &UIItemPanelView::m_DefaultBackground);
    fields.Required("m_GoldBackground", &UIItemPanelView::m_GoldBackground);
    // A layout may lack the parts from here on, so they can be null and need a test before use, as
    // forward does for the buttons.
    fields.Optional("m_SpecialButton", &UIItemPanelView::m_SpecialButton);
    fields.Optional("m_PanelButton", &UIItemPanelView::m_PanelButton);
    fields.Optional("m_HighlightObject", &UIItemPanelView::m_HighlightObject);
    fields.Optional("m_HighlightPostion", &UIItemPanelView::m_HighlightPostion);
    fields.Optional("m_DurabilityBar", &UIItemPanelView::m_DurabilityBar);
    fields.Optional("m_MainInfoContentItems", &UIItemPanelView::m_MainInfoContentItems);
}
REGISTER_CLASS(UIItemPanelView);

void UIItemPanelView::WhenCreated()
{
    const auto forward = [this](Ref<UIBaseButton> button, const Event<Ref<UIItemPanelView>>& click, bool hasTooltip) {
        if (!button)
            return;
        // The event is captured by reference, which holds because it is a member of this same
        // card. Passing a copy would leave the card's subscribers unheard.
        button->OnButtonClick.Add(this, [this, &click] { click(this); });
        if (hasTooltip)
            button->OnTooltipShow.Add(this, [this](Ref<UIBaseControl>, bool show) { OnTooltip(this, show); });
    };
    forward(m_MainButton, OnMainButtonClick, true);
    forward(m_PanelButton, OnPanelButtonClick, true);
    forward(m_InfoButton, OnInfoButtonClick, false);
    forward(m_SpecialButton, OnSpecialButtonClick, false);
}

// Hides the parts that depend on an entry, in two passes because scene objects and components are
// different types. It does not touch every widget, m_TopCableFix for one, so whoever fills the
// card sets those itself.
void UIItemPanelView::SetEmpty()
{
    for (const Ref<SceneObject>& part : {m_IconBackground, m_InfoPanel, m_RepairPanel, m_RentLabel,
                                         m_WaningMessageObject, m_ExploitableMessageObject, m_ExploitableBadgeObject})
        ShowPart(part, false);
    // The list type is spelled out because the widgets have different classes and share only the
    // base Component.
    for (const Ref<Component>& part : std::initializer_list<Ref<Component>>{
             m_InfoButton, m_MainButton, m_SpecialButton, m_ExistingAmountLabel, m_RatingObject, m_itemImageTransport,
             m_itemImageGoods, m_ContractInfo, m_DurabilityBar})
        ShowPart(part, false);
    // The name label is emptied instead of hidden, so setting a text is enough to bring it back.
    m_ItemNameLabel->SetText("");
    SetBackground(BackgroundType::Default);
}

// The rating sprites change along with the background, so both have to be switched here together.
// Any type but Gold counts as the default.
void UIItemPanelView::SetBackground(BackgroundType type)
{
    const bool isGold = type == BackgroundType::Gold;
    m_DefaultBackground->SetActive(!isGold);
    m_GoldBackground->SetActive(isGold);
    if (isGold)
        m_RatingObject->SetGoldSprite();
    else
        m_RatingObject->SetDefaultSprite();
}

// Sets an absolute position and adds nothing up: two calls with x = 10 leave the content at 10,
// and a zero vector puts it back. Every listed object gets the same position.
void UIItemPanelView::SetMainContentOffset(Vec3 position)
{
    for (const Ref<SceneObject>& content : m_MainInfoContentItems)
        content->SetLocalPosition(position);
}

Ref<UIBaseButton> UIItemPanelView::DefaultButton() const
{
    return m_MainButton;
}
