/*
 * Tells the click steps which button, card or tab of a particular window to point at, and what a
 * tap does where passing it on is not enough. Kinds built on PhaseClickWindowPart only search
 * inside a window that the template has found and cast; the others fetch their window themselves.
 * A lookup answers null when the window, the card or its button is absent, which fails a step at
 * its start and makes a running one search again. Lists are searched anew on each lookup, since
 * windows may rebuild their cards.
 */
#include "game/tutorial/phases/WidgetClickPhases.h"

#include "base/Ranges.h"
#include "engine/scene/SceneObject.h"
#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/common/ShopSections.h"
#include "game/economy/ItemManager.h"
#include "game/economy/inventory/IInventoryItem.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/workshop/TransportModificationController.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/controls/buttons/UIPanelButton.h"
#include "game/gui/controls/buttons/UIStyleButton.h"
#include "game/gui/controls/buttons/UIToggleButton.h"
#include "game/gui/controls/lists/UIListView.h"
#include "game/gui/items/inventory/UIInventoryItem.h"
#include "game/gui/items/inventory/UIItemPanelView.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/quests/QuestTask.h"
#include "game/quests/windows/UIQuestTaskPanel.h"
#include "game/quests/windows/UIQuestWindow.h"
#include "game/shop/UIShopItem.h"
#include "game/shop/UIShopWindow.h"
#include "game/shop/research/UIResearchTreeNode.h"
#include "game/shop/research/UIResearchTreeWidget.h"
#include "game/shop/research/UIResearchWindow.h"
#include "game/windows/city/building/UIBuildingWindow.h"
#include "game/windows/city/hall/ReputationWindows.h"
#include "game/windows/contracts/cards/UIContractContainer.h"
#include "game/windows/contracts/cards/UIContractPanel.h"
#include "game/windows/contracts/cards/UIContractPanelBig.h"
#include "game/windows/contracts/cards/UIContractPanelItem.h"
#include "game/windows/contracts/mine/MineWindowPanels.h"
#include "game/windows/contracts/mine/UIMineAdminWindow.h"
#include "game/windows/contracts/mine/UIMineWindow.h"
#include "game/windows/contracts/quarters/UIContractQuarterWindow.h"
#include "game/windows/contracts/quarters/UIMapQuarterWindow.h"
#include "game/windows/fleet/air/UIAirContractPanelItem.h"
#include "game/windows/fleet/air/UIAirTransportWindow.h"
#include "game/windows/fleet/craft/UICraftWindow.h"
#include "game/windows/fleet/craft/UICraftWindowItemSelector.h"
#include "game/windows/fleet/depot/UIDepoWindow.h"
#include "game/windows/fleet/transport/UITransportWindow.h"

#include <algorithm>

using namespace PhaseTargets;

namespace
{
/// The start button of the first card of the contract item in a quarter's window.
Ref<SceneObject> ContractButtonIn(UIBaseQuarterContractsWindow& window, int contractItemId)
{
    const auto panel = window.ContractPanel();
    if (!panel)
        return nullptr;
    // Cards without a contract or without item data are passed over, as they have no id to
    // compare.
    for (const Ref<UIContractPanelItem>& card : panel->ActivePanels())
        if (const auto& contract = card ? card->GetContract() : nullptr;
            contract && contract->ItemData() && contract->ItemData()->m_itemId == contractItemId)
            return ObjectOf(card->DefaultButton());
    return nullptr;
}

// The tiles and cards of the transport window lie in a list with a view camera of its own, so the
// overlay must be placed through that camera and not the window's.
Ref<Camera> ListCamera(const UITransportWindow& window)
{
    const auto list = window.ItemsListView();
    return list ? list->ViewCamera() : nullptr;
}
} // namespace

template <class Window>
Ref<Window> PhaseClickWindowPart<Window>::GetWindow()
{
    return ActiveWindowAs<Window>();
}

