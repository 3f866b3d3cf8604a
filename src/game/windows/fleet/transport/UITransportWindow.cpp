/*
 * Runs the choice of an engine and wagons for a contract, from opening to the state of the start
 * button. OnOpened picks the contract, sets up the look for its kind of transport and connects
 * controls and fleet events; the first selection and full drawing wait for the end of the frame.
 * Later changes are mostly noted as bits in m_PendingRefresh, and Refresh redraws just the parts
 * whose bits are set. The selected engine and wagons are the shared state from which the slots,
 * the contract panel and the buttons are drawn.
 */
#include "game/windows/fleet/transport/UITransportWindow.h"

#include "base/Ranges.h"
#include "engine/render/Texture.h"
#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"
#include "game/gui/controls/lists/UIListView.h"
#include "game/gui/items/inventory/UIInventoryItem.h"
#include "game/gui/items/inventory/UIItemPanelView.h"
#include "game/gui/windows/WindowChrome.h"
#include "game/gui/windows/WindowKit.h"
#include "game/presentation/fleet/DepartureEffects.h"
#include "game/shop/UIShopItem.h"
#include "game/windows/contracts/cards/UIContractPanelInfoItem.h"
#include "game/windows/fleet/transport/UITransportSlotPanel.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/routes/RouteLogic.h"
#include "toolkit/widgets/UISprite.h"
#include "toolkit/widgets/UITexture.h"

namespace
{
constexpr Color kUnselectedStageInk = Color::FromBytes(58, 44, 24);

TransportType GetEngineType(Ref<RouteLogic> route)
{
    // Without a route the transport is taken to go by air.
    return route ? route->GetTransportType() : TransportType::Air;
}

template <class T>
Ref<T> PartOf(const SceneObject& parent, std::string_view name)
{
    // The result of the search is dereferenced at once, so a child of that name has to exist in
    // the prefab.
    return parent.FindDescendant(name)->GetComponent<T>();
}

// The two flags are independent: the selected stage sets the ink, shadow and base, while the lamp
// tells whether the stage is fulfilled. A stage can be lit green without being the one on view.
void ShowStageButton(const UIBaseButton& button, bool selected, bool done)
{
    const SceneObject& object = button.GetSceneObject();
    const Ref<UILabel> label = PartOf<UILabel>(object, "Label");
    label->SetColor(selected ? Colors::kWhite : kUnselectedStageInk);
    label->SetEffectStyle(selected ? UILabel::Effect::Shadow : UILabel::Effect::None);
    PartOf<UISprite>(object, "SpriteLabelBase")
        ->SetSpriteName(selected ? "train_stage_selected" : "train_stage_unselected");
    PartOf<UISprite>(object, "SpriteLamp")->SetSpriteName(done ? "lamp_green" : "lamp_off");
}
} // namespace

void UITransportWindow::Describe(Fields<UITransportWindow>& fields)
{
    fields.Required("m_TrainSlotPanel", &UITransportWindow::m_TrainSlotPanel);
    fields.Required("m_WaterSlotPanel", &UITransportWindow::m_WaterSlotPanel);
    fields.Required("m_ContractPanel", &UITransportWindow::m_ContractPanel);
    fields.Required("m_CloseButton", &UITransportWindow::m_CloseButton);
    fields.Required("m_StartButton", &UITransportWindow::m_StartButton);
    fields.Required("m_DropButton", &UITransportWindow::m_DropButton);
    fields.Required("m_AutoButton", &UITransportWindow::m_AutoButton);
    fields.Required("m_ScrollLeft", &UITransportWindow::m_ScrollLeft);
    fields.Required("m_ScrollRight", &UITransportWindow::m_ScrollRight);
    fields.Required("m_NextContractButton", &UITransportWindow::m_NextContractButton);
    fields.Required("m_PrevContractButton", &UITransportWindow::m_PrevContractButton);
    fields.Required("m_StartButtonInactive", &UITransportWindow::m_StartButtonInactive);
    fields.Required("m_DropButtonInactive", &UITransportWindow::m_DropButtonInactive);
    fields.Required("TrainModeGroup", &UITransportWindow::TrainModeGroup);
    fields.Required("WaterModeGroup", &UITransportWindow::WaterModeGroup);
    fields.Required("m_SelectionListView", &UITransportWindow::m_SelectionListView);
    fields.Required("m_ArtBack1", &UITransportWindow::m_ArtBack1);
    fields.Required("m_ArtBack2", &UITransportWindow::m_ArtBack2);
    fields.Required("m_Railway1", &UITransportWindow::m_Railway1);
    fields.Required("m_Railway2", &UITransportWindow::m_Railway2);
    fields.Required("m_Water1", &UITransportWindow::m_Water1);
    fields.Required("m_Water2", &UITransportWindow::m_Water2);
    fields.Required("m_FlyingTransportShield", &UITransportWindow::m_FlyingTransportShield);
    fields.Required("m_Shlagbaum", &UITransportWindow::m_Shlagbaum);
}
REGISTER_CLASS(UITransportWindow);

