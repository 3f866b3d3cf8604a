#pragma once

#include "base/Value.h"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The readers of the social network's answers. Each record names its JSON keys once, in a table that both reads the
// record and writes its text form for the log:
//
//     static void Describe(JsonFields<FacebookError>& fields)
//     {
//         fields.Required("Code", "code", &FacebookError::Code).Required("Message", "message",
//         &FacebookError::Message);
//     }

/// A value that does not read as its record says. A nested failure carries the one below it (std::nested_exception).
class JsonFormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// The messages of an error and of those nested in it, outermost first, as "a > b > c".
[[nodiscard]] std::string DescribeNested(const std::exception& error);

template <class Record>
class JsonFields;

/// A record's name as a template argument, for the records that a template makes.
template <std::size_t N>
struct JsonRecordName
{
    /// Implicit, so that the template's argument is a plain string literal.
    constexpr JsonRecordName(const char (&name)[N]) { std::copy_n(name, N, text); }
    constexpr operator std::string_view() const { return {text, N - 1}; }

    char text[N]{};
};

template <class T>
concept JsonRecord = requires(JsonFields<T>& fields) {
    { T::kRecordName } -> std::convertible_to<std::string_view>;
    T::Describe(fields);
};

// The scalar readers: the platform's general conversions, but a list or an object is never a scalar.
namespace JsonScalars
{
void Read(const Value& value, std::string& into);
void Read(const Value& value, bool& into);
void Read(const Value& value, int& into);
} // namespace JsonScalars

namespace JsonListParser
{
/// Fails with "Invalid json list" for anything but a list, and with "List item parse error" at the first element
/// that does not read, so that one bad element loses the whole list.
template <class T, class ItemParse>
[[nodiscard]] std::vector<T> ParseJsonValue(const Value& jsonValue, ItemParse itemParse)
{
    const List* list = jsonValue.IfList();
    if (!list)
        throw JsonFormatError("Invalid json list");
    std::vector<T> items;
    items.reserve(list->size());
    for (const Value& item : *list)
        try
        {
            items.push_back(itemParse(item));
        }
        catch (...)
        {
            std::throw_with_nested(JsonFormatError("List item parse error"));
        }
    return items;
}
} // namespace JsonListParser

namespace JsonObjectParser
{
/// Reads one key. A missing key, a null or (for an optional key) a value that does not read gives T's default when
/// the key is optional; otherwise each fails with its own message, the last carrying the reader's failure.
template <class T, class Parse>
[[nodiscard]] T ParseJsonObjectValue(const Dictionary& jsonObject, std::string_view valueName, bool optional,
                                     Parse parseFunc)
{
    const Value* value = jsonObject.Find(valueName);
    if (!value || value->IsNull())
    {
        if (optional)
            return T{};
        throw JsonFormatError((value ? "Json value is null: name=" : "Json value not found: name=") +
                              std::string(valueName));
    }
    try
    {
        return parseFunc(*value);
    }
    catch (...)
    {
        if (optional)
            return T{};
        std::throw_with_nested(JsonFormatError("Json value parse error: name=" + std::string(valueName)));
    }
}
} // namespace JsonObjectParser

/// Reads a record from a JSON object, and writes its text form, "[FacebookError: Code=190, Message=Expired]".
template <JsonRecord Record>
struct JsonRecordParser
{
    /// Fails with "Invalid json object" for anything but an object.
    [[nodiscard]] static Record ParseJsonValue(const Value& jsonValue);
    /// Never fails: a value that does not read is logged as a warning and gives nothing.
    [[nodiscard]] static std::optional<Record> TryParseJsonValue(const Value& jsonValue);
};

namespace JsonText
{
[[nodiscard]] inline std::string Of(const std::string& value)
{
    return value;
}
[[nodiscard]] std::string Of(bool value);
[[nodiscard]] std::string Of(int value);
template <JsonRecord Record>
[[nodiscard]] std::string Of(const Record& record);
template <class T>
[[nodiscard]] std::string Of(const std::vector<T>& values);
/// Empty for none.
template <class T>
[[nodiscard]] std::string Of(const std::optional<T>& value)
{
    return value ? Of(*value) : std::string();
}
} // namespace JsonText