// Fetches the window anew each time and hands FindIn a reference, so the kinds need no check for a
// missing or different window.
template <class Window>
Ref<SceneObject> PhaseClickWindowPart<Window>::FindTarget()
{
    const Ref<Window> window = GetWindow();
    return window ? FindIn(*window) : nullptr;
}

// The default for parts that the window's own camera shows; kinds whose target lies in a list
// override it.
template <class Window>
Ref<Camera> PhaseClickWindowPart<Window>::FindCamera()
{
    const Ref<Window> window = GetWindow();
    return window ? window->WindowCamera() : nullptr;
}

// The template's members are defined in this source file, so each window type that a kind uses
// needs its instantiation here; without it the kind would not link.
template class PhaseClickWindowPart<UIAirTransportWindow>;
template class PhaseClickWindowPart<UIBuildingWindow>;
template class PhaseClickWindowPart<UICityReputationWindow>;
template class PhaseClickWindowPart<UIContractQuarterWindow>;
template class PhaseClickWindowPart<UIMapQuarterWindow>;
template class PhaseClickWindowPart<UIMineAdminWindow>;
template class PhaseClickWindowPart<UIMineWindow>;
template class PhaseClickWindowPart<UIQuestWindow>;
template class PhaseClickWindowPart<UITransportWindow>;

// Chooses the idle contract with the lowest id, not the first card: with idle contracts 12 and 7
// and a busy 3, the card of 7 is taken. The choice thus does not depend on how the window orders
// its cards.
Ref<SceneObject> PhaseClickAirWindowContractButton::FindIn(UIAirTransportWindow& window)
{
    std::vector<Ref<UIAirContractPanelItem>> idle;
    for (const Ref<UIAirContractPanelItem>& card : window.ContractPanels())
        if (card && card->GetContract() && card->GetContract()->State() == ContractState::Idle)
            idle.push_back(card);
    // On an empty list min_element returns the end, which must not be dereferenced below.
    if (idle.empty())
        return nullptr;
    const auto first = std::ranges::min_element(idle, {}, [](const auto& card) { return card->GetContract()->Id(); });
    return ObjectOf((*first)->DefaultButton());
}

Ref<SceneObject> PhaseClickContractQuarterWindowContractButton::FindIn(UIContractQuarterWindow& window)
{
    return ContractButtonIn(window, ContractItemId);
}

Ref<SceneObject> PhaseClickMapQuarterWindowContractButton::FindIn(UIMapQuarterWindow& window)
{
    return ContractButtonIn(window, m_ContractItemId);
}

// The workshop's selector finds cards by item, so the id is turned into its item first. The target
// is the card's action button, not the card.
Ref<SceneObject> PhaseClickCraftWindowCraftButton::FindTarget()
{
    const Ref<UICraftWindow> workshop = PhaseTargets::ActiveWindowAs<UICraftWindow>();
    const Ref<UICraftWindowItemSelectorItem> card =
        workshop ? workshop->ItemSelector()->FindWidget(FindItem(ItemId)) : nullptr;
    return card ? ObjectOf(card->ActionButton()) : nullptr;
}

Ref<Camera> PhaseClickCraftWindowCraftButton::FindCamera()
{
    const Ref<UICraftWindow> workshop = PhaseTargets::ActiveWindowAs<UICraftWindow>();
    return workshop ? workshop->WindowCamera() : nullptr;
}

