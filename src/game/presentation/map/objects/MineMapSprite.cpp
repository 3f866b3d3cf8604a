#include "game/presentation/map/objects/MineMapSprite.h"

#include "engine/picking/BoxCollider.h"
#include "engine/scene/Fields.h"
#include "game/common/ids/TextureIds.h"
#include "game/content/profiles/MinePresets.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettingsManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/fleet/contracts/ContractRewardUtility.h"
#include "game/gui/UiUtility.h"
#include "game/gui/controls/display/TimeLabel.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/presentation/map/ForestMapSprite.h"
#include "game/presentation/map/MapLook.h"
#include "game/presentation/map/containers/MineContainer.h"
#include "game/presentation/map/objects/MapObjectSpriteStoragePanel.h"
#include "game/presentation/map/objects/MapShield.h"
#include "game/presentation/map/objects/MineView.h"
#include "game/quests/guide/BaseGuide.h"
#include "game/world/grid/GameGrid.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/routes/RouteManager.h"
#include "game/world/zones/GlobalMapZoneManager.h"
#include "toolkit/sprites/Sprite.h"

REGISTER_CLASS(MineMapSprite);

namespace
{
constexpr float UPDATE_INTERVAL = 1;
constexpr int kFirstGoldLevel = 4;
/// How far the storage panel moves down to make room for the timer.
constexpr float kStoragePanelDrop = 36;

int IconOf(const std::vector<const ContractItem*>& contracts)
{
    for (const ContractItem* contract : contracts)
        if (!contract->m_rewardItems.empty())
            return contract->m_rewardItems.front().m_ItemId;
    if (FindFirst(contracts, [](const auto* contract) { return contract->m_rewardMoneyGame > 0; }))
        return TextureIds::kSilverCoin;
    return FindFirst(contracts, [](const auto* contract) { return contract->m_experience > 0; })
               ? TextureIds::kExperience
               : 0;
}

bool IsUnderConstruction(MineState state)
{
    using enum MineState;
    return state == Building || state == BuildingCompleted || state == Upgrading || state == UpgradingCompleted;
}
} // namespace

void MineMapSprite::Describe(Fields<MineMapSprite>& fields)
{
    fields.Optional("m_shieldPosition", &MineMapSprite::m_shieldPosition);
    fields.Optional("m_mineObjectPosition", &MineMapSprite::m_mineObjectPosition);
    fields.Optional("m_TimeLabel", &MineMapSprite::m_TimeLabel);
    fields.Optional("m_Collider", &MineMapSprite::m_Collider);
    fields.Optional("m_StoragePanel", &MineMapSprite::m_StoragePanel);
    fields.Message("OnClick", &MineMapSprite::OnClick);
}

void MineMapSprite::Setup(const MineProfile& profile)
{
    m_id = profile.m_Id;
    m_mineItemId = profile.m_BaseItemId;
    m_mineGroupId = profile.m_GroupId;
    m_tileId = profile.m_TileId;
    m_buildPreset = GameManager::Instance()->m_mineContainer->FindPreset(profile.m_PresetName);
    // Until its mine is bound, the site looks built.
    UpdatePicture();
}

void MineMapSprite::BindLogic(MineLogic& mine)
{
    if (m_Mine)
        return;
    m_Mine = mine;
    m_ProductionItemId = IconOf(mine.GetAvailableContractsData());
    if (m_StoragePanel)
        m_StoragePanel->Bind(mine.Storage());
    UpdateForest();
    Subscribe();
    Refresh(false);
}

void MineMapSprite::Subscribe()
{
    m_Mine->OnStateChange.Add(this, &MineMapSprite::Redraw);
    m_Mine->OnStateChange.Add(this, &MineMapSprite::UpdateForest);
    m_Mine->OnAvailabilityChange.Add(this, &MineMapSprite::Redraw);
    m_Mine->OnUpdateTimer.Add(this, &MineMapSprite::UpdateTimeLabel);
    for (const auto& route : m_Mine->Routes())
    {
        route->StateChanged.Add(this, &MineMapSprite::Redraw);
        route->OccupiedChanged.Add(this, &MineMapSprite::Redraw);
    }
    // A town's zone decides whether a route can be offered.
    GlobalMapZoneManager::Instance()->ZoneOpenedStateChange.Add(this, &MineMapSprite::Redraw);
    GameSettingsManager::Instance()->ClockSettingChange.Add(this, &MineMapSprite::UpdateTimeLabel);

    ContractManager& contracts = *ContractManager::Instance();
    for (auto* event : {&contracts.OnContractRegister, &contracts.OnContractExecuted, &contracts.OnContractCompleted,
                        &contracts.OnContractUnregister})
        event->Add(this, &MineMapSprite::OnContractChange);
    // These come in bursts.
    InventoryManager& inventory = *InventoryManager::Instance();
    for (auto* event : {&inventory.OnItemAdd, &inventory.OnItemRemove, &inventory.OnBonusChange})
        event->Add(this, [this] { Refresh(false); });
}

void MineMapSprite::OnContractChange(Ref<Contract> contract)
{
    if (FindBy(m_Mine->Routes(), &RouteLogic::Id, contract->Id()))
        Redraw();
}

