#pragma once

#include "base/Event.h"
#include "game/common/Pay.h"

class BaseItem;

/// What an inventory widget shows: a slot, an engine or a wagon.
class IInventoryItem
{
public:
    virtual ~IInventoryItem() = default;

    /// A slot never raises it.
    Event<Ref<IInventoryItem>> OnRefresh;

    [[nodiscard]] virtual const BaseItem* Item() const = 0;
    [[nodiscard]] virtual std::string Name() const = 0;
    [[nodiscard]] virtual int Amount() const = 0;
    [[nodiscard]] virtual bool Usable() const = 0;
    [[nodiscard]] virtual bool Occupied() const = 0;
    /// In service.
    [[nodiscard]] virtual bool Exploitable() const = 0;
    [[nodiscard]] virtual bool Broken() const = 0;
    /// The first thing that using it yields.
    virtual std::optional<ItemPrice> Use() = 0;
};
