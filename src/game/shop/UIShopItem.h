#pragma once

#include "base/Event.h"
#include "game/common/Pay.h"
#include "game/gui/controls/UIBaseControl.h"

class BaseItem;
class DeviceItem;
class GameError;
class UIBaseButton;
class UIBaseImagePlus;
class UILabel;
class UIPricePanel;
class UIRating;
class UITexturePlus;
class UITimer;

/// What every card of the shop has: two buttons that show the item's description as their tooltip.
class ShopCell : public UIBaseControl
{
public:
    static void Describe(Fields<ShopCell>& fields);

    [[nodiscard]] Ref<UIBaseButton> BuyButton() const { return m_buyButton; }
    [[nodiscard]] Ref<SceneObject> HighlightPointerAnchor() const { return m_HighlightPointerAnchor; }
    [[nodiscard]] bool Highlighted() const { return m_HighlightObject->IsActive(); }
    void SetHighlighted(bool highlighted) { m_HighlightObject->SetActive(highlighted); }
    [[nodiscard]] bool DisableTopCableFix() const { return !m_TopCableFix->IsActive(); }
    void SetDisableTopCableFix(bool disable) { m_TopCableFix->SetActive(!disable); }

    /// Null on a placeholder.
    const BaseItem* ItemData = nullptr;
    /// Asks before gold is spent.
    bool UsePurchaseAlert = false;
    bool ActiveInfoButton = false;

protected:
    void WhenCreated() override;
    virtual void OnBuyButtonClicked() = 0;
    virtual void OnInfoButtonClicked() = 0;

    Ref<UIBaseButton> m_infoButton, m_buyButton;

private:
    Ref<SceneObject> m_HighlightPointerAnchor, m_HighlightObject, m_TopCableFix;
};

/// The card of one item that can be bought or assembled, in the shop and in the lists of the transport window. It
/// lives in the PanelsPool; hiding it drops the subscribers of OnItemBuy.
class UIShopItem final : public ShopCell
{
public:
    static void Describe(Fields<UIShopItem>& fields);

    /// The second argument is always empty.
    Event<Ref<UIShopItem>, std::optional<ItemPrice>> OnItemBuy;

    /// Without an item the card is a blank placeholder.
    void Setup(const BaseItem* data, std::string_view warningMessage, bool usePurchaseAlert);

    /// Where a bought item starts to fly from.
    Ref<SceneObject> m_FlyShieldPosition;

private:
    enum class ButtonLook
    {
        Enabled,
        EnabledByVideo,
        Disabled
    };

    void WhenCreated() override;
    void WhenHidden() override { OnItemBuy.Clear(); }
    void EachFrame() override;

    // UIShopItem.cpp
    void ShowParts(bool shown);
    void ShowPicture();
    void ShowPrice();
    void ShowLock();
    void ShowBackground();
    void RefreshOwnedAmount();
    void RefreshCooldown();
    void ShowCooldown(ButtonLook look);
    void ShowPriceWell();
    void SetButtonLook(ButtonLook look);

    // UIShopItemPurchase.cpp
    [[nodiscard]] static float CooldownOf(const BaseItem& item);
    [[nodiscard]] static bool CanWatchVideoFor(const BaseItem& item);
    void OnBuyButtonClicked() override;
    void OnInfoButtonClicked() override;
    void Assemble(const DeviceItem& item);
    void ConfirmAndPurchase(const BaseItem& item, bool dueToVideo);
    bool Purchase(const BaseItem& item, bool dueToVideo);
    void Refuse(const Ptr<GameError>& error, Action retry);
    void AnnouncePurchase();

    Ref<UILabel> m_itemNameLabel, m_disableText, m_ExistingAmountLabel, m_WarningMessageLabel;
    /// How much of its resource a bundle holds, on its picture.
    Ref<UILabel> m_BundleAmountLabel;
    /// The first is for engines and wagons.
    Ref<UIBaseImagePlus> m_itemImageTransport, m_itemImageGoods;
    Ref<UIPricePanel> m_PricePanel;
    /// The ground of the price, and of the time until the next one may be had.
    Ref<SceneObject> m_PriceWell;
    Ref<SceneObject> m_BaseSprite, m_disablePanel, m_WarningMessageObject, m_DefaultBackground, m_GoldBackground;
    Ref<UIRating> m_RatingObject;
    Ref<SceneObject> m_CooldownTimerObject;
    Ref<UITimer> m_CooldownTimer;
    bool m_IsCountingDown = false;
    bool m_IsFree = false;
};

/// The shop's fixed card for the laboratory, which is not bought there but explained.
class ShopItemLab final : public ShopCell
{
public:
    static void Describe(Fields<ShopItemLab>& fields);

private:
    void WhenFirstRun() override;
    void OnBuyButtonClicked() override { OnInfoButtonClicked(); }
    void OnInfoButtonClicked() override;

    Ref<UITexturePlus> m_QuarterImage;
};

/// A card that its layout fills, and whose button only apologises.
class UIShopBonusItem final : public Component
{
public:
    static void Describe(Fields<UIShopBonusItem>& fields);

private:
    void OnButton();
};
