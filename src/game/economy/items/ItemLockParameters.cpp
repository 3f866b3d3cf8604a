/*
 * Ties the data of an item's lock conditions and of its limits per location to their members. It
 * holds data only: nothing here tests whether a condition is met. None of the three types is
 * registered as a class, unlike the catalogue's items.
 */
#include "game/economy/items/ItemLockParameters.h"

#include "engine/scene/Fields.h"

void ItemLockParameter::Describe(Fields<ItemLockParameter>& fields)
{
    // The string is the name used in the data and the pointer says where the value goes, so
    // renaming the member alone leaves existing data readable.
    fields.Optional("m_Id", &ItemLockParameter::m_Id);
    fields.Optional("m_Value", &ItemLockParameter::m_Value);
}

void ItemLockParameterContainer::Describe(Fields<ItemLockParameterContainer>& fields)
{
    fields.Optional("m_UserLevel", &ItemLockParameterContainer::m_UserLevel);
    fields.Optional("m_UserRating", &ItemLockParameterContainer::m_UserRating);
    fields.Optional("m_ClosedQuests", &ItemLockParameterContainer::m_ClosedQuests);
    fields.Optional("m_Items", &ItemLockParameterContainer::m_Items);
    fields.Optional("m_Transport", &ItemLockParameterContainer::m_Transport);
    fields.Optional("m_CityLevel", &ItemLockParameterContainer::m_CityLevel);
    fields.Optional("m_Locations", &ItemLockParameterContainer::m_Locations);
    // A research finds its parents among its lock parameters, so a change to these entries can
    // also reshape the research tree.
    fields.Optional("m_Researches", &ItemLockParameterContainer::m_Researches);
    fields.Optional("m_BuiltQuarterId", &ItemLockParameterContainer::m_BuiltQuarterId);
    fields.Optional("m_BuiltQuarterCityId", &ItemLockParameterContainer::m_BuiltQuarterCityId);
    fields.Optional("m_ItemsOverflow", &ItemLockParameterContainer::m_ItemsOverflow);
}

void AvailabilityLocationLimitParameters::Describe(Fields<AvailabilityLocationLimitParameters>& fields)
{
    // Id and limit belong together: one entry carries the limit for one location.
    fields.Optional("m_LocationItemId", &AvailabilityLocationLimitParameters::m_LocationItemId);
    fields.Optional("m_CountLimit", &AvailabilityLocationLimitParameters::m_CountLimit);
}
