#pragma once

#include "game/common/IStorable.h"
#include "game/common/ITickable.h"
#include "game/common/ServerRecords.h"
#include "game/core/BaseManager.h"
#include "game/locations/Location.h"
#include "game/locations/LocationPendingPay.h"

/// Owns the event locations. TODO(locations)
class LocationManager final : public Manager<LocationManager>, public KeptSection, public ITickable
{
public:
    /// After a location has been started, before its map is asked for. TODO(locations): raised by the start.
    Event<Ref<Location>> LocationStart;
    /// After a completed location has been closed and its result window asked for.
    Event<Ref<Location>> LocationClose;

    [[nodiscard]] Ref<Location> FindLocation(int locationItemId) const
    {
        for (const auto& location : m_Locations)
            if (location->ItemId() == locationItemId)
                return location;
        return nullptr;
    }
    [[nodiscard]] const std::vector<Ptr<Location>>& Locations() const { return m_Locations; }
    void DisplayStartWindow(Ref<Location> location) {}
    void AddLocation(Ptr<Location> location) { m_Locations.push_back(std::move(location)); }
    bool CheckStartLocation(const Location& location, std::string* failureReason = nullptr) const { return false; }
    [[nodiscard]] LocationPendingPayController& PendingPaysController() { return m_PendingPaysController; }
    void RefreshLocationsWithServerProfiles(const std::vector<LocationServerProfile>& serverProfiles) {}

    void Tick(float deltaTime) override {}

private:
    std::vector<Ptr<Location>> m_Locations;
    LocationPendingPayController m_PendingPaysController;
};
