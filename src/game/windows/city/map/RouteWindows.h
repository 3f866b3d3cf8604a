#pragma once

#include "game/common/IDefaultButtonContainer.h"
#include "game/common/ITestScriptEntity.h"
#include "game/gui/windows/UIBaseWindow.h"

class RouteLogic;
class UIGridPlus;
class UILabel;
class UIResizer;
class UIResourceItem;
class UIWindowCaption;

/// Raises a working route by a level, which shortens the contracts on it. The context is a
/// UIUpgradeRouteWindowContext.
class UIUpgradeRouteWindow final : public UIBaseWindow, public ITestScriptEntity
{
public:
    static void Describe(Fields<UIUpgradeRouteWindow>& fields);

    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;
    /// How much shorter, in percent, contracts on the route of that level are than on a new one.
    [[nodiscard]] static int ContractTimeGain(int level);

private:
    void OnOpened(const Any& context) override;
    void Upgrade();

    Ref<UIBaseButton> m_UpgradeButton, m_CloseButton;
    Ref<UIGridPlus> m_PriceGrid;
    Ref<UILabel> m_MessageLabel, m_TimeLabel;
    Ref<RouteLogic> m_Route;
    std::vector<Ref<UIResourceItem>> m_ResourceItems;
};

/// Takes a railway at its top level one level down. The context is the RouteLogic.
class UIRouteDestroyWindow final : public UIBaseWindow, public IDefaultButtonContainer
{
public:
    static void Describe(Fields<UIRouteDestroyWindow>& fields);

    [[nodiscard]] Ref<UIBaseButton> DefaultButton() const override { return m_DestroyButton; }

private:
    void OnOpened(const Any& context) override;

    Ref<UIBaseButton> m_CloseButton, m_BackgroundCloser, m_DestroyButton;
    Ref<UILabel> m_TextLabel, m_ButtonLabel;
    Ref<UIWindowCaption> m_Caption;
    std::vector<Ref<UIResizer>> m_Resizers;
    Ref<RouteLogic> m_Route;
};
