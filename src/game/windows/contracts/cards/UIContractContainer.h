#pragma once

#include "game/windows/contracts/cards/UIContractPanelItemData.h"

#include "engine/scene/Component.h"
#include "toolkit/tweens/Tween.h"

class ScaleObject;
class UIContractPanelBig;
class UIGridPlus;
class UIScrollableArea;
class UIScrollableContent;
class UISwitcher;

/// The endless carousel of big contract cards in a window. It passes their taps on and decides nothing about contracts.
class UIContractContainer final : public Component
{
public:
    static void Describe(Fields<UIContractContainer>& fields);

    Event<Ref<UIContractPanelBig>> OnTransportButtonClicked, OnStartButtonClicked;

    /// Replaces the cards and, outside a tutorial, pages to the last one that is not disabled.
    void Initialize(std::vector<UIContractPanelItemData> contractDatas);
    void Refresh();

    /// `showGuide` points at the card's start button once it has arrived.
    void MoveTo(int index, bool showGuide);
    void MoveToContractItem(int contractItemId, bool showGuide);
    void MoveNext() { Step(-1); }
    void MovePrev() { Step(1); }

    /// Two contracts make four cards, so that a card's neighbours are never the same object.
    [[nodiscard]] const std::vector<Ref<UIContractPanelBig>>& ContractPanels() const { return m_ContractPanels; }
    /// The one in the centre; null without contracts.
    [[nodiscard]] Ref<UIContractPanelBig> ActivePanel() const;
    /// The first card of that contract item, or null.
    [[nodiscard]] Ref<UIContractPanelBig> FindPanel(int contractItemId) const;
    [[nodiscard]] int ActiveContractIndex() const { return m_ActiveContractIndex; }
    [[nodiscard]] const std::vector<Ref<UISwitcher>>& Indicators() const { return m_Indicators; }

    [[nodiscard]] Vec3 SlotsMovePos() const { return m_SlotsMovePos; }
    /// Moves the slots by the change, so paging may shift them meanwhile.
    void SetSlotsMovePos(Vec3 position);

private:
    static constexpr float kSlotWidth = 1140;

    void WhenCreated() override;
    void EachLateFrame() override;

    void CreateCards(const std::vector<UIContractPanelItemData>& contracts);
    void CreateLamps();
    void Arrange();
    void Step(int direction);
    Tween Slide(float distance, float seconds);
    void FinishMove();
    void OnStartDrag();

    Ref<UIContractPanelBig> m_CardTemplate;
    Ref<SceneObject> m_Slots;
    Ref<SceneObject> m_ActiveSlot, m_NextSlot, m_PrevSlot, m_InactiveSlot;
    Ref<ScaleObject> m_ScaleObject;
    Ref<UIGridPlus> m_LampsGrid;
    Ref<UISwitcher> m_LampTemplate;
    Ref<UIScrollableContent> m_ScrollableContent;
    /// Shown only while there is something to page to.
    std::vector<Ref<SceneObject>> m_PagingControls;

    Ref<UIScrollableArea> m_ScrollableArea;
    std::vector<Ref<UISwitcher>> m_Indicators;
    std::vector<Ref<UIContractPanelBig>> m_ContractPanels;
    int m_ContractsCount = 0;
    int m_ActiveContractIndex = 0;
    bool m_DontOpenWindows = false;
    bool m_IsMoving = false;
    float m_SlotSize = kSlotWidth;
    Vec3 m_SlotsMovePos{};
    Tween m_MoveTweener;
    Tween m_SnapTweener;
};

/// Makes a lamp of the carousel page to its card.
class UILampButton final : public Component
{
public:
    static void Describe(Fields<UILampButton>& fields);

    void OnClick();

    int m_Number = 0;
    Ref<UIContractContainer> m_ContractContainer;
};
