#pragma once

#include "game/gui/controls/UIDataWidget.h"

class InventorySlot;
class UIBaseButton;
class UIBaseImage;
class UILabel;
class UIResourceInfo;
class UISlider;
class UIStyleButton;

/// A resource with its amount: a line of the drop-down list, or the one in the bar itself.
class UIHudResourceItem final : public UIDataWidget<InventorySlot>
{
public:
    static void Describe(Fields<UIHudResourceItem>& fields);

    Event<Ref<UIHudResourceItem>> SelectEvent, FindEvent;

    [[nodiscard]] Ref<UIBaseButton> SelectButton() const { return m_SelectButton; }
    [[nodiscard]] Ref<UIBaseButton> FindButton() const { return m_FindButton; }

private:
    void OnInitialize() override;
    void OnDataChanging() override;
    void OnDataChanged() override;
    void RefreshCount();
    void Find();

    Ref<UIBaseImage> m_MainImage;
    Ref<UIBaseButton> m_SelectButton, m_FindButton;
    Ref<UILabel> m_CountLabel;
    Ref<UISlider> m_CountSlider;
};

/// Slides down from behind the bar, as far as its lines reach.
class UIHudResourceDropDownPanel final : public UIBaseControl
{
public:
    static constexpr float ANIMATION_DURATION = 0.5f;

    static void Describe(Fields<UIHudResourceDropDownPanel>& fields);

    /// When the list unfolds (true) or folds.
    Event<bool> OpenedChange;

    [[nodiscard]] SceneObject& ItemsContainer() const { return *m_ItemsContainer; }
    [[nodiscard]] Ref<UIStyleButton> ToggleButton() const { return m_ToggleButton; }
    [[nodiscard]] int ItemsCount() const { return m_ItemsCount; }
    void SetItemsCount(int count);
    [[nodiscard]] bool Opened() const { return m_Opened; }
    void SetOpened(bool opened);

private:
    void WhenCreated() override;
    void Refresh();

    Ref<SceneObject> m_ItemsContainer, m_DropDownContainer;
    float m_ClosedPosition = 0;
    float m_OpenedPosition = -20;
    float m_OpenedPositionOffsetPerItem = -70;
    Ref<UIStyleButton> m_ToggleButton;
    int m_ItemsCount = 0;
    bool m_Opened = false;
};

/// The resource bar of the top HUD: one resource, and a list of all that the player has ever held on this device.
class UIHudResource final : public UIBaseControl
{
public:
    static constexpr std::string_view PLAYER_PREFS_KEY = "HUD_ONCE_VISIBLE_ITEM_IDS";

    static void Describe(Fields<UIHudResource>& fields);

    [[nodiscard]] Ref<UIHudResourceDropDownPanel> DropDownPanel() const { return m_DropDownPanel; }
    [[nodiscard]] Ref<UIHudResourceItem> MainItem() const { return m_MainItem; }
    [[nodiscard]] Ref<UIBaseButton> ShopButton() const { return m_ShopButton; }
    /// The hidden lines too.
    [[nodiscard]] const std::vector<Ref<UIHudResourceItem>>& ItemWidgets() const { return m_ItemWidgets; }

private:
    void WhenCreated() override;
    void EachFrame() override;
    void Initialize();
    void AddLine(InventorySlot& slot);
    void RefreshLines();
    void Select(Ref<UIHudResourceItem> item);

    Ref<UIHudResourceItem> m_ItemPrefab, m_MainItem;
    float m_ItemHeight = 70;
    Ref<UIHudResourceDropDownPanel> m_DropDownPanel;
    Ref<UIBaseButton> m_ShopButton;
    Ref<UIResourceInfo> m_InfoTooltip;
    bool m_PendingRefreshFlag = false;
    std::vector<Ref<UIHudResourceItem>> m_ItemWidgets;
    std::vector<int> m_OnceVisibleItemIds;
};