void MineMapSprite::Refresh(bool force)
{
    if (force)
        Redraw();
    else
        m_PendingRefresh = true;
}

void MineMapSprite::EachLateFrame()
{
    if (std::exchange(m_PendingRefresh, false))
        Redraw();
    else if (m_Mine && Time::GameTime() >= m_NextUpdateTime)
        UpdateTimeLabel();
}

void MineMapSprite::Redraw()
{
    if (!m_Mine)
        return;
    const bool isShown = m_Mine->IsAvailable() || (m_Mine->IsOpened() && CompletedContract());
    SetActive(isShown);
    UpdateShield(isShown ? NeededShield() : ShieldState::Hiden);
    if (!isShown)
        return;
    UpdatePicture();
    if (m_mineView)
        m_mineView->SendMessage("EnableWorking", IsUnderConstruction(m_Mine->State()) || IsAnyRouteOccupied());
    UpdateTimeLabel();
}

std::vector<Ref<Contract>> MineMapSprite::ContractsIn(ContractState state) const
{
    std::vector<Ref<Contract>> found;
    for (const auto& route : m_Mine->IncomingRoutes())
        if (const auto contract = ContractManager::Instance()->GetContract(route->Id());
            contract && contract->State() == state)
            found.push_back(contract);
    return found;
}

Ref<Contract> MineMapSprite::CompletedContract() const
{
    const auto completed = ContractsIn(ContractState::WaitingForClose);
    return completed.empty() ? nullptr : std::ranges::min(completed, {}, &Contract::Id);
}

std::vector<Ref<RouteLogic>> MineMapSprite::WorkingRoutes() const
{
    return Filtered(m_Mine->IncomingRoutes(), [](const auto& route) { return route->State() == RouteState::Working; });
}

bool MineMapSprite::IsAnyRouteOccupied() const
{
    return std::ranges::any_of(m_Mine->IncomingRoutes(), &RouteLogic::Occupied);
}

std::vector<Ref<RouteLogic>> MineMapSprite::OfferableRoutes(std::initializer_list<RouteState> states) const
{
    return Filtered(m_Mine->IncomingRoutes(),
                    [&](const auto& route) { return route->AreEndsAvailable() && Contains(states, route->State()); });
}

ShieldState MineMapSprite::NeededShield() const
{
    if (const auto completed = CompletedContract())
        return ContractRewardUtility::CanCollectAnyPartOfReward(completed) ? ShieldState::NeedClick : ShieldState::Full;
    switch (m_Mine->State())
    {
    case MineState::Locked: return ShieldState::Hiden;
    case MineState::WaitingForBuilding: return ShieldState::UnbuildedMine;
    case MineState::WaitAdministrator: return ShieldState::Administrator;
    case MineState::Decaying: return ShieldState::Blocked;
    case MineState::WaitForBuildRoute:
        return OfferableRoutes({RouteState::WaitingForBuilding, RouteState::Building}).empty() ? ShieldState::Hiden
                                                                                               : ShieldState::NeedRoad;
    case MineState::Working:
        if (m_Mine->IsEmpty())
            return ShieldState::Hiden;
        if (WorkingRoutes().empty())
            return ShieldState::NeedRoad;
        return IsAnyRouteOccupied() ? ShieldState::Hiden : ShieldState::Idle;
    default: return ShieldState::Building;
    }
}

void MineMapSprite::UpdateShield(ShieldState state)
{
    // A hidden shield is kept rather than made anew, so that one does not show through while the GUI manager hides
    // them all.
    if (!m_MineShield && state != ShieldState::Hiden)
    {
        m_MineShield = MapShield::Create(*ShieldPosition());
        if (m_MineShield)
            m_MineShield->OnShieldClick.Add(this, &MineMapSprite::OnClick);
    }
    if (!m_MineShield)
        return;
    m_MineShield->SetResourceTextureId(m_ProductionItemId);
    m_MineShield->IsGold = m_Mine->UpgradeLevel() >= kFirstGoldLevel;
    m_MineShield->SetState(state);
}

std::string MineMapSprite::PictureName() const
{
    if (!m_buildPreset)
        return "land_unbuilded";
    // The mine looks whole for as long as a reward waits in it, and before it is bound.
    const MineState state = !m_Mine || CompletedContract() ? MineState::Working : m_Mine->State();
    if (state == MineState::WaitingForBuilding)
        return m_buildPreset->m_unbuildedSpriteName;
    if (state == MineState::Decaying)
        return m_buildPreset->m_decayingSpriteName;
    if (IsUnderConstruction(state))
        return m_buildPreset->m_buildingSpriteName;
    const auto* level =
        m_Mine ? FindBy(m_buildPreset->BuildedLevelPresets, &MineLevelPreset::UpgradeLevel, m_Mine->UpgradeLevel())
               : nullptr;
    return level ? level->PrefabName : m_buildPreset->m_buildedSpriteName;
}

