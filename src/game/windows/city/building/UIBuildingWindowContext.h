#pragma once

/// The plot whose offers are to be listed.
struct UIBuildingWindowContext
{
    /// The id of the city on the map, not of its item.
    int m_CityId = 0;
    int m_BuildingZoneItemId = 0;
    /// The offer to scroll to; 0 for none.
    int m_FocusQuarterItemId = 0;
};
