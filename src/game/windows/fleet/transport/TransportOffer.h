#pragma once

#include "base/Object.h"
#include "game/common/TransportType.h"

#include <vector>

class ContractItem;
class TransportEngine;
class TransportItem;
class TransportWagon;
class WagonItem;

/// The wagon slots of an engine, from the front; an empty one is null.
using WagonSlots = std::vector<Ptr<TransportWagon>>;

/// What the player can use, buy or only look at for one contract on one kind of route. The suitable catalogue items
/// are found once; the fleet is read anew by every question. All lists are in the catalogue's sort order.
class TransportOffer
{
public:
    TransportOffer() = default;
    TransportOffer(const ContractItem& contract, TransportType engineType);

    [[nodiscard]] TransportType EngineType() const { return m_EngineType; }
    [[nodiscard]] bool HasFreeSlot() const;

    /// Idle and in service; the broken ones too.
    [[nodiscard]] std::vector<Ptr<TransportEngine>> GetAvailableEngines() const;
    /// Idle and in none of the slots; the broken ones too.
    [[nodiscard]] std::vector<Ptr<TransportWagon>> GetAvailableWagons(const TransportEngine& engine,
                                                                      const WagonSlots& slots) const;
    /// The one engine in reserve that is worth offering, or null.
    [[nodiscard]] Ptr<TransportEngine> GetNotExploitableEngineItems() const;

    /// Only what the player has no working, idle engine of.
    [[nodiscard]] std::vector<const TransportItem*> GetPurchasableEngineItems() const;
    /// Only what he cannot fill the whole train with.
    [[nodiscard]] std::vector<const WagonItem*> GetPurchasableWagonItems(const TransportEngine& engine,
                                                                         const WagonSlots& slots) const;
    [[nodiscard]] std::vector<const TransportItem*> GetLockedEngineItems() const;
    [[nodiscard]] std::vector<const WagonItem*> GetUnavailableWagons(const TransportEngine& engine) const;
    /// One that pulls the wagon, if possible one that the player has at hand. Null when the contract lists none.
    [[nodiscard]] const TransportItem* FindEngineFor(const WagonItem& wagon) const;

private:
    [[nodiscard]] std::vector<const WagonItem*> GetAvailableWagonItems() const;
    [[nodiscard]] std::vector<const TransportItem*> GetAvailableEngineItems() const;
    [[nodiscard]] std::vector<const TransportItem*> ListedEngineItems() const;
    [[nodiscard]] bool HasRoomFor(int slotSize) const { return slotSize == 0 || HasFreeSlot(); }

    const ContractItem* m_Contract = nullptr;
    TransportType m_EngineType = TransportType::Train;
    std::vector<const WagonItem*> m_AvailableWagonItems;
    std::vector<const TransportItem*> m_AvailableEngineItems;
};
