#pragma once

#include "engine/scene/Component.h"

class CellGrid;
class Contract;
class UIBaseImage;
class UILabel;
class UITimer;

/// A contract's name, time, price and reward, only to be read.
class UIContractPanelInfoItem final : public Component
{
public:
    static void Describe(Fields<UIContractPanelInfoItem>& fields);

    void DisplayData(Ptr<Contract> contract, bool showResourcesInfo);
    void Refresh();

    [[nodiscard]] const Ptr<Contract>& GetContract() const { return m_Contract; }

private:
    // The second arrangement is for a price of more than two cells.
    Ref<SceneObject> m_contractStartInfo1, m_contractStartInfo2;
    Ref<CellGrid> m_startResourcesList1, m_startResourcesList2;
    Ref<CellGrid> m_rewardResourcesList1, m_rewardResourcesList2;
    Ref<UILabel> m_contractNameLabel;
    Ref<UIBaseImage> m_contractIcon;
    Ref<UITimer> m_DurationTimer;
    /// Stands in for an empty price.
    Ref<SceneObject> m_FreeNote;

    Ptr<Contract> m_Contract;
    bool m_ShowResourcesInfo = false;
};
