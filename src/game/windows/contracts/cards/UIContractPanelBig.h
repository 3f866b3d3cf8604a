#pragma once

#include "game/windows/contracts/cards/UIContractPanelItemData.h"

#include "engine/scene/Component.h"
#include "game/common/IDefaultButtonContainer.h"
#include "game/fleet/transport/TransportProfile.h"

#include <optional>

class UIBaseImage;
class UIContractInfo;
class UIContractRewardInfo;
class UIContractStartInfo;
class UILabel;
class UIPanelButton;
class UISprite;
class UISpriteSlider;
class UIWidget;

/// One card of the carousel. It picks the best free transport for its contract and applies it, so that the price,
/// reward and time on it are those of that transport.
class UIContractPanelBig final : public Component, public IDefaultButtonContainer
{
public:
    static void Describe(Fields<UIContractPanelBig>& fields);

    Event<Ref<UIContractPanelBig>> OnTransportClick, OnStartClick;

    void Initialize(UIContractPanelItemData contractData);
    void Refresh();
    void ShowStartButtonGuide();
    void HideStartButtonGuide();

    [[nodiscard]] const UIContractPanelItemData& ContractPanelItemData() const { return m_Data; }
    [[nodiscard]] int ContractItemId() const { return m_Data.Contract->ID(); }
    [[nodiscard]] const std::optional<TransportProfile>& TransportProfileCurrent() const { return m_Transport; }
    /// The start button.
    [[nodiscard]] Ref<UIBaseButton> DefaultButton() const override;
    [[nodiscard]] Ref<UIBaseButton> TransportButton() const { return m_TransportButton; }
    [[nodiscard]] Ref<UISpriteSlider> DurabilityBar() const { return m_DurabilityBar; }
    /// Dims the card, from 0 in front of the carousel to 1 at the side, where it is a glimpse of the next contract.
    void SetShade(float share);

private:
    void WhenCreated() override;
    /// Counts down the time until the line is free.
    void EachFrame() override;

    void ShowCover();
    void ListenToFleet();
    void UpdateStartButton();
    void UpdateTransportInfo();
    void ShowTransport(const TransportProfile& transport);
    void ShowNoTransport(bool wagonsMissing);
    void ShowBusyLine();
    void OnTransportButton();

    Ref<UIPanelButton> m_StartButton;
    Ref<UIContractInfo> m_ContractPanel;
    Ref<UIContractStartInfo> m_ContractStartInfo;
    Ref<UIContractRewardInfo> m_ContractRewardInfo;
    Ref<SceneObject> m_UnavailablePanel;
    Ref<UILabel> m_UnavailableText;
    Ref<UISprite> m_UnavailableBackground;
    Color m_ColorRed, m_ColorGreen;
    Ref<UIBaseButton> m_TransportButton;
    Ref<UIBaseImage> m_TransportIcon;
    Ref<UILabel> m_TransportLabel;
    Ref<SceneObject> m_TransportDisablePanel;
    Ref<SceneObject> m_WarningMessageObject;
    Ref<UILabel> m_WarningMessageLabel;
    Ref<SceneObject> m_StartButtonBackgroundOn, m_StartButtonBackgroundOff;
    Ref<UISpriteSlider> m_DurabilityBar;
    /// Over the whole card, in the colour that it has at the side.
    Ref<UIWidget> m_Shade;
    float m_SideShade = 0;

    UIContractPanelItemData m_Data;
    std::optional<TransportProfile> m_Transport;
    float m_BusyCountdown = 0;
};

/// How long until the train of a haul has come in at the end of its run, when it can be told.
[[nodiscard]] std::optional<float> SecondsUntilHaulIsIn(const Contract& haul);

/// Whether no engine is free for the contract, no service slot of the type is left for another, and one can be hired.
[[nodiscard]] bool IsRentTheOnlyWay(const ContractItem& item, TransportType type);
