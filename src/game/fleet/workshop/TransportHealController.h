#pragma once

#include "base/Event.h"
#include "game/common/OptionalOut.h"
#include "game/common/Pay.h"

class TransportEngine;
class TransportUnit;
class TransportWagon;

/// Takes damage off working units for parts, by hand or through an engine's automatic repairer. Every action runs its
/// check first. TransportManager owns it.
class TransportHealController final : public Object
{
public:
    Event<Ref<TransportHealController>, Ref<TransportUnit>> HealEvent;

    /// On while the tutorial gives the repairer away.
    [[nodiscard]] bool InstallHealerFreeModeEnabled() const { return m_InstallHealerFreeModeEnabled; }
    void SetInstallHealerFreeModeEnabled(bool enabled) { m_InstallHealerFreeModeEnabled = enabled; }

    // By hand, with the parts that the player has chosen. Parts beyond the damage are spent all the same.
    bool CheckHealEngine(Ref<TransportEngine> engine, const Pay& healPay, OptionalOut<GameError> error = nullptr) const;
    bool HealEngine(Ref<TransportEngine> engine, const Pay& healPay, OptionalOut<GameError> error = nullptr);
    bool CheckHealWagon(Ref<TransportWagon> wagon, const Pay& healPay, OptionalOut<GameError> error = nullptr) const;
    bool HealWagon(Ref<TransportWagon> wagon, const Pay& healPay, OptionalOut<GameError> error = nullptr);

    bool CheckInstallEngineAutoheal(Ref<TransportEngine> engine, OptionalOut<GameError> error = nullptr) const;
    bool InstallEngineAutoheal(Ref<TransportEngine> engine, OptionalOut<GameError> error = nullptr);
    /// It is up to the caller to ask whether the repairer is switched on.
    bool CheckAutohealEngine(Ref<TransportEngine> engine, OptionalOut<GameError> error = nullptr) const;
    bool AutohealEngine(Ref<TransportEngine> engine, OptionalOut<GameError> error = nullptr);
    bool CheckSetAutohealEnabled(Ref<TransportEngine> engine, OptionalOut<GameError> error = nullptr) const;
    bool SetAutohealEnabled(Ref<TransportEngine> engine, bool value, OptionalOut<GameError> error = nullptr);

private:
    // Engines and wagons are healed alike.
    bool CheckHeal(Ref<TransportUnit> unit, const Pay& healPay, OptionalOut<GameError> error) const;
    bool Heal(Ref<TransportUnit> unit, const Pay& healPay, OptionalOut<GameError> error);

    bool m_InstallHealerFreeModeEnabled = false;
};
