#pragma once

#include "game/common/IStorable.h"
#include "game/common/ITickable.h"
#include "game/common/ServerRecords.h"
#include "game/core/BaseManager.h"
#include "game/locations/Location.h"
#include "game/locations/LocationPendingPay.h"

#include <string>
#include <vector>

struct LocationVictoryConditionInfo;

/// Owns the event maps, one location per location item but the main map: checks and starts them, ticks them on
/// every map, closes the finished ones with their rewards and result windows, keeps the pays owed to other maps and
/// the event maps' shields, and stores it all in the shared section "LocationManager".
class LocationManager final : public Manager<LocationManager>, public IStorable, public ITickable
{
public:
    static constexpr int MAX_WORKING_LOCATIONS_PER_TYPE = 1;
    /// Seconds between two refreshes of the shields.
    static constexpr float UPDATE_SHIELD_DELAY = 5;

    /// After a location has been started, before its map is asked for.
    Event<Ref<Location>> LocationStart;
    /// After a completed location has been closed and its result window asked for.
    Event<Ref<Location>> LocationClose;
    /// Every few seconds: the event maps whose side shields go, then those that show one. The left HUD carries it out.
    Event<std::vector<Ref<Location>>, std::vector<Ref<Location>>> EventLocationShieldsChange;

    /// None for the main map and for ids without a location.
    [[nodiscard]] Ref<Location> FindLocation(int locationItemId) const;
    /// In the order of the catalogue.
    [[nodiscard]] const std::vector<Ptr<Location>>& Locations() const { return m_Locations; }
    [[nodiscard]] LocationPendingPayController& PendingPaysController() { return m_PendingPaysController; }

    bool CheckStartLocation(const Location& location, std::string* failureReason = nullptr) const;
    /// Pays, starts and switches to its map; a lack goes to the mini shop, whose purchase starts it again.
    void StartLocation(int locationItemId);
    /// Offers the location in "UILocationStartWindow".
    void DisplayStartWindow(Ref<Location> location);
    /// The server's activity windows, from "game.resume".
    void RefreshLocationsWithServerProfiles(const std::vector<LocationServerProfile>& serverProfiles);

    void Init() override;
    void OnInstanceStart() override;
    void Tick(float deltaTime) override;
    void Store(Dictionary& data) override;
    bool Restore(const Dictionary& data) override;

private:
    void RefreshEventLocationShields();
    void CloseLocation(Location& location);
    void GrantReward(const Pay& reward);
    void DisplayVictoryWindow(const Location& location, const Pay& reward, const LocationVictoryConditionInfo& info,
                              int levelIndex);
    void DisplayDefeatWindow(const Location& location, const LocationVictoryConditionInfo& info, int levelIndex);

    std::vector<Ptr<Location>> m_Locations;
    LocationPendingPayController m_PendingPaysController;
    /// Seconds left until the shields are refreshed; the first tick refreshes them.
    float m_UpdateShildsCounter = 0;
};