void UITransportWindow::OnOpened(const Any& context)
{
    m_Context = context.Get<UITransportWindowContext>();
    // An active contract is enough without a list, and a list is enough without an active one.
    // With neither there is nothing to show, and front() below would have no element to return.
    if (!m_Context.m_ActiveContract && m_Context.m_Contracts.empty())
        return Close();
    m_ContractItemData =
        (m_Context.m_ActiveContract ? m_Context.m_ActiveContract : m_Context.m_Contracts.front())->ItemData();
    // The contract's item says what is carried, while the kind of engine comes from the route.
    m_Offer = TransportOffer(*m_ContractItemData, GetEngineType(m_Context.m_Route));

    // This comes first because it sets m_SlotPanel and finds the stage buttons, which the next
    // calls connect and draw.
    SetUpMode();
    ListenToControls();
    ListenToFleet();
    RefreshButtonsBlock();
    // The selection and the list are left until the end of the frame; until then fleet events only
    // collect their bits.
    After(EndOfFrame(), [this] { FinishOpening(); });
    m_SelectionListView->SetWindow(this);
    // The list is drawn first, by a camera of its own.
    GetWindowCamera()->m_disableClear = true;
}

bool UITransportWindow::IsTrain() const
{
    return m_ContractItemData->m_transportType == TransportType::Train;
}

void UITransportWindow::SetUpMode()
{
    const bool isWater = m_ContractItemData->m_transportType == TransportType::Water;
    // Every kind other than Train uses the water panel here, so m_SlotPanel is always set,
    // although that panel is made visible only for Water.
    m_SlotPanel = IsTrain() ? m_TrainSlotPanel : m_WaterSlotPanel;
    m_TrainSlotPanel->SetActive(IsTrain());
    m_WaterSlotPanel->SetActive(isWater);
    TrainModeGroup->SetActive(IsTrain());
    WaterModeGroup->SetActive(isWater);
    SwitchBackground(m_ContractItemData->m_transportType);

    // Both modes share one start button and its inactive twin, which are moved to the anchor of
    // the mode in use. They must lie on the same spot because RefreshButtonsBlock swaps one for
    // the other.
    const Vec3 start = (IsTrain() ? TrainModeGroup : WaterModeGroup)->FindDescendant("AnchorButtonStart")->Position();
    m_StartButton->GetSceneObject().SetXY(start);
    m_StartButtonInactive->SetXY(start);
    m_DropButton->SetActive(IsTrain());
    m_DropButtonInactive->SetActive(IsTrain());
    m_AutoButton->SetActive(IsTrain());
    // The stage buttons are part of the train group alone, so they stay null in other modes and
    // RefreshButtonsBlock must not reach them there.
    if (IsTrain())
    {
        m_enginesButton = PartOf<UIBaseButton>(*TrainModeGroup, "ButtonEngines");
        m_wagonsButton = PartOf<UIBaseButton>(*TrainModeGroup, "ButtonWagons");
    }
    // With a single contract there is nothing to turn to, so both arrows are hidden.
    m_NextContractButton->SetActive(m_Context.m_Contracts.size() > 1);
    m_PrevContractButton->SetActive(m_Context.m_Contracts.size() > 1);
}

