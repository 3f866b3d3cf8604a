/*
 * Picks the dictionaries out of a stored list, and copies a whole section for KeptSection.
 */
#include "game/common/IStorable.h"

std::vector<std::reference_wrapper<const Dictionary>> GetRecords(const Dictionary& data, std::string_view key)
{
    // These refer into `data`, which must outlive them unchanged.
    std::vector<std::reference_wrapper<const Dictionary>> records;
    for (const Value& element : GetList(data, key))
        if (const Dictionary* record = element.IfDictionary())
            records.emplace_back(*record);
    return records;
}

bool KeptSection::Restore(const Dictionary& data)
{
    m_Section = data;
    return true;
}
