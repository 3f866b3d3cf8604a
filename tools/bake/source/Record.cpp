/*
 * Wraps one map of the sources as keyed fragments and evaluates a value only when a caller reads
 * it. A missing key throws at the map's own line in `Source`; the readers that tolerate one look
 * in `m_Entries` first.
 */
#include "bake/source/Record.h"

Record::Record(const Fragment& map) : m_Map(map)
{
    // If `Entries` yields a key twice, the later value wins.
    for (auto& [key, value] : Entries(map))
        m_Entries.insert_or_assign(key, std::move(value));
}

void Record::Inherit(const Record& defaults)
{
    // Inserting into a map skips keys it already has, so this record's own values stay.
    m_Entries.insert(defaults.m_Entries.begin(), defaults.m_Entries.end());
}

void Record::Allow(std::initializer_list<std::string_view> keys) const
{
    for (const auto& [key, value] : m_Entries)
        if (std::ranges::count(keys, key) == 0)
            throw SourceError(value.Where(), fmt::format("unknown key '{}'", key));
}

bool Record::Has(std::string_view key) const
{
    const auto found = m_Entries.find(key);
    if (found == m_Entries.end())
        return false;
    const Node& node = *found->second.node;
    // An expression whose text starts with '$' may come out as null and then counts as absent.
    // With other text in front, as in `id_$x`, the key counts as present without being evaluated.
    if (node.kind == Node::Kind::Expression)
        return !ToText(node.value).starts_with('$') || !Evaluate(found->second).is_null();
    return node.kind != Node::Kind::Value || !node.value.is_null();
}

const Fragment& Record::Source(std::string_view key) const
{
    const auto found = m_Entries.find(key);
    if (found == m_Entries.end())
        Fail(fmt::format("'{}' is missing", key));
    return found->second;
}

Json Record::Value(std::string_view key) const
{
    return m_Entries.contains(key) ? Evaluate(Source(key)) : Json();
}

std::string Record::Text(std::string_view key) const
{
    return ToText(Evaluate(Source(key)));
}

std::vector<std::string> Record::Texts(std::string_view key) const
{
    std::vector<std::string> texts;
    // Iterating a null Json gives nothing and a scalar gives itself once, so a missing key, one
    // text and a list share this loop.
    for (const Json& value : Value(key))
        texts.push_back(ToText(value));
    return texts;
}

std::vector<Record> Record::Records(std::string_view key) const
{
    if (!m_Entries.contains(key))
        return {};
    const std::vector<Fragment> items = Items(Source(key));
    return {items.begin(), items.end()};
}

Json Record::ToJson() const
{
    Json json = Json::object();
    for (const auto& [key, value] : m_Entries)
        json[key] = Evaluate(value);
    return json;
}
