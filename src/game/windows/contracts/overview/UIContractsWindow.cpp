/*
 * Gathers contracts and taxes once, at opening, and from then on only filters, sorts and binds
 * that fixed list to rows. Contract events, taps on a tab or an order, and the paid collection set
 * m_PendingRefreshFlag, so several of them in one frame cost a single Refresh in EachFrame.
 * Missing rows are made there as well, until there are enough for the current tab. A row reports a
 * contract to collect or a pulled tax by an event, and the window then hands out the reward.
 */
#include "game/windows/contracts/overview/UIContractsWindow.h"

#include "base/Ranges.h"
#include "game/city/quarters/AdministrationQuarterLogic.h"
#include "game/economy/ItemManager.h"
#include "game/economy/drops/Drop.h"
#include "game/fleet/contracts/AirContract.h"
#include "game/fleet/contracts/CollectAll.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/fleet/contracts/ContractRewardUtility.h"
#include "game/gui/GUIManager.h"
#include "game/gui/UiUtility.h"
#include "game/gui/windows/PaidAction.h"
#include "game/gui/windows/WindowKit.h"
#include "game/windows/contracts/overview/UIContractItem.h"
#include "toolkit/widgets/UISprite.h"
#include "toolkit/widgets/controls/UICheckbox.h"
#include "toolkit/widgets/layout/UIGrid.h"
#include "toolkit/widgets/scrolling/DraggablePanel.h"

namespace
{
using Tab = UIContractsWindow::WindowState;

constexpr float kScrollStep = 1.5f;
// Below the sort indices of all items.
constexpr int kGoldSortId = -3;
constexpr int kSilverSortId = -2;
constexpr int kOtherSortId = -1;

// A transport type without a tab of its own goes to Transport.
Tab TabOf(const Contract& contract)
{
    switch (contract.ItemData()->m_transportType)
    {
    case TransportType::CityQuarter: return Tab::CityQuarter;
    case TransportType::MapBuilding: return Tab::MapBuilding;
    default: return Tab::Transport;
    }
}

// The first item decides, even if the reward holds money too. Without a known item, gold gives -3,
// silver -2 and the rest, such as experience alone, -1. The ascending sort therefore puts gold
// first, then silver, then the rest, then goods.
int SortIdOf(const Pay& reward)
{
    if (const BaseItem* item = reward.m_Items.empty() ? nullptr : FindItem(reward.m_Items.front().m_ItemId))
        return item->m_sortIndex;
    return reward.m_RealMoney > 0 ? kGoldSortId : reward.m_GameMoney > 0 ? kSilverSortId : kOtherSortId;
}

// The lamps must stand in the order of the enum whose value is passed. With three lamps, a value
// of 1 gives off, green, off.
void LightLamp(const std::vector<Ref<UISprite>>& lamps, int lit)
{
    for (int index = 0; const Ref<UISprite>& lamp : lamps)
        lamp->SetSpriteName(index++ == lit ? "lamp_green" : "lamp_off");
}
} // namespace

float UIContractsWindow::SortContract::RemainingTime() const
{
    if (m_Administration)
        return std::max(m_Administration->RemainingTaxTime(), 0.f);
    const Ref<Contract> contract = ContractManager::Instance()->GetContract(m_ContractData.m_Id);
    // A contract that the manager no longer has counts as 0, so by time the ended ones stand ahead
    // of those still running.
    return contract ? contract->RemainingTime() : 0;
}

bool UIContractsWindow::SortContract::IsListed() const
{
    // A flight is listed only while it lasts: it is neither started nor repeated here.
    const Ref<Contract> contract = ContractManager::Instance()->GetContract(m_ContractData.m_Id);
    return !m_AirContract || (contract && (contract->State() == ContractState::Executing || contract->IsFinished()));
}

void UIContractsWindow::Describe(Fields<UIContractsWindow>& fields)
{
    fields.Required("m_ItemsGrid", &UIContractsWindow::m_ItemsGrid);
    fields.Required("m_DraggablePanel", &UIContractsWindow::m_DraggablePanel);
    fields.Required("m_CloseButton", &UIContractsWindow::m_CloseButton);
    fields.Required("m_ScrollUpButton", &UIContractsWindow::m_ScrollUpButton);
    fields.Required("m_ScrollDownButton", &UIContractsWindow::m_ScrollDownButton);
    fields.Required("m_GetAllButton", &UIContractsWindow::m_GetAllButton);
    fields.Required("m_GetAllButtonLabel", &UIContractsWindow::m_GetAllButtonLabel);
    fields.Required("m_GetAllButtonSprite", &UIContractsWindow::m_GetAllButtonSprite);
    fields.Required("m_PrefabItem", &UIContractsWindow::m_PrefabItem);
    // The only field that may be absent, so it is shown through ShowPart and not called directly.
    fields.Optional("m_EmptyNote", &UIContractsWindow::m_EmptyNote);
    fields.Required("ModeSelectors", &UIContractsWindow::m_ModeSelectors);
    fields.Required("ModeLights", &UIContractsWindow::m_ModeLights);
    fields.Required("m_ModeRedLights", &UIContractsWindow::m_ModeRedLights);
    fields.Required("m_SortSelectors", &UIContractsWindow::m_SortSelectors);
    fields.Required("m_SortLights", &UIContractsWindow::m_SortLights);
}
REGISTER_CLASS(UIContractsWindow);

