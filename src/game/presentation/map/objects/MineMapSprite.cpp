/*
 * Keeps a mine's map object in step with its logic and turns taps into actions. BindLogic()
 * attaches the mine once and subscribes to it; state, route, contract and inventory events then
 * lead to Redraw(), either at once or through a flag that EachLateFrame() clears. Redraw() works
 * out shield, picture, timer and storage panel from the present state, so it can be repeated
 * freely. A completed contract goes before the mine's state, both in what is drawn and in what a
 * tap does. Several helpers read m_Mine unchecked and rely on being reached after binding.
 */
#include "game/presentation/map/objects/MineMapSprite.h"

#include "engine/picking/BoxCollider.h"
#include "engine/scene/Fields.h"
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
#include "game/presentation/pictures/ImageManager.h"
#include "game/quests/guide/ActionQueue.h"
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
constexpr int kFirstGoldLevel = 4;
/// In front of the forest.
constexpr float kLabelDepth = GameGrid::ForestTopLayer - 10;

// The kind of reward counts before the order of the list: an item in any contract beats silver,
// and silver beats experience. With a first contract that pays silver and a second that gives item
// 7, the result is 7. It is 0 when there is no such reward at all.
int IconOf(const std::vector<const ContractItem*>& contracts)
{
    for (const ContractItem* contract : contracts)
        if (!contract->m_rewardItems.empty())
            return contract->m_rewardItems.front().m_ItemId;
    if (FindFirst(contracts, [](const auto* contract) { return contract->m_rewardMoneyGame > 0; }))
        return ImageManager::SILVER_COIN;
    return FindFirst(contracts, [](const auto* contract) { return contract->m_experience > 0; })
               ? ImageManager::EXP_IMAGE
               : 0;
}

// The two Completed states count as well, so the construction picture stays until the mine moves
// on to its next state.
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

void MineMapSprite::SetBuildPresetName(std::string name)
{
    m_buildPresetName = std::move(name);
    FindBuildPreset();
    // Until its mine is bound, the site looks built.
    SetSpriteState(MineSpriteState::Builded);
}

void MineMapSprite::FindBuildPreset()
{
    m_buildPreset =
        FindBy(GameManager::Instance()->m_mineContainer->Presets(), &MineBuildPreset::m_Name, m_buildPresetName);
}

void MineMapSprite::WhenCreated()
{
    m_GuideObject = GetComponent<BaseGuide>();
    if (m_TimeLabel)
        m_TimeLabel->GetSceneObject().SetLocalZ(kLabelDepth);
}

void MineMapSprite::BindLogic(MineLogic& mine)
{
    // A second bind is ignored, which keeps Subscribe() from adding each handler twice.
    if (m_Mine)
        return;
    FindBuildPreset();
    m_Mine = mine;
    // Worked out once, at binding; UpdateShield() hands the same icon to the shield each time.
    m_ProductionItemId = IconOf(mine.GetAvailableContractsData());
    if (m_StoragePanel)
        m_StoragePanel->Bind(mine.Storage());
    UpdateForest();
    Subscribe();
    // Settles the label before the first redraw, since some branches of RedrawShown(), such as
    // Decaying, leave the label as they find it.
    ChooseTimerContract();
    Refresh(false);
}

void MineMapSprite::Subscribe()
{
    m_Mine->OnStateChange.Add(this, &MineMapSprite::Redraw);
    m_Mine->OnStateChange.Add(this, &MineMapSprite::UpdateForest);
    m_Mine->OnAvailabilityChange.Add(this, &MineMapSprite::Redraw);
    m_Mine->OnUpdateTimer.Add(this, [this](const Ref<MineLogic>&, float seconds) { OnUpdateTimer(seconds); });
    for (const auto& route : m_Mine->Routes())
    {
        route->StateChanged.Add(this, &MineMapSprite::Redraw);
        route->OccupiedChanged.Add(this, &MineMapSprite::Redraw);
    }
    // A town's zone decides whether a route can be offered.
    GlobalMapZoneManager::Instance()->ZoneOpenedStateChange.Add(this, &MineMapSprite::Redraw);
    GameSettingsManager::Instance()->ClockSettingChange.Add(this, &MineMapSprite::OnClockSettingChange);

    ContractManager& contracts = *ContractManager::Instance();
    for (auto* event : {&contracts.OnContractRegister, &contracts.OnContractExecuted, &contracts.OnContractCompleted,
                        &contracts.OnContractUnregister})
        event->Add(this, &MineMapSprite::OnContractChange);
    // These come in bursts.
    InventoryManager& inventory = *InventoryManager::Instance();
    // However many of these arrive before the late frame, they set one flag and cost a single
    // Redraw().
    for (auto* event : {&inventory.OnItemAdd, &inventory.OnItemRemove, &inventory.OnBonusChange})
        event->Add(this, [this] { Refresh(false); });
}