void UITransportWindow::SwitchBackground(TransportType type)
{
    // Other kinds of transport keep the textures already set, but the texture rectangles below
    // apply to them as well.
    if (type == TransportType::Train || type == TransportType::Water)
    {
        m_ArtBack1->SetMainTexture(type == TransportType::Train ? m_Railway1 : m_Water1);
        m_ArtBack2->SetMainTexture(type == TransportType::Train ? m_Railway2 : m_Water2);
    }
    // The f suffix matters: 127.f / 128 is about 0.992, while a division of whole numbers would
    // give 0.
    m_ArtBack1->SetUvRect({0, 0, 127.f / 128, 1});
    m_ArtBack2->SetUvRect({0, 0, 1, 42.f / 43});
}

void UITransportWindow::ListenToControls()
{
    CloseOnTap(this, {m_CloseButton});
    OnTap(this, m_StartButton, &UITransportWindow::StartContract);
    OnTap(this, m_DropButton, &UITransportWindow::DropSelection);
    OnTap(this, m_AutoButton, &UITransportWindow::OnAutoButtonClicked);
    OnTap(this, m_enginesButton, &UITransportWindow::OnEnginesStageClicked);
    OnTap(this, m_wagonsButton, &UITransportWindow::OnWagonsStageClicked);
    OnTap(this, m_NextContractButton, [this] { TurnContract(1); });
    OnTap(this, m_PrevContractButton, [this] { TurnContract(-1); });
    OnTap(this, m_ScrollLeft, [this] { m_SelectionListView->ScrollUp(); });
    OnTap(this, m_ScrollRight, [this] { m_SelectionListView->ScrollDown(); });
    m_SlotPanel->OnEngineSlotClick.Add(this, &UITransportWindow::OnEngineSlotClicked);
    m_SlotPanel->OnWagonSlotClick.Add(this,
                                      [this](Ref<UITransportSlotPanel>, int index) { OnWagonSlotClicked(index); });
}

void UITransportWindow::ListenToFleet()
{
    TransportManager& fleet = *TransportManager::Instance();
    // The list is only marked here, so several units joining in a row cost one redraw and not one
    // each.
    const auto joined = [this] { m_PendingRefresh |= kList; };
    const auto left = [this](Ref<TransportUnit> unit) {
        // A leased unit may leave without disturbing the choice. When any other unit leaves, the
        // selection is dropped, whether or not that unit was part of it.
        if (!unit->IsLeasehold())
            DropSelection();
        m_PendingRefresh |= kList;
    };
    Listen(this, fleet.OnEngineRegister, joined);
    Listen(this, fleet.OnWagonRegister, joined);
    Listen(this, fleet.OnEngineUnregister, left);
    Listen(this, fleet.OnWagonUnregister, left);
}

void UITransportWindow::FinishOpening()
{
    // The engine is selected before the drawing below, which reads the selection for the slots and
    // the contract panel.
    SelectEngine(m_Context.m_SelectedEngine);
    m_Opened = true;
    // Taking the bits and setting them to 0 happens before Refresh starts, so a bit raised while
    // it draws is kept for later. List, slots and contract are added because none of them has been
    // drawn yet.
    Refresh(std::exchange(m_PendingRefresh, 0) | kList | kSlots | kContract);
}

void UITransportWindow::TurnContract(int step)
{
    const auto items = Mapped(m_Context.m_Contracts, &Contract::ItemData);
    // The turn wraps at both ends: with three contracts, a step of -1 from index 0 gives (0 - 1 +
    // 3) % 3 = 2, and a step of 1 from index 2 gives 6 % 3 = 0. Adding the count keeps the left
    // side of % from going negative. A contract that is not found counts as the first, and the
    // list must not be empty.
    const int next = (std::max(IndexOf(items, m_ContractItemData), 0) + step + CountOf(items)) % CountOf(items);
    m_ContractItemData = items[static_cast<std::size_t>(next)];
    m_PendingRefresh |= kContract;
}

ContractData UITransportWindow::GetContractData() const
{
    ContractData data(m_Context.m_UniqueId, m_Context.m_Route, *m_ContractItemData, m_Context.m_CityItemId,
                      m_SelectedEngine, ChosenWagons(), m_Context.m_Mine);
    // An id of 0 stands for a quarter that the context does not name.
    data.m_CityQuarterId = m_Context.m_Quarter ? m_Context.m_Quarter->Id() : 0;
    data.m_SecondCityQuarterId = m_Context.m_OppositesQuarter ? m_Context.m_OppositesQuarter->Id() : 0;
    return data;
}