namespace TextExtensions
{
/// "[a, null, b]" for the elements a, none and b and the separator ", "; "[]" for no elements.
template <class Range>
[[nodiscard]] std::string ToJoinedString(const Range& values, std::string_view separator)
{
    std::string text = "[";
    bool first = true;
    for (const auto& value : values)
    {
        if (!std::exchange(first, false))
            text += separator;
        if constexpr (requires { value.has_value(); })
            text += value ? JsonText::Of(*value) : "null";
        else
            text += JsonText::Of(value);
    }
    return text + "]";
}
} // namespace TextExtensions

template <class T>
std::string JsonText::Of(const std::vector<T>& values)
{
    return TextExtensions::ToJoinedString(values, ", ");
}

/// The keys of a record, in its declaration order.
template <class Record>
class JsonFields
{
public:
    /// The key must be there and hold something that reads.
    template <class Member>
    JsonFields& Required(std::string_view property, std::string_view key, Member Record::* member)
    {
        return Add(property, key, false, member);
    }
    /// A missing key, a null or a value that does not read gives the default.
    template <class Member>
    JsonFields& Optional(std::string_view property, std::string_view key, Member Record::* member)
    {
        return Add(property, key, true, member);
    }
    /// Keeps the value of the last field out of the text form.
    JsonFields& Secret()
    {
        m_Fields.back().write = [](const Record&) { return std::string(); };
        return *this;
    }

    void Read(const Dictionary& object, Record& record) const
    {
        for (const Field& field : m_Fields)
            field.read(object, record);
    }
    [[nodiscard]] std::string Write(const Record& record) const
    {
        std::string text = "[" + std::string(Record::kRecordName) + ": ";
        for (std::size_t index = 0; index < m_Fields.size(); ++index)
            text += (index ? ", " : "") + std::string(m_Fields[index].property) + "=" + m_Fields[index].write(record);
        return text + "]";
    }

    [[nodiscard]] static const JsonFields& Of()
    {
        static const JsonFields fields = [] {
            JsonFields described;
            Record::Describe(described);
            return described;
        }();
        return fields;
    }

private:
    struct Field
    {
        std::string_view property;
        std::function<void(const Dictionary&, Record&)> read;
        std::function<std::string(const Record&)> write;
    };

    template <class T>
    static constexpr bool kIsList = false;
    template <class T>
    static constexpr bool kIsList<std::vector<T>> = true;
    template <class T>
    static constexpr bool kIsOptional = false;
    template <class T>
    static constexpr bool kIsOptional<std::optional<T>> = true;

    template <class Member>
    static Member ReadValue(const Value& value)
    {
        if constexpr (JsonRecord<Member>)
            return JsonRecordParser<Member>::ParseJsonValue(value);
        else if constexpr (kIsOptional<Member>)
            return JsonRecordParser<typename Member::value_type>::ParseJsonValue(value);
        else if constexpr (kIsList<Member>)
            return JsonListParser::ParseJsonValue<typename Member::value_type>(value,
                                                                               &ReadValue<typename Member::value_type>);
        else
        {
            Member read{};
            JsonScalars::Read(value, read);
            return read;
        }
    }

    template <class Member>
    JsonFields& Add(std::string_view property, std::string_view key, bool optional, Member Record::* member)
    {
        m_Fields.push_back({property,
                            [key, optional, member](const Dictionary& object, Record& record) {
                                record.*member = JsonObjectParser::ParseJsonObjectValue<Member>(object, key, optional,
                                                                                                &ReadValue<Member>);
                            },
                            [member](const Record& record) { return JsonText::Of(record.*member); }});
        return *this;
    }

    std::vector<Field> m_Fields;
};

template <JsonRecord Record>
std::string JsonText::Of(const Record& record)
{
    return JsonFields<Record>::Of().Write(record);
}

namespace detail
{
void LogJsonWarning(std::string_view record, const std::exception& error);
}

template <JsonRecord Record>
Record JsonRecordParser<Record>::ParseJsonValue(const Value& jsonValue)
{
    const Dictionary* object = jsonValue.IfDictionary();
    if (!object)
        throw JsonFormatError("Invalid json object");
    Record record;
    JsonFields<Record>::Of().Read(*object, record);
    return record;
}

template <JsonRecord Record>
std::optional<Record> JsonRecordParser<Record>::TryParseJsonValue(const Value& jsonValue)
{
    try
    {
        return ParseJsonValue(jsonValue);
    }
    catch (const std::exception& error)
    {
        detail::LogJsonWarning(Record::kRecordName, error);
        return std::nullopt;
    }
}
