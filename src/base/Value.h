#pragma once

#include "base/OrderedMap.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Value;
using List = std::vector<Value>;
/// A JSON object. It keeps insertion order.
using Dictionary = OrderedMap<std::string, Value>;

/// What JSON can hold. Integers and reals stay apart, so a 64-bit integer never passes through a double.
/// A plain value with deep copies, safe on any thread.
class Value
{
public:
    enum class Kind
    {
        Null,
        Bool,
        Integer,
        Real,
        Text,
        List,
        Dictionary
    };

    Value() {}
    Value(std::nullptr_t) {}
    template <std::same_as<bool> T>
    Value(T value) : m_Kind(Kind::Bool), m_Bool(value)
    {}
    template <class T>
        requires(std::integral<T> && !std::same_as<T, bool>) || std::is_enum_v<T>
    Value(T value) : m_Kind(Kind::Integer), m_Integer(static_cast<std::int64_t>(value))
    {}
    /// Widens by the shortest decimal spelling, so that 0.1f is written as 0.1.
    Value(float value);
    Value(double value) : m_Kind(Kind::Real), m_Real(value) {}
    Value(const char* text) : Value(std::string(text)) {}
    Value(std::string_view text) : Value(std::string(text)) {}
    Value(std::string text);
    Value(List list);
    Value(Dictionary dictionary);

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    [[nodiscard]] Kind GetKind() const { return m_Kind; }
    [[nodiscard]] bool IsNull() const { return m_Kind == Kind::Null; }
    [[nodiscard]] bool IsNumber() const { return m_Kind == Kind::Integer || m_Kind == Kind::Real; }

    // Each answers null when the value is of another kind; base/Convert.h has the conversions.
    [[nodiscard]] const bool* IfBool() const { return m_Kind == Kind::Bool ? &m_Bool : nullptr; }
    [[nodiscard]] const std::int64_t* IfInteger() const { return m_Kind == Kind::Integer ? &m_Integer : nullptr; }
    [[nodiscard]] const double* IfReal() const { return m_Kind == Kind::Real ? &m_Real : nullptr; }
    [[nodiscard]] const std::string* IfText() const { return m_Kind == Kind::Text ? m_Text : nullptr; }
    [[nodiscard]] const List* IfList() const { return m_Kind == Kind::List ? m_List : nullptr; }
    [[nodiscard]] List* IfList() { return m_Kind == Kind::List ? m_List : nullptr; }
    [[nodiscard]] const Dictionary* IfDictionary() const { return m_Kind == Kind::Dictionary ? m_Dictionary : nullptr; }
    [[nodiscard]] Dictionary* IfDictionary() { return m_Kind == Kind::Dictionary ? m_Dictionary : nullptr; }

    // Each throws when the value is of another kind.
    [[nodiscard]] bool AsBool() const;
    [[nodiscard]] std::int64_t AsInteger() const;
    /// An integer or a real.
    [[nodiscard]] double AsNumber() const;
    [[nodiscard]] const std::string& AsText() const;
    [[nodiscard]] const List& AsList() const;
    [[nodiscard]] List& AsList();
    [[nodiscard]] const Dictionary& AsDictionary() const;
    [[nodiscard]] Dictionary& AsDictionary();

    /// The member of a dictionary; a null value when it is missing or this is no dictionary.
    [[nodiscard]] const Value& operator[](std::string_view key) const;

    bool operator==(const Value& other) const;

private:
    void Expect(Kind kind) const;

    Kind m_Kind = Kind::Null;
    // Lists and dictionaries lie on the heap, so pointers to them stay good while their parent grows.
    union
    {
        bool m_Bool;
        std::int64_t m_Integer = 0;
        double m_Real;
        std::string* m_Text;
        List* m_List;
        Dictionary* m_Dictionary;
    };
};

/// A List of the elements of a range, such as a vector of ids.
template <class Range>
[[nodiscard]] List ToList(const Range& range)
{
    return List(std::begin(range), std::end(range));
}
