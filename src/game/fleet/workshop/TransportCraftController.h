/*
 * Declares four craft actions, each paired with a const check that takes the same arguments, so a
 * caller can ask the question without changing anything. What an action did comes back by value in
 * one of two result structs, while the reason for a refusal leaves through the optional error
 * argument.
 */
#pragma once

#include "game/common/OptionalOut.h"
#include "game/common/Pay.h"

class DeviceItem;
class TransportEngine;
class TransportItem;
class TransportWagon;
class WagonItem;

struct AssembleResult
{
    [[nodiscard]] std::string ToString() const;

    // Null in a default result, so the pointer needs a test before use.
    const DeviceItem* m_AssembledItem = nullptr;
    int m_AssebledCount = 0;
    Pay m_ResultReward;
};

struct DismantleResult
{
    [[nodiscard]] std::string ToString() const;

    const DeviceItem* m_DismantledItem = nullptr;
    Pay m_ResultReward;
};

/// Takes engines and wagons apart and puts them together. An action runs its check first, and has no result when
/// that fails. TransportManager owns it.
class TransportCraftController final : public Object
{
public:
    using Error = OptionalOut<GameError>;

    bool CheckDismantleEngine(Ref<TransportEngine> engine, Error error = nullptr) const;
    std::optional<DismantleResult> DismantleEngine(Ref<TransportEngine> engine, Error error = nullptr);
    bool CheckDismantleWagon(Ref<TransportWagon> wagon, Error error = nullptr) const;
    std::optional<DismantleResult> DismantleWagon(Ref<TransportWagon> wagon, Error error = nullptr);

    // Assembly starts from an item and a count, while dismantling takes a unit.
    bool CheckAssembleEngine(const TransportItem* item, int count, Error error = nullptr) const;
    std::optional<AssembleResult> AssembleEngine(const TransportItem* item, int count, Error error = nullptr);
    bool CheckAssembleWagon(const WagonItem* item, int count, Error error = nullptr) const;
    std::optional<AssembleResult> AssembleWagon(const WagonItem* item, int count, Error error = nullptr);
};