// More than a lookup: it chooses the engine, remembers it in m_HiglightEngine and moves the depot
// to its card. FindCamera relies on that choice, so it has to be asked after this, as PhaseClick
// does.
Ref<SceneObject> PhaseClickDepoitem::FindTarget()
{
    // Cleared first, so that a search that finds no engine does not leave an earlier one for
    // FindCamera and ClickAction.
    m_HiglightEngine = nullptr;
    const Ref<UIDepoWindow> depot = PhaseTargets::ActiveWindowAs<UIDepoWindow>();
    if (!depot)
        return nullptr;
    // Only trains that are neither broken nor occupied qualify, and only those whose Exploitable
    // state equals m_Exploitable, which is the state the tap is meant to change.
    auto engines = Filtered(TransportManager::Instance()->Engines(), [this](const Ptr<TransportEngine>& engine) {
        return engine->Type() == TransportType::Train && !engine->Broken() && !engine->Occupied() &&
               engine->Exploitable() == m_Exploitable;
    });
    if (engines.empty())
        return nullptr;
    // Stable, so engines with equal sort indexes keep the manager's order: of indexes 5, 2 and 2
    // the earlier 2 comes to the front. Repeated lookups therefore settle on the same engine while
    // the fleet is unchanged.
    std::ranges::stable_sort(engines, {},
                             [](const Ptr<TransportEngine>& engine) { return engine->Item()->m_sortIndex; });
    m_HiglightEngine = engines.front();
    depot->MoveToItemWithId(m_HiglightEngine->Id(), true);
    const Ref<UIItemPanelView> view = depot->GetViewByEngineId(m_HiglightEngine->Id());
    return view ? ObjectOf(view->m_MainButton) : nullptr;
}

Ref<Camera> PhaseClickDepoitem::FindCamera()
{
    const Ref<UIDepoWindow> depot = PhaseTargets::ActiveWindowAs<UIDepoWindow>();
    if (!depot)
        return nullptr;
    // The card's own camera goes with the engine chosen last; without a choice the window's camera
    // stands in.
    return m_HiglightEngine ? depot->GetCameraByEngineId(m_HiglightEngine->Id()) : depot->WindowCamera();
}

void PhaseClickDepoitem::ClickAction()
{
    // Goes first, because passing the tap on looks the target up again and may choose another
    // engine. The check below must read the engine as the tap has left it.
    PhaseClick::ClickAction();
    // Asked once more only when the tap on the card has not moved the engine. A move that it asked for during another
    // waits its turn, and the depot takes a card that waits once.
    if (const Ref<UIDepoWindow> depot = PhaseTargets::ActiveWindowAs<UIDepoWindow>();
        depot && m_HiglightEngine && m_HiglightEngine->Exploitable() == m_Exploitable)
        depot->ClickOnSlotForExchangeById(m_HiglightEngine->Id());
}

// Settles the engine before the first FindTarget, and the later lookups of this step stay with it.
// An engine that was given is kept; if none is found, there is no target and the start fails.
void PhaseClickDepoWindowEngineInfo::InitAction()
{
    if (!m_GivenEngine)
        Engine = PhaseHelperDepoWindow::FindEngine(EngineItemId, ModificationLevel);
}

Ref<SceneObject> PhaseClickDepoWindowEngineInfo::FindTarget()
{
    const Ref<UIDepoWindow> depot = PhaseTargets::ActiveWindowAs<UIDepoWindow>();
    const Ref<UIItemPanelView> view = depot && Engine ? depot->GetViewByEngineId(Engine->Id()) : nullptr;
    return view ? ObjectOf(view->m_InfoButton) : nullptr;
}

Ref<Camera> PhaseClickDepoWindowEngineInfo::FindCamera()
{
    // The depot's rows have cameras of their own.
    const Ref<UIDepoWindow> depot = PhaseTargets::ActiveWindowAs<UIDepoWindow>();
    // Without a depot or an engine there is no row to ask for, so the active window's camera is
    // answered.
    return depot && Engine ? depot->GetCameraByEngineId(Engine->Id()) : PhaseTargets::WindowCamera();
}

// The info button is only pointed at. The tap opens the engine's window directly, because the
// section to show has to travel in the context, which must be filled before the window is opened.
void PhaseClickDepoWindowEngineInfo::ClickAction()
{
    if (!Engine)
        return;
    const auto context = Make<UIEngineWindowContext>(Engine);
    context->m_FocusWindowSection = Section;
    WindowsManager::Instance()->OpenWindow("UIEngineWindow", context, true);
}

