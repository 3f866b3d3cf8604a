#pragma once

#include "base/Convert.h"
#include "base/Value.h"

/// Whatever has a record in the profile: a manager's section, or one object within it.
class IStorable
{
public:
    virtual ~IStorable() = default;

    /// Writes into an empty dictionary.
    virtual void Store(Dictionary& data) = 0;
    /// Gets an empty dictionary when nothing was stored.
    virtual bool Restore(const Dictionary& data) = 0;
};

/// The record of one object.
[[nodiscard]] inline Dictionary RecordOf(IStorable& storable)
{
    Dictionary record;
    storable.Store(record);
    return record;
}

/// The records of a range of handles or pointers.
template <class Range>
[[nodiscard]] List RecordsOf(Range&& storables)
{
    List records;
    for (const auto& storable : storables)
        records.emplace_back(RecordOf(*storable));
    return records;
}

/// The dictionaries in a stored list, passing over anything else.
[[nodiscard]] std::vector<std::reference_wrapper<const Dictionary>> GetRecords(const Dictionary& data,
                                                                               std::string_view key);

/// Hands a section back as it was read, for a manager that does not understand it yet.
class KeptSection : public IStorable
{
public:
    void Store(Dictionary& data) override { data = m_Section; }
    bool Restore(const Dictionary& data) override;

private:
    Dictionary m_Section;
};
