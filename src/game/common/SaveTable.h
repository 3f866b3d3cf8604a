#pragma once

#include "game/common/IStorable.h"

#include <optional>
#include <type_traits>

/// Lets one list of keys both write and read a save record:
///
///     void Crane::Persist(SaveTable table)
///     {
///         table.Field("state", m_State, State::Idle);
///         table.Flag("oiled", m_Oiled);
///     }
///     void Crane::Store(Dictionary& data) { Persist(SaveTable::Writing(data)); }
///     bool Crane::Restore(const Dictionary& data) { Persist(SaveTable::Reading(data)); ... }
class SaveTable
{
public:
    [[nodiscard]] static SaveTable Writing(Dictionary& record) { return {&record, nullptr}; }
    [[nodiscard]] static SaveTable Reading(const Dictionary& record) { return {nullptr, &record}; }

    /// A number, boolean, text or enumeration (as its number). A missing or unreadable key gives the fallback.
    template <class T>
    void Field(std::string_view key, T& field, std::type_identity_t<T> fallback = {})
    {
        if (m_Writing)
            (*m_Writing)[key] = field;
        else if constexpr (std::is_enum_v<T>)
            field = static_cast<T>(GetInt(*m_Reading, key, static_cast<int>(fallback)));
        else
            Read(key, field, fallback);
    }
    /// A boolean that is stored as 1 or 0; only 1 reads as true.
    void Flag(std::string_view key, bool& field, bool fallback = false);
    /// The same, but any number other than 0 reads as true.
    void NonZeroFlag(std::string_view key, bool& field);
    /// A nested record of a value such as Pay, which has `Dictionary Store()` and `Restore(const Dictionary&)`.
    template <class T>
    void Record(std::string_view key, T& field)
    {
        if (m_Writing)
            (*m_Writing)[key] = field.Store();
        else
            field.Restore(GetData(*m_Reading, key));
    }
    /// A list of records of values such as MineAdministratorOccupation, which have `Dictionary Store() const` and
    /// `bool Restore(const Dictionary&)`. Reading passes over what is no record or does not restore.
    template <class T>
    void Records(std::string_view key, std::vector<T>& field)
    {
        if (m_Writing)
        {
            List records;
            for (const T& element : field)
                records.emplace_back(element.Store());
            (*m_Writing)[key] = std::move(records);
            return;
        }
        field.clear();
        for (const Dictionary& record : GetRecords(*m_Reading, key))
            if (T element; element.Restore(record))
                field.push_back(std::move(element));
    }
    /// A list of whole numbers.
    void Ids(std::string_view key, std::vector<int>& field);
    /// The same, but reading passes over what is no whole number.
    void ReadableIds(std::string_view key, std::vector<int>& field);
    /// A list of texts. Reading takes each element's text form and passes over a null.
    void Texts(std::string_view key, std::vector<std::string>& field);

private:
    SaveTable(Dictionary* writing, const Dictionary* reading) : m_Writing(writing), m_Reading(reading) {}

    void Read(std::string_view key, int& field, int fallback) const;
    void Read(std::string_view key, std::uint32_t& field, std::uint32_t fallback) const;
    void Read(std::string_view key, std::int64_t& field, std::int64_t fallback) const;
    void Read(std::string_view key, float& field, float fallback) const;
    void Read(std::string_view key, bool& field, bool fallback) const;
    void Read(std::string_view key, std::string& field, const std::string& fallback) const;

    Dictionary* m_Writing;
    const Dictionary* m_Reading;
};

/// An element of a stored list of ids, which may hold texts. One that is no whole number gives nothing; one that is a
/// number too large for an id is also logged and refused as damage (see RefusedValues).
[[nodiscard]] std::optional<int> ReadableId(const Value& element);

/// An IStorable whose whole record is one table.
class TableStorable : public IStorable
{
public:
    void Store(Dictionary& data) override { Persist(SaveTable::Writing(data)); }
    bool Restore(const Dictionary& data) override;

protected:
    virtual void Persist(SaveTable table) = 0;
};
