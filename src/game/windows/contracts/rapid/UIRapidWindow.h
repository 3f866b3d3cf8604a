#pragma once

#include "game/common/IDefaultButtonContainer.h"
#include "game/common/ITestScriptEntity.h"
#include "game/gui/windows/UIBaseWindow.h"

class BaseQuarterLogic;
class IRapidObject;
class UIAllignedGridPlus;
class UILabel;
class UIResourceItem;
class UIWindowCaption;

/// Offers to end the timer of a construction, repair or research at once. The context is the IRapidObject, which checks
/// and pays by itself.
class UIRapidWindow final : public UIBaseWindow, public IDefaultButtonContainer, public ITestScriptEntity
{
public:
    static void Describe(Fields<UIRapidWindow>& fields);

    [[nodiscard]] Ref<IRapidObject> RapidObject() const { return m_RapidObject; }
    [[nodiscard]] Ref<UIBaseButton> DefaultButton() const override { return m_buildButton; }
    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;
    void ShowRapidGuide(const std::vector<int>& ids);

private:
    void OnOpened(const Any& context) override;
    void OnClosed() override;
    void EachFrame() override;
    void ShowPrice();
    void Finish();

    Ref<UIBaseButton> m_closeButton, m_buildButton;
    Ref<UIWindowCaption> m_WindowCaption;
    Ref<UILabel> m_priceLabel, m_timeLabel, m_ButtonLabel;
    Ref<UIAllignedGridPlus> m_priceList;
    Ref<SceneObject> m_Time, m_PriceObject, m_FreePriceObject;

    Ref<IRapidObject> m_RapidObject;
    Ref<UIResourceItem> m_BuildTime;
    float m_Cooldown = 0;
    /// False for good once the time has run out.
    bool m_CanRapid = true;
};

/// The plain form of the same for a city quarter, which is its context. It names the full price, whatever time is left.
class UISpeedUpBuilding final : public UIBaseWindow
{
public:
    static void Describe(Fields<UISpeedUpBuilding>& fields);

private:
    void OnOpened(const Any& context) override;
    void ShowPrice();
    void SpeedUp();

    Ref<UILabel> m_speedUpPrice;
    Ref<UIBaseButton> m_closeButton;
    Ref<BaseQuarterLogic> m_quarterData;
};
