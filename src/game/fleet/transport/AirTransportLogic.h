#pragma once

#include "base/Object.h"
#include "game/common/IStorable.h"

class Contract;
class RouteLogic;
class TransportEngine;
class ZeppelinController;

/// An airship on a contract. It has no motion of its own: its view follows the contract's timer, and it is back when
/// that runs out. TransportManager owns it.
class AirTransportLogic final : public Object, public IStorable
{
public:
    void Initialize(Ref<TransportEngine> engine, Ref<Contract> contract);
    /// Removes the view.
    void Destroy();

    /// Its contract's.
    [[nodiscard]] int Id() const;
    [[nodiscard]] Ref<TransportEngine> Engine() const { return m_Engine; }
    [[nodiscard]] Ref<Contract> GetContract() const { return m_Contract; }
    [[nodiscard]] Ref<RouteLogic> Route() const { return m_Route; }
    [[nodiscard]] Ref<ZeppelinController> AirTransportView() const { return m_AirTransportView; }
    /// It is back, and goes with the manager's next tick.
    [[nodiscard]] bool NeedDestroy() const { return m_NeedDestroy; }

    void Store(Dictionary& data) override;
    bool Restore(const Dictionary& data) override;

private:
    void Land();

    Ptr<TransportEngine> m_Engine;
    Ptr<Contract> m_Contract;
    Ref<RouteLogic> m_Route;
    Ref<ZeppelinController> m_AirTransportView;
    bool m_NeedDestroy = false;
};
