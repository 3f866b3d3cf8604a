/*
 * Holds one JSON value behind a kind tag: m_Kind tells which union member is live, and so what
 * copying, destroying and comparing may touch. Texts, lists and dictionaries are heap objects that
 * belong to this value alone, while the other kinds lie in the union itself. The As accessors go
 * through Expect, which throws on a mismatch.
 */
#include "base/Value.h"

#include "base/Enum.h"

#include <fmt/core.h>

#include <charconv>
#include <cstring>
#include <stdexcept>

Value::Value(float value) : Value(static_cast<double>(value))
{
    // to_chars writes the shortest digits that read back as the same float. Reading them as a
    // double gives 0.1 for 0.1f, not 0.10000000149.
    char text[32];
    std::from_chars(text, std::to_chars(std::begin(text), std::end(text), value).ptr, m_Real);
}

Value::Value(std::string text) : m_Kind(Kind::Text), m_Text(new std::string(std::move(text))) {}

Value::Value(List list) : m_Kind(Kind::List), m_List(new List(std::move(list))) {}

Value::Value(Dictionary dictionary) : m_Kind(Kind::Dictionary), m_Dictionary(new Dictionary(std::move(dictionary))) {}

Value::Value(const Value& other) : m_Kind(other.m_Kind)
{
    switch (m_Kind)
    {
    case Kind::Text: m_Text = new std::string(*other.m_Text); break;
    case Kind::List: m_List = new List(*other.m_List); break;
    case Kind::Dictionary: m_Dictionary = new Dictionary(*other.m_Dictionary); break;
    // Copies the whole eight bytes, whichever plain member is live.
    default: std::memcpy(&m_Integer, &other.m_Integer, sizeof m_Integer);
    }
}

// The source becomes Null, so its destructor leaves alone the pointer that now belongs here.
Value::Value(Value&& other) noexcept : m_Kind(std::exchange(other.m_Kind, Kind::Null))
{
    std::memcpy(&m_Integer, &other.m_Integer, sizeof m_Integer);
}

// Taking `other` by value finishes the copy before the old content is freed, so a value may be
// assigned an element of its own list.
Value& Value::operator=(Value other) noexcept
{
    std::destroy_at(this);
    return *std::construct_at(this, std::move(other));
}

Value::~Value()
{
    switch (m_Kind)
    {
    case Kind::Text: delete m_Text; break;
    case Kind::List: delete m_List; break;
    case Kind::Dictionary: delete m_Dictionary; break;
    default: break;
    }
}

void Value::Expect(Kind kind) const
{
    if (m_Kind != kind)
        throw std::runtime_error(fmt::format("Expected a value of kind {}, got {}", EnumName(kind), EnumName(m_Kind)));
}

bool Value::AsBool() const
{
    Expect(Kind::Bool);
    return m_Bool;
}

std::int64_t Value::AsInteger() const
{
    Expect(Kind::Integer);
    return m_Integer;
}

double Value::AsNumber() const
{
    // Integers beyond 2^53 may be rounded here.
    if (m_Kind == Kind::Integer)
        return static_cast<double>(m_Integer);
    Expect(Kind::Real);
    return m_Real;
}

const std::string& Value::AsText() const
{
    Expect(Kind::Text);
    return *m_Text;
}

const List& Value::AsList() const
{
    Expect(Kind::List);
    return *m_List;
}

List& Value::AsList()
{
    Expect(Kind::List);
    return *m_List;
}

const Dictionary& Value::AsDictionary() const
{
    Expect(Kind::Dictionary);
    return *m_Dictionary;
}

Dictionary& Value::AsDictionary()
{
    Expect(Kind::Dictionary);
    return *m_Dictionary;
}

const Value& Value::operator[](std::string_view key) const
{
    // Outlives the call, so lookups can be chained: value["a"]["b"] is null when "a" is missing.
    static const Value null;
    const Value* member = m_Kind == Kind::Dictionary ? m_Dictionary->Find(key) : nullptr;
    return member ? *member : null;
}

bool Value::operator==(const Value& other) const
{
    // The integer 1 and the real 1.0 are therefore unequal.
    if (m_Kind != other.m_Kind)
        return false;
    switch (m_Kind)
    {
    case Kind::Null: return true;
    case Kind::Bool: return m_Bool == other.m_Bool;
    case Kind::Integer: return m_Integer == other.m_Integer;
    case Kind::Real: return m_Real == other.m_Real;
    case Kind::Text: return *m_Text == *other.m_Text;
    case Kind::List: return *m_List == *other.m_List;
    // Entries are compared in order, so the same members inserted in another order are unequal.
    case Kind::Dictionary: return *m_Dictionary == *other.m_Dictionary;
    }
    return false;
}
