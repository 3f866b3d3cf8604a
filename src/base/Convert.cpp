/*
 * Converts loosely typed Values into numbers, booleans and texts, and reads them from dictionaries
 * by key. The helpers at the top return nothing for a value they cannot convert, and OrThrow turns
 * that into an exception. Readers with a default catch it through GetOr. Because that hides the
 * failure, OrThrow first notes numeric refusals in the thread's innermost RefusedValues, where the
 * reader of a whole record can find them.
 */
#include "base/Convert.h"

#include "base/Format.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Maths.h"
#include "base/Text.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace
{
// Head of a chain through m_Outer, one chain per thread; null while nobody is listening.
thread_local RefusedValues* innermostRefusedValues = nullptr;

/// A number, or a text of one, that the wanted type cannot hold is damage, not a value of another shape.
bool IsNumeric(const Value& value)
{
    const std::string* text = value.IfText();
    return value.IsNumber() || (text && Text::ParseDouble(*text));
}

template <class T>
T OrThrow(std::optional<T> converted, const Value& value, std::string_view wanted)
{
    if (!converted)
    {
        // The reason is noted before the throw, so it survives a caller that catches the
        // exception. A word such as "abc" throws without being noted.
        const std::string reason = Format("A value of kind {0} does not convert to {1}", value.GetKind(), wanted);
        if (IsNumeric(value))
            RefusedValues::Note(reason);
        throw std::runtime_error(reason);
    }
    return *converted;
}

// Nothing for lists, dictionaries and texts that are no number.
std::optional<double> RealOf(const Value& value)
{
    switch (value.GetKind())
    {
    case Value::Kind::Null: return 0;
    case Value::Kind::Bool: return value.AsBool();
    case Value::Kind::Integer:
    case Value::Kind::Real: return value.AsNumber();
    case Value::Kind::Text: return Text::ParseDouble(value.AsText());
    default: return std::nullopt;
    }
}

std::optional<std::int64_t> IntegerOf(const Value& value)
{
    // Integers are returned directly, because a double cannot hold every integer beyond 2^53.
    if (const std::int64_t* integer = value.IfInteger())
        return *integer;
    if (const std::string* text = value.IfText())
        return Text::ParseLong(*text);
    const std::optional<double> real = RealOf(value);
    // The limit keeps the cast defined, and NaN fails the comparison too. 2.5 rounds to 2 and 3.5
    // to 4.
    return real && std::abs(*real) < 0x1p63 ? std::optional(ToLong(Round(*real))) : std::nullopt;
}

// The range is checked on 64 bits before narrowing: 3000000000 fits std::uint32_t but is refused
// for int, and -1 the other way round.
template <class T>
T ToInteger(const Value& value)
{
    const std::optional<std::int64_t> integer = IntegerOf(value);
    const bool fits = integer && std::in_range<T>(*integer);
    return OrThrow(fits ? std::optional(static_cast<T>(*integer)) : std::nullopt, value, "an integer of this size");
}

// The fallback is overwritten only once convert has returned, so a throw leaves it intact. A key
// that holds null is found and converted, giving 0 rather than the fallback.
template <class T>
T GetOr(const Dictionary& data, std::string_view key, T fallback, T (*convert)(const Value&))
{
    if (const Value* value = data.Find(key))
        Guarded(key, [&] { fallback = convert(*value); });
    return fallback;
}
} // namespace

int Convert::ToInt(const Value& value)
{
    return ToInteger<int>(value);
}

std::uint32_t Convert::ToUInt(const Value& value)
{
    return ToInteger<std::uint32_t>(value);
}

std::int64_t Convert::ToLong(const Value& value)
{
    return ToInteger<std::int64_t>(value);
}

float Convert::ToFloat(const Value& value)
{
    const double real = ToDouble(value);
    // Infinity and NaN pass, since a float has them too. A finite 1e39 is refused instead of
    // turning into infinity.
    const bool fits = !std::isfinite(real) || std::abs(real) <= static_cast<double>(std::numeric_limits<float>::max());
    return static_cast<float>(OrThrow(fits ? std::optional(real) : std::nullopt, value, "a float"));
}

double Convert::ToDouble(const Value& value)
{
    return OrThrow(RealOf(value), value, "a number");
}

bool Convert::ToBool(const Value& value)
{
    // Only texts go by words: the number 1 is true, but the text "1" is refused, and noted because
    // it is numeric.
    if (!value.IfText())
        return ToDouble(value) != 0;
    const std::string text = Text::ToLower(Text::Trim(value.AsText()));
    const bool known = text == "true" || text == "false";
    return OrThrow(known ? std::optional(text == "true") : std::nullopt, value, "a boolean");
}

