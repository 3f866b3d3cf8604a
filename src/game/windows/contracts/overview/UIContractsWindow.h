#pragma once

#include "game/fleet/contracts/ContractData.h"
#include "game/gui/windows/UIBaseWindow.h"

class AdministrationQuarterLogic;
class CellGrid;
class Contract;
class DraggablePanel;
class UICheckbox;
class UIContractItem;
class UIBaseButton;
class UILabel;
class UISprite;

/// Lists the contracts of the map and the taxes of its cities, and collects all that is ready for a little gold. The
/// list is fixed when it opens, so a contract that is collected keeps its row, from which it can be run again.
class UIContractsWindow final : public UIBaseWindow
{
public:
    /// The tabs.
    enum class WindowState
    {
        Transport = 0,
        CityQuarter = 1,
        MapBuilding = 2
    };

    enum class SortState
    {
        ByResource = 0,
        ByTime = 1
    };

    static void Describe(Fields<UIContractsWindow>& fields);

private:
    /// An entry of the list: a contract, by its binding, or a tax.
    struct SortContract
    {
        [[nodiscard]] float RemainingTime() const;
        [[nodiscard]] bool IsListed() const;

        WindowState m_Tab = WindowState::CityQuarter;
        /// Money comes before goods.
        int m_SortId = 0;
        ContractData m_ContractData;
        bool m_AirContract = false;
        Ref<AdministrationQuarterLogic> m_Administration;
    };

    void OnOpened(const Any& context) override;
    void EachFrame() override;

    void GatherEntries();
    void WireSelectors();
    void SelectTab(WindowState tab);
    void SelectOrder(SortState order);
    void RequestRefresh() { m_PendingRefreshFlag = true; }

    void Refresh();
    void MarkCollectable();
    void ChooseEntries();
    void CreateRow();
    void BindRow(int index);

    void CollectContract(Ref<Contract> contract, Ref<UIBaseButton> button);
    void CollectTax(Ref<AdministrationQuarterLogic> administration, Ref<UIBaseButton> button);
    void OnGetAllButtonClick();
    void GetAll();

    Ref<CellGrid> m_ItemsGrid;
    Ref<DraggablePanel> m_DraggablePanel;
    Ref<UIBaseButton> m_CloseButton, m_ScrollUpButton, m_ScrollDownButton, m_GetAllButton;
    Ref<UILabel> m_GetAllButtonLabel;
    Ref<UISprite> m_GetAllButtonSprite;
    Ref<UIContractItem> m_PrefabItem;
    /// Shown while the tab lists nothing.
    Ref<SceneObject> m_EmptyNote;
    // By WindowState.
    std::vector<Ref<UICheckbox>> m_ModeSelectors;
    std::vector<Ref<UISprite>> m_ModeLights;
    std::vector<Ref<SceneObject>> m_ModeRedLights;
    // By SortState.
    std::vector<Ref<UICheckbox>> m_SortSelectors;
    std::vector<Ref<UISprite>> m_SortLights;

    std::vector<SortContract> m_SortContractData;
    /// Those of the tab, in the chosen order.
    std::vector<SortContract> m_CurrentContractsList;
    /// They are made one a frame, and kept.
    std::vector<Ref<UIContractItem>> m_ContractItemsList;
    WindowState m_CurrentWindowState = WindowState::Transport;
    SortState m_CurrentSortState = SortState::ByResource;
    bool m_PendingRefreshFlag = false;
    /// All can be collected once in an opening.
    bool m_AllCollected = false;
};
