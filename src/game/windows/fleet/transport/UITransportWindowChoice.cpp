/*
 * Turns clicks on cards, slots and buttons into a choice of one engine with its wagons, and starts
 * a contract with it. The engine comes first: it sets how many wagon slots there are, and choosing
 * another one empties them. Wagons stand in the slots from the front without gaps, and
 * ChosenWagons() relies on that when it reads the train back. Handlers that send a picture flying
 * change the choice first, because the flight goes to the slot under m_SlotCursor.
 */
#include "base/Ranges.h"
#include "game/common/ToolsScene.h"
#include "game/content/DynamicContentProvider.h"
#include "game/core/GameManager.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractStart.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"
#include "game/fleet/workshop/TransportExploitController.h"
#include "game/gui/UiUtility.h"
#include "game/gui/items/inventory/InventoryItemProxy.h"
#include "game/gui/items/inventory/UIInventoryItem.h"
#include "game/gui/windows/PaidAction.h"
#include "game/gui/windows/WindowKit.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/fleet/DepartureEffects.h"
#include "game/presentation/fleet/TransportView.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/shop/UIShopItem.h"
#include "game/windows/fleet/transport/UITransportSlotPanel.h"
#include "game/windows/fleet/transport/UITransportWindow.h"
#include "game/world/MapObjectStorage.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/routes/RouteLogic.h"

namespace
{
bool IsReady(Ref<TransportUnit> unit)
{
    return !unit->Occupied() && !unit->Broken();
}

/// The working ones, with the highest rank first.
template <class Unit, class Rank>
std::vector<Ptr<Unit>> BestFirst(const std::vector<Ptr<Unit>>& units, Rank rank)
{
    auto working = Filtered(units, IsReady);
    // Units of equal rank keep the order of the offer: ranks 3, 5, 5 come out as the first 5, the
    // second 5, then 3. std::invoke lets a pointer to a member of the item serve as the rank.
    std::ranges::stable_sort(working, std::greater(),
                             [=](const Ptr<Unit>& unit) { return std::invoke(rank, unit->Item()); });
    return working;
}
} // namespace

void UITransportWindow::OnEnginesStageClicked()
{
    // The exchange sets the mode and tells whether it was set already, so a second click keeps the
    // wagons. A real change empties their slots but leaves the engine chosen.
    if (std::exchange(m_SelectionMode, TransportSelectionMode::Engines) == TransportSelectionMode::Engines)
        return;
    DropWagonSelection();
    m_PendingRefresh = kEverything;
}

void UITransportWindow::OnWagonsStageClicked()
{
    // Without an engine the exchange is not reached, so the mode stays as well. The choice does
    // not change here, so the contract needs no redraw.
    if (m_SelectedEngine &&
        std::exchange(m_SelectionMode, TransportSelectionMode::Wagons) != TransportSelectionMode::Wagons)
        m_PendingRefresh |= kList | kSlots | kButtons;
}

void UITransportWindow::OnEngineSlotClicked()
{
    if (std::exchange(m_SlotCursor, 0) == 0)
        return;
    DropWagonSelection();
    m_PendingRefresh = kEverything;
}

void UITransportWindow::OnWagonSlotClicked(int index)
{
    // Slots can be picked up to the first empty one: with two wagons coupled, indexes 0 to 2 pass
    // and 3 lies past a gap. Only the cursor moves; SelectWagon() finds its slot itself.
    const bool isAfterGap = index > CountOf(ChosenWagons());
    if (index >= CountOf(m_SelectedWagons) || m_SlotCursor == index + 1 || isAfterGap)
        return;
    m_SlotCursor = index + 1;
    m_PendingRefresh |= kList | kSlots | kButtons;
}

void UITransportWindow::OnItemPanelSelected(const UIInventoryItem& panel)
{
    const Ptr<IInventoryItem> unit = panel.InventoryItem().As<InventoryItemProxy>()->InventoryItems.front();
    // The cast that does not fit the unit gives null, which the method called with it ignores.
    // Selecting must come before the flight, as it moves the cursor to the landing slot.
    SelectEngine(unit.As<TransportEngine>());
    SelectWagon(unit.As<TransportWagon>());
    CreateFlyingShield(*panel.FlyShieldPosition(), unit->Item()->m_itemId);
    m_PendingRefresh |= kList;
}