Ref<SceneObject> PhaseClickMineAdminWindowFindButton::FindIn(UIMineAdminWindow& window)
{
    const auto& admins = window.MineAdminItems();
    // Only the first entry counts; if it is empty, the later ones are not tried.
    return admins.empty() || !admins.front() ? nullptr : ObjectOf(admins.front()->InfoButton());
}

// Points at the first toggle that is not active yet. With all of them active there is nothing to
// tap, and the step fails at its start.
Ref<SceneObject> PhaseClickMineWindowCityToggle::FindIn(UIMineWindow& window)
{
    for (const Ref<UIToggleButtonWithLamp>& toggle : window.ToggleButtons())
        if (toggle && !toggle->IsButtonActive())
            return ObjectOf(toggle);
    return nullptr;
}

// The number counts from zero: with three cards, 0 to 2 are valid and 3 finds nothing. A negative
// number is turned away before the cast, which would wrap it to a huge index.
Ref<SceneObject> PhaseClickMineWindowContractButton::FindIn(UIMineWindow& window)
{
    const auto container = window.ContractContainer();
    if (!container || m_ContractNumber < 0)
        return nullptr;
    const auto& cards = container->ContractPanels();
    const auto index = static_cast<std::size_t>(m_ContractNumber);
    return index < cards.size() && cards[index] ? ObjectOf(cards[index]->DefaultButton()) : nullptr;
}

Ref<SceneObject> PhaseClickMineWindowNextButton::FindIn(UIMineWindow& window)
{
    return ObjectOf(window.NextContractButton());
}

// Asks for the top panel that is active now, so the target follows when the window switches
// panels.
Ref<SceneObject> PhaseClickMineWindowStoragePanel::FindIn(UIMineWindow& window)
{
    const auto panel = window.ActiveTopPanel();
    return panel ? ObjectOf(panel->StoragePanel()) : nullptr;
}

Ref<SceneObject> PhaseClickMineWindowTransportButton::FindIn(UIMineWindow& window)
{
    const auto container = window.ContractContainer();
    // The test for an empty list has to come before front(), which is undefined on one.
    if (!container || container->ContractPanels().empty() || !container->ContractPanels().front())
        return nullptr;
    return ObjectOf(container->ContractPanels().front()->TransportButton());
}

Ref<SceneObject> PhaseClickQuarterBuildWindowBuildButton::FindIn(UIBuildingWindow& window)
{
    // Rows without a quarter are passed over; the match is on the quarter's item id, not on the
    // row's place in the list.
    for (const Ref<UIQarterListItem>& row : window.ListItems())
        if (row && row->Quarter() && row->Quarter()->ItemId() == m_QuarterItemId)
            return ObjectOf(row->BuildButton());
    return nullptr;
}

// The first task that is not completed gets the pointer, so the target moves on when that task
// completes and the button is looked up again.
Ref<SceneObject> PhaseClickQuestWindowTaskButton::FindIn(UIQuestWindow& window)
{
    for (const Ref<UIQuestTaskPanel>& row : window.TaskPanels())
        if (row && row->Task() && row->Task()->State() != QuestTaskState::Completed)
            return ObjectOf(row->GuideButton());
    return nullptr;
}

// Closes the quest window instead of tapping the guide button. If the window has gone already,
// nothing is left to do and the step still succeeds.
void PhaseClickQuestWindowTaskButton::ClickAction()
{
    if (const auto window = GetWindow())
        window->Close();
}

Ref<SceneObject> PhaseClickReputationWindowSlider::FindIn(UICityReputationWindow& window)
{
    return ObjectOf(window.ReputationSlider());
}

Ref<SceneObject> PhaseClickResearchWindowItem::FindTarget()
{
    const auto window = ActiveWindowAs<UIResearchWindow>();
    const auto node = window ? window->ResearchTree()->FindResearchWidget(ResearchItemId) : nullptr;
    return node ? ObjectOf(node->MainButton()) : nullptr;
}

