#pragma once

#include "base/Any.h"
#include "base/Event.h"
#include "engine/scene/Component.h"

class CrateItem;
class InventorySlot;
class UIBaseButton;
class UIBaseImage;
class UIBaseWindow;
class UILabel;
class UIUpgradePanelBigResourceItem;

/// One missing item in the mini shop, with the quickest remedy on its button: a crate that the player owns, else gold,
/// else the guide.
class UITinyShopWindowItem final : public Component
{
public:
    static void Describe(Fields<UITinyShopWindowItem>& fields);

    Event<Ref<UITinyShopWindowItem>> OnStateChanged;

    void Init(int resourceId, int requestedAmount, UIBaseWindow& parentWindow, Any searchObject);

    [[nodiscard]] bool IsResourceEnough() const { return m_slot && RequiredAmount() <= 0; }

private:
    [[nodiscard]] int RequiredAmount() const;
    /// In gold; none for what cannot be bought.
    [[nodiscard]] std::optional<int> BuyPrice() const;

    void Refresh();
    void ShowCovered();
    void ShowRemedy();
    void ShowPrice(int textureId, std::string_view captionKey, std::string_view amount);
    void ShowButton(std::string_view captionKey, std::string_view sprite);

    void OnBuyButtonClicked();
    void UseCrate();
    void Buy(int gold);
    void AskGuide();

    Ref<UIBaseImage> m_priceIcon;
    Ref<UILabel> m_priceLabel, m_priceAmountLabel;
    Ref<SceneObject> m_disableContainer, m_resourcePanelAnchor;
    Ref<UIBaseButton> m_buyButton;

    Ref<UIBaseWindow> m_parentWindow;
    Ref<UIUpgradePanelBigResourceItem> m_requestPanel;
    Ref<InventorySlot> m_slot;
    int m_requestedAmount = 0;
    /// The owned crates that hold the item, fullest first.
    std::vector<const CrateItem*> m_correspondingCrates;
    Any m_SearchObject;
    /// The cell bought the item itself, rather than finding it in a crate or getting it elsewhere.
    bool m_Bought = false;
};
