#pragma once

#include "base/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// There are four ways to read a number from a Value, and callers rely on how they differ:
//
//                                 "100"    2.5      2.0      null      missing
//   Value::AsInteger              throws   throws   throws   throws
//   Convert::ToInt                100      2        2        0
//   IStorableExtensions::GetInt   100      2        2        0         default
//   Extensions::TryGetInt         100      nothing  2        nothing   nothing

/// The general conversion: texts are parsed, booleans count as 0 and 1, null as 0, and reals round halves to even.
/// Throws for a list, a dictionary, a text that is no such number, or a number that does not fit (for a float, a
/// finite number beyond its range).
namespace Convert
{
[[nodiscard]] int ToInt(const Value& value);
[[nodiscard]] std::uint32_t ToUInt(const Value& value);
[[nodiscard]] std::int64_t ToLong(const Value& value);
[[nodiscard]] float ToFloat(const Value& value);
[[nodiscard]] double ToDouble(const Value& value);
/// A number other than 0, or "true" in any case.
[[nodiscard]] bool ToBool(const Value& value);
/// Never throws: null gives the empty text, and a list or dictionary its JSON.
[[nodiscard]] std::string ToString(const Value& value);
} // namespace Convert

/// While one lives, this thread's conversions note the first number that does not fit the type they want, also where a
/// reader falls back to a default or catches the failure, so that whoever reads a record can treat it as damaged. A
/// value of another kind, such as a word where a number belongs, is not noted: it reads as the default as before. Only
/// the innermost one notes.
class RefusedValues
{
public:
    RefusedValues();
    RefusedValues(const RefusedValues&) = delete;
    RefusedValues& operator=(const RefusedValues&) = delete;
    ~RefusedValues();

    /// Why the first value since the last call was refused; nothing when every value was read.
    [[nodiscard]] std::optional<std::string> Take() { return std::exchange(m_First, std::nullopt); }
    /// Throws, naming the record that was read, when a value was refused since the last call.
    void ThrowIfAny(std::string_view record);
    /// For a reader that refuses a value by a rule of its own.
    static void Note(std::string_view reason);

private:
    RefusedValues* m_Outer;
    std::optional<std::string> m_First;
};

/// The value under a key that must be there, although it may be null. Throws when it is missing.
[[nodiscard]] const Value& Required(const Dictionary& data, std::string_view key);
/// Required() and Convert::ToInt() in one.
[[nodiscard]] int RequiredInt(const Dictionary& data, std::string_view key);

/// The readers of saved sections. A missing key gives the default; so does a value that the general conversion
/// refuses, which is logged (so these are for the main thread).
inline namespace IStorableExtensions
{
[[nodiscard]] int GetInt(const Dictionary& data, std::string_view key, int fallback = 0);
[[nodiscard]] std::uint32_t GetUInt(const Dictionary& data, std::string_view key, std::uint32_t fallback = 0);
[[nodiscard]] std::int64_t GetLong(const Dictionary& data, std::string_view key, std::int64_t fallback = 0);
[[nodiscard]] float GetFloat(const Dictionary& data, std::string_view key, float fallback = 0);
[[nodiscard]] bool GetBool(const Dictionary& data, std::string_view key, bool fallback = false);
[[nodiscard]] std::string GetString(const Dictionary& data, std::string_view key, std::string_view fallback = {});
/// Empty when the key is missing or holds something else; Extensions::TryGetDictionary tells the difference.
[[nodiscard]] const Dictionary& GetData(const Dictionary& data, std::string_view key);
/// Empty when the key is missing or holds something else; Extensions::TryGetList tells the difference.
[[nodiscard]] const List& GetList(const Dictionary& data, std::string_view key);
} // namespace IStorableExtensions

/// Readers that neither throw nor log. Numbers are read through their text. A missing key or a null gives nothing.
namespace Extensions
{
[[nodiscard]] std::optional<int> TryGetInt(const Dictionary& data, std::string_view key);
[[nodiscard]] std::optional<std::int64_t> TryGetLong(const Dictionary& data, std::string_view key);
[[nodiscard]] std::optional<float> TryGetFloat(const Dictionary& data, std::string_view key);
[[nodiscard]] std::optional<std::string> TryGetString(const Dictionary& data, std::string_view key);
[[nodiscard]] const List* TryGetList(const Dictionary& data, std::string_view key);
[[nodiscard]] const Dictionary* TryGetDictionary(const Dictionary& data, std::string_view key);
} // namespace Extensions