void MineMapSprite::OnContractChange(Ref<Contract> contract)
{
    // A contract has the id of its route, so this match tells whether the event concerns this
    // mine.
    if (FindBy(m_Mine->Routes(), &RouteLogic::Id, contract->Id()))
        Redraw();
}

void MineMapSprite::Refresh(bool force)
{
    // A forced redraw does not clear a flag set earlier, so a second one may still follow late in
    // the frame.
    if (force)
        Redraw();
    else
        m_PendingRefresh = true;
}

void MineMapSprite::EachLateFrame()
{
    // The flag is cleared before the redraw, so a refresh asked for while redrawing is kept for
    // the next frame instead of being lost.
    if (std::exchange(m_PendingRefresh, false))
        Redraw();
    if (!m_Mine || !GameManager::Instance()->IsInitialized() || Time::GameTime() < m_NextUpdateTime)
        return;
    // Counted from now and not from the time that was due: an update at 12.3 makes the next one
    // due at 13.3.
    m_NextUpdateTime = Time::GameTime() + UPDATE_INTERVAL;
    // While it is built or upgraded, the mine's own timer has the label.
    if (!m_ActiveContractForTimeLabel || !m_TimeLabel || IsUnderConstruction(m_Mine->State()))
        return;
    // The label goes by itself once no time is left, and the storage takes its place.
    m_TimeLabel->SetTime(m_ActiveContractForTimeLabel->RemainingTime());
    UpdateStoragePanelPosition();
}

void MineMapSprite::Redraw()
{
    if (!m_Mine)
        return;
    // A mine that is opened but not available still shows while a finished haul waits, because the
    // tap on this object is what collects it.
    const bool isShown = m_Mine->IsAvailable() || (m_Mine->IsOpened() && CompletedContract());
    SetActive(isShown);
    // Also called for a mine that is not shown, since a shield made earlier has to be told to
    // hide. The picture is left alone in that case.
    UpdateShield(isShown ? NeededShield() : ShieldState::Hiden);
    if (isShown)
        RedrawShown();
    UpdateStoragePanelVisibility();
    // Comes last so that it sees the label as RedrawShown() left it.
    UpdateStoragePanelPosition();
}

void MineMapSprite::RedrawShown()
{
    // Sent as a message because the picture may carry a MineView or a MineWaterView, and both
    // answer to this name.
    const auto work = [this](bool enable) {
        if (m_mineView)
            m_mineView->SendMessage("EnableWorking", enable);
    };
    const MineState state = m_Mine->State();
    // Asked before the state, so a mine with a waiting haul looks built whatever its state is.
    // This branch touches neither the label nor the animation.
    if (CompletedContract())
        SetSpriteState(MineSpriteState::Builded);
    else if (state == MineState::WaitingForBuilding)
        SetSpriteState(MineSpriteState::Unbuilded);
    else if (IsUnderConstruction(state))
    {
        ShowTimeLabel(GameSettingsManager::Instance()->ShowClock());
        // The picture has to come before the message: SetSpriteState() may replace m_mineView, and
        // it is the new one that must start moving.
        SetSpriteState(MineSpriteState::Building);
        work(true);
    }
    else if (state == MineState::WaitForBuildRoute || state == MineState::WaitAdministrator)
    {
        ShowTimeLabel(false);
        SetSpriteState(MineSpriteState::Builded);
        if (state == MineState::WaitForBuildRoute)
            work(false);
    }
    else if (state == MineState::Working)
    {
        ChooseTimerContract();
        SetSpriteState(MineSpriteState::Builded);
        work(IsAnyRouteOccupied());
    }
    else if (state == MineState::Decaying)
        SetSpriteState(MineSpriteState::Decaying);
}

