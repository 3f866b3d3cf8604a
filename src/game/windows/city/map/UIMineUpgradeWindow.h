#pragma once

#include "game/common/ITestScriptEntity.h"
#include "game/windows/city/map/UIConstructionWindow.h"

class CityScreenLogic;
class MineLogic;
class UILabel;
class UIResizer;
enum class QuarterType;

/// Tells what a mine's next level brings and starts the upgrade. The context is the MineLogic.
class UIMineUpgradeWindow final : public UIConstructionWindow, public ITestScriptEntity
{
public:
    /// From this level on a mine asks for experts, whom the player is shown the way to.
    static constexpr int SPECIAL_ITEM_LEVEL = 4;

    static void Describe(Fields<UIMineUpgradeWindow>& fields);

    void ShowUpgradeGuide(const std::vector<int>& mineIds);
    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;

    /// To the quarter of that type in that city, which trains or brings experts, and into its window. A map that lacks
    /// the city or the quarter gets no guide, and false.
    static bool GuideTo(int cityItemId, QuarterType type, const std::string& window, const std::string& message,
                        int id);

private:
    void OnOpened(const Any& context) override;
    void ShowInfo();
    void CreateResourceList();
    void Upgrade();
    /// Where the expert comes from whom the last levels need.
    void ShowSpecialItemHelp();

    Ref<UILabel> m_InfoLabel;
    Ref<SceneObject> m_InfoBackground;
    Ref<UIResizer> m_BackgroundResizer;
    Ref<MineLogic> m_mine;
    bool m_ShowInfo = false;
};
