/*
 * Shows a map building's stage, timer, working effects and shield, and turns taps into windows or
 * reward collection. Events from the building, its contracts and the inventory do not redraw
 * directly: Refresh sets a flag, and the late frame step redraws once for however many events came
 * in. Redraw derives everything from the logic's state and active contract, so it needs no
 * knowledge of what changed.
 */
#include "game/presentation/map/objects/MapBuildingView.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "game/common/GameError.h"
#include "game/common/ids/TextureIds.h"
#include "game/core/GameManager.h"
#include "game/economy/GameErrorHandler.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/items/MapItems.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/fleet/contracts/ContractRewardUtility.h"
#include "game/gui/controls/UIBaseControl.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/presentation/map/MapLook.h"
#include "game/presentation/map/objects/MapShield.h"
#include "game/world/buildings/MapBuildingLogic.h"
#include "game/world/routes/RouteManager.h"
#include "toolkit/sprites/Sprite.h"
#include "toolkit/sprites/SpriteAnimator.h"

REGISTER_CLASS(MapBuildingView);

void MapBuildingView::Describe(Fields<MapBuildingView>& fields)
{
    fields.Optional("m_WorkingObjects", &MapBuildingView::m_WorkingObjects);
    fields.Optional("m_Animations", &MapBuildingView::m_Animations);
    fields.Optional("m_Particles", &MapBuildingView::m_Particles);
}

Ref<MapBuildingView> MapBuildingView::Of(const MapBuildingLogic& logic)
{
    const auto view = logic.GetComponent<MapBuildingView>();
    return view && view->m_Logic == &logic ? view : nullptr;
}

void MapBuildingView::BindLogic(MapBuildingLogic& logic)
{
    // Set before subscribing, since the handlers below dereference it.
    m_Logic = logic;
    logic.OnUpdateTime.Add(this, &MapBuildingView::ShowTime);
    logic.OnStateChange.Add(this, &MapBuildingView::Refresh);
    logic.OnAvailabilityChange.Add(this, &MapBuildingView::Refresh);
    logic.OnRestored.Add(this, &MapBuildingView::Refresh);
    logic.OnShieldTestEvent.Add(this, [this](UIEventId event) { TestHook::Send(GetShield(), event); });

    ContractManager& contracts = *ContractManager::Instance();
    for (auto* event : {&contracts.OnContractRegister, &contracts.OnContractExecutionCompleted,
                        &contracts.OnContractCompleted, &contracts.OnContractUnregister})
        event->Add(this, [this](Ref<Contract> contract) {
            // The manager raises these events for contracts of other buildings too; a contract
            // belongs to this one when its id equals the building's.
            if (contract->Id() == m_Logic->Id())
                Refresh();
        });
    InventoryManager& inventory = *InventoryManager::Instance();
    // These are not filtered by item, which stays cheap because Refresh only marks: twenty items
    // added in one frame lead to one Redraw.
    for (auto* event : {&inventory.OnItemAdd, &inventory.OnItemRemove, &inventory.OnBonusChange})
        event->Add(this, &MapBuildingView::Refresh);

    CreateShield();
    Refresh();
}

void MapBuildingView::Refresh()
{
    // Availability is applied at once; the rest waits for EachLateFrame.
    SetActive(m_Logic->IsAvailable());
    m_PendingRefresh = true;
}

// The order of the two conditions matters: until the game is initialized the flag is not touched,
// so early requests are kept. It is cleared before Redraw runs, so a Refresh raised by Redraw
// itself, for instance through completing the contract, is served in a later pass and not lost.
void MapBuildingView::EachLateFrame()
{
    // Before the level has started, neither its level nor its contract is known.
    if (GameManager::Instance()->IsInitialized() && std::exchange(m_PendingRefresh, false))
        Redraw();
}

void MapBuildingView::Redraw()
{
    using enum MapBuildingState;
    const MapBuildingState state = m_Logic->State();
    const auto contract = m_Logic->ActiveContract();
    // Called before anything is drawn, because NeededShield below reads the contract's state.
    if (contract)
        contract->Complete();

    // Upgrading, Working and BuildingCompleted all show the built stage.
    ShowStage(state == WaitingForBuilding ? Stage::Ruin
              : state == Building         ? Stage::Rising
                                          : Stage::Built,
              m_Logic->GetGameTile());
    ShowTime(state == Building || state == Upgrading ? m_Logic->RemainingTime() : 0);
    // A building in Working without a contract stands idle, so its effects are off.
    EnableWorking(state == Working && contract);
    // Leaving here also spares the trial contract that RewardIcon creates.
    if (!m_Shield)
        return;
    m_Shield->SetResourceTextureId(RewardIcon());
    m_Shield->SetState(NeededShield());
}

