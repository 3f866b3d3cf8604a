#pragma once

#include "game/windows/city/quarters/UILabInfoWindowContext.h"
#include "game/windows/city/quarters/UILabQuarterWindowContext.h"

#include "game/gui/windows/UIBaseWindow.h"
#include "game/windows/city/quarters/UISelfRunningQuarterWindow.h"

class UIBaseButton;
class UILabel;
class UIPurchaseButton;
class UITimer;

/// Shows the mode and the running contract of a laboratory, and sells its premium mode.
class UILabQuarterWindow final : public UISelfRunningQuarterWindow
{
public:
    using ContextData = UILabQuarterWindowContext;

    static void Describe(Fields<UILabQuarterWindow>& fields);

private:
    void OnOpened(const Any& context) override;

    void ShowOffer();
    void RefreshContent() override;
    /// A contract outlasts the mode in which it was started.
    [[nodiscard]] LabQuarterLogicMode DisplayedMode() const;
    void Purchase();

    Ref<UILabel> m_RegularMessageLabel, m_PremiumMessageLabel;
    Ref<UITimer> m_PremiumTimer;
    Ref<SceneObject> m_RegularContent, m_PremiumContent;
    Ref<UIPurchaseButton> m_PurchaseButton;
    Ref<UIBaseButton> m_CloseButton;

    Ref<LabQuarterLogic> m_Quarter;
};

/// The professor's case for a laboratory, with the way to a plot for one.
class UILabInfoWindow final : public UIBaseWindow
{
public:
    using Context = UILabInfoWindowContext;

    static void Describe(Fields<UILabInfoWindow>& fields);

private:
    void OnOpened(const Any& context) override;

    Ref<UIBaseButton> m_BuildButton, m_CloseButton;
    /// Big is the first run, small the regular contract.
    Ref<UILabel> m_AmountBig, m_TimeBig, m_AmountSmall, m_TimeSmall;
    Ref<SceneObject> m_CharacterAnchor, m_BottomButton;
};
