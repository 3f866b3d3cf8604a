// Which transports could run a contract, and which of them to propose.

#include "game/fleet/transport/TransportProfile.h"

#include "base/Log.h"
#include "base/Ranges.h"
#include "game/core/GameManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/LocationItem.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"

namespace
{
using TransportUtility::IsInPlay;
using TransportUtility::Profiles;

// Capacities are float sums, so equal loads may differ slightly. Values closer than this count as
// a tie: 3.0 and 3.0005 do, 3.0 and 3.002 do not.
constexpr float kCapacityTolerance = 0.001f;

std::vector<const WagonItem*> UsableWagonItems(const ContractItem& contract)
{
    // Tenders are dropped here, so one can neither take a wagon place in a profile nor make an
    // engine count as fitting.
    return Filtered(ItemManager::Instance()->GetItems<WagonItem>(contract.m_wagonIds),
                    [](const WagonItem* item) { return !item->m_isTender && IsInPlay(*item); });
}

/// The best first.
std::vector<const TransportItem*> UsableEngineItems(const ContractItem& contract,
                                                    const std::vector<const WagonItem*>& wagons)
{
    auto items = Filtered(
        ItemManager::Instance()->GetItems<TransportItem>(contract.m_transportIds), [&](const TransportItem* item) {
            const auto fits = [&](const WagonItem* wagon) { return Contains(item->m_wagonIds, wagon->m_itemId); };
            // An engine with a wagon limit of 0 passes without wagons; any other must list at
            // least one usable wagon item.
            return item->m_transportType == contract.m_transportType && IsInPlay(*item) &&
                   (item->m_WagonCountLimit == 0 || std::ranges::any_of(wagons, fits));
        });
    // This order carries through to the finished profiles, where the earliest wins a tie.
    std::ranges::stable_sort(items, std::greater(), &TransportItem::m_sortIndex);
    return items;
}

/// The least worn of each item and modification level.
std::vector<Ref<TransportEngine>> CandidateEngines(const TransportManager& fleet,
                                                   const std::vector<const TransportItem*>& items)
{
    std::vector<Ref<TransportEngine>> ready, candidates;
    for (const auto& engine : fleet.Engines())
        if (engine->Exploitable() && !engine->Occupied() && !engine->Broken())
            ready.emplace_back(engine);
    // Each group yields one engine: with damages 30 and 10 under one set of parameters and 5 under
    // another, the item gives the engines with 10 and 5. Group() creates a group only to put an
    // engine in it, so the dereferenced minimum exists.
    for (const TransportItem* item : items)
        for (const auto& [parameters, group] : EnginesGroupedByItemAndParameters::Group(item, ready).ParametersGroups)
            candidates.push_back(*std::ranges::min_element(group, {}, &TransportEngine::CurrentDamage));
    return candidates;
}

/// The best kinds, and of those the least worn.
std::vector<Ref<TransportWagon>> WagonsFor(const TransportEngine& engine, const TransportManager& fleet,
                                           const std::vector<const WagonItem*>& items)
{
    std::vector<Ref<TransportWagon>> wagons;
    for (const auto& wagon : fleet.Wagons())
        if (!wagon->Occupied() && !wagon->Broken() && Contains(items, wagon->ItemData()) &&
            engine.CheckWagonCompatibility(wagon->ID()))
            wagons.emplace_back(wagon);
    // The sort index is negated so that one ascending sort serves both keys. Index 5 with damage
    // 10 comes before index 5 with damage 40, and both before index 3 with damage 0.
    std::ranges::stable_sort(
        wagons, {}, [](const auto& wagon) { return std::pair(-wagon->Item()->m_sortIndex, wagon->CurrentDamage()); });
    // The clamp makes this a cut and never a growth, which would add null wagons: a limit of 4
    // keeps 4 of 6 wagons, but 2 of 2.
    wagons.resize(std::clamp(engine.WagonCountLimit(), 0, CountOf(wagons)));
    return wagons;
}

float WagonCapacity(const TransportProfile& profile)
{
    return SumOf(profile.m_wagons, &TransportWagon::CapacityFactor);
}

std::vector<const TransportProfile*> LargestOf(Profiles profiles)
{
    std::vector<const TransportProfile*> largest;
    float best = 0;
    for (const TransportProfile& profile : profiles)
    {
        // Without wagons the engine's own capacity counts, so ships can be told apart here, unlike
        // in WagonCapacity().
        const float capacity = profile.m_wagons.empty() ? profile.m_engine->CapacityFactor() : WagonCapacity(profile);
        // `best` stays that of the first member while ties join, so the tolerance cannot creep
        // upwards. Capacities 2, 3, 3.0005 and 2.5 end with the second and third. The pointers
        // lead into the caller's profiles, which must outlive the result.
        if (!largest.empty() && std::abs(best - capacity) < kCapacityTolerance)
            largest.push_back(&profile);
        else if (largest.empty() || capacity > best)
        {
            largest = {&profile};
            best = capacity;
        }
    }
    return largest;
}

/// 1 for an engine that the map speeds up, -1 for one that it slows down.
int FavourOf(const LocationItem& location, const TransportProfile& profile)
{
    // A map without an entry for the engine is neutral. The clamp keeps only the sign, so 5 reads
    // as 1 and -3 as -1.
    const auto* entry = FindBy(location.m_TranportBuffDebuffs, &TransportBuffDebuff::m_ItemId, profile.m_engine->ID());
    return entry ? std::clamp(entry->m_BuffDebuff, -1, 1) : 0;
}
} // namespace

