#pragma once

#include "base/Object.h"
#include "game/common/IStorable.h"

class SaveTable;

/// The record of a transport that runs on another map. It keeps that transport's units occupied and is saved again
/// as it was read. TransportManager owns it.
class TransportDummy : public Object, public IStorable
{
public:
    /// The map that a saved transport belongs to; the main one unless it says otherwise.
    [[nodiscard]] static int LocationOf(const Dictionary& record);

    [[nodiscard]] int LocationItemId() const { return m_LocationItemId; }
    void RetainObjects();
    /// Frees the units that it still holds. Hired ones leave the fleet.
    void ReleaseObjects();

    void Store(Dictionary& data) override;
    bool Restore(const Dictionary& data) override;

private:
    void Persist(SaveTable table);

    int m_Id = 0;
    int m_EngineId = 0;
    std::vector<int> m_WagonIds;
    int m_RouteId = 0;
    int m_ContractId = 0;
    int m_StateCode = 0;
    int m_LocationItemId = 0;
};

/// The same for an airship, which has neither wagons nor a state.
class AirTransportDummy final : public TransportDummy
{
public:
    void Store(Dictionary& data) override;
};
