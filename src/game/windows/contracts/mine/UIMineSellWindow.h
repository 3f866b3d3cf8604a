#pragma once

#include "game/common/IDefaultButtonContainer.h"
#include "game/common/ITestScriptEntity.h"
#include "game/gui/windows/UIBaseWindow.h"

class MineLogic;
class UIBaseImage;
class UILabel;
class UIZoneMineItem;

/// Offers to sell a mine that is worked out, or to restore its reserves instead. The context is the MineLogic.
class UIMineSellWindow final : public UIBaseWindow, public IDefaultButtonContainer, public ITestScriptEntity
{
public:
    static void Describe(Fields<UIMineSellWindow>& fields);

    [[nodiscard]] Ref<UIBaseButton> DefaultButton() const override { return m_SellButton; }
    bool CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId) override;

private:
    void OnOpened(const Any& context) override;

    void OnSellButtonClick();
    void OnRestoreButtonClick();

    Ref<UILabel> m_PriceLabel;
    Ref<UIBaseImage> m_PriceImage, m_DropImage;
    Ref<UIBaseButton> m_CloseButton, m_SellButton, m_RestoreButton;
    Ref<UIZoneMineItem> m_MineItem;
    Ref<UIBaseImage> m_MinePicture;
    Ref<SceneObject> m_AdministratorPanel;

    Ref<MineLogic> m_Mine;
};
