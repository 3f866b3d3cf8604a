#pragma once

#include "base/Any.h"

class DeviceItem;
class TransportEngine;
class TransportItem;
class TransportUnit;
class TransportWagon;
class WagonItem;

/// What the engine window shows: an engine or wagon of the player's, or the catalogue item of either. Units are held
/// by Ref, so one that leaves the fleet while it is shown reads as gone, and the logic refuses it.
struct EngineWindowSubject
{
    enum class Kind
    {
        None,
        Engine,
        EngineItem,
        Wagon,
        WagonItem
    };

    /// Anything else is None.
    [[nodiscard]] static EngineWindowSubject Of(const Any& data);
    bool operator==(const EngineWindowSubject&) const = default;

    [[nodiscard]] bool IsEngineKind() const { return kind == Kind::Engine || kind == Kind::EngineItem; }
    [[nodiscard]] bool IsWagonKind() const { return kind == Kind::Wagon || kind == Kind::WagonItem; }
    /// The unit's catalogue item, or the item itself.
    [[nodiscard]] const DeviceItem* Item() const;
    /// The engine or wagon of the player's; null for an item, or once the unit is gone.
    [[nodiscard]] Ref<TransportUnit> Unit() const;
    // Null also once the unit has left the fleet, though the window's own request may still hold it: what is passed
    // to the rules, which refuse a null unit.
    [[nodiscard]] Ref<TransportEngine> EngineInFleet() const;
    [[nodiscard]] Ref<TransportWagon> WagonInFleet() const;

    Kind kind = Kind::None;
    Ref<TransportEngine> engine;
    Ref<TransportWagon> wagon;
    /// Also those of the units.
    const TransportItem* engineItem = nullptr;
    const WagonItem* wagonItem = nullptr;
};
