#pragma once

#include "base/Event.h"
#include "game/common/Pay.h"

class BaseItem;

enum class RepairState
{
    Working = 0,
    WaitingForRepair = 1,
    Repairing = 2
};

/// An entry of a repair list: an engine, a wagon, or several broken ones of a kind.
class IRepairableItem
{
public:
    virtual ~IRepairableItem() = default;

    Event<Ref<IRepairableItem>, RepairState> OnRepairStateChange;

    /// How many units it stands for.
    [[nodiscard]] virtual int Amount() const = 0;
    [[nodiscard]] virtual const BaseItem* Item() const = 0;
    /// In service.
    [[nodiscard]] virtual bool Exploitable() const = 0;
    [[nodiscard]] virtual RepairState GetRepairState() const = 0;
    // In seconds.
    [[nodiscard]] virtual float RepairDuration() const = 0;
    [[nodiscard]] virtual float RemainingTime() const = 0;
    [[nodiscard]] virtual Pay RepairPrice() const = 0;
    [[nodiscard]] virtual Pay RapidRepairPrice() const = 0;

    // Can... only answers; Check... also shows the player how to get what he lacks.
    [[nodiscard]] virtual bool CanStartRepairing() const = 0;
    virtual bool CheckStartRepairing(Action continueAction) = 0;
    virtual void StartRepairing() = 0;
    [[nodiscard]] virtual bool CanRapidFinishRepairing() const = 0;
    virtual bool CheckRapidFinishRepairing() = 0;
    virtual void RapidFinishRepairing() = 0;
};
