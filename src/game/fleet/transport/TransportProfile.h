#pragma once

#include "base/Object.h"

#include <span>
#include <vector>

class Contract;
class DeviceItem;
class TransportEngine;
class TransportWagon;

/// An engine with the wagons that it would pull on a contract.
struct TransportProfile
{
    /// It has an engine, and a wagon if it is a train.
    [[nodiscard]] bool IsValid() const;

    Ref<TransportEngine> m_engine;
    std::vector<Ref<TransportWagon>> m_wagons;
};

/// Picks the transport to propose for a contract. Nothing when there is no profile; the earliest among equals.
namespace TransportUtility
{
using Profiles = std::span<const TransportProfile>;

/// Whether the units of the item may run a contract: it is unlocked and on sale, and not one for hire.
[[nodiscard]] bool IsInPlay(const DeviceItem& item);

/// By wagons alone, so every ship counts 0.
[[nodiscard]] std::optional<TransportProfile> GetProfileWithMaxCapacity(Profiles profiles);
/// The price is found by trying the profiles on the contract, which stays bound to `recovery`, or else to the last one
/// tried rather than to the winner.
[[nodiscard]] std::optional<TransportProfile> GetProfileWithMaxCapacityAndSmallestPrice(
    Ref<Contract> contract, Profiles profiles, const TransportProfile* recovery = nullptr);
/// The same among the engines that this map favours most.
[[nodiscard]] std::optional<TransportProfile> GetProfileWithMaxCapacityAndSmallestPriceAndFastest(
    Ref<Contract> contract, Profiles profiles, const TransportProfile* recovery = nullptr);
} // namespace TransportUtility
