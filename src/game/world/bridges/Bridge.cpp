#include "game/world/bridges/Bridge.h"

#include "base/Log.h"
#include "game/content/profiles/MapObjectProfiles.h"
#include "game/core/GameManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/Spend.h"
#include "game/economy/Tools.h"
#include "game/economy/items/MapItems.h"
#include "game/gui/messages/MessageManager.h"
#include "game/gui/messages/PushMessage.h"
#include "game/services/statistics/StatisticsManager.h"
#include "game/world/bridges/BridgeManager.h"
#include "game/world/grid/GameGrid.h"
#include "game/world/zones/GlobalMapZone.h"
#include "game/world/zones/GlobalMapZoneManager.h"

namespace
{
constexpr auto kContext = GameTransactionContextType::bridge;
}

void Bridge::Initialize(const BridgeProfile& profile)
{
    m_BridgeProfile = &profile;
    m_ItemData = FindItem<BridgeItem>(profile.m_ItemId);
    if (!m_ItemData)
        throw std::runtime_error(fmt::format("Item {} is no BridgeItem", profile.m_ItemId));
    TakeTiles();
    CreateShield();
    UpdateState();
    // The shield stands on the interface over the map, so it goes while a town is shown.
    if (const auto game = GameManager::Instance())
        game->OnMainCameraModeChange.Add(this, [this](MainCameraMode) { UpdateState(); });
    BridgeManager::Instance()->RegisterBridge(this);
    if (profile.m_Prebuilded)
        SetState(BridgeState::Working);
}

void Bridge::TakeTiles()
{
    m_Tile = GameGrid::Current()->GetTile(m_BridgeProfile->m_TileId);
    if (!m_Tile)
    {
        Log::Warning("Cannot find TileId = {} and cannot register bridge", m_BridgeProfile->m_TileId);
        return;
    }
    GetSceneObject().SetPosition({Vec2(m_Tile->m_worldCenterPosition), GameGrid::BridgeLayer});
    m_Tile->RegisterBridge(this);
    for (const NeighborTile side : m_additionalTiles)
        if (const auto neighbour = m_Tile->GetNeighbor(side))
            neighbour->RegisterBridge(this);
}

int Bridge::Id() const
{
    return m_BridgeProfile ? m_BridgeProfile->m_Id : 0;
}

int Bridge::ItemId() const
{
    return m_BridgeProfile ? m_BridgeProfile->m_ItemId : 0;
}

bool Bridge::IsTunnel() const
{
    return m_ItemData->m_IsTunnel;
}

bool Bridge::IsInClosedZone() const
{
    return m_MapZone && !m_MapZone->Opened();
}

void Bridge::SetState(BridgeState state)
{
    if (std::exchange(m_State, state) == state)
        return;
    UpdateState();
    OnStateChange(this, state);
}

bool Bridge::CheckStartBuilding(Action continueAction)
{
    return Construction::Check(m_State == BridgeState::WaitingForBuild, m_ItemData->GetPrice(),
                               Construction::BuildPurpose(m_ItemData), std::move(continueAction));
}

void Bridge::StartBuilding()
{
    const Pay price = m_ItemData->GetPrice();
    if (m_State != BridgeState::WaitingForBuild || !Tools::CheckWithdraw(price, Construction::BuildPurpose(m_ItemData)))
        return;
    StatisticsManager::Instance()->ReportBridgeBuildStart(ItemId(), price, Tools::Spend(price, kContext, ItemId()));
    m_RemainingTime = Construction::DurationOf(*m_ItemData);
    SetState(BridgeState::Building);
}

void Bridge::CompleteBuilding()
{
    m_RemainingTime = 0;
    SetState(BridgeState::Working);
    MessageManager::Instance()->EnqueueMessage(Make<PushMessageBridge>(*this));
}

Pay Bridge::RapidPrice() const
{
    return Construction::RapidPriceOf(m_ItemData, m_RemainingTime);
}

bool Bridge::CheckRapidCompleteBuilding()
{
    return Construction::Check(m_State == BridgeState::Building, RapidPrice(),
                               Construction::RapidPurpose(m_ItemData, false), Bind(this, &Bridge::Rapid));
}

void Bridge::RapidCompleteBuilding()
{
    const Pay price = RapidPrice();
    if (m_State != BridgeState::Building || !Tools::CanWithdraw(price))
        return;
    StatisticsManager::Instance()->ReportBridgeBuildAccelerate(ItemId(), price,
                                                               Tools::Spend(price, kContext, ItemId()));
    SetState(BridgeState::Working);
}

bool Bridge::Rapid()
{
    if (m_State != BridgeState::Building || !CheckRapidCompleteBuilding())
        return false;
    RapidCompleteBuilding();
    return true;
}

void Bridge::Tick(float seconds)
{
    if (m_State != BridgeState::Building)
        return;
    Construction::CountDown(m_RemainingTime, seconds);
    if (m_RemainingTime <= 0)
        CompleteBuilding();
    OnUpdateTime(m_RemainingTime);
}

void Bridge::Store(Dictionary& data)
{
    data["state"] = m_State;
    data["remaining_time"] = m_RemainingTime;
}

bool Bridge::Restore(const Dictionary& data)
{
    m_RemainingTime = GetFloat(data, "remaining_time");
    const auto state =
        m_BridgeProfile->m_Prebuilded ? BridgeState::Working : static_cast<BridgeState>(GetInt(data, "state"));
    SetState(IsDefined(state) ? state : BridgeState::WaitingForBuild);

    m_MapZone = GlobalMapZoneManager::Instance()->FindZoneListing(&AreaItem::m_bridgeItemIds, ItemId());
    if (m_MapZone)
        m_MapZone->OpenedStateChange.Add(this, &Bridge::UpdateState);
    UpdateState();
    return true;
}