ShieldState MapBuildingView::NeededShield() const
{
    if (m_Logic->State() == MapBuildingState::WaitingForBuilding)
        return ShieldState::UnbuildedMapObject;
    // Covers Building, Upgrading and BuildingCompleted alike, so past this line the building is
    // Working.
    if (m_Logic->State() != MapBuildingState::Working)
        return ShieldState::Building;
    const auto contract = m_Logic->ActiveContract();
    if (!contract)
        return ShieldState::Idle;
    // While the contract still runs there is nothing to tap for, so no shield is shown.
    if (contract->State() != ContractState::WaitingForClose)
        return ShieldState::Hiden;
    // One collectable part is enough for NeedClick; Full means that no part of the reward can be
    // taken now.
    return ContractRewardUtility::CanCollectAnyPartOfReward(contract) ? ShieldState::NeedClick : ShieldState::Full;
}

int MapBuildingView::RewardIcon() const
{
    // This contract is made only to read its fixed reward, so the icon is known even while no
    // contract is active.
    const auto trial = m_Logic->CreateContract();
    const Pay reward = trial ? trial->GetFixedReward() : Pay::Empty();
    if (reward.IsEmpty())
        return TextureIds::kUnknownDrop;
    // The first kind found wins: a reward of 50 game money and 2 real money shows the silver coin.
    if (reward.m_GameMoney > 0)
        return TextureIds::kSilverCoin;
    if (reward.m_RealMoney > 0)
        return TextureIds::kGold;
    // An item's id doubles as its texture id. Calling front() relies on the IsEmpty check above: a
    // reward that is not empty and has no money or experience must hold an item.
    return reward.m_Experience > 0 ? TextureIds::kExperience : reward.m_Items.front().m_ItemId;
}

void MapBuildingView::EnableWorking(bool enable)
{
    for (const auto& object : m_WorkingObjects)
        ShowPart(object, enable);
    // Entries in this list and the next may be empty and are skipped.
    for (const auto& animator : m_Animations)
        if (animator)
            animator->SetEnabled(enable);
    for (const auto& particles : m_Particles)
        if (particles)
            particles->SetEmitting(enable);
}

void MapBuildingView::OnClick()
{
    Ptr<GameError> error;
    // Checked before anything else, so a locked building reports its error even while a route is
    // being selected.
    if (!m_Logic->ItemData()->CheckUnlock(&error))
        return GameErrorHandler::Handle(error);
    // During route selection a tap on an unlocked building does nothing here.
    if (RouteManager::Instance()->SelectionModeActive())
        return;
    switch (m_Logic->State())
    {
    case MapBuildingState::WaitingForBuilding:
        WindowsManager::Instance()->OpenWindow("UIMapBuildingBuildWindow", m_Logic);
        break;
    case MapBuildingState::Building:
    case MapBuildingState::Upgrading: WindowsManager::Instance()->OpenWindow("UIRapidWindow", m_Logic); break;
    case MapBuildingState::Working: HandleTapWhileWorking(); break;
    case MapBuildingState::BuildingCompleted: break;
    }
}

void MapBuildingView::HandleTapWhileWorking()
{
    // No contract opens the exchange, a running one offers to speed it up, and any other state
    // tries to collect. The map objects are refreshed only if CollectReward reports success.
    const auto contract = m_Logic->ActiveContract();
    if (!contract)
        WindowsManager::Instance()->OpenWindow("UIMapBuildingExchangeWindow", m_Logic);
    else if (contract->State() == ContractState::Executing)
        WindowsManager::Instance()->OpenWindow("UIMapBuildingRapidWindow", m_Logic);
    else if (MapLook::CollectReward(*contract, *this))
        GameManager::Instance()->RefreshMapObjects();
}

void MapBuildingView::OnHover(bool hover)
{
    // Both looks are tinted, hidden sprites included, so one switched on during a hover already
    // has the right colour.
    for (const auto& look : {m_BrokenObject, m_WorkingObject})
        if (look)
            MapLook::TintUnlessSelecting(look->GetComponentsInChildren<Sprite>(Inactive::Include), hover);
}
