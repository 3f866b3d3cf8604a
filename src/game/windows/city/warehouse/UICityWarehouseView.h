#pragma once

#include "game/common/ITestScriptEntity.h"
#include "game/gui/windows/UIBaseWindow.h"

class UIAllignedGridPlus;
class UIBaseButton;
class UIBaseImage;
class UILabel;
class UIResizer;
class UIWindowCaption;
class WarehouseQuarterLogic;

/// The window of a city's warehouse, which is its context: how much the player holds of each resource, and how much
/// would fit.
class UICityWarehouseView final : public UIBaseWindow, public ITestScriptEntity
{
public:
    static void Describe(Fields<UICityWarehouseView>& fields);

    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;
    void ShowUpgradeGuidePointerIDs(const std::vector<int>& ids);
    void ShowUpgradeGuidePointer();

private:
    void OnOpened(const Any& context) override;
    void PlaySoundOnOpen() override;
    void RefreshQuarterLabels();
    void RefreshUpgradeButton();
    void FillResources();
    void OnButtonUpgradeClick();

    Ref<UILabel> m_quarterLevel, m_quarterOnNextLevel;
    Ref<UIWindowCaption> m_WindowLabel;
    /// The quarter as the town shows it at its level.
    Ref<UIBaseImage> m_QuarterImage;
    Ref<UIAllignedGridPlus> m_ResourceGrid;
    Ref<UIBaseButton> m_closeButton, m_upgradeButton;
    /// The frame, which has room for one line of resources and grows downwards by a second.
    Ref<SceneObject> m_ResizableObject;
    std::vector<Ref<UIResizer>> m_Resizers;

    Ref<WarehouseQuarterLogic> m_logic;
    float m_OldHeight = 0;
};