void UIContractsWindow::OnOpened(const Any&)
{
    GatherEntries();
    WireSelectors();
    ShowTextKey(m_GetAllButtonLabel, "contracts_window_button", CollectAll::Price().m_RealMoney);
    CloseOnTap(this, {m_CloseButton});
    OnTap(this, m_ScrollUpButton, [this] { m_DraggablePanel->Scroll(kScrollStep); });
    OnTap(this, m_ScrollDownButton, [this] { m_DraggablePanel->Scroll(-kScrollStep); });
    OnTap(this, m_GetAllButton, &UIContractsWindow::OnGetAllButtonClick);

    ContractManager& contracts = *ContractManager::Instance();
    // The four events share one handler that merely sets the flag, so a burst of them while many
    // contracts change does not rebuild the list each time.
    for (auto* event : {&contracts.OnContractExecuted, &contracts.OnContractRegister, &contracts.OnContractUnregister,
                        &contracts.OnContractExecutionCompleted})
        Listen(this, *event, &UIContractsWindow::RequestRefresh);
    // Called directly, not requested, so that the list is chosen before the first EachFrame
    // compares the number of rows with it.
    Refresh();
}

void UIContractsWindow::GatherEntries()
{
    // Contracts whose data fails its check are left out. The others are stored as copies of their
    // binding, which outlast the contract and allow a restart from the row.
    for (const Ptr<Contract>& contract : ContractManager::Instance()->Contracts())
        if (contract->GetContractData().DataCheck())
            m_SortContractData.push_back({.m_Tab = TabOf(*contract),
                                          .m_SortId = SortIdOf(contract->GetFixedReward()),
                                          .m_ContractData = contract->GetContractData(),
                                          .m_AirContract = static_cast<bool>(contract.As<AirContract>())});
    // The tab is not set, so a tax takes the default of SortContract, CityQuarter. It sorts with
    // the silver rewards.
    for (const Ref<AdministrationQuarterLogic>& hall : CollectAll::TownHalls())
        m_SortContractData.push_back({.m_SortId = kSilverSortId, .m_Administration = hall});
}

void UIContractsWindow::WireSelectors()
{
    // The tab is worked out as each lambda is made, so each handler keeps its own: the first
    // selector gets Transport (0), the second CityQuarter (1), the third MapBuilding (2). The
    // selectors must stand in that order.
    for (int index = 0; const Ref<UICheckbox>& selector : m_ModeSelectors)
        selector->OnCheckboxClick.Add(this, [this, tab = Tab(index++)] { SelectTab(tab); });
    for (int index = 0; const Ref<UICheckbox>& selector : m_SortSelectors)
        selector->OnCheckboxClick.Add(this, [this, order = SortState(index++)] { SelectOrder(order); });
    // The first selectors match the initial values of m_CurrentWindowState and m_CurrentSortState,
    // both 0. Changing one of those defaults means changing the selector checked here. Neither
    // list may be empty.
    m_ModeSelectors.front()->SetChecked(true);
    m_SortSelectors.front()->SetChecked(true);
}

void UIContractsWindow::SelectTab(WindowState tab)
{
    // The exchange stores the new tab and yields the old one. A tap on the tab already shown stops
    // here and keeps the scroll position.
    if (std::exchange(m_CurrentWindowState, tab) == tab)
        return;
    RequestRefresh();
    m_DraggablePanel->ResetPosition();
}

void UIContractsWindow::SelectOrder(SortState order)
{
    // There is no such test here: choosing the same order again still refreshes and scrolls back.
    m_CurrentSortState = order;
    RequestRefresh();
    m_DraggablePanel->ResetPosition();
}

void UIContractsWindow::EachFrame()
{
    // The flag is cleared before the refresh runs, so a request made during it is kept for the
    // next frame. The refresh comes first so that the rows below are counted against the new list.
    if (std::exchange(m_PendingRefreshFlag, false))
        Refresh();
    // Making one row a frame spreads the cost of a long list: 12 entries in an empty window take
    // 12 frames. Rows are not removed when a tab lists fewer.
    if (m_ContractItemsList.size() < m_CurrentContractsList.size())
        CreateRow();
}

void UIContractsWindow::Refresh()
{
    MarkCollectable();
    // Must come before the binding, which reads the list chosen here. Only existing rows are
    // bound; later ones are bound as they are made.
    ChooseEntries();
    for (int index = 0; index < CountOf(m_ContractItemsList); ++index)
        BindRow(index);
    m_ItemsGrid->Reposition();
    ShowPart(m_EmptyNote, m_CurrentContractsList.empty());
    LightLamp(m_ModeLights, static_cast<int>(m_CurrentWindowState));
    LightLamp(m_SortLights, static_cast<int>(m_CurrentSortState));
}

