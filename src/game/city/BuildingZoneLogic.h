#pragma once

#include "base/Event.h"

class BuildingZoneItem;
class CityScreenLogic;
struct BuildingZoneProfile;

enum class BuildingZoneState
{
    Unavailable = 0,
    WaitForBuild = 1,
    Builded = 2,
    /// Shown with the city level that it waits for.
    LevelRequiered = 3
};

/// A plot of a city, which owns it. It opens as the city grows and takes one quarter. Its state is not saved.
class BuildingZoneLogic final : public Object
{
public:
    /// The profile must outlive the plot.
    BuildingZoneLogic(CityScreenLogic& city, const BuildingZoneProfile& profile);

    Event<Ref<BuildingZoneLogic>, BuildingZoneState> OnStateChanged, OnZoneOpened;

    [[nodiscard]] const BuildingZoneProfile& Profile() const { return m_Profile; }
    [[nodiscard]] Ref<CityScreenLogic> GetCityScreenLogic() const { return m_CityScreenLogic; }
    [[nodiscard]] int ItemId() const;
    /// Null when the catalogue lacks it; such a plot never opens.
    [[nodiscard]] const BuildingZoneItem* Item() const;
    /// The level of the administration that opens it.
    [[nodiscard]] int Level() const;

    [[nodiscard]] BuildingZoneState State() const { return m_State; }
    /// Whether it is on show, to be built on now or at a higher city level.
    [[nodiscard]] bool IsVacant() const
    {
        return m_State == BuildingZoneState::WaitForBuild || m_State == BuildingZoneState::LevelRequiered;
    }
    void SetState(BuildingZoneState state);
    /// Opens it, or shows it as coming, by the city's level. `fromCity` announces an opening.
    void UpdateState(bool fromCity);

    [[nodiscard]] bool IsDisabled() const { return m_isDisabled; }
    void SetDisabled(bool disabled) { m_isDisabled = disabled; }

private:
    const BuildingZoneProfile& m_Profile;
    Ref<CityScreenLogic> m_CityScreenLogic;
    BuildingZoneState m_State = BuildingZoneState::Unavailable;
    bool m_isDisabled = false;
};
