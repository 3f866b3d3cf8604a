/*
 * Draws a quarter from the state of its logic and its active contract, and answers taps by the
 * same two. BindLogic subscribes to the events that change the picture; most lead to Refresh,
 * which reads the state afresh and passes on the stage, the time, the storage panel and the
 * shield. OnClick opens a window or collects the reward of a finished contract. The festive
 * subclass replaces the choice of shield and icon through virtual methods and puts its two sprites
 * on layers of their own.
 */
#include "game/presentation/map/objects/MapQuarterView.h"

#include "engine/scene/Fields.h"
#include "game/content/LocMan.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettingsManager.h"
#include "game/economy/items/MapItems.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/gui/controls/UIBaseControl.h"
#include "game/gui/dialogs/UIInfoWindowContext.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/presentation/map/MapLook.h"
#include "game/presentation/map/objects/MapObjectSpriteStoragePanel.h"
#include "game/presentation/map/objects/MapShield.h"
#include "game/world/buildings/MapQuarterLogic.h"
#include "game/world/grid/GameGrid.h"
#include "game/world/zones/GlobalMapZone.h"

REGISTER_CLASS(MapQuarterView);
REGISTER_CLASS(MapQuarterNewYearCityView);

namespace
{
// Null counts as not finished, so callers can pass the active contract unchecked.
bool IsFinished(Ref<Contract> contract)
{
    return contract && (contract->State() == ContractState::WaitingForComplete ||
                        contract->State() == ContractState::WaitingForClose);
}
} // namespace

void MapQuarterView::Describe(Fields<MapQuarterView>& fields)
{
    fields.Optional("m_StoragePanel", &MapQuarterView::m_StoragePanel);
}

void MapQuarterView::BindLogic(MapQuarterLogic& logic)
{
    m_Logic = logic;
    logic.OnUpdateTime.Add(this, &MapQuarterView::ShowTime);
    logic.OnStateChange.Add(this, &MapQuarterView::Refresh);
    logic.OnAvailabilityChange.Add(this, &MapQuarterView::Refresh);
    ContractManager::Instance()->OnContractRegister.Add(this, &MapQuarterView::OnContractRegister);
    GameSettingsManager::Instance()->ClockSettingChange.Add(this, &MapQuarterView::Refresh);
    // Restoring the zones and the quarter's lock raises no event.
    GameManager::Instance()->Started.Add(this, &MapQuarterView::Refresh);
    if (m_StoragePanel)
        m_StoragePanel->Bind(logic.Storage());
    // The shield comes before Refresh, which leaves out the icon and the state when there is no
    // shield.
    CreateShield();
    Refresh();
}

void MapQuarterView::OnContractRegister(Ref<Contract> contract)
{
    // The manager also reports contracts of other sites; a contract belongs here when it carries
    // the quarter's id.
    if (contract->Id() != m_Logic->Id())
        return;
    for (auto* event :
         {&contract->OnExecuted, &contract->OnExecutionComplete, &contract->OnComplete, &contract->OnClose})
        event->Add(this, &MapQuarterView::Refresh);
    // Asks SecondsLeft rather than the contract, because the time of building or upgrading goes
    // before the contract's.
    contract->OnUpdateTime.Add(this, [this] { ShowTime(SecondsLeft()); });
    Refresh();
}

void MapQuarterView::Refresh()
{
    using enum MapQuarterState;
    const MapQuarterState state = m_Logic->State();
    // A quarter that belongs to no zone counts as open.
    SetActive(!m_Logic->MapZone() || m_Logic->MapZone()->Opened());
    // Upgrading falls to Built, so the quarter keeps its finished look while it is improved.
    ShowStage(state == WaitingForBuilding ? Stage::Ruin
              : state == Building         ? Stage::Rising
                                          : Stage::Built,
              m_Logic->GetGameTile());
    ShowTime(SecondsLeft());
    ShowPart(m_StoragePanel, GameSettingsManager::Instance()->ShowClock() && !m_Logic->IsLocked(false));
    if (!m_Shield)
        return;
    // The icon goes first: setting it only stores it, and SetState redraws the shield with it.
    m_Shield->SetResourceTextureId(ShieldIcon());
    m_Shield->SetState(NeededShield());
}

// Zero when nothing runs, as when a contract has finished and waits for its tap.
float MapQuarterView::SecondsLeft() const
{
    if (m_Logic->State() == MapQuarterState::Building || m_Logic->State() == MapQuarterState::Upgrading)
        return m_Logic->RemainingTime();
    const auto contract = m_Logic->ActiveContract();
    return contract && contract->State() == ContractState::Executing ? contract->RemainingTime() : 0;
}

