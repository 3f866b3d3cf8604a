#pragma once

#include "game/gui/windows/UIBaseWindow.h"

class Contract;
class Drop;
class Texture;
class UIAllignedGridPlus;
class UIBaseButton;
class UIBaseImage;
class UIContractsInfoAwardItem;
class UIDraggablePanel;
class UIGridPlus;
class UILabel;
class UITexture;
class UIWindowCaption;

/// What a reward holds: the assured items of a fixed reward, with their amounts, or what a random table may give. The
/// context is a std::vector<ItemPrice> or a RewardContainer.
class UIRewardInfoWindow final : public UIBaseWindow
{
public:
    /// In rows of the grid: the list is never taller, and the half row shows that it goes on.
    static constexpr float MOST_ROWS = 2.5f;
    /// What the frame has besides its rows.
    static constexpr float FRAME_MARGIN = 180;

    static void Describe(Fields<UIRewardInfoWindow>& fields);

private:
    struct Award
    {
        int m_ItemId;
        float m_Chance;
        int m_Count;
    };

    void OnOpened(const Any& context) override;
    void ShowAwards(const std::vector<Award>& awards);
    void OnCloseButtonClicked() { Close(); }

    Ref<SceneObject> m_windowFrameSprite, m_ScrollBar;
    Ref<UIWindowCaption> m_WindowCaption;
    Ref<UILabel> m_RewardDescriptionLabel;
    Ref<UIBaseButton> m_closeButton, m_screenPlane;
    Ref<UIAllignedGridPlus> m_awardItemsGrid;
    Ref<UIDraggablePanel> m_draggablePanel;
    Ref<SceneObject> m_dragPanelTopLeft, m_dragPanelBottomRight;
};

/// A contract item's picture, name and description, and what its random table may give. The context is the
/// ContractItem.
class UIContractInfoWindow final : public UIBaseWindow
{
public:
    /// Rows beyond the first that the frame grows by, at most.
    static constexpr float MOST_EXTRA_ROWS = 2.5f;

    static void Describe(Fields<UIContractInfoWindow>& fields);

private:
    void OnOpened(const Any& context) override;
    void OnCloseButtonClicked() { Close(); }

    Ref<SceneObject> m_windowFrameSprite;
    Ref<UIBaseImage> m_contractItemImage;
    Ref<UILabel> m_contractNameLabel, m_contractDescriptionLabel;
    Ref<UIBaseButton> m_closeButton, m_screenPlane;
    Ref<UIAllignedGridPlus> m_awardItemsGrid;
    Ref<UIDraggablePanel> m_draggablePanel;
    Ref<SceneObject> m_dragPanelTopLeft, m_dragPanelBottomRight;
};

/// The picture, name and amount of one item that a finished contract paid out.
class UIRewardItem final : public Component
{
public:
    static void Describe(Fields<UIRewardItem>& fields);

    void SetItem(int itemId, int count);
    /// Releases the picture shown before.
    void SetTexture(Ptr<Texture> texture);

private:
    void WhenDestroyed() override { SetTexture(nullptr); }

    Ref<UITexture> m_texture;
    Ref<UILabel> m_labelCount, m_labelName;
    Ptr<Texture> m_Shown;
};

/// The silver and the items that a finished contract paid out. Nothing in the game opens it yet; the context is a
/// ContractRewardWindowData.
class UIContractRewardWindow final : public UIBaseWindow
{
public:
    struct ContractRewardWindowData
    {
        Ref<Contract> m_contract;
        std::vector<Ptr<Drop>> m_drop;
    };

    static void Describe(Fields<UIContractRewardWindow>& fields);

    void Show(const Contract& contract, const std::vector<Ptr<Drop>>& drops);
    void AddRewardItem(int itemId, int count);

private:
    void OnOpened(const Any& context) override;

    Ref<UILabel> m_contractName, m_rewardMoney, m_rewardItems;
    Ref<UIGridPlus> m_rewardItemsGrid;
};
