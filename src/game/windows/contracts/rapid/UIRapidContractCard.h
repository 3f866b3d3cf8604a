#pragma once

#include "game/gui/controls/UIBaseControl.h"
#include "game/windows/contracts/rapid/RapidParts.h"

class Contract;
class UIAllignedGridPlus;
class UIBaseWindow;

/// One running contract in a finish-early window: its reward, the time left, the price and the main button. The window
/// decides what is offered.
class UIRapidContractCard final : public UIBaseControl
{
public:
    static void Describe(Fields<UIRapidContractCard>& fields);

    [[nodiscard]] Contract& GetContract() const { return *m_Contract; }
    [[nodiscard]] UIBaseButton& Button() const { return *m_buildButton; }

    /// Shows what does not change, and closes the window once the contract has been finished early.
    void Bind(UIBaseWindow& window, Ptr<Contract> contract, std::string reputationName);
    /// For the window's OnClosed(): the contract outlives the window and may be finished long after.
    void Unbind();
    void Refresh(RapidParts::Offer offer);
    /// What a tap on the button does. A video is played at the placement.
    void Accept(RapidParts::Offer offer, std::string_view videoPlacement);

private:
    void ShowReward(std::string reputationName);

    Ref<UIAllignedGridPlus> m_priceList, m_rewardList;
    Ref<UILabel> m_priceLabel, m_timeLabel, m_remainTime, m_ButtonLabel;
    Ref<UIBaseButton> m_buildButton;
    Ref<SceneObject> m_PriceObject;
    /// In place of the price when a video is offered.
    Ref<SceneObject> m_FreePriceObject;
    /// In place of the price's items when there are none.
    Ref<SceneObject> m_NoCharge;
    std::string m_RewardTemplate = "BigResourceItem";

    Ref<UIBaseWindow> m_Window;
    Ptr<Contract> m_Contract;
};
