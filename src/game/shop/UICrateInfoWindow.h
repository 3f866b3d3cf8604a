#pragma once

#include "game/gui/windows/UIBaseWindow.h"

class BaseItem;
class CrateItem;
class UIAllignedGridPlus;
class UIBaseButton;
class UIBaseImage;
class UIContractsInfoAwardItem;
class UIDraggablePanel;
class UILabel;
class UIWindowCaption;

/// Lists what a crate may hold for the player as he is now. The context is the CrateItem.
class UICrateInfoWindow final : public UIBaseWindow
{
public:
    struct CrateRewardInfo
    {
        const BaseItem* m_Item;
        float m_Chance;
    };

    static void Describe(Fields<UICrateInfoWindow>& fields);

    /// Each item of the random table once, with its best chance.
    [[nodiscard]] static std::vector<CrateRewardInfo> CandidatesOf(const CrateItem& crate);

private:
    void OnOpened(const Any& context) override;
    void ListAwards(const std::vector<CrateRewardInfo>& candidates);
    Ref<UIContractsInfoAwardItem> AddPanelToAwardItemsGrid();
    void ClipList();

    Ref<SceneObject> m_windowFrameSprite;
    Ref<UIBaseImage> m_contractItemImage;
    Ref<UIWindowCaption> m_WindowCaption;
    Ref<UILabel> m_contractDescriptionLabel;
    Ref<UIBaseButton> m_closeButton, m_screenPlane;
    Ref<UIAllignedGridPlus> m_awardItemsGrid;
    Ref<UIDraggablePanel> m_draggablePanel;
    Ref<SceneObject> m_dragPanelTopLeft, m_dragPanelBottomRight;
};
