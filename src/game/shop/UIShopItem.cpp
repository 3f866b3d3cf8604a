/*
 * Draws the cells of the shop and keeps them current. Setup binds an item to a cell, or empties
 * it, and then runs the picture, price, lock, owned amount and cooldown steps in an order that
 * matters, since later steps override parts of earlier ones. After that, inventory events refresh
 * the owned amount, and a per-frame check runs while a cooldown is counting down. The lock panel's
 * active state, m_IsFree and m_IsCountingDown are shared between the steps and decide the button's
 * look and whether the price well is shown.
 */
#include "game/shop/UIShopItem.h"

#include "base/Format.h"
#include "base/Ranges.h"
#include "game/common/GameError.h"
#include "game/economy/ItemManager.h"
#include "game/economy/Tools.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/InventorySlot.h"
#include "game/economy/items/CrateItem.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"
#include "game/gui/UiUtility.h"
#include "game/gui/controls/display/UIRating.h"
#include "game/gui/controls/display/UITexturePlus.h"
#include "game/gui/controls/display/UITimer.h"
#include "game/gui/items/PriceRow.h"
#include "game/gui/items/UIBaseImagePlus.h"
#include "game/gui/items/UIPricePanel.h"
#include "game/gui/tooltips/UITooltipView.h"
#include "game/gui/windows/WindowKit.h"
#include "toolkit/widgets/UISprite.h"

namespace
{
using ItemType = BaseItem::ItemType;

/// The resource that a crate is merely a bundle of; null for anything else.
const ItemPrice* BundledResource(const BaseItem& item)
{
    const auto* crate = dynamic_cast<const CrateItem*>(&item);
    return crate ? crate->BundledResource() : nullptr;
}

// Engines and wagons are counted among the player's units by id, and other items are read from
// their inventory slot. A crate that bundles a resource reports how much of that resource is
// owned, not how many crates. Any other crate has no amount at all, which differs from owning 0.
std::optional<int> OwnedAmount(const BaseItem& item)
{
    const auto count = [&](const auto& units) {
        return static_cast<int>(std::ranges::count(units, item.m_itemId, &TransportUnit::ID));
    };
    if (item.Type() == ItemType::Transport)
        return count(TransportManager::Instance()->Engines());
    if (item.Type() == ItemType::Wagon)
        return count(TransportManager::Instance()->Wagons());
    const ItemPrice* bundled = BundledResource(item);
    if (item.Type() == ItemType::Crate && !bundled)
        return std::nullopt;
    return InventoryManager::Instance()->GetSlot(bundled ? bundled->m_ItemId : item.m_itemId)->Amount();
}
} // namespace

void ShopCell::Describe(Fields<ShopCell>& fields)
{
    fields.Required("m_infoButton", &ShopCell::m_infoButton);
    fields.Required("m_buyButton", &ShopCell::m_buyButton);
    fields.Required("m_HighlightPointerAnchor", &ShopCell::m_HighlightPointerAnchor);
    fields.Required("m_HighlightObject", &ShopCell::m_HighlightObject);
    fields.Required("m_TopCableFix", &ShopCell::m_TopCableFix);
}
REGISTER_CLASS(ShopCell);

void ShopCell::WhenCreated()
{
    OnTap(this, m_buyButton, &ShopCell::OnBuyButtonClicked);
    OnTap(this, m_infoButton, &ShopCell::OnInfoButtonClicked);
    for (const Ref<UIBaseButton>& button : {m_buyButton, m_infoButton})
        button->OnTooltipShow.Add(this, [this](Ref<UIBaseControl>, bool show) {
            // Hiding always goes through, even if the cell has been emptied while its tooltip was
            // up. Showing needs an item whose info button is active. The description is read only
            // when showing, so a null ItemData is not touched.
            if (!show || (ItemData && ActiveInfoButton))
                SwitchTooltip(show, show ? ItemData->Description() : "");
        });
}