std::vector<Ref<Contract>> MineMapSprite::ContractsIn(ContractState state) const
{
    std::vector<Ref<Contract>> found;
    // Contracts are looked up by route id, so an incoming route adds at most one, and a route
    // without a contract is passed over.
    for (const auto& route : m_Mine->IncomingRoutes())
        if (const auto contract = ContractManager::Instance()->GetContract(route->Id());
            contract && contract->State() == state)
            found.push_back(contract);
    return found;
}

Ref<Contract> MineMapSprite::CompletedContract() const
{
    const auto completed = ContractsIn(ContractState::WaitingForClose);
    // std::ranges::min needs a range that is not empty, hence the test. Taking the lowest id gives
    // the shield and the tap the same contract: of ids 9 and 4, both work with 4.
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
    // A reward of which even a part can be collected asks for a click; Full is for one of which
    // nothing can.
    if (const auto completed = CompletedContract())
        return ContractRewardUtility::CanCollectAnyPartOfReward(completed) ? ShieldState::NeedClick : ShieldState::Full;
    switch (m_Mine->State())
    {
    case MineState::Locked: return ShieldState::Hiden;
    case MineState::WaitingForBuilding: return ShieldState::UnbuildedMine;
    case MineState::WaitAdministrator: return ShieldState::Administrator;
    case MineState::Decaying: return ShieldState::Blocked;
    case MineState::WaitForBuildRoute:
        // Keep these states equal to those in OfferFirstRoutes(), or the shield would ask for a
        // road that the tap cannot offer.
        return OfferableRoutes({RouteState::WaitingForBuilding, RouteState::Building}).empty() ? ShieldState::Hiden
                                                                                               : ShieldState::NeedRoad;
    case MineState::Working:
        // The order matters: an empty mine shows no shield even when it has no working route, and
        // Idle needs a working route while no incoming route is occupied. With two working routes,
        // one of them occupied, the shield is hidden.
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
    // Still null when nothing has been needed so far or when no shield could be created.
    if (!m_MineShield)
        return;
    m_MineShield->SetResourceTextureId(m_ProductionItemId);
    // Level 3 has the plain shield, level 4 and those above it the gold one.
    m_MineShield->IsGold = m_Mine->UpgradeLevel() >= kFirstGoldLevel;
    m_MineShield->SetState(state);
}

std::string MineMapSprite::PictureName(MineSpriteState state) const
{
    if (!m_buildPreset)
        return "land_unbuilded";
    switch (state)
    {
    case MineSpriteState::Unbuilded: return m_buildPreset->m_unbuildedSpriteName;
    case MineSpriteState::Building: return m_buildPreset->m_buildingSpriteName;
    case MineSpriteState::Decaying: return m_buildPreset->m_decayingSpriteName;
    case MineSpriteState::Builded: break;
    }
    // Only Builded gets this far. A level without a preset of its own falls back to the common
    // built picture, and so does a site whose mine is not bound yet, which is how
    // SetBuildPresetName() calls this.
    const auto* level =
        m_Mine ? FindBy(m_buildPreset->BuildedLevelPresets, &MineLevelPreset::UpgradeLevel, m_Mine->UpgradeLevel())
               : nullptr;
    return level ? level->PrefabName : m_buildPreset->m_buildedSpriteName;
}

void MineMapSprite::SetSpriteState(MineSpriteState state)
{
    const std::string name = PictureName(state);
    // The object's name serves as the record of what is shown, so repeated redraws do not destroy
    // and reload the same picture or restart its animation. After a failed load m_mineView is null
    // and the next call tries again.
    if (!m_mineObjectPosition || (m_mineView && m_mineView->Name() == name))
        return;
    // Emptied first, because these sprites belong to the picture that is destroyed next.
    m_HoverSprites.clear();
    m_mineObjectPosition->DestroyChildren();
    m_mineView = MapLook::Create("Prefabs/Mines/" + name, m_mineObjectPosition);
    if (m_mineView)
    {
        m_mineView->SetName(name);
        // Inactive parts are included so that one switched on later is tinted by a hover too.
        m_HoverSprites = m_mineView->GetComponentsInChildren<Sprite>(Inactive::Include);
    }
    else
        Log::Warning("Cannot load prefab " + name);

    if (!m_Collider)
        return;
    // A picture without a MineView, or one that failed to load, gets the default area, so the
    // collider does not keep the size of the previous picture.
    const auto own = m_mineView ? m_mineView->GetComponent<MineView>() : nullptr;
    m_Collider->SetSize(own ? own->m_MineMapSpriteColliderSize : MineView::DEFAULT_COLLIDER_SIZE);
    m_Collider->SetCenter(own ? own->m_MineMapSpriteColliderCenter : MineView::DEFAULT_COLLIDER_CENTER);
}

void MineMapSprite::ChooseTimerContract()
{
    m_ActiveContractForTimeLabel = nullptr;
    // The comparison is strict, so the first of equals stays: with 40, 25 and 25 seconds left, the
    // second contract is taken.
    for (const auto& contract : ContractsIn(ContractState::Executing))
        if (!m_ActiveContractForTimeLabel || contract->RemainingTime() < m_ActiveContractForTimeLabel->RemainingTime())
            m_ActiveContractForTimeLabel = contract;
    if (m_ActiveContractForTimeLabel && m_TimeLabel)
        m_TimeLabel->SetTime(m_ActiveContractForTimeLabel->RemainingTime());
    // With no running contract the label goes even if the clock setting is on, and ShowTimeLabel()
    // moves the storage panel to match.
    ShowTimeLabel(m_ActiveContractForTimeLabel && GameSettingsManager::Instance()->ShowClock());
}

void MineMapSprite::ShowTimeLabel(bool show)
{
    if (m_TimeLabel)
        m_TimeLabel->SetActive(show);
    UpdateStoragePanelPosition();
}

void MineMapSprite::OnUpdateTimer(float seconds)
{
    if (m_TimeLabel)
        m_TimeLabel->SetTime(seconds);
    // The label can vanish at the end of its countdown without passing through ShowTimeLabel(), so
    // the panel is placed again once under 0.1 seconds remain. At 30 seconds with the clock on,
    // nothing needs to move.
    if (seconds < 0.1f || !GameSettingsManager::Instance()->ShowClock())
        UpdateStoragePanelPosition();
}

void MineMapSprite::OnClockSettingChange()
{
    ShowTimeLabel(m_ActiveContractForTimeLabel && GameSettingsManager::Instance()->ShowClock());
    UpdateStoragePanelVisibility();
}

void MineMapSprite::UpdateStoragePanelVisibility()
{
    if (m_StoragePanel && m_Mine)
        m_StoragePanel->SetActive(GameSettingsManager::Instance()->ShowClock() &&
                                  m_Mine->State() == MineState::Working);
}

void MineMapSprite::UpdateStoragePanelPosition()
{
    if (!m_StoragePanel)
        return;
    // Asks the label itself and not the clock setting, as the label can be off while the clock is
    // on. An active label puts the panel at y = -36, otherwise it sits at 0.
    const bool belowTimer = m_TimeLabel && m_TimeLabel->GetSceneObject().IsActive();
    m_StoragePanel->GetSceneObject().SetLocalPosition(
        Vec3(Vec2(belowTimer ? STORAGE_PANEL_BOTTOM_POSITION : STORAGE_PANEL_DEFAULT_POSITION), kLabelDepth));
}

void MineMapSprite::UpdateForest()
{
    // The last argument works both ways: it is false for a locked mine and true for the other
    // states, so this can be repeated on each state change.
    ForestMapSprite::SetCleared(GameGrid::Current()->GetTile(m_tileId), {NeighborTile::TopLeft, NeighborTile::TopRight},
                                m_Mine->State() != MineState::Locked);
}

void MineMapSprite::OnClick()
{
    if (!m_Mine || !m_Mine->IsOpened() || RouteManager::Instance()->SelectionModeActive())
        return;
    // Read before the reward is collected and the map objects are refreshed, so that it tells how
    // the guide stood at the moment of the tap.
    const bool guided = m_GuideObject && m_GuideObject->Shield();
    const Ref<Contract> completed = CompletedContract();
    // There are three outcomes: a collected haul refreshes the map, no haul leads to HandleTap(),
    // and a haul that could not be collected does neither, so the mine's windows stay closed until
    // it is taken.
    const bool collected = completed && MapLook::CollectReward(*completed, *this);
    if (collected)
        GameManager::Instance()->RefreshMapObjects();
    else if (!completed)
        HandleTap();
    // The guide's arrow stands on the shield, so the tap that it asks for may take a waiting haul first; it then marks
    // the mine again for the tap that goes in.
    if (collected && guided)
        ActionQueue::RestartCurrentStep();
    else if (m_GuideObject)
        m_GuideObject->HideGuide();
}

void MineMapSprite::HandleTap()
{
    WindowsManager& windows = *WindowsManager::Instance();
    // Locked, BuildingCompleted and UpgradingCompleted end in the default branch, where a tap does
    // nothing.
    switch (m_Mine->State())
    {
    case MineState::WaitingForBuilding: windows.OpenWindow("UIMineBuildWindow", m_Mine); break;
    case MineState::Building:
    case MineState::Upgrading: windows.OpenWindow("UIRapidWindow", m_Mine); break;
    case MineState::WaitForBuildRoute: OfferFirstRoutes(); break;
    case MineState::WaitAdministrator: windows.OpenWindow("UIMineAdminWindow", m_Mine); break;
    case MineState::Working: HandleTapWhileWorking(); break;
    case MineState::Decaying: windows.OpenWindow("UIMineSellWindow", m_Mine); break;
    default: break;
    }
}

void MineMapSprite::OfferFirstRoutes()
{
    // Decay is finished only when all routes are in it; a single route in another state leaves the
    // rest alone. This goes before the filter below, which reads the states as they are
    // afterwards. With no routes the test holds, but there is nothing to finish.
    if (std::ranges::all_of(m_Mine->Routes(), [](const auto& route) { return route->State() == RouteState::Decaying; }))
        std::ranges::for_each(m_Mine->Routes(), &RouteLogic::FinishDecaying);
    const auto offered = OfferableRoutes({RouteState::WaitingForBuilding, RouteState::Building});
    if (offered.empty())
        UiUtility::ShowMessageLocalized("route_no_available_by_city_text");
    else
        RouteManager::Instance()->ActivateSelectionMode(offered);
}

void MineMapSprite::HandleTapWhileWorking()
{
    WindowsManager& windows = *WindowsManager::Instance();
    // Two working routes with one free open UIMineWindow; with both occupied and both contracts
    // running, the multi-contract window opens. An empty mine with one running contract gets
    // UIRapidContractWindow. The last branch is reached only by an empty mine with nothing
    // running.
    const auto working = WorkingRoutes();
    const auto running = ContractsIn(ContractState::Executing);
    if (working.empty())
        RouteManager::Instance()->ActivateSelectionMode(
            OfferableRoutes({RouteState::WaitingForBuilding, RouteState::Building, RouteState::Upgrading}));
    // A mine with a free route opens its own window, and so does one where the time of each haul is up and only the
    // trains are on the way back, which nothing can hurry: the window is what a guide pointing at the mine leads to,
    // and it tells that the line is busy. An exhausted mine offers its recovery instead.
    else if (!m_Mine->IsEmpty() && (running.empty() || !std::ranges::all_of(working, &RouteLogic::Occupied)))
        windows.OpenWindow("UIMineWindow", m_Mine, true);
    else if (running.size() == 1)
        windows.OpenWindow("UIRapidContractWindow", running.front(), true);
    else if (running.size() > 1)
        windows.OpenWindow("UIRapidMultiContractWindow", running, true);
    else
        windows.OpenWindow("UIMineRecoverWindow", m_Mine);
}

void MineMapSprite::OnHover(bool hover)
{
    MapLook::TintUnlessSelecting(m_HoverSprites, hover);
}

Ref<BaseGuide> MineMapSprite::ShowGuide(float seconds)
{
    if (m_GuideObject)
        m_GuideObject->ShowGuide(seconds);
    return m_GuideObject;
}
