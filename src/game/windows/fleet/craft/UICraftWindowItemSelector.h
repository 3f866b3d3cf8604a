#pragma once

#include "game/common/Pay.h"
#include "game/core/util/SceneObjectPool.h"
#include "game/gui/controls/UIDataWidget.h"
#include "game/windows/fleet/UICraftWindowContext.h"

class BaseItem;
class UIBaseButton;
class UIBaseImage;
class UICustomDraggablePanel;
class UIEngineWindowInstallAnimation;
class UILabel;
class UIObjectsCountWidget;
class UIResourceList;
class UIStyleButton;

/// One card of the workshop: an item, what it costs, and the button that crafts, assembles or buys one of it. The card
/// runs that action itself and shows the player a refusal.
class UICraftWindowItemSelectorItem final : public UIDataWidget<BaseItem, const BaseItem*>
{
public:
    static void Describe(Fields<UICraftWindowItemSelectorItem>& fields);

    [[nodiscard]] Ref<UIStyleButton> ActionButton() const { return m_ActionButton; }
    [[nodiscard]] Ref<UIBaseImage> MainImage() const { return m_MainImage; }
    /// The action button buys instead of crafting or assembling.
    [[nodiscard]] bool Purchasable() const { return m_Purchasable; }

    /// Shows the item. A card that shows it already refreshes only what may have changed since: the lock, and the
    /// button's look with it; the marks of what the price lacks and the count keep themselves current.
    void Show(const BaseItem* item);
    /// Ends what the last craft still plays, before the card is kept for another opening.
    void Settle();
    void RunAction();

private:
    void OnInitialize() override;
    void OnDataChanged() override;

    void ShowPrice(std::string_view captionKey, std::string_view buttonKey, const Pay& price);
    void ShowLock();
    void Purchase();
    /// Runs one of the rules' operations; a refusal goes to the error handler, which may have it run again.
    template <class Operation>
    void Run(Operation operation, std::string_view sound);
    void PlayCraftAnimation();
    void ShowInfo();
    void ExplainLock();

    Ref<UIBaseImage> m_MainImage;
    Ref<UILabel> m_NameLabel, m_MessageLabel, m_LockLabel;
    Ref<UIStyleButton> m_ActionButton;
    Ref<UIBaseButton> m_InfoButton, m_LockButton;
    Ref<UIResourceList> m_Resources;
    Ref<SceneObject> m_LockObject;
    /// The price's icons fly into the picture.
    Ref<UIEngineWindowInstallAnimation> m_CraftAnimation;
    std::vector<Ref<SceneObject>> m_CraftAnimationTweens;
    Ref<UIObjectsCountWidget> m_ObjectsCount;
    bool m_Purchasable = false;
};

/// The workshop's scrolling column of cards. Making them is the bulk of an opening, so the cards outlive the window:
/// it shelves them as it closes, and the next workshop shows them again, each for the item that it showed last where
/// it can.
class UICraftWindowItemSelector final : public UIBaseControl
{
public:
    using FocusType = CraftWindowFocusType;

    /// The pitch of the cards.
    static constexpr float ITEM_HEIGHT = 360;
    /// One press of a scroll button.
    static constexpr float SCROLL_STEP = 500;
    /// What the pointer at a focused card waits for, and how long it stays, in seconds.
    static constexpr float POINTER_DELAY = 1, POINTER_LIFETIME = 5;

    static void Describe(Fields<UICraftWindowItemSelector>& fields);

    void DisplayItems(std::vector<const BaseItem*> items);
    /// Keeps all cards, shown or spare, for the next workshop. The window calls it as it closes.
    void ShelveCards();
    /// Scrolls that very item's card into view and points at it a second later.
    void FocusItem(const BaseItem* item, FocusType focusType);
    void ScrollUp();
    void ScrollDown();

    [[nodiscard]] const std::vector<Ref<UICraftWindowItemSelectorItem>>& Widgets() const { return m_Widgets; }
    [[nodiscard]] const std::vector<const BaseItem*>& Items() const { return m_Items; }
    /// The first card that shows that very item, or null.
    [[nodiscard]] Ref<UICraftWindowItemSelectorItem> FindWidget(const BaseItem* item) const;

private:
    void WhenCreated() override;
    void HidePointers() const;
    /// A spare card, else a new one.
    [[nodiscard]] Ref<UICraftWindowItemSelectorItem> TakeCard(std::vector<Ref<UICraftWindowItemSelectorItem>>& spare);
    void ShowPointerLater(Ref<UICraftWindowItemSelectorItem> card, FocusType focusType);

    Ref<SceneObject> m_Container;
    Ref<UICustomDraggablePanel> m_DraggablePanel;
    std::string m_CardTemplate;
    /// Makes the cards from their template.
    SceneObjectPool m_CardMaker;
    std::vector<Ref<UICraftWindowItemSelectorItem>> m_Widgets;
    /// Switched off, each with the item that it showed last.
    std::vector<Ref<UICraftWindowItemSelectorItem>> m_Spare;
    std::vector<const BaseItem*> m_Items;
};