void UIShopItem::Describe(Fields<UIShopItem>& fields)
{
    // Parts listed as optional can be absent from a cell, so code that calls one directly tests it
    // first. Keep that test when adding such a call.
    fields.Required("m_itemNameLabel", &UIShopItem::m_itemNameLabel);
    fields.Required("m_itemImageTransport", &UIShopItem::m_itemImageTransport);
    fields.Required("m_itemImageGoods", &UIShopItem::m_itemImageGoods);
    fields.Required("m_PricePanel", &UIShopItem::m_PricePanel);
    fields.Optional("m_PriceWell", &UIShopItem::m_PriceWell);
    fields.Required("m_BaseSprite", &UIShopItem::m_BaseSprite);
    fields.Required("m_disablePanel", &UIShopItem::m_disablePanel);
    fields.Required("m_disableText", &UIShopItem::m_disableText);
    fields.Optional("m_FlyShieldPosition", &UIShopItem::m_FlyShieldPosition);
    fields.Optional("m_ExistingAmountLabel", &UIShopItem::m_ExistingAmountLabel);
    fields.Optional("m_BundleAmountLabel", &UIShopItem::m_BundleAmountLabel);
    fields.Optional("m_RatingObject", &UIShopItem::m_RatingObject);
    fields.Optional("m_WarningMessageObject", &UIShopItem::m_WarningMessageObject);
    fields.Optional("m_WarningMessageLabel", &UIShopItem::m_WarningMessageLabel);
    fields.Optional("m_DefaultBackground", &UIShopItem::m_DefaultBackground);
    fields.Optional("m_GoldBackground", &UIShopItem::m_GoldBackground);
    fields.Optional("m_CooldownTimerObject", &UIShopItem::m_CooldownTimerObject);
    fields.Optional("m_CooldownTimer", &UIShopItem::m_CooldownTimer);
}
REGISTER_CLASS(UIShopItem);

// Null empties the cell. With an item, ShowParts turns everything on and the later steps hide what
// does not apply. ShowPicture must come before ShowLock, which may hide the bundle label again.
// ShowPrice must too, because the button look set by ShowLock can replace its caption. The
// cooldown comes last, since it relies on the lock panel being settled.
void UIShopItem::Setup(const BaseItem* data, std::string_view warningMessage, bool usePurchaseAlert)
{
    ItemData = data;
    UsePurchaseAlert = usePurchaseAlert;
    // Cleared before ShowPrice runs, so that the price well is not judged by the countdown of the
    // item shown before.
    m_IsCountingDown = false;
    ShowParts(data != nullptr);
    ShowBackground();
    ShowPart(m_WarningMessageObject, data && !warningMessage.empty());
    if (!data)
        return ShowPart(m_CooldownTimerObject, false);

    const bool isDevice = dynamic_cast<const DeviceItem*>(data) != nullptr;
    // Devices and real crates have an info button, but a crate that is merely a bundle of a
    // resource does not. The same flag also decides whether the tooltip may appear.
    ActiveInfoButton = isDevice || (data->Type() == ItemType::Crate && !BundledResource(*data));
    m_infoButton->SetActive(ActiveInfoButton);
    ShowText(m_itemNameLabel, data->Name());
    ShowText(m_WarningMessageLabel, warningMessage);
    ShowPicture();
    ShowPrice();
    ShowLock();
    RefreshOwnedAmount();
    if (warningMessage.empty())
        RefreshCooldown();
}

void UIShopItem::WhenCreated()
{
    // The base version hooks up the buttons and tooltips, and this override would otherwise
    // replace it.
    ShopCell::WhenCreated();
    InventoryManager::Instance()->OnItemAdd.Add(this, &UIShopItem::RefreshOwnedAmount);
    InventoryManager::Instance()->OnItemRemove.Add(this, &UIShopItem::RefreshOwnedAmount);
}

