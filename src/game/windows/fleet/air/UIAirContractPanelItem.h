#pragma once

#include "engine/scene/Component.h"
#include "game/common/IDefaultButtonContainer.h"
#include "game/windows/contracts/cards/UIContractPanelItemData.h"

class UIContractBaseInfo;
class UIContractRestartInfo;
class UIContractWorkingInfo;
class UILabel;
class UIPanelButton;
class TransportEngine;

/// The card of one air contract. It only reports a tap on its start button: the window acts on it.
class UIAirContractPanelItem final : public Component, public IDefaultButtonContainer
{
public:
    static void Describe(Fields<UIAirContractPanelItem>& fields);

    Event<Ref<UIAirContractPanelItem>> OnStartButtonClick;

    void Init(UIContractPanelItemData data);
    void Refresh();

    [[nodiscard]] const Ptr<Contract>& GetContract() const { return m_contractPanelData.Contract; }
    // Why an idle contract cannot start: there is no usable airship, and a service slot is free or none is.
    [[nodiscard]] bool IsNoTransport() const { return m_IsNoTransport; }
    [[nodiscard]] bool IsNoSlots() const { return m_IsNoSlots; }
    /// The airship of the carousel, when it waits in the reserve and may enter service now: the card then offers to
    /// put it in service rather than to assemble or hire another.
    [[nodiscard]] Ref<TransportEngine> InReserve() const { return m_InReserve; }
    [[nodiscard]] Ref<UIBaseButton> DefaultButton() const override;
    [[nodiscard]] bool HighlightGuide() const { return m_highlightGuide->IsActive(); }
    void SetHighlightGuide(bool shown) { m_highlightGuide->SetActive(shown); }

private:
    void WhenCreated() override;
    void EachFrame() override { ShowTime(); }
    [[nodiscard]] Ref<TransportEngine> ReserveAirship() const;
    void ShowBlocks();
    void ShowStartButton();
    void ShowTime();

    Ref<UIContractBaseInfo> m_contractBaseInfo;
    Ref<UIContractWorkingInfo> m_contractWorkingInfo;
    Ref<UIContractRestartInfo> m_contractRestartingInfo;
    Ref<SceneObject> m_UnavailablePanel, m_highlightGuide;
    Ref<UILabel> m_UnavailablePanelLabel, m_contractNameLabel, m_timeLabel;
    Ref<UIBaseButton> m_RestartButton, m_InfoButton;
    Ref<UIPanelButton> m_StartButton;

    UIContractPanelItemData m_contractPanelData;
    bool m_IsNoTransport = false;
    bool m_IsNoSlots = false;
    Ref<TransportEngine> m_InReserve;
};
