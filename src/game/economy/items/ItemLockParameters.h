#pragma once

#include <vector>

template <class T>
class Fields;

/// An id, whose kind depends on the list, with the amount or level that is required.
struct ItemLockParameter
{
    static void Describe(Fields<ItemLockParameter>& fields);

    int m_Id = 0;
    int m_Value = 0;
};

/// What the player must have reached before an item unlocks. A 0 or an empty list requires nothing.
struct ItemLockParameterContainer
{
    static void Describe(Fields<ItemLockParameterContainer>& fields);

    [[nodiscard]] bool ContainsUserLevel() const { return m_UserLevel > 0; }
    [[nodiscard]] bool ContainsUserRating() const { return m_UserRating > 0; }
    [[nodiscard]] bool ContainsClosedQuests() const { return !m_ClosedQuests.empty(); }
    [[nodiscard]] bool ContainsItems() const { return !m_Items.empty(); }
    [[nodiscard]] bool ContainsTransport() const { return !m_Transport.empty(); }
    [[nodiscard]] bool ContainsCityLevel() const { return !m_CityLevel.empty(); }
    [[nodiscard]] bool ContainsLocations() const { return !m_Locations.empty(); }
    [[nodiscard]] bool ContainsQuarter() const { return m_BuiltQuarterId > 0; }

    int m_UserLevel = 0;
    /// Tested only when a map zone is opened.
    int m_UserRating = 0;
    std::vector<int> m_ClosedQuests;
    /// Items in the inventory, or engines of that item.
    std::vector<ItemLockParameter> m_Items;
    /// A TransportType with the number of engines.
    std::vector<ItemLockParameter> m_Transport;
    /// A city item with its level, counted from 1.
    std::vector<ItemLockParameter> m_CityLevel;
    /// One of these maps must be the one being played.
    std::vector<int> m_Locations;
    std::vector<int> m_Researches;
    /// This quarter item or a later level of it.
    int m_BuiltQuarterId = 0;
    int m_BuiltQuarterCityId = 0;
    /// A map quarter locks for good once this much of each item has been received.
    std::vector<ItemLockParameter> m_ItemsOverflow;
};

/// How many of an item the player may obtain on one event map.
struct AvailabilityLocationLimitParameters
{
    static void Describe(Fields<AvailabilityLocationLimitParameters>& fields);

    int m_LocationItemId = 0;
    int m_CountLimit = 0;
};