// With SupressClickAction set, the player's tap completes the step as a success but the research
// node never receives it.
void PhaseClickResearchWindowItem::ClickAction()
{
    if (!SupressClickAction)
        PhaseClick::ClickAction();
}

Ref<SceneObject> PhaseClickShopWindowBuyButton::FindTarget()
{
    const auto shop = ActiveWindowAs<UIShopWindow>();
    if (!shop)
        return nullptr;
    // Compares item ids, so the cell is found wherever the shop has sorted it. An item that the
    // shop does not show at the moment gives null.
    for (const Ref<UIShopItem>& cell : shop->ItemPanels())
        if (cell && cell->ItemData && cell->ItemData->m_itemId == m_ItemId)
            return ObjectOf(cell->BuyButton());
    return nullptr;
}

// The cells have a camera separate from the window's; the section tabs below use the window's
// camera.
Ref<Camera> PhaseClickShopWindowBuyButton::FindCamera()
{
    const auto shop = ActiveWindowAs<UIShopWindow>();
    return shop ? shop->CellsCamera() : nullptr;
}

Ref<SceneObject> PhaseClickShopWindowTab::FindTarget()
{
    const auto shop = ActiveWindowAs<UIShopWindow>();
    // Returned without a check for a tab that is going, which PhaseClick makes itself on what
    // FindTarget answers.
    return shop ? shop->GetSectionTab(m_Section) : nullptr;
}

Ref<Camera> PhaseClickShopWindowTab::FindCamera()
{
    return WindowCamera();
}

Ref<SceneObject> PhaseClickTransportWindowBuyButton::FindIn(UITransportWindow& window)
{
    // The first tile with the item wins; tiles without item data are passed over.
    for (const Ref<UIShopItem>& tile : window.ShopPanels())
        if (tile && tile->ItemData && tile->ItemData->m_itemId == m_ItemId)
            return ObjectOf(tile->BuyButton());
    return nullptr;
}

// Replaces the template's window camera, because the tiles lie in the scrolling list. Without a
// list there is no camera, and the step cannot start.
Ref<Camera> PhaseClickTransportWindowBuyButton::FindCamera()
{
    const auto window = GetWindow();
    return window ? ListCamera(*window) : nullptr;
}

Ref<SceneObject> PhaseClickTransportWindowUseButton::FindIn(UITransportWindow& window)
{
    // The button belongs to the card's panel view, so a card of the right item that has no view is
    // passed over and the search goes on to the next.
    for (const Ref<UIInventoryItem>& card : window.ItemPanels())
        if (const auto owned = card ? card->InventoryItem() : nullptr;
            owned && owned->Item() && owned->Item()->m_itemId == m_ItemId && card->PanelView())
            return ObjectOf(card->PanelView()->DefaultButton());
    return nullptr;
}

Ref<Camera> PhaseClickTransportWindowUseButton::FindCamera()
{
    const auto window = GetWindow();
    return window ? ListCamera(*window) : nullptr;
}

// Takes the first match in the manager's order, or null. An item id below 1 stands for any train
// and leaves the second argument unused: (0, 2) gives the first train whatever its level, while
// (15, 2) asks for item 15 at modification level 2.
Ref<TransportEngine> PhaseHelperDepoWindow::FindEngine(int engineItemId, int engineModificationId)
{
    const auto transport = TransportManager::Instance();
    for (const Ptr<TransportEngine>& engine : transport->Engines())
    {
        // Decided before the comparison, so in this mode an engine that is no train is skipped and
        // never tried against the item id.
        if (engineItemId < 1)
        {
            if (engine->ItemData() && engine->ItemData()->m_transportType == TransportType::Train)
                return engine;
        }
        else if (engine->Item()->m_itemId == engineItemId && engine->Modification().Level() == engineModificationId &&
                 transport->ModificationController().CheckUpgradeEngine(engine))
            return engine;
    }
    return nullptr;
}