void UITransportWindow::OnExploitableItemPanelSelected(const UIInventoryItem& panel)
{
    const Ref<TransportEngine> engine = panel.InventoryItem().As<TransportEngine>();
    if (!TransportManager::Instance()->ExploitController().StartExploiting(engine))
        return;
    SelectEngine(engine);
    CreateFlyingShield(*panel.FlyShieldPosition(), engine->ID());
    m_PendingRefresh |= kList;
}

void UITransportWindow::OnItemInUsePanelSelected(const TransportUnit& unit)
{
    if (&unit == m_SelectedEngine.Get())
    {
        SetEngine(nullptr);
        m_SelectionMode = TransportSelectionMode::Engines;
    }
    else
        DropWagon(unit);
    m_PendingRefresh = kEverything;
}

void UITransportWindow::OnItemPurchased(const UIShopItem& panel)
{
    const BaseItem& item = *panel.ItemData;
    // Matches by item and readiness, so any free, working unit of the bought item will do. If none
    // is found, the choice stays as it was.
    const auto isTheNewOne = [&](Ref<TransportUnit> unit) { return unit->Item() == &item && IsReady(unit); };
    if (item.Type() == BaseItem::ItemType::Transport)
        SelectEngine(FindFirst(m_Offer.GetAvailableEngines(), isTheNewOne));
    else if (m_SelectedEngine)
        SelectWagon(FindFirst(m_Offer.GetAvailableWagons(*m_SelectedEngine, m_SelectedWagons), isTheNewOne));
    CreateFlyingShield(*panel.m_FlyShieldPosition, item.m_itemId);
    m_PendingRefresh |= kList;
}

void UITransportWindow::OnAutoButtonClicked()
{
    // Asked for before the early returns, because by then SetEngine() has already replaced the
    // former choice.
    m_PendingRefresh = kEverything;
    const auto engines = BestFirst(m_Offer.GetAvailableEngines(), &BaseItem::PlayerLevel);
    SetEngine(engines.empty() ? nullptr : engines.front());
    if (!m_SelectedEngine)
        return UiUtility::ShowMessageLocalized("no_available_transport");
    if (m_SelectedWagons.empty())
        return UiUtility::ShowMessageLocalized("no_available_wagons");

    const auto wagons =
        BestFirst(m_Offer.GetAvailableWagons(*m_SelectedEngine, m_SelectedWagons), &BaseItem::m_sortIndex);
    // With five wagons ready and three slots, three are coupled and the cursor goes to 3, the last
    // slot filled. With none ready it goes to 1.
    const int coupled = std::min(CountOf(wagons), CountOf(m_SelectedWagons));
    std::copy_n(wagons.begin(), coupled, m_SelectedWagons.begin());
    m_SlotCursor = std::max(coupled, 1);
    if (coupled == 0)
        UiUtility::ShowMessageLocalized("no_available_wagons");
    SoundManager::Instance()->PlaySound("sfx_002");
}

void UITransportWindow::SetEngine(Ptr<TransportEngine> engine)
{
    // The engine must be stored before DropWagonSelection(), which takes the number of slots from
    // it. Null leaves no slots. Callers ask for the redraw.
    m_SelectedEngine = engine;
    m_SlotCursor = 0;
    DropWagonSelection();
}

void UITransportWindow::SelectEngine(Ptr<TransportEngine> engine)
{
    if (!engine)
        return;
    SetEngine(engine);
    SoundManager::Instance()->PlaySound(IsTrain() ? "sfx_002" : "sfx_003");
    m_SelectionMode = IsTrain() ? TransportSelectionMode::Wagons : TransportSelectionMode::Engines;

    if (m_EngineStartSteam)
        std::exchange(m_EngineStartSteam, nullptr)->DestroyObject();
    // The number is padded to six digits, so engine 42 loads Steam000042. If no object comes of
    // it, the engine is still chosen, without steam.
    const Ptr<SceneObject> original =
        DynamicContentProvider::Load<SceneObject>(Format("Prefabs/EnginesStartSteam/Steam{0:D6}", engine->ID()));
    if (const Ref<SceneObject> steam = Tools::Instantiate(original, m_TrainSlotPanel->GetSceneObject(),
                                                          m_TrainSlotPanel->SlotPicture(0).LocalPosition()))
    {
        steam->SetLayerRecursively(GetSceneObject().Layer());
        m_EngineStartSteam = steam->GetComponent<EngineStartSteam>();
    }
    m_PendingRefresh |= kContract | kButtons;
}

