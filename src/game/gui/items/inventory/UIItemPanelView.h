#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "game/common/IDefaultButtonContainer.h"

class Contract;
class UIBaseImagePlus;
class UILabel;
class UIPanelButton;
class UIRating;
class UISpritePlus;
class UISpriteSlider;

/// The part of a card that counts down a busy transport's contract.
class UIInventoryItemContractInfo final : public Component
{
public:
    static void Describe(Fields<UIInventoryItemContractInfo>& fields);

    void SetContract(Ref<Contract> contract);

private:
    void EachFrame() override { ShowTime(); }
    void ShowTime();

    Ref<UIBaseImagePlus> m_ContractResourceIcon;
    Ref<UILabel> m_ContractTimeLabel;
    Ref<Contract> m_Contract;
    std::optional<float> m_LastRemainingTime;
};

/// The parts of an inventory card, without any logic: a window takes one from the PanelsPool and adds the component
/// that fills it, such as a UIInventoryItem.
class UIItemPanelView final : public Component, public IDefaultButtonContainer
{
public:
    enum class BackgroundType
    {
        Default = 0,
        Gold = 1
    };

    static void Describe(Fields<UIItemPanelView>& fields);

    Event<Ref<UIItemPanelView>> OnInfoButtonClick, OnMainButtonClick, OnPanelButtonClick, OnSpecialButtonClick;
    Event<Ref<UIItemPanelView>, bool> OnTooltip;

    void SetEmpty();
    void SetBackground(BackgroundType type);
    /// Makes room for the durability bar.
    void SetMainContentOffset(Vec3 position);

    [[nodiscard]] Ref<UISpriteSlider> DurabilityBar() const { return m_DurabilityBar; }
    [[nodiscard]] Ref<UIBaseButton> DefaultButton() const override;

    Ref<SceneObject> m_IconBackground, m_InfoPanel, m_RepairPanel;
    Ref<UILabel> m_InfoLabel, m_RepairTimerLabel, m_RepairTextLabel;
    /// The panel button covers the whole card.
    Ref<UIBaseButton> m_InfoButton, m_SpecialButton, m_PanelButton;
    Ref<UIPanelButton> m_MainButton;
    Ref<UILabel> m_ItemNameLabel, m_ExistingAmountLabel, m_WarningMessageLabel;
    /// The first is for engines.
    Ref<UIBaseImagePlus> m_itemImageTransport, m_itemImageGoods;
    Ref<UIRating> m_RatingObject;
    Ref<UIInventoryItemContractInfo> m_ContractInfo;
    Ref<SceneObject> m_TopCableFix, m_RentLabel, m_WaningMessageObject, m_ExploitableMessageObject,
        m_ExploitableBadgeObject;
    Ref<SceneObject> m_FlyShieldPosition, m_HighlightPostion;
    Ref<UISpritePlus> m_HighlightObject;

private:
    void WhenCreated() override;

    Ref<SceneObject> m_DefaultBackground, m_GoldBackground;
    Ref<UISpriteSlider> m_DurabilityBar;
    std::vector<Ref<SceneObject>> m_MainInfoContentItems;
};
