#pragma once

#include "bake/source/Expand.h"

#include <glm/ext/vector_int2.hpp>
#include <glm/vec2.hpp>

namespace glm
{
template <length_t N, typename T>
void from_json(const Json& json, vec<N, T>& vector)
{
    const auto parts = json.get<std::array<T, N>>();
    for (length_t i = 0; i < N; ++i)
        vector[i] = parts[i];
}

template <length_t N, typename T>
void to_json(Json& json, const vec<N, T>& vector)
{
    for (length_t i = 0; i < N; ++i)
        json.push_back(ToNumber(std::round(static_cast<double>(vector[i]) * 1000) / 1000));
}
} // namespace glm

/// A map of a source whose keys the baker itself reads. A missing key or a wrong type is reported with its line.
class Record
{
public:
    explicit Record(const Fragment& map);

    /// Takes the keys that this record lacks from another.
    void Inherit(const Record& defaults);

    /// Fails if there is any other key.
    void Allow(std::initializer_list<std::string_view> keys) const;

    bool Has(std::string_view key) const;
    const Fragment& Source(std::string_view key) const;
    Json Value(std::string_view key) const;
    std::string Text(std::string_view key) const;

    /// The texts of a key that holds one, a list or nothing.
    std::vector<std::string> Texts(std::string_view key) const;

    /// The maps of a key that holds a list or nothing.
    std::vector<Record> Records(std::string_view key) const;

    template <typename T>
    T Get(std::string_view key) const
    {
        const Json value = Evaluate(Source(key));
        try
        {
            return value.get<T>();
        }
        catch (const Json::exception&)
        {
            throw SourceError(Source(key).Where(), fmt::format("'{}' cannot be {}", key, value.dump()));
        }
    }

    template <typename T>
    T Get(std::string_view key, T fallback) const
    {
        return Has(key) ? Get<T>(key) : fallback;
    }

    /// All keys with their values.
    Json ToJson() const;

    const Location& Where() const { return m_Map.Where(); }
    const ScopePtr& GetScope() const { return m_Map.scope; }
    [[noreturn]] void Fail(const std::string& reason) const { throw SourceError(Where(), reason); }

private:
    Fragment m_Map;
    std::map<std::string, Fragment, std::less<>> m_Entries;
};