void UITransportWindow::SelectWagon(Ptr<TransportWagon> wagon)
{
    // Refusing a wagon that is already coupled keeps one unit out of two slots. DropWagon() counts
    // on that when it adds back a single empty slot.
    if (!wagon || !m_SelectedEngine || Contains(m_SelectedWagons, wagon))
        return;
    int slot = IndexOf(m_SelectedWagons, nullptr);
    if (slot < 0)
    {
        // A full train gives up its last wagon of another kind.
        slot = CountOf(m_SelectedWagons) - 1;
        // A wagon of kind 7 for a full train of 5, 6, 7, 7 passes slots 3 and 2 and replaces the 6
        // in slot 1. If all are of its kind, slot ends at -1 and the train stays as it is.
        while (slot >= 0 && m_SelectedWagons[static_cast<std::size_t>(slot)]->ID() == wagon->ID())
            --slot;
    }
    if (slot >= 0)
    {
        m_SelectedWagons[static_cast<std::size_t>(slot)] = wagon;
        m_SlotCursor = slot + 1;
    }
    SoundManager::Instance()->PlaySound("sfx_001");
    m_PendingRefresh |= kContract | kButtons;
}

void UITransportWindow::DropSelection()
{
    if (!m_SelectedEngine)
        return;
    SetEngine(nullptr);
    if (m_EngineStartSteam)
        std::exchange(m_EngineStartSteam, nullptr)->DestroyObject();
    m_SelectionMode = TransportSelectionMode::Engines;
    m_PendingRefresh = kEverything;
}

void UITransportWindow::DropWagon(const TransportUnit& wagon)
{
    if (std::erase_if(m_SelectedWagons, [&](const Ptr<TransportWagon>& slot) { return slot.Get() == &wagon; }) == 0)
        return;
    // Keeps the number of slots: A, B, C, empty without A has closed up to B, C, empty, and this
    // makes it B, C, empty, empty. The cursor then goes to 3, the first empty slot.
    m_SelectedWagons.emplace_back();
    m_SlotCursor = CountOf(ChosenWagons()) + 1;
}

void UITransportWindow::DropWagonSelection()
{
    m_SelectedWagons = WagonSlots(static_cast<std::size_t>(m_SelectedEngine ? m_SelectedEngine->WagonCountLimit() : 0));
}

// Ends at the first empty slot, so a wagon behind a gap would be left out. SelectWagon() fills the
// first empty slot and DropWagon() closes up to prevent that.
std::vector<Ref<TransportWagon>> UITransportWindow::ChosenWagons() const
{
    // The train has no gaps.
    return {m_SelectedWagons.begin(), std::find(m_SelectedWagons.begin(), m_SelectedWagons.end(), nullptr)};
}

void UITransportWindow::StartContract()
{
    if (!m_SelectedEngine)
        return;
    const Ref<MineLogic> supplier = m_Context.m_Route->TailNode().As<MineLogic>();
    // Gathered once and captured by value, so the check and the start work on the same choice. A
    // retry calls StartContract() again and reads the choice anew.
    const ContractStart start{.contract = Make<Contract>(GetContractData()),
                              .transport = {m_SelectedEngine, ChosenWagons()},
                              .route = m_Context.m_Route,
                              .storage = supplier ? &supplier->Storage() : nullptr,
                              .mine = m_Context.m_Mine,
                              .reverse = m_Context.m_TransportStartReverse};
    // The checks that come before the price refuse without a word.
    PaidAction{.price = start.Shares().inventoryPay,
               .shopPurpose = start.Purpose(),
               .retry = [this] { StartContract(); },
               .check = [start](OptionalOut<GameError> error) { return ContractStarts::CheckChosen(start, error); },
               .refuse = [](const Ptr<GameError>&) {},
               .act = [this, start] { Depart(ContractStarts::Chosen(start).value_or(nullptr)); },
               .keepOpen = true}
        .Run(*this);
}

void UITransportWindow::Depart(Ref<TransportLogic> transport)
{
    // Without a transport or its view only the camera move is left out. IsTrain() is asked before
    // Close(); after it only locals and the managers are used.
    const Ref<TransportView> view = transport ? TransportView::Of(*transport) : nullptr;
    SoundManager::Instance()->PlaySound(IsTrain() ? "sfx_008" : "sfx_007");
    Close();
    WindowsManager::Instance()->CloseAllWindows();
    GameManager::Instance()->HideCityScreen();
    if (const Ref<MapCameraController> camera = MapCameraController::Current();
        camera && view && !view->Segments().empty())
        camera->StartFocusing(view->Segments().front(), {0, 0}, 0.5f, 5, true, true);
}
