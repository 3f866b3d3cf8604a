#pragma once

#include "game/common/IDefaultButtonContainer.h"
#include "game/common/ITestScriptEntity.h"
#include "game/gui/windows/UIBaseWindow.h"

class AdministratorItem;
class InventorySlot;
class MineLogic;
class UIBaseImage;
class UIGridPlus;
class UILabel;

/// Restores part of a worked-out mine's stock with an engineer whom the player has, buys or asks friends for. The
/// context is the MineLogic.
class UIMineRecoverWindow final : public UIBaseWindow, public IDefaultButtonContainer, public ITestScriptEntity
{
public:
    static void Describe(Fields<UIMineRecoverWindow>& fields);

    [[nodiscard]] Ref<UIBaseButton> DefaultButton() const override { return m_RecoverButton; }
    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;

private:
    void OnOpened(const Any& context) override;
    /// The one that a tap spends: the first that the player holds, else the first that is sold.
    [[nodiscard]] const AdministratorItem* Engineer() const;
    void Recover();
    void Buy();
    void Ask();

    Ref<UIBaseButton> m_CloseButton, m_BackgroundCloser, m_RecoverButton, m_AskButton, m_BuyButton;
    Ref<UIGridPlus> m_ButtonGrid;
    Ref<UIBaseImage> m_ItemImage;
    Ref<UILabel> m_WindowLabel, m_BuyButtonLabel;
    Ref<SceneObject> m_ResizableFrame;
    Vec3 m_MinSize{}, m_MaxSize{};

    Ref<MineLogic> m_Mine;
    std::vector<const AdministratorItem*> m_EngineerItems;
    std::vector<Ref<InventorySlot>> m_EngineerSlots;
};
