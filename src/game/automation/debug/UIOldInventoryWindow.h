#pragma once

#include "game/gui/windows/UIBaseWindow.h"

class UIBaseButton;
class UIInventoryList;

/// For developers: a plain listing of what the inventory holds, refreshed whenever the window shows. Opened by name
/// only.
class UIOldInventoryWindow final : public UIBaseWindow
{
public:
    static void Describe(Fields<UIOldInventoryWindow>& fields);

private:
    void OnOpened(const Any& context) override;
    void WhenShown() override;
    void ShowWindow();

    Ref<UIInventoryList> m_InventoryList;
    Ref<UIBaseButton> m_closeButton, m_okButton;
};