void UIContractsWindow::MarkCollectable()
{
    // Asks the manager and not the stored entries, so the lights cover all the tabs, including
    // those not shown.
    const auto finished = Filtered(ContractManager::Instance()->Contracts(), &Contract::IsFinished);
    const auto tabs = Mapped(finished, [](const Ptr<Contract>& contract) { return TabOf(*contract); });
    // Only finished contracts light a marker; a ready tax affects just the button below. Once
    // everything has been collected, the markers stay off until the window is opened anew.
    for (int index = 0; const Ref<SceneObject>& marker : m_ModeRedLights)
        marker->SetActive(Contains(tabs, Tab(index++)) && !m_AllCollected);
    const bool isAnyReady =
        !finished.empty() || std::ranges::any_of(CollectAll::TownHalls(), &AdministrationQuarterLogic::CanTaxPull);
    m_GetAllButtonSprite->SetSpriteName(isAnyReady && !m_AllCollected ? "gold_button" : "grey_button");
}

void UIContractsWindow::ChooseEntries()
{
    m_CurrentContractsList = Filtered(m_SortContractData, [this](const SortContract& entry) {
        return entry.m_Tab == m_CurrentWindowState && entry.IsListed();
    });
    // The sort is stable, so entries with equal keys, such as several ended contracts at 0, keep
    // the order in which they were gathered and do not swap places between refreshes.
    if (m_CurrentSortState == SortState::ByResource)
        std::ranges::stable_sort(m_CurrentContractsList, {}, &SortContract::m_SortId);
    else
        std::ranges::stable_sort(m_CurrentContractsList, {}, &SortContract::RemainingTime);
}

void UIContractsWindow::CreateRow()
{
    const int index = CountOf(m_ContractItemsList);
    const auto row = m_ContractItemsList.emplace_back(Instantiate(m_PrefabItem, m_ItemsGrid->GetSceneObject()));
    row->GetSceneObject().SetName(Format("Row{0}", index));
    // The handlers are added here, once for each row, and not in BindRow, which runs at every
    // refresh and would add them again, so that one tap would collect several times.
    row->OnCompleteContract.Add(this, &UIContractsWindow::CollectContract);
    row->OnAdministrationCollectTax.Add(this, &UIContractsWindow::CollectTax);
    // The new row is bound at once, as no refresh need follow.
    BindRow(index);
    m_ItemsGrid->Reposition();
}

void UIContractsWindow::BindRow(int index)
{
    UIContractItem& row = *m_ContractItemsList[index];
    // Rows beyond the end of the list are hidden and keep their old binding. With 10 rows and 4
    // entries, rows 4 to 9 are switched off.
    row.SetActive(index < CountOf(m_CurrentContractsList));
    if (index >= CountOf(m_CurrentContractsList))
        return;
    const SortContract& entry = m_CurrentContractsList[index];
    if (entry.m_Administration)
        row.Init(*entry.m_Administration);
    else
        row.Init(entry.m_ContractData);
}

void UIContractsWindow::CollectContract(Ref<Contract> contract, Ref<UIBaseButton> button)
{
    ContractRewardUtility::CollectContractReward(contract, UiUtility::TopLayerPosition(button),
                                                 ContractRewardCollectionDropMode::EmitFlyingItems,
                                                 ContractRewardCollectionExcessMode::SellExcess);
}

void UIContractsWindow::CollectTax(Ref<AdministrationQuarterLogic> administration, Ref<UIBaseButton> button)
{
    // One drop serves both the payment and the animation, so what flies is what was credited.
    const Ptr<Drop> tax = administration->BuildTaxDrop();
    tax->Collect();
    UiUtility::ShowFlyAnimationForDrop(UiUtility::TopLayerPosition(button), *tax);
    // The events this window listens to are those of contracts. A tax raises none of them here, so
    // the lights and the button are brought up to date directly.
    MarkCollectable();
}

void UIContractsWindow::OnGetAllButtonClick()
{
    if (m_AllCollected)
        return;
    // The confirmation is asked for only when it is enabled and not locked; otherwise the purchase
    // goes ahead at once.
    if (GUIManager::Instance()->PurchaseConfirmLocked || !GUIManager::PurchaseConfirmEnabled())
        GetAll();
    else
        UiUtility::ShowPurchaseConfirmWindow(WhileOpen(this, &UIContractsWindow::GetAll));
}

void UIContractsWindow::GetAll()
{
    // Tested again, as this may run from the confirmation window, some time after the tap.
    if (m_AllCollected)
        return;
    PaidAction{.price = CollectAll::Price(),
               .check = [](OptionalOut<GameError> error) { return CollectAll::Check(error); },
               .act =
                   [this] {
                       // A failed collection leaves m_AllCollected false, so the button can be
                       // used again.
                       if (!CollectAll::Collect())
                           return;
                       m_AllCollected = true;
                       RequestRefresh();
                   },
               .keepOpen = true}
        .Run(*this);
}