// Runs only while a cooldown is counting down. When the time is up, or a video can be watched
// instead, ShowCooldown clears m_IsCountingDown, so the check stops by itself. Until then only the
// timer's text changes.
void UIShopItem::EachFrame()
{
    if (!m_IsCountingDown || !ItemData)
        return;
    const float seconds = CooldownOf(*ItemData);
    if (seconds <= 0)
        ShowCooldown(ButtonLook::Enabled);
    else if (CanWatchVideoFor(*ItemData))
        ShowCooldown(ButtonLook::EnabledByVideo);
    else if (m_CooldownTimer)
        m_CooldownTimer->UpdateTime(seconds);
}

// Turning the parts on is just the starting state: both pictures and the lock panel are on after
// it, and ShowPicture and ShowLock then settle which of them stay.
void UIShopItem::ShowParts(bool shown)
{
    for (const Ref<Component>& part : std::initializer_list<Ref<Component>>{
             m_infoButton, m_buyButton, m_itemNameLabel, m_itemImageTransport, m_itemImageGoods, m_PricePanel,
             m_ExistingAmountLabel, m_RatingObject, m_BundleAmountLabel})
        ShowPart(part, shown);
    m_BaseSprite->SetActive(shown);
    m_disablePanel->SetActive(shown);
}

void UIShopItem::ShowPicture()
{
    // Devices use the transport picture and everything else uses the goods picture. The unused one
    // is switched off because ShowParts has just turned both on.
    const bool isDevice = dynamic_cast<const DeviceItem*>(ItemData) != nullptr;
    (isDevice ? m_itemImageGoods : m_itemImageTransport)->SetActive(false);
    (isDevice ? m_itemImageTransport : m_itemImageGoods)->SetTextureId(ItemData->m_itemId);
    // The bundle's name is its resource's, so the picture says how much of it the price buys.
    const ItemPrice* bundled = BundledResource(*ItemData);
    ShowPart(m_BundleAmountLabel, bundled != nullptr);
    if (bundled)
        ShowText(m_BundleAmountLabel, Format("x{0}", bundled->m_Amount));

    const auto* engine = dynamic_cast<const TransportItem*>(ItemData);
    ShowPart(m_RatingObject, engine != nullptr);
    if (!engine || !m_RatingObject)
        return;
    // The scale is as long as the item's list of modifications, and the rating starts at none:
    // three modifications show as 0 of 3.
    m_RatingObject->SetMaxRating(CountOf(engine->m_ModificationItemIds));
    m_RatingObject->SetRating(0);
}

void UIShopItem::ShowPrice()
{
    // A device that can be assembled shows its assembly cost and the craft caption, which wins
    // over the other two. Only something that is not a device counts as free when its price is
    // empty, so a device with an empty price keeps the buy caption.
    const auto* device = dynamic_cast<const DeviceItem*>(ItemData);
    const bool isAssembled = device && device->IsAssemblable();
    const Pay price = isAssembled ? device->GetAssemblePay() : ItemData->GetPrice();
    m_PricePanel->Display(price, true);
    m_IsFree = !device && price.IsEmpty();
    m_buyButton->SetCaption(LocMan::GetStr(isAssembled ? "craft_btn"
                                           : m_IsFree  ? "daily_chest_for_free_btn"
                                                       : "buy_button"));
    // Has to follow the assignment of m_IsFree, which it reads.
    ShowPriceWell();
}

void UIShopItem::ShowLock()
{
    // The error stays null unless CheckUnlock fills it in, and the lock text is then empty.
    Ptr<GameError> error;
    const bool isUnlocked = ItemData->CheckUnlock(&error);
    m_disablePanel->SetActive(!isUnlocked);
    m_disableText->SetText(error ? error->GetMessage() : "");
    // The lock's words take the picture's foot, where a bundle says how much it holds.
    if (!isUnlocked)
        ShowPart(m_BundleAmountLabel, false);
    // Comes after the lock panel has been switched, because SetButtonLook reads the panel to
    // decide whether the button is grey.
    SetButtonLook(ButtonLook::Enabled);
}

// Works without an item as well, falling back to the default background, which is why Setup can
// call it before its null check.
void UIShopItem::ShowBackground()
{
    const bool isGold = ItemData && ItemData->m_InventoryBack == ItemInventoryBack::Gold;
    ShowPart(m_DefaultBackground, !isGold);
    ShowPart(m_GoldBackground, isGold);
    if (m_RatingObject && isGold)
        m_RatingObject->SetGoldSprite();
    else if (m_RatingObject)
        m_RatingObject->SetDefaultSprite();
}