ShieldState MapQuarterView::NeededShield() const
{
    if (m_Logic->State() == MapQuarterState::WaitingForBuilding)
        return ShieldState::UnbuildedMine;
    // Upgrading gets the building sign too. Past this check the quarter is Working, and only the
    // contract and the lock decide.
    if (m_Logic->State() != MapQuarterState::Working)
        return ShieldState::Building;
    const auto contract = m_Logic->ActiveContract();
    if (IsFinished(contract))
        return ShieldState::NeedClick;
    // A contract that is not finished needs no tap, and a locked quarter invites none, so Idle is
    // left for an unlocked quarter without a contract.
    return contract || m_Logic->IsLocked(false) ? ShieldState::Hiden : ShieldState::Idle;
}

int MapQuarterView::ShieldIcon() const
{
    return m_Logic->ItemData()->m_resourceItemId;
}

void MapQuarterView::OnClick()
{
    const MapQuarterState state = m_Logic->State();
    if (state == MapQuarterState::WaitingForBuilding)
        WindowsManager::Instance()->OpenWindow("UIMapQuarterBuildWindow", m_Logic);
    else if (state == MapQuarterState::Building || state == MapQuarterState::Upgrading)
        WindowsManager::Instance()->OpenWindow("UIRapidWindow", m_Logic);
    else if (state != MapQuarterState::Working)
        Log::Warning(Format("No Handler for Quarter State = {0}", state));
    else if (const auto contract = m_Logic->ActiveContract())
        HandleTapWithContract(*contract);
    else
        HandleTapWhileIdle();
}

// A running contract leads to a window and a finished one to its reward. The quarter is redrawn
// here only when CollectReward returns true.
void MapQuarterView::HandleTapWithContract(Contract& contract)
{
    // A quarter with a single contract has no choice to show, so it uses the transport windows,
    // here as well as when idle.
    const bool offersOne = m_Logic->ItemData()->m_contracts.size() == 1;
    if (contract.State() == ContractState::Executing)
        WindowsManager::Instance()->OpenWindow(offersOne ? "UIRapidCollectionTransportWindow" : "UIRapidContractWindow",
                                               contract, true);
    else if (!IsFinished(contract))
        Log::Warning(Format("No Handler for Contract State = {0}", contract.State()));
    else if (MapLook::CollectReward(contract, *this))
        Refresh();
}

void MapQuarterView::HandleTapWhileIdle()
{
    WindowsManager& windows = *WindowsManager::Instance();
    // One contract opens the transport window, two the window for few, three or more the full one.
    // The lock is looked at before the number, so a locked quarter shows its message and no offer.
    const std::size_t offered = m_Logic->ItemData()->m_contracts.size();
    if (m_Logic->IsLocked(true))
        windows.OpenWindow("UIInfoWindowEx",
                           UIInfoWindowExContext{.m_Message = LocMan::GetStr("limit_block_item_error")}, true);
    else if (offered == 1)
        windows.OpenWindow("UICollectionTransportWindow", m_Logic);
    else
        windows.OpenWindow(offered > 2 ? "UIMapQuarterWindow" : "UIMapQuarterWindowFewContracts", m_Logic);
}

void MapQuarterNewYearCityView::Describe(Fields<MapQuarterNewYearCityView>& fields)
{
    fields.Required("m_TopSprite", &MapQuarterNewYearCityView::m_TopSprite);
    fields.Required("m_BottomSprite", &MapQuarterNewYearCityView::m_BottomSprite);
    fields.Optional("m_ResourceTextureId", &MapQuarterNewYearCityView::m_ResourceTextureId);
}

void MapQuarterNewYearCityView::BindLogic(MapQuarterLogic& logic)
{
    // The base sets m_Logic and draws the quarter. After that only the depth of the two sprites
    // changes; their x and y are kept.
    MapQuarterView::BindLogic(logic);
    m_TopSprite->SetPosition({Vec2(m_TopSprite->Position()), GameGrid::CityTopLayer});
    m_BottomSprite->SetPosition({Vec2(m_BottomSprite->Position()), GameGrid::BuildingsLayer});
}

ShieldState MapQuarterNewYearCityView::NeededShield() const
{
    // The lock is left out on purpose of the check: a locked town that works without a contract
    // still shows Idle, where the base would give Hiden.
    const bool isIdle = m_Logic->State() == MapQuarterState::Working && !m_Logic->ActiveContract();
    return isIdle ? ShieldState::Idle : MapQuarterView::NeededShield();
}

int MapQuarterNewYearCityView::ShieldIcon() const
{
    const auto contract = m_Logic->ActiveContract();
    // The first item of a finished contract's fixed reward lends its id as the icon; without items
    // the town's own icon stays. MapShield looks the id up as an item, so a crate appears with the
    // icon of its kind.
    const Pay reward = IsFinished(contract) ? contract->GetFixedReward() : Pay::Empty();
    return reward.m_Items.empty() ? m_ResourceTextureId : reward.m_Items.front().m_ItemId;
}