bool TransportUtility::IsInPlay(const DeviceItem& item)
{
    return !item.m_Leasehold && item.CheckUnlock() && item.IsAvailable();
}

bool TransportProfile::IsValid() const
{
    return m_engine && (m_engine->Type() != TransportType::Train || (!m_wagons.empty() && m_wagons.front()));
}

// Builds one profile per candidate engine and drops trains left without a wagon. Nothing is
// reserved, so the same wagon can appear in several profiles: they are alternatives, not a set to
// send out together.
std::vector<TransportProfile> TransportManager::GetTransportProfiles(const ContractItem& contractItem,
                                                                     GetTransportProfileError* error) const
{
    const auto wagonItems = UsableWagonItems(contractItem);
    const auto engines = CandidateEngines(*this, UsableEngineItems(contractItem, wagonItems));
    std::vector<TransportProfile> profiles;
    for (const auto& engine : engines)
    {
        TransportProfile profile{engine};
        if (engine->Type() == TransportType::Train)
            profile.m_wagons = WagonsFor(*engine, *this, wagonItems);
        if (profile.IsValid())
            profiles.push_back(std::move(profile));
    }
    using enum GetTransportProfileError;
    // Written on success too, so a value from an earlier call does not linger. WagonNotFound means
    // that engines were free but no wagon could be coupled to them.
    if (error)
        *error = engines.empty() ? EngineNotFound : profiles.empty() ? WagonNotFound : None;
    return profiles;
}

std::optional<TransportProfile> TransportUtility::GetProfileWithMaxCapacity(Profiles profiles)
{
    // The maximum of an empty range is its end, which must not be dereferenced.
    if (profiles.empty())
        return std::nullopt;
    return *std::ranges::max_element(profiles, {}, WagonCapacity);
}

std::optional<TransportProfile> TransportUtility::GetProfileWithMaxCapacityAndSmallestPrice(
    Ref<Contract> contract, Profiles profiles, const TransportProfile* recovery)
{
    if (!contract || profiles.empty())
        return GetProfileWithMaxCapacity(profiles);
    const auto largest = LargestOf(profiles);
    // Pricing changes the contract: each candidate is applied in turn before its start price is
    // read.
    const auto prices = Mapped(largest, [&](const TransportProfile* profile) {
        contract->ApplyTransport(profile);
        return contract->GetStartPrice().m_GameMoney;
    });
    if (recovery)
        contract->ApplyTransport(recovery);
    // `prices` runs parallel to `largest`, so the position of the lowest price is that of its
    // profile. Prices 120, 90, 90 give position 1, the earlier of the two equals.
    return *largest[std::ranges::min_element(prices) - prices.begin()];
}

std::optional<TransportProfile> TransportUtility::GetProfileWithMaxCapacityAndSmallestPriceAndFastest(
    Ref<Contract> contract, Profiles profiles, const TransportProfile* recovery)
{
    const auto* location = FindItem<LocationItem>(GameManager::LocationItemId());
    if (!location)
    {
        Log::Error("Location item is null, item id: {0}", GameManager::LocationItemId());
        return GetProfileWithMaxCapacityAndSmallestPrice(contract, profiles, recovery);
    }
    // Only the first group that is not empty is compared, so a small favoured transport beats a
    // larger neutral one. The group holds copies that end with the loop, which is fine because the
    // result is returned by value.
    for (const int favour : {1, 0, -1})
        if (const auto group =
                Filtered(profiles, [&](const auto& profile) { return FavourOf(*location, profile) == favour; });
            !group.empty())
            return GetProfileWithMaxCapacityAndSmallestPrice(contract, group, recovery);
    // Reached only without profiles, since FavourOf() yields no other value than these three.
    return std::nullopt;
}