// Inventory events reach empty cells too, hence the check for an item. No amount hides the label,
// while an amount of 0 is still shown as 0.
void UIShopItem::RefreshOwnedAmount()
{
    if (!m_ExistingAmountLabel || !ItemData)
        return;
    const std::optional<int> amount = OwnedAmount(*ItemData);
    m_ExistingAmountLabel->SetActive(amount.has_value());
    ShowTextKey(m_ExistingAmountLabel, "existing_item_amount_label", amount.value_or(0));
}

// Starts with either the grey or the normal look. An item that a video could unlock is therefore
// grey at first, and EachFrame changes it on its next run.
void UIShopItem::RefreshCooldown()
{
    if (ItemData)
        ShowCooldown(CooldownOf(*ItemData) > 0 ? ButtonLook::Disabled : ButtonLook::Enabled);
}

// Grey is the one look that means waiting, so it alone starts the countdown, and the other two end
// it. A cell without a timer object keeps the button look that ShowLock gave it.
void UIShopItem::ShowCooldown(ButtonLook look)
{
    m_IsCountingDown = look == ButtonLook::Disabled;
    ShowPriceWell();
    if (!m_CooldownTimerObject)
        return;
    m_CooldownTimerObject->SetActive(m_IsCountingDown);
    SetButtonLook(look);
}

// Called once ShowPrice has settled m_IsFree, and again whenever ShowCooldown sets
// m_IsCountingDown, since either can change the answer. An item with a price always keeps its
// well.
void UIShopItem::ShowPriceWell()
{
    // A free item has no price to show there, and its button says that it is free: while it waits for no time, the
    // well would stand empty.
    ShowPart(m_PriceWell, !m_IsFree || (m_IsCountingDown && m_CooldownTimerObject));
}

// Needs an item to be set, as the price picks the normal sprite. The callers make sure of that.
// Without a sprite under the button, the caption is left alone too.
void UIShopItem::SetButtonLook(ButtonLook look)
{
    const Ref<UISprite> face = m_buyButton->GetComponentInChildren<UISprite>();
    if (!face)
        return;
    // The end of a cooldown does not unlock an item.
    if (look == ButtonLook::Disabled || m_disablePanel->IsActive())
        face->SetSpriteName("grey_button");
    else
        face->SetSpriteName(look == ButtonLook::EnabledByVideo ? "green_button"
                                                               : PriceButtonSprite(ItemData->GetPrice()));
    // For these crates the caption depends on the look and replaces the one from ShowPrice. Grey
    // also gets the free caption, so the words stay the same during the wait and change only when
    // a video is offered.
    if (Tools::IsItemBasicPartCrate(ItemData))
        m_buyButton->SetCaption(
            LocMan::GetStr(look == ButtonLook::EnabledByVideo ? "button_watch_ad" : "daily_chest_for_free_btn"));
}

void ShopItemLab::Describe(Fields<ShopItemLab>& fields)
{
    fields.Required("m_QuarterImage", &ShopItemLab::m_QuarterImage);
}
REGISTER_CLASS(ShopItemLab);

void ShopItemLab::WhenFirstRun()
{
    m_QuarterImage->SetTextureName("Textures/MineAndQuarters/lab");
}

void ShopItemLab::OnInfoButtonClicked()
{
    WindowsManager::Instance()->OpenWindow("UILabInfoWindow", {}, true);
}

void UIShopBonusItem::Describe(Fields<UIShopBonusItem>& fields)
{
    // Registers the handler under a message name instead of binding a field, so the method is
    // reached through that string.
    fields.Message("OnButton", &UIShopBonusItem::OnButton);
}
REGISTER_CLASS(UIShopBonusItem);

void UIShopBonusItem::OnButton()
{
    UiUtility::ShowServiceMessageLocalized("default_error");
}
