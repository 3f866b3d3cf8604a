/*
 * Takes one bridge from waiting, through a timed build, to working. Initialize() has to come
 * first, because the restoring, the prices and the build all read the profile and the item that it
 * sets. Restore() then puts back the state and finds the zone that decides whether a click does
 * anything. Every change of state goes through SetState(), which tells the listeners. A build is
 * paid for in StartBuilding() and ends either when Tick() has counted the time down or early
 * through Rapid().
 */
#include "game/world/bridges/Bridge.h"

#include "base/Log.h"
#include "engine/scene/Fields.h"
#include "game/content/profiles/MapObjectProfiles.h"
#include "game/economy/ItemManager.h"
#include "game/economy/RapidFinish.h"
#include "game/economy/Spend.h"
#include "game/economy/Tools.h"
#include "game/economy/items/MapItems.h"
#include "game/gui/messages/MessageManager.h"
#include "game/gui/messages/PushMessage.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/services/statistics/StatisticsManager.h"
#include "game/world/bridges/BridgeManager.h"
#include "game/world/grid/GameGrid.h"
#include "game/world/zones/GlobalMapZone.h"
#include "game/world/zones/GlobalMapZoneManager.h"

REGISTER_CLASS(Bridge);

namespace
{
constexpr auto kContext = GameTransactionContextType::bridge;
}

void Bridge::Describe(Fields<Bridge>& fields)
{
    fields.Optional("m_additionalTiles", &Bridge::m_additionalTiles);
    fields.Message("OnClick", &Bridge::OnClick);
}

void Bridge::Initialize(const BridgeProfile& profile)
{
    // Set before the registrations below, as TakeTiles() reads the tile from it and Id() gives 0
    // without it.
    m_BridgeProfile = &profile;
    m_ItemData = FindItem<BridgeItem>(profile.m_ItemId);
    if (!m_ItemData)
        throw std::runtime_error(fmt::format("Item {} is no BridgeItem", profile.m_ItemId));
    TakeTiles();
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
    // A bridge may cover more than its own tile; a side on which the map has no neighbour is
    // passed over.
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
    // A bridge that belongs to no zone counts as open, and so does any bridge until Restore() has
    // looked up its zone.
    return m_MapZone && !m_MapZone->Opened();
}

void Bridge::SetState(BridgeState state)
{
    // The new state is stored before the event, so listeners that ask the bridge see it, and
    // setting the same state again tells nobody.
    if (std::exchange(m_State, state) != state)
        OnStateChange(this, state);
}

void Bridge::OnClick()
{
    if (!IsInClosedZone())
        OpenWindow();
}

void Bridge::OpenWindow()
{
    if (m_State != BridgeState::Working)
        WindowsManager::Instance()->OpenWindow(
            m_State == BridgeState::Building ? "UIRapidWindow" : "UIBridgeBuildWindow", this, true);
}

bool Bridge::CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId)
{
    return TestHook::Send(componentIdentifier, eventIdentifier, {{ComponentId::Own, this}});
}

bool Bridge::CheckStartBuilding(Action continueAction)
{
    return Construction::Check(m_State == BridgeState::WaitingForBuild, m_ItemData->GetPrice(),
                               Construction::BuildPurpose(m_ItemData), std::move(continueAction));
}

void Bridge::StartBuilding()
{
    const Pay price = m_ItemData->GetPrice();
    // State and money are tested again here, because CheckStartBuilding() spends nothing and
    // things may have changed since.
    if (m_State != BridgeState::WaitingForBuild || !Tools::CheckWithdraw(price, Construction::BuildPurpose(m_ItemData)))
        return;
    // Spend() runs while the arguments are evaluated, so the payment comes before the report,
    // which carries its result.
    StatisticsManager::Instance()->ReportBridgeBuildStart(ItemId(), price, Tools::Spend(price, kContext, ItemId()));
    // Set before the state changes, so a listener already finds the full time.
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

RapidFinish Bridge::RapidFinishOfBuilding() const
{
    return {.due = m_State == BridgeState::Building,
            .price = RapidPrice(),
            .purpose = Construction::RapidPurpose(m_ItemData, false),
            .context = kContext,
            .contextItemId = ItemId(),
            .report = Construction::BridgeAccelerationReport(ItemId())};
}

bool Bridge::CheckRapidCompleteBuilding()
{
    // The retry is Rapid() as a whole, so a later success repeats the checks and also finishes the
    // building.
    return Construction::CheckRapid(RapidFinishOfBuilding(), Bind(this, &Bridge::Rapid));
}

void Bridge::RapidCompleteBuilding()
{
    if (RapidFinishOfBuilding().Take())
        SetState(BridgeState::Working);
}

bool Bridge::Rapid()
{
    // Testing the state first makes Rapid() return quietly in the wrong state, where
    // CheckRapidCompleteBuilding() would show a notice.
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
    // Also sent on the tick that completes the building, with 0 and after the state has become
    // Working.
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
    // A saved number that is no BridgeState falls back to waiting, while a prebuilt bridge works
    // whatever was saved.
    SetState(IsDefined(state) ? state : BridgeState::WaitingForBuild);

    m_MapZone = GlobalMapZoneManager::Instance()->FindZoneListing(&AreaItem::m_bridgeItemIds, ItemId());
    if (m_MapZone)
        m_MapZone->OpenedStateChange.Add(this, [this] { OnAvailabilityChange(); });
    // Raised once even without a zone, so listeners learn the availability as restored and not
    // only at the next opening.
    OnAvailabilityChange();
    return true;
}
