#pragma once

#include "bake/source/Scope.h"

/// The fields of one catalogue item as the game reads them, spelled out from the short forms of its source.
class ItemFields
{
public:
    ItemFields(const Json& keys, Location where, const Scope& scope);

    Json fields = Json::object();
    /// The id whose picture the item shows.
    int picture = 0;

private:
    void Add(const std::string& key, const Json& value);
    bool AddPay(const std::string& key, const Json& amounts);
    void AddNameAndPicture(const Json& keys);
    Json Locks(const Json& needs) const;
    Json RewardTable(const Json& groups, int firstGroupId) const;
    /// One record for each entry of a map from items to values.
    Json Records(const Json& values, const char* idField, const char* valueField) const;
    /// An item is given by its id or by the name of a constant.
    int IdOf(const Json& item) const;
    void Allow(const Json& map, std::initializer_list<std::string_view> keys) const;

    Location m_Where;
    const Scope& m_Scope;
};
