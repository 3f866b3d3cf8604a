#pragma once

#include "base/Event.h"
#include "base/Object.h"
#include "game/common/IStorable.h"

class Contract;
class RouteLogic;
class TransportEngine;

/// An airship on a contract. It has no motion of its own: its view, which the air route's view makes as the
/// transport registers, follows the contract's timer, and it is back when that runs out. TransportManager owns it.
class AirTransportLogic final : public Object, public IStorable
{
public:
    /// Its view goes with it.
    Event<> OnDestroy;

    void Initialize(Ref<TransportEngine> engine, Ref<Contract> contract);
    void Destroy() { OnDestroy(); }

    /// Its contract's.
    [[nodiscard]] int Id() const;
    [[nodiscard]] Ref<TransportEngine> Engine() const { return m_Engine; }
    [[nodiscard]] Ref<Contract> GetContract() const { return m_Contract; }
    [[nodiscard]] Ref<RouteLogic> Route() const { return m_Route; }
    /// It is back, and goes with the manager's next tick.
    [[nodiscard]] bool NeedDestroy() const { return m_NeedDestroy; }

    void Store(Dictionary& data) override;
    bool Restore(const Dictionary& data) override;

private:
    void Land();

    Ptr<TransportEngine> m_Engine;
    Ptr<Contract> m_Contract;
    Ref<RouteLogic> m_Route;
    bool m_NeedDestroy = false;
};
