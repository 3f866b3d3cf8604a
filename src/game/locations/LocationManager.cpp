#include "game/locations/LocationManager.h"

Ref<Location> LocationManager::FindLocation(int locationItemId) const
{
    for (const auto& location : m_Locations)
        if (location->ItemId() == locationItemId)
            return location;
    return nullptr;
}

// TODO(locations): the start check, the start, the start window, the activity windows, the build from the
// catalogue, the pending pays' deposit and the tick.
bool LocationManager::CheckStartLocation(const Location& location, OptionalOut<std::string> failureReason) const
{
    return false;
}

void LocationManager::DisplayStartWindow(Ref<Location> location) {}

void LocationManager::RefreshLocationsWithServerProfiles(const std::vector<LocationServerProfile>& serverProfiles) {}

void LocationManager::Init() {}

void LocationManager::OnInstanceStart() {}

void LocationManager::Tick(float deltaTime) {}
