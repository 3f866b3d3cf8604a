#pragma once

#include "engine/scene/Component.h"
#include "game/common/Pay.h"

class BaseItem;
class NewOffer;
class UIAllignedGridPlus;
class UIBaseButton;
class UIBaseImage;
class UILabel;
class UITimer;

/// One tile of a bottom panel's list: the picture of an item, and how many come where that is known.
class UIGoldTrainWindowBottomPanelAdditionalRewardsItem final : public Component
{
public:
    static void Describe(Fields<UIGoldTrainWindowBottomPanelAdditionalRewardsItem>& fields);

    /// The picture alone.
    void InitWithItemId(int itemId);
    /// The picture with the amount on a plate beneath.
    void InitWithItem(const ItemPrice& item);
    [[nodiscard]] int ItemId() const { return m_ItemId; }

private:
    Ref<UIBaseImage> m_WagonSprite;
    Ref<SceneObject> m_AmountPlate;
    Ref<UILabel> m_AmountLabel;
    int m_ItemId = 0;
};

/// The part of the premium engine window that says what is bought and at what price, chosen by what the window was
/// opened for. The window makes it from a template and listens to its buy button.
class UIGoldTrainWindowBottomPanel : public Component
{
public:
    static void Describe(Fields<UIGoldTrainWindowBottomPanel>& fields);

    Event<> OnBuyButtonClick;

    /// With what the window was opened for: a crate, another catalogue item or an offer.
    virtual void Initialize(const Any& context) {}
    [[nodiscard]] Ref<UIBaseButton> BuyButton() const { return m_BuyButton; }

private:
    // After Initialize(), which the window calls at once.
    void WhenFirstRun() override;

    Ref<UIBaseButton> m_BuyButton;
};

/// A catalogue item at its catalogue price.
class UIGoldTrainWindowBottomPanelInGame final : public UIGoldTrainWindowBottomPanel
{
public:
    static void Describe(Fields<UIGoldTrainWindowBottomPanelInGame>& fields);

    void Initialize(const Any& context) override;

    /// Null for anything but a catalogue item.
    const BaseItem* ItemData = nullptr;

private:
    Ref<UIAllignedGridPlus> m_ResourceList;
};

/// A crate: the rest of what it holds beside its engine, and its price on the buy button.
class UIGoldTrainWindowBottomPanelCrate final : public UIGoldTrainWindowBottomPanel
{
public:
    static void Describe(Fields<UIGoldTrainWindowBottomPanelCrate>& fields);

    void Initialize(const Any& context) override;

private:
    Ref<UIGoldTrainWindowBottomPanelAdditionalRewardsItem> m_ItemTemplate;
    Ref<UIAllignedGridPlus> m_ScrollGrid;
};

/// An offer whose rewards are all engines: the time or the amount left, and the price on the buy button.
class UIGoldTrainWindowBottomPanelOfferInGame final : public UIGoldTrainWindowBottomPanel
{
public:
    static void Describe(Fields<UIGoldTrainWindowBottomPanelOfferInGame>& fields);

    void Initialize(const Any& context) override;

    /// The catalogue item of the offer's first reward.
    const BaseItem* ItemData = nullptr;

private:
    void ShowLimit();
    void EachFrame() override;

    Ref<NewOffer> m_Offer;
    Ref<SceneObject> m_ContaiterTimer, m_ContaiterAmount;
    Ref<UITimer> m_Timer;
    Ref<UILabel> m_AmountLabel, m_BuyButtonLabel;
    Ref<UIBaseImage> m_BuyButtonIcon;
};

/// An offer with rewards beside its engines: those others as tiles, and the price on the buy button.
class UIGoldTrainWindowBottomPanelAdditionalRewards final : public UIGoldTrainWindowBottomPanel
{
public:
    static void Describe(Fields<UIGoldTrainWindowBottomPanelAdditionalRewards>& fields);

    void Initialize(const Any& context) override;

private:
    Ref<UIGoldTrainWindowBottomPanelAdditionalRewardsItem> m_ScrollItemTemplate;
    Ref<UIAllignedGridPlus> m_ScrollGrid;
    Ref<UILabel> m_BuyButtonLabel;
    Ref<UIBaseImage> m_BuyButtonIcon;
};
