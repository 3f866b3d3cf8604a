/*
 * Turns a waiting reward into a booked one, or drops it unbooked, and cuts it into smaller rewards
 * for display. Collect() and Discard() are the two ways out of the waiting state; Collect() calls
 * the subclass's OnCollected(), which hands the amount to its destination, and then raises
 * Collected. Both Split() overloads build their pieces through Clone(), so each piece carries the
 * ids and context it needs to be booked by itself. Splitting leaves the source waiting, so a
 * caller that uses the pieces has to discard the source or the amount could be booked twice.
 */
#include "game/economy/drops/Drop.h"

#include "base/Maths.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/common/ids/TextureIds.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/economy/ItemHelper.h"
#include "game/economy/ItemManager.h"
#include "game/economy/Tools.h"
#include "game/economy/ToolsRules.h"
#include "game/world/MapObjectLogic.h"
#include "game/world/MapObjectStorage.h"

void Drop::Collect()
{
    if (m_State != DropState::WaitingForCollect)
        return;
    // The state changes before anything is booked, so a call that comes back here from
    // OnCollected() or a listener returns at once. It also lets
    // DropManager::GetDropAmountByItemId() leave this drop out while it is still registered.
    // Listeners of Collected run after the booking.
    m_State = DropState::Collected;
    OnCollected();
    Collected(this);
}

void Drop::Discard()
{
    if (m_State != DropState::WaitingForCollect)
        return;
    m_State = DropState::Discarded;
    Discarded(this);
}

std::vector<Ptr<Drop>> Drop::Split() const
{
    std::vector<Ptr<Drop>> pieces;
    // The unit is 64 bits wide because it has to pass the amount to end the loop: for 2000000000
    // it reaches 10000000000, too much for 32 bits. A zero digit gives no piece, so 1204 skips the
    // tens.
    for (std::int64_t unit = 1; unit <= m_Amount && m_State == DropState::WaitingForCollect; unit *= 10)
        if (const std::int64_t digit = m_Amount / unit % 10; digit > 0)
            pieces.push_back(Piece(static_cast<int>(digit * unit)));
    return pieces;
}

std::vector<Ptr<Drop>> Drop::Split(int divisor) const
{
    // Rounding up can give fewer pieces than the divisor: 4 by 3 has size 2 and gives 2 and 2. A
    // divisor below 1 counts as 1 and gives a single piece, and the size is at least 1, as
    // PiecesOf() needs.
    return PiecesOf(std::max(1, CeilToInt(static_cast<float>(m_Amount) / static_cast<float>(std::max(1, divisor)))));
}

std::vector<Ptr<Drop>> Drop::PiecesOf(int size) const
{
    std::vector<Ptr<Drop>> pieces;
    // The size must be positive, or the remainder would never shrink and the loop would not end.
    for (int left = m_Amount; left > 0 && m_State == DropState::WaitingForCollect; left -= size)
        pieces.push_back(Piece(std::min(left, size)));
    return pieces;
}

Ptr<Drop> Drop::Piece(int amount) const
{
    // A clone begins in the waiting state with no listeners, whatever has been subscribed to this
    // drop.
    const Ptr<Drop> piece = Clone();
    piece->m_Amount = amount;
    return piece;
}

std::string BaseItemDrop::GetLocalizationKey() const
{
    const BaseItem* item = FindItem(m_ItemId);
    return item ? item->m_itemNameKey : "";
}

std::string BaseItemDrop::GetCollectionPointId() const
{
    return ItemHelper::GetDropCollectionPointKey(FindItem(m_ItemId));
}

ItemDrop::ItemDrop(int amount, int itemId, bool limitAmount, GameTransactionContextType contextType, int contextItemId)
    : BaseItemDrop(amount, itemId), m_LimitAmount(limitAmount), m_ContextType(contextType),
      m_ContextItemId(contextItemId)
{}

Ptr<Drop> ItemDrop::Clone() const
{
    return Make<ItemDrop>(Amount(), ItemId(), m_LimitAmount, m_ContextType, m_ContextItemId);
}

void ItemDrop::OnCollected()
{
    // The last argument has the opposite sense of m_LimitAmount, hence the negation.
    Tools::Deposit({.m_Items = {{ItemId(), Amount()}}}, m_ContextType, m_ContextItemId, !m_LimitAmount);
}

MapObjectsTransferItemDrop::MapObjectsTransferItemDrop(int amount, int itemId, int destinationObjectId)
    : BaseItemDrop(amount, itemId), m_DestinationObjectId(destinationObjectId)
{
    // Without a destination no world point is set, and the drop falls back on its collection point
    // in the HUD. Clones run this constructor too, so each piece looks up its own point.
    if (const auto destination = Tools::GetMapStorageObjectLogicById(destinationObjectId))
        SetCollectWorldPoint(destination->GetSceneObject().Position());
}

Ptr<Drop> MapObjectsTransferItemDrop::Clone() const
{
    return Make<MapObjectsTransferItemDrop>(Amount(), ItemId(), m_DestinationObjectId);
}

void MapObjectsTransferItemDrop::OnCollected()
{
    // The destination is looked up again by id, as it may have changed since the drop was made.
    // When there is none, nothing is deposited.
    if (const auto destination = Tools::GetMapStorageObjectLogicById(m_DestinationObjectId))
        destination->Storage().Deposit(ItemId(), Amount());
}

GameMoneyDrop::GameMoneyDrop(int amount, GameTransactionContextType contextType, int contextItemId)
    : Drop(amount), m_ContextType(contextType), m_ContextItemId(contextItemId)
{}

Ptr<Drop> GameMoneyDrop::Clone() const
{
    return Make<GameMoneyDrop>(Amount(), m_ContextType, m_ContextItemId);
}

int GameMoneyDrop::GetTextureId() const
{
    return TextureIds::kSilver;
}

void GameMoneyDrop::OnCollected()
{
    Tools::Deposit({.m_GameMoney = Amount()}, m_ContextType, m_ContextItemId, true);
}

RealMoneyDrop::RealMoneyDrop(int amount, GameTransactionContextType contextType, int contextItemId)
    : Drop(amount), m_ContextType(contextType), m_ContextItemId(contextItemId)
{}

Ptr<Drop> RealMoneyDrop::Clone() const
{
    return Make<RealMoneyDrop>(Amount(), m_ContextType, m_ContextItemId);
}

int RealMoneyDrop::GetTextureId() const
{
    return TextureIds::kGold;
}

void RealMoneyDrop::OnCollected()
{
    Tools::Deposit({.m_RealMoney = Amount()}, m_ContextType, m_ContextItemId, true);
}

Ptr<Drop> ExperienceDrop::Clone() const
{
    return Make<ExperienceDrop>(Amount());
}

int ExperienceDrop::GetTextureId() const
{
    return TextureIds::kExperience;
}

void ExperienceDrop::OnCollected()
{
    PlayerProfileManager::Instance()->AddExperience(Amount());
}

Ptr<Drop> ReputationDrop::Clone() const
{
    return Make<ReputationDrop>(Amount(), m_CityId);
}

int ReputationDrop::GetTextureId() const
{
    return TextureIds::kReputation;
}

void ReputationDrop::OnCollected()
{
    // The city is looked up only now; without one no reputation is added.
    if (const auto city = CityScreenManager::Instance()->GetCity(m_CityId))
        city->AddReputation(Amount());
}