void MineMapSprite::UpdatePicture()
{
    const std::string name = PictureName();
    if (!m_mineObjectPosition || (m_mineView && m_mineView->Name() == name))
        return;
    m_mineObjectPosition->DestroyChildren();
    m_mineView = MapLook::Create("Prefabs/Mines/" + name, m_mineObjectPosition);
    if (m_mineView)
        m_mineView->SetName(name);
    else
        Log::Warning("Cannot load prefab " + name);

    if (!m_Collider)
        return;
    const auto own = m_mineView ? m_mineView->GetComponent<MineView>() : nullptr;
    m_Collider->SetSize(own ? own->m_MineMapSpriteColliderSize : MineView::DEFAULT_COLLIDER_SIZE);
    m_Collider->SetCenter(own ? own->m_MineMapSpriteColliderCenter : MineView::DEFAULT_COLLIDER_CENTER);
}

void MineMapSprite::UpdateTimeLabel()
{
    m_NextUpdateTime = Time::GameTime() + UPDATE_INTERVAL;
    const auto running = Mapped(ContractsIn(ContractState::Executing), &Contract::RemainingTime);
    const float ofContracts = running.empty() ? 0 : std::ranges::min(running);
    if (m_TimeLabel)
        m_TimeLabel->SetTime(IsUnderConstruction(m_Mine->State()) ? m_Mine->RemainingTime() : ofContracts);
    UpdateStoragePanel();
}

void MineMapSprite::UpdateStoragePanel()
{
    if (!m_StoragePanel)
        return;
    m_StoragePanel->SetActive(m_Mine->State() == MineState::Working && GameSettingsManager::Instance()->ShowClock());
    m_StoragePanel->GetSceneObject().SetLocalY(
        m_TimeLabel && m_TimeLabel->GetSceneObject().IsActive() ? -kStoragePanelDrop : 0);
}

void MineMapSprite::UpdateForest()
{
    ForestMapSprite::SetCleared(GameGrid::Current()->GetTile(m_tileId), {NeighborTile::TopLeft, NeighborTile::TopRight},
                                m_Mine->State() != MineState::Locked);
}

void MineMapSprite::OnClick()
{
    if (!m_Mine || !m_Mine->IsOpened() || RouteManager::Instance()->SelectionModeActive() || !HandleTap())
        return;
    if (const auto guide = GetComponent<BaseGuide>())
        guide->HideGuide();
}

bool MineMapSprite::HandleTap()
{
    if (const auto completed = CompletedContract())
    {
        if (MapLook::CollectReward(*completed, *this))
            GameManager::Instance()->RefreshMapObjects();
        return true;
    }
    WindowsManager& windows = *WindowsManager::Instance();
    switch (m_Mine->State())
    {
    case MineState::WaitingForBuilding: windows.OpenWindow("UIMineBuildWindow", m_Mine); break;
    case MineState::Building:
    case MineState::Upgrading: windows.OpenWindow("UIRapidWindow", m_Mine); break;
    case MineState::WaitForBuildRoute: OfferFirstRoutes(); break;
    case MineState::WaitAdministrator: windows.OpenWindow("UIMineAdminWindow", m_Mine); break;
    case MineState::Working: return HandleTapWhileWorking();
    case MineState::Decaying: windows.OpenWindow("UIMineSellWindow", m_Mine); break;
    default: break;
    }
    return true;
}

void MineMapSprite::OfferFirstRoutes()
{
    if (std::ranges::all_of(m_Mine->Routes(), [](const auto& route) { return route->State() == RouteState::Decaying; }))
        std::ranges::for_each(m_Mine->Routes(), &RouteLogic::FinishDecaying);
    const auto offered = OfferableRoutes({RouteState::WaitingForBuilding, RouteState::Building});
    if (offered.empty())
        UiUtility::ShowMessageLocalized("route_no_available_by_city_text");
    else
        RouteManager::Instance()->ActivateSelectionMode(offered);
}

bool MineMapSprite::HandleTapWhileWorking()
{
    WindowsManager& windows = *WindowsManager::Instance();
    const auto working = WorkingRoutes();
    const auto running = ContractsIn(ContractState::Executing);
    if (working.empty())
        RouteManager::Instance()->ActivateSelectionMode(
            OfferableRoutes({RouteState::WaitingForBuilding, RouteState::Building, RouteState::Upgrading}));
    else if (!m_Mine->IsEmpty() && !std::ranges::all_of(working, &RouteLogic::Occupied))
        windows.OpenWindow("UIMineWindow", m_Mine, true);
    else if (running.size() == 1)
        windows.OpenWindow("UIRapidContractWindow", running.front(), true);
    else if (running.size() > 1)
        windows.OpenWindow("UIRapidMultiContractWindow", running, true);
    else
    {
        Log::Warning("List of active contracts is empty, but must be not.");
        return false;
    }
    return true;
}

void MineMapSprite::OnHover(bool hover)
{
    if (m_mineView)
        MapLook::TintUnlessSelecting(m_mineView->GetComponentsInChildren<Sprite>(), hover);
}

Ref<BaseGuide> MineMapSprite::ShowGuide(float seconds)
{
    const auto guide = GetComponent<BaseGuide>();
    if (guide)
        guide->ShowGuide(seconds);
    return guide;
}
