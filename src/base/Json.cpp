#include "base/Json.h"

#include "base/Text.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <unordered_map>

namespace
{
/// Builds a Value from the events of the JSON library's parser.
class Builder final : public nlohmann::json::json_sax_t
{
public:
    [[nodiscard]] Value TakeResult() { return std::move(m_Root); }

    /// After a parse that failed, the members of the top-level object that were whole. The one being read when the
    /// text went wrong is left out unless it was a string, a literal or a container, which end in a delimiter: a
    /// number there may have been cut short.
    [[nodiscard]] Dictionary TakeWholeMembers()
    {
        if (m_Open.empty())
            return m_Root.IfDictionary() ? std::move(m_Root.AsDictionary()) : Dictionary();
        Level& top = m_Open.front();
        Dictionary* members = top.container.IfDictionary();
        if (!members)
            return {};
        if (members->size() > 0 && (!top.isPlaceFilled || top.isPlaceNumber))
            members->Remove(std::string((members->begin() + top.place)->first));
        return std::move(*members);
    }

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_unsigned(std::uint64_t value) override
    {
        return std::in_range<std::int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Dictionary()); }
    bool start_array(std::size_t) override { return Open(List()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

    bool key(std::string& key) override
    {
        Level& level = m_Open.back();
        Dictionary& dictionary = level.container.AsDictionary();
        const auto [entry, added] = level.places.try_emplace(key, dictionary.size());
        if (added)
            dictionary.Append(std::move(key), {});
        level.place = entry->second;
        level.isPlaceFilled = false;
        return true;
    }

private:
    struct Level
    {
        Value container;
        /// A Dictionary's own lookup is linear, which would make a huge object take quadratic time.
        std::unordered_map<std::string, std::size_t> places;
        std::size_t place = 0;
        /// Whether the member at `place` has had its value, and whether that was a number.
        bool isPlaceFilled = false;
        bool isPlaceNumber = false;
    };

    bool Add(Value value)
    {
        if (m_Open.empty())
            m_Root = std::move(value);
        else if (List* list = m_Open.back().container.IfList())
            list->push_back(std::move(value));
        else
        {
            Level& level = m_Open.back();
            level.isPlaceFilled = true;
            level.isPlaceNumber = value.IsNumber();
            (level.container.AsDictionary().begin() + level.place)->second = std::move(value);
        }
        return true;
    }

    bool Open(Value container)
    {
        m_Open.push_back({std::move(container)});
        return m_Open.size() <= Json::kMaxDepth;
    }

    bool Close()
    {
        Value container = std::move(m_Open.back().container);
        m_Open.pop_back();
        return Add(std::move(container));
    }

    Value m_Root;
    std::vector<Level> m_Open;
};

void WriteValue(std::string& out, const Value& value);

void WriteText(std::string& out, std::string_view text)
{
    out += '"';
    while (!text.empty())
        switch (const char32_t character = Text::TakeCharacter(text))
        {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (character < ' ')
                out += fmt::format("\\u{:04x}", static_cast<int>(character));
            else
                Text::Append(out, character);
        }
    out += '"';
}

void WriteReal(std::string& out, double real)
{
    const std::string text = std::isfinite(real) ? fmt::format("{}", real) : "null";
    out += text;
    if (text.find_first_not_of("-0123456789") == std::string::npos)
        out += ".0";
}

void WriteList(std::string& out, const List& list)
{
    out += '[';
    const char* separator = "";
    for (const Value& element : list)
        WriteValue(out += std::exchange(separator, ","), element);
    out += ']';
}

void WriteDictionary(std::string& out, const Dictionary& dictionary)
{
    out += '{';
    const char* separator = "";
    for (const auto& [key, member] : dictionary)
    {
        WriteText(out += std::exchange(separator, ","), key);
        WriteValue(out += ':', member);
    }
    out += '}';
}

void WriteValue(std::string& out, const Value& value)
{
    switch (value.GetKind())
    {
    case Value::Kind::Null: out += "null"; break;
    case Value::Kind::Bool: out += value.AsBool() ? "true" : "false"; break;
    case Value::Kind::Integer: out += std::to_string(value.AsInteger()); break;
    case Value::Kind::Real: WriteReal(out, value.AsNumber()); break;
    case Value::Kind::Text: WriteText(out, value.AsText()); break;
    case Value::Kind::List: WriteList(out, value.AsList()); break;
    case Value::Kind::Dictionary: WriteDictionary(out, value.AsDictionary()); break;
    }
}
} // namespace

Value Json::Parse(std::string_view text)
{
    // The library would take a NUL for the end of the text and ignore what follows.
    if (text.find('\0') != std::string_view::npos)
        return {};
    Builder builder;
    return nlohmann::json::sax_parse(text, &builder) ? builder.TakeResult() : Value();
}

Dictionary Json::ParseLeadingMembers(std::string_view text)
{
    Builder builder;
    // What follows a NUL, such as the zeros that a crash can leave at the end of a file, is no JSON anyway.
    if (nlohmann::json::sax_parse(text.substr(0, text.find('\0')), &builder))
    {
        Value parsed = builder.TakeResult();
        return parsed.IfDictionary() ? std::move(parsed.AsDictionary()) : Dictionary();
    }
    return builder.TakeWholeMembers();
}

std::string Json::Write(const Value& value)
{
    std::string text;
    WriteValue(text, value);
    return text;
}

std::string Json::Write(const List& list)
{
    std::string text;
    WriteList(text, list);
    return text;
}

std::string Json::Write(const Dictionary& dictionary)
{
    std::string text;
    WriteDictionary(text, dictionary);
    return text;
}
