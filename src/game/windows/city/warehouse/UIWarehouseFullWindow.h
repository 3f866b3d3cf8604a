#pragma once

#include "game/common/ITestScriptEntity.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/windows/city/warehouse/UIWarehouseFullWindowContext.h"

class UIBaseButton;
class UILabel;
class UIUpgradePanelBigResourceItem;

/// Tells that nothing of a contract's reward fits. The player sells it, or is led to a warehouse that he can build or
/// upgrade. A guide whose tap collected the reward marks Sell.
class UIWarehouseFullWindow final : public UIBaseWindow, public ITestScriptEntity
{
public:
    using Context = UIWarehouseFullWindowContext;

    static void Describe(Fields<UIWarehouseFullWindow>& fields);

    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;

private:
    void OnOpened(const Any& context) override;
    void Refresh();
    void OnSellButtonClicked();
    void ShowSellGuide();
    void OnBuildButtonClicked();

    Ref<UIBaseButton> m_closeButton, m_BuildButton, m_SellButton;
    Ref<UILabel> m_SellButtonLabel;
    Ref<SceneObject> m_Content;
    Ref<UIUpgradePanelBigResourceItem> m_resourceItemPanel;

    Ref<Contract> m_Contract;
};
