/*
 * Holds the parts of the save table that need no template, plus the reader for single ids. A table
 * works in one direction, fixed by whichever of its two pointers is set, and each method branches
 * on m_Writing directly or through Field. When reading, the list methods clear their target first,
 * so old elements never mix with restored ones.
 */
#include "game/common/SaveTable.h"

#include "base/Log.h"
#include "base/Maths.h"
#include "base/Text.h"

// The number makes the round trip through Field: writing stores 1 or 0 and leaves the flag as it
// was, reading replaces it. A stored 2 reads as false.
void SaveTable::Flag(std::string_view key, bool& field, bool fallback)
{
    int number = field ? 1 : 0;
    Field(key, number, fallback ? 1 : 0);
    field = number == 1;
}

// A missing key reads as 0 and so as false; a stored 2 or -1 reads as true.
void SaveTable::NonZeroFlag(std::string_view key, bool& field)
{
    int number = field ? 1 : 0;
    Field(key, number);
    field = number != 0;
}

void SaveTable::Ids(std::string_view key, std::vector<int>& field)
{
    if (m_Writing)
    {
        (*m_Writing)[key] = ToList(field);
        return;
    }
    field.clear();
    for (const Value& id : GetList(*m_Reading, key))
        field.push_back(Convert::ToInt(id));
}

void SaveTable::ReadableIds(std::string_view key, std::vector<int>& field)
{
    if (m_Writing)
        return Ids(key, field);
    field.clear();
    for (const Value& element : GetList(*m_Reading, key))
        if (const auto id = ReadableId(element))
            field.push_back(*id);
}

void SaveTable::Texts(std::string_view key, std::vector<std::string>& field)
{
    if (m_Writing)
    {
        (*m_Writing)[key] = ToList(field);
        return;
    }
    field.clear();
    for (const Value& element : GetList(*m_Reading, key))
        if (!element.IsNull())
            field.push_back(Convert::ToString(element));
}

void SaveTable::Read(std::string_view key, int& field, int fallback) const
{
    field = GetInt(*m_Reading, key, fallback);
}

void SaveTable::Read(std::string_view key, std::uint32_t& field, std::uint32_t fallback) const
{
    field = GetUInt(*m_Reading, key, fallback);
}

void SaveTable::Read(std::string_view key, std::int64_t& field, std::int64_t fallback) const
{
    field = GetLong(*m_Reading, key, fallback);
}

void SaveTable::Read(std::string_view key, float& field, float fallback) const
{
    field = GetFloat(*m_Reading, key, fallback);
}

void SaveTable::Read(std::string_view key, bool& field, bool fallback) const
{
    field = GetBool(*m_Reading, key, fallback);
}

void SaveTable::Read(std::string_view key, std::string& field, const std::string& fallback) const
{
    field = GetString(*m_Reading, key, fallback);
}

std::optional<int> ReadableId(const Value& element)
{
    const std::string text = Convert::ToString(element);
    if (const auto id = Text::ParseInt(text))
        return id;
    // Reached only when the text is no 32-bit integer. "3000000000" still parses as a double
    // beyond the limit and is reported, while "abc" gives nothing without a log entry.
    if (const auto number = Text::ParseDouble(text); number && std::abs(*number) > kMaxInt)
    {
        const std::string reason = "An id of " + text + " is out of range";
        Log::Error(reason);
        RefusedValues::Note(reason);
    }
    return std::nullopt;
}

// A missing key is no failure, since the fields take their fallbacks; a derived class that must
// reject a record has to override this.
bool TableStorable::Restore(const Dictionary& data)
{
    Persist(SaveTable::Reading(data));
    return true;
}
