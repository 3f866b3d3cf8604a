#pragma once

#include "base/Event.h"
#include "game/common/OptionalOut.h"
#include "game/common/Pay.h"

class TransportEngine;
class TransportUnit;

/// Takes damage off working units for parts, by hand or through an engine's automatic repairer. Every action runs its
/// check first. TransportManager owns it.
class TransportHealController final : public Object
{
public:
    Event<Ref<TransportHealController>, Ref<TransportUnit>> HealEvent;

    /// On while the tutorial gives the repairer away.
    [[nodiscard]] bool InstallHealerFreeModeEnabled() const { return m_InstallHealerFreeModeEnabled; }
    void SetInstallHealerFreeModeEnabled(bool enabled) { m_InstallHealerFreeModeEnabled = enabled; }

    /// For engines and wagons alike. Parts beyond the damage are spent all the same.
    bool CheckHeal(Ref<TransportUnit> unit, const Pay& healPay, OptionalOut<GameError> error = nullptr) const;
    bool Heal(Ref<TransportUnit> unit, const Pay& healPay, OptionalOut<GameError> error = nullptr);

    bool CheckInstallEngineAutoheal(Ref<TransportEngine> engine, OptionalOut<GameError> error = nullptr) const;
    bool InstallEngineAutoheal(Ref<TransportEngine> engine, OptionalOut<GameError> error = nullptr);
    /// It is up to the caller to ask whether the repairer is switched on.
    bool CheckAutohealEngine(Ref<TransportEngine> engine, OptionalOut<GameError> error = nullptr) const;
    bool AutohealEngine(Ref<TransportEngine> engine, OptionalOut<GameError> error = nullptr);
    bool CheckSetAutohealEnabled(Ref<TransportEngine> engine, OptionalOut<GameError> error = nullptr) const;
    bool SetAutohealEnabled(Ref<TransportEngine> engine, bool value, OptionalOut<GameError> error = nullptr);

private:
    bool m_InstallHealerFreeModeEnabled = false;
};