// The parts are bits and can be combined; kList | kSlots redraws the list and the slots and leaves
// the rest alone.
void UITransportWindow::Refresh(unsigned parts)
{
    if (parts & kList)
        RefreshSelectionPanelList();
    if (parts & kSlots)
        m_SlotPanel->Display(m_SelectedEngine, m_SelectedWagons);
    // The panel gets a fresh contract built from the current selection, so it reflects the engine
    // and wagons chosen at this moment.
    if (parts & kContract)
        m_ContractPanel->DisplayData(Make<Contract>(GetContractData()), m_SelectedEngine != nullptr);
    if (parts & kButtons)
        RefreshButtonsBlock();
}

void UITransportWindow::RefreshButtonsBlock()
{
    const bool hasEngine = m_SelectedEngine != nullptr;
    // Looking at the front slot is enough because wagons fill the slots from the front; an empty
    // first slot counts as no wagons at all.
    const bool isCoupled = !m_SelectedWagons.empty() && m_SelectedWagons.front();
    // A train can start only with a wagon coupled, while other transport needs just its engine.
    const bool isReady = IsTrain() ? isCoupled : hasEngine;
    m_StartButton->SetActive(isReady);
    m_StartButtonInactive->SetActive(!isReady);
    // What follows exists for trains only; going on would dereference stage buttons that were
    // never looked up.
    if (!IsTrain())
        return;

    isCoupled ? m_Shlagbaum->Open() : m_Shlagbaum->Close();
    // The steam effect may be absent, unlike the barrier, which is a required field.
    if (m_EngineStartSteam)
        isCoupled ? m_EngineStartSteam->StartSteam() : m_EngineStartSteam->StopSteam();
    m_DropButton->SetActive(hasEngine);
    m_DropButtonInactive->SetActive(!hasEngine);
    ShowStageButton(*m_enginesButton, m_SelectionMode == TransportSelectionMode::Engines, hasEngine);
    ShowStageButton(*m_wagonsButton, m_SelectionMode == TransportSelectionMode::Wagons, isCoupled);
}

bool UITransportWindow::CallEvent(ComponentId id, UIEventId event, int itemId)
{
    // Only the two selection ids need a search among the cards; any other id goes to the start or
    // close button through the table below.
    if (id == ComponentId::TransportWindowTakeMax)
        return TakeBestPremiumCard(event);
    if (id != ComponentId::TransportWindowSelectTransport)
        return TestHook::Send(
            id, event,
            {{ComponentId::ButtonExecuteContract, m_StartButton}, {ComponentId::ButtonClose, m_CloseButton}});

    const auto card = FindFirst(GetComponentsInChildren<UIInventoryItem>(), [=](Ref<UIInventoryItem> shown) {
        // An itemId of 0 accepts any card and so takes the first one; otherwise the first card
        // with that item is used. If there is none, the call returns false and sends nothing.
        return itemId == 0 || shown->InventoryItem()->Item()->m_itemId == itemId;
    });
    return card && TestHook::Send(card->PanelView()->DefaultButton(), event);
}

bool UITransportWindow::TakeBestPremiumCard(UIEventId event) const
{
    // Owned units and shop cells use different widgets, so both are reduced to an item and the
    // button to press, with the inventory cards in front.
    std::vector<std::pair<const BaseItem*, Ref<UIBaseButton>>> cards;
    for (const Ref<UIInventoryItem>& card : GetComponentsInChildren<UIInventoryItem>())
        cards.emplace_back(card->InventoryItem()->Item(), card->PanelView()->DefaultButton());
    for (const Ref<UIShopItem>& cell : GetComponentsInChildren<UIShopItem>())
        cards.emplace_back(cell->ItemData, cell->BuyButton());

    std::optional<int> bestLevel;
    // An empty optional is less than any number, so the first item with a real price sets the
    // level even if that is 0, and only a higher one replaces it.
    for (const auto& [item, button] : cards)
        if (item->m_priceReal > 0 && item->m_itemLevel > bestLevel)
            bestLevel = item->m_itemLevel;
    // If no item has a real price, bestLevel stays empty and equals no level, so nothing is found
    // and the result is false.
    const auto* best = FindFirst(cards, [&](const auto& card) { return card.first->m_itemLevel == bestLevel; });
    return best && TestHook::Send(best->second, event);
}
