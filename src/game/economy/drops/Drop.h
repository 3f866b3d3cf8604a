#pragma once

#include "base/Event.h"
#include "base/Vectors.h"
#include "game/common/DropCollectPoint.h"
#include "game/common/GameTransactionContextType.h"

#include <optional>

enum class DropState
{
    WaitingForCollect = 0,
    Collected = 1,
    Discarded = 2
};

/// A piece of a reward that is booked when it is collected. DropManager owns the waiting ones; none is ever saved.
class Drop : public Object
{
public:
    Event<Ref<Drop>> Collected, Discarded;

    [[nodiscard]] DropState State() const { return m_State; }
    [[nodiscard]] int Amount() const { return m_Amount; }
    void SetAmount(int amount) { m_Amount = amount; }

    // Only the first call of either does anything.
    void Collect();
    void Discard();

    // The pieces are clones, and there are none once the drop has stopped waiting.
    /// One piece for each decimal digit: 1204 gives 4, 200 and 1000.
    [[nodiscard]] virtual std::vector<Ptr<Drop>> Split() const;
    /// Equal pieces, the last taking the rest: 10 by 3 gives 4, 4 and 2.
    [[nodiscard]] std::vector<Ptr<Drop>> Split(int divisor) const;
    [[nodiscard]] virtual Ptr<Drop> Clone() const = 0;

    [[nodiscard]] virtual int GetTextureId() const = 0;
    [[nodiscard]] virtual std::string GetLocalizationKey() const = 0;
    /// The point of the HUD to which it flies, unless it has one on the map.
    [[nodiscard]] virtual std::string GetCollectionPointId() const = 0;
    [[nodiscard]] bool IsCollectPointInWorldSpace() const { return m_WorldPoint.has_value(); }
    [[nodiscard]] Vec3 CollectPointInWorldSpace() const { return m_WorldPoint.value_or(Vec3(0)); }
    void SetCollectWorldPoint(Vec3 to) { m_WorldPoint = to; }

protected:
    explicit Drop(int amount) : m_Amount(amount > 0 ? amount : 0) {}

    virtual void OnCollected() = 0;
    [[nodiscard]] std::vector<Ptr<Drop>> PiecesOf(int size) const;

private:
    [[nodiscard]] Ptr<Drop> Piece(int amount) const;

    DropState m_State = DropState::WaitingForCollect;
    int m_Amount;
    std::optional<Vec3> m_WorldPoint;
};

/// A drop that looks like a catalogue item.
class BaseItemDrop : public Drop
{
public:
    [[nodiscard]] int ItemId() const { return m_ItemId; }

    int GetTextureId() const override { return m_ItemId; }
    std::string GetLocalizationKey() const override;
    std::string GetCollectionPointId() const override;

protected:
    BaseItemDrop(int amount, int itemId) : Drop(amount), m_ItemId(itemId) {}

private:
    int m_ItemId;
};

/// Items for the inventory.
class ItemDrop final : public BaseItemDrop
{
public:
    ItemDrop(int amount, int itemId, bool limitAmount, GameTransactionContextType contextType, int contextItemId);

    /// Whether the inventory's limit applies.
    [[nodiscard]] bool LimitAmount() const { return m_LimitAmount; }
    Ptr<Drop> Clone() const override;

private:
    void OnCollected() override;

    bool m_LimitAmount;
    GameTransactionContextType m_ContextType;
    int m_ContextItemId;
};

/// Items for the storage of a mine or map quarter.
class MapObjectsTransferItemDrop final : public BaseItemDrop
{
public:
    MapObjectsTransferItemDrop(int amount, int itemId, int destinationObjectId);

    [[nodiscard]] int DestinationObjectId() const { return m_DestinationObjectId; }
    Ptr<Drop> Clone() const override;

private:
    void OnCollected() override;

    int m_DestinationObjectId;
};

/// Silver.
class GameMoneyDrop final : public Drop
{
public:
    GameMoneyDrop(int amount, GameTransactionContextType contextType, int contextItemId);

    Ptr<Drop> Clone() const override;
    int GetTextureId() const override;
    std::string GetLocalizationKey() const override { return "money_game_label"; }
    std::string GetCollectionPointId() const override
    {
        return std::string(DropCollectPoint::SILVER_COLLECT_POINT_KEY);
    }

private:
    void OnCollected() override;

    GameTransactionContextType m_ContextType;
    int m_ContextItemId;
};

/// Gold, which falls coin by coin.
class RealMoneyDrop final : public Drop
{
public:
    RealMoneyDrop(int amount, GameTransactionContextType contextType, int contextItemId);

    using Drop::Split;
    std::vector<Ptr<Drop>> Split() const override { return PiecesOf(1); }
    Ptr<Drop> Clone() const override;
    int GetTextureId() const override;
    std::string GetLocalizationKey() const override { return "money_real_label"; }
    std::string GetCollectionPointId() const override { return std::string(DropCollectPoint::GOLD_COLLECT_POINT_KEY); }

private:
    void OnCollected() override;

    GameTransactionContextType m_ContextType;
    int m_ContextItemId;
};

class ExperienceDrop final : public Drop
{
public:
    explicit ExperienceDrop(int amount) : Drop(amount) {}

    Ptr<Drop> Clone() const override;
    int GetTextureId() const override;
    std::string GetLocalizationKey() const override { return "experience_label"; }
    std::string GetCollectionPointId() const override { return std::string(DropCollectPoint::EXP_COLLECT_POINT_KEY); }

private:
    void OnCollected() override;
};

class ReputationDrop final : public Drop
{
public:
    ReputationDrop(int amount, int cityId) : Drop(amount), m_CityId(cityId) {}

    /// The city's item id.
    [[nodiscard]] int CityId() const { return m_CityId; }
    Ptr<Drop> Clone() const override;
    int GetTextureId() const override;
    std::string GetLocalizationKey() const override { return "city_reputation"; }
    std::string GetCollectionPointId() const override
    {
        return std::string(DropCollectPoint::REPUTATION_COLLECT_POINT_KEY);
    }

private:
    void OnCollected() override;

    int m_CityId;
};
