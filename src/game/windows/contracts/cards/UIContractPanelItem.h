#pragma once

#include "game/windows/contracts/cards/UIContractPanelItemData.h"

#include "engine/scene/Component.h"
#include "game/common/IDefaultButtonContainer.h"

class CellGrid;
class MapObjectStorage;
class UIBaseImage;
class UIContractResourceItem;
class UILabel;
class UISprite;
class UITimer;
class UIUpgradeButton;

/// A contract's card in a strip: its price, reward and time, and one button that starts, speeds up or collects.
class UIContractPanelItem final : public Component, public IDefaultButtonContainer
{
public:
    // Of the amounts of a reward.
    static constexpr Color HIGHLIGHT_COLOR{0.54901963f, 0.69803923f, 0, 1};
    static constexpr Color NORMAL_COLOR{1, 1, 1, 1};

    static void Describe(Fields<UIContractPanelItem>& fields);

    // A tap raises the first, one of the next two, and one of the last three.
    Event<Ref<UIContractPanelItem>> OnContractButtonClick, OnStartButtonClick, OnSpeedUpButtonClick;
    Event<const ContractItem*> OnStartContract;
    Event<Ref<Contract>> OnSpeedUpContract, OnCollectContract;

    void Init(UIContractPanelItemData data, Ref<MapObjectStorage> additionalStorage, bool showPlayerResources);
    void Refresh();
    /// Stops following the contract, and forgets who listens to its three contract events.
    void Clean();

    [[nodiscard]] const Ptr<Contract>& GetContract() const { return m_contractPanelData.Contract; }
    /// Whether its contract is neither idle nor closed.
    [[nodiscard]] bool IsRunning() const;
    [[nodiscard]] bool IsDisabled() const { return !m_contractPanelData.DisabledText.empty(); }
    /// The start button.
    [[nodiscard]] Ref<UIBaseButton> DefaultButton() const override;
    [[nodiscard]] bool HighlightGuide() const;
    void SetHighlightGuide(bool shown);

    /// Made from its strip's alternative template.
    bool m_AlternativePanel = false;

private:
    void WhenCreated() override;
    void EachFrame() override;

    void ShowButton();
    void ShowFastCompletePrice();
    void ShowCover();
    void FillStartList();
    void OnButtonClick();
    void OnInfoButtonClick();

    Ref<CellGrid> m_startResourcesList, m_rewardResourcesList, m_workingResourcesList;
    Ref<SceneObject> m_contractStartInfo, m_contractWorkInfo, m_disablePlane;
    /// Says that the contract costs nothing, where its price would stand.
    Ref<SceneObject> m_FreeNote;
    Ref<UIBaseButton> m_infoButton;
    Ref<UIUpgradeButton> m_startButton;
    Ref<UILabel> m_startButtonLabel, m_contractNameLabel, m_disableTextLabel, m_fastCompleteAmountLabel,
        m_rewardCaptionLabel;
    Ref<UIBaseImage> m_contractIcon, m_fastCompleteAmountIcon;
    Ref<UITimer> m_DurationTimer;
    Ref<UISprite> m_disableTextBackground, m_highlightGuide;
    Ref<UIContractResourceItem> m_CellTemplate;

    UIContractPanelItemData m_contractPanelData;
    bool m_ShowPlayerResources = true;
    Ref<MapObjectStorage> m_AdditionalStorage;
};
