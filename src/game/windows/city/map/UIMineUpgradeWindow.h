#pragma once

#include "game/common/ITestScriptEntity.h"
#include "game/windows/city/map/UIConstructionWindow.h"

class MineLogic;
class UILabel;

/// Tells what a mine's next level brings and starts the upgrade. The context is the MineLogic.
class UIMineUpgradeWindow final : public UIConstructionWindow, public ITestScriptEntity
{
public:
    static void Describe(Fields<UIMineUpgradeWindow>& fields);

    void ShowUpgradeGuide(const std::vector<int>& mineIds);
    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;

private:
    void OnOpened(const Any& context) override;
    void ShowInfo();
    void Upgrade();
    /// Where the expert comes from whom the last level needs.
    void ShowSpecialItemHelp();

    Ref<UILabel> m_InfoLabel, m_LevelLabel;
    Ref<SceneObject> m_InfoBackground;
    Ref<MineLogic> m_mine;
};
