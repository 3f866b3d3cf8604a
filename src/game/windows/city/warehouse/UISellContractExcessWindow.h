#pragma once

#include "game/common/Pay.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/windows/city/warehouse/UISellContractExcessWindowContext.h"

#include <deque>

class UILabel;
class UIResourceWidget;
class UIBaseButton;

/// Goes through the contracts whose rewards have not fitted, and sells or skips each. Its close button only skips one.
class UISellContractExcessWindow final : public UIBaseWindow
{
public:
    using ContextData = UISellContractExcessWindowContext;

    static void Describe(Fields<UISellContractExcessWindow>& fields);

private:
    /// As it stood when the window opened.
    struct ContractSellInfo
    {
        Ptr<Contract> m_Contract;
        std::optional<ItemPrice> m_SellResources;
        int m_SellRewardSilver = 0;
    };

    void OnOpened(const Any& context) override;
    /// Closes the window when no contract is left.
    void Refresh();
    void SellCurrentContractExcess();
    void SellAllContractsExcess();
    void SkipCurrentContract();

    Ref<UIBaseButton> m_SellCurrentButton, m_SellAllButton, m_SkipCurrentButton, m_CloseButton;
    Ref<UILabel> m_CaptionLabel, m_MessageLabel;
    Ref<UIResourceWidget> m_ContractResources;

    /// Never empty while the window is open.
    std::deque<ContractSellInfo> m_ContractInfoQueue;
};