std::string Convert::ToString(const Value& value)
{
    switch (value.GetKind())
    {
    case Value::Kind::Null: return {};
    case Value::Kind::Bool: return ToText(value.AsBool());
    case Value::Kind::Real: return ToText(value.AsNumber());
    case Value::Kind::Text: return value.AsText();
    default: return Json::Write(value);
    }
}

// Puts itself at the head of the chain and remembers the previous one. Objects must be destroyed
// in reverse order on the thread that made them, as scopes do.
RefusedValues::RefusedValues() : m_Outer(std::exchange(innermostRefusedValues, this)) {}

RefusedValues::~RefusedValues()
{
    innermostRefusedValues = m_Outer;
}

// Take() clears the reason, so a second call throws only for a value refused since.
void RefusedValues::ThrowIfAny(std::string_view record)
{
    if (const auto reason = Take())
        throw std::runtime_error(Format("{0} holds a value that cannot be read: {1}", record, *reason));
}

// Keeps the first reason and drops later ones until Take() empties the slot. Outer objects are not
// told.
void RefusedValues::Note(std::string_view reason)
{
    if (innermostRefusedValues && !innermostRefusedValues->m_First)
        innermostRefusedValues->m_First = reason;
}

// The result refers into the dictionary, so it must not outlive the entry.
const Value& Required(const Dictionary& data, std::string_view key)
{
    if (const Value* value = data.Find(key))
        return *value;
    throw std::runtime_error(Format("The key \"{0}\" is missing", key));
}

int RequiredInt(const Dictionary& data, std::string_view key)
{
    return Convert::ToInt(Required(data, key));
}

int IStorableExtensions::GetInt(const Dictionary& data, std::string_view key, int fallback)
{
    return GetOr(data, key, fallback, Convert::ToInt);
}

std::uint32_t IStorableExtensions::GetUInt(const Dictionary& data, std::string_view key, std::uint32_t fallback)
{
    return GetOr(data, key, fallback, Convert::ToUInt);
}

std::int64_t IStorableExtensions::GetLong(const Dictionary& data, std::string_view key, std::int64_t fallback)
{
    return GetOr(data, key, fallback, Convert::ToLong);
}

float IStorableExtensions::GetFloat(const Dictionary& data, std::string_view key, float fallback)
{
    return GetOr(data, key, fallback, Convert::ToFloat);
}

bool IStorableExtensions::GetBool(const Dictionary& data, std::string_view key, bool fallback)
{
    return GetOr(data, key, fallback, Convert::ToBool);
}

std::string IStorableExtensions::GetString(const Dictionary& data, std::string_view key, std::string_view fallback)
{
    return GetOr(data, key, std::string(fallback), Convert::ToString);
}

const Dictionary& IStorableExtensions::GetData(const Dictionary& data, std::string_view key)
{
    // Static, so that the returned reference stays valid after the call; callers that find nothing
    // share it.
    static const Dictionary empty;
    const Dictionary* found = Extensions::TryGetDictionary(data, key);
    return found ? *found : empty;
}

const List& IStorableExtensions::GetList(const Dictionary& data, std::string_view key)
{
    static const List empty;
    const List* found = Extensions::TryGetList(data, key);
    return found ? *found : empty;
}

// Goes through GetString, so the real 2.0 is read as "2" and accepted, while 2.5 gives nothing. A
// missing key and a null both arrive as an empty text.
std::optional<int> Extensions::TryGetInt(const Dictionary& data, std::string_view key)
{
    return Text::ParseInt(GetString(data, key));
}

std::optional<std::int64_t> Extensions::TryGetLong(const Dictionary& data, std::string_view key)
{
    return Text::ParseLong(GetString(data, key));
}

std::optional<float> Extensions::TryGetFloat(const Dictionary& data, std::string_view key)
{
    return Text::ParseFloat(GetString(data, key));
}

std::optional<std::string> Extensions::TryGetString(const Dictionary& data, std::string_view key)
{
    const Value* value = data.Find(key);
    // An empty text counts as a value here; only null is treated like a missing key.
    return value && !value->IsNull() ? std::optional(Convert::ToString(*value)) : std::nullopt;
}

// The pointer refers into the dictionary; null covers both a missing key and a value of another
// kind.
const List* Extensions::TryGetList(const Dictionary& data, std::string_view key)
{
    const Value* value = data.Find(key);
    return value ? value->IfList() : nullptr;
}

const Dictionary* Extensions::TryGetDictionary(const Dictionary& data, std::string_view key)
{
    const Value* value = data.Find(key);
    return value ? value->IfDictionary() : nullptr;
}
