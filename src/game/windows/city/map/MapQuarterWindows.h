#pragma once

#include "game/windows/city/map/UIConstructionWindow.h"

class MapQuarterLogic;
class UILabel;
class UIResizer;

/// Builds a map quarter that waits for it, over the quarter on the map. The context is the MapQuarterLogic.
class UIMapQuarterBuildWindow final : public UIConstructionWindow
{
public:
    static void Describe(Fields<UIMapQuarterBuildWindow>& fields);

    /// Item ids of quarters.
    void ShowBuildGuide(const std::vector<int>& ids);

private:
    void OnOpened(const Any& context) override;
    /// Grows downwards by a line of cells at a time.
    void MakeRoomFor(int cellCount) override;
    void ShowProduction();
    void Build();

    Ref<UIBaseImage> m_productionResourceIcon;
    Ref<UILabel> m_productionResourceLabel, m_resources_info_label;
    Ref<SceneObject> m_resizeBackground;
    std::vector<Ref<UIResizer>> m_resizeLines;
    Vec3 m_baseBackgroundSize{};
    Ref<MapQuarterLogic> Quarter;
};

/// Raises a working map quarter to its next item. The context is the MapQuarterLogic.
class UIMapQuarterUpgradeWindow final : public UIConstructionWindow
{
public:
    static void Describe(Fields<UIMapQuarterUpgradeWindow>& fields);

    /// Item ids of quarters.
    void ShowUpgradeGuide(const std::vector<int>& ids);

private:
    void OnOpened(const Any& context) override;
    void Upgrade();

    Ref<MapQuarterLogic> m_quarter;
};
