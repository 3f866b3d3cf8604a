#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

/// A small map that keeps insertion order; replacing a value keeps its place. Lookups are linear, and adding or
/// removing a key moves the values.
template <class Key, class Mapped>
class OrderedMap
{
public:
    using Entry = std::pair<Key, Mapped>;
    using value_type = Entry;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries)
    {
        for (const auto& [key, value] : entries)
            (*this)[key] = value;
    }

    template <class K>
    [[nodiscard]] const Mapped* Find(const K& key) const
    {
        for (const Entry& entry : m_Entries)
            if (entry.first == key)
                return &entry.second;
        return nullptr;
    }
    template <class K>
    [[nodiscard]] Mapped* Find(const K& key)
    {
        return const_cast<Mapped*>(std::as_const(*this).Find(key));
    }
    template <class K>
    [[nodiscard]] bool Contains(const K& key) const
    {
        return Find(key) != nullptr;
    }
    /// A copy of the value, or a default one when the key is missing.
    template <class K>
    [[nodiscard]] Mapped Get(const K& key) const
    {
        const Mapped* found = Find(key);
        return found ? *found : Mapped();
    }

    /// Adds the key when it is missing.
    template <class K>
    Mapped& operator[](const K& key)
    {
        Mapped* found = Find(key);
        return found ? *found : Append(Key(key), Mapped());
    }
    /// Adds a key that the caller knows to be missing, without looking for it.
    Mapped& Append(Key key, Mapped value) { return m_Entries.emplace_back(std::move(key), std::move(value)).second; }
    template <class K>
    bool Remove(const K& key)
    {
        const auto found = std::find_if(begin(), end(), [&](const Entry& entry) { return entry.first == key; });
        if (found == end())
            return false;
        m_Entries.erase(found);
        return true;
    }

    /// A copy of the values, safe to walk while the map changes.
    [[nodiscard]] std::vector<Mapped> Values() const
    {
        std::vector<Mapped> values;
        values.reserve(size());
        for (const Entry& entry : m_Entries)
            values.push_back(entry.second);
        return values;
    }

    auto begin() { return m_Entries.begin(); }
    auto end() { return m_Entries.end(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }
    [[nodiscard]] std::size_t size() const { return m_Entries.size(); }
    [[nodiscard]] bool empty() const { return m_Entries.empty(); }
    void clear() { m_Entries.clear(); }
    bool operator==(const OrderedMap& other) const { return m_Entries == other.m_Entries; }

private:
    std::vector<Entry> m_Entries;
};
