/*
 * Splits dotted text into numbers and joins them again.
 */
#include "base/Version.h"

#include "base/Text.h"

#include <fmt/format.h>

std::optional<Version> Version::Parse(std::string_view text)
{
    Version version;
    for (const std::string& piece : Text::Split(text, '.'))
    {
        // Text that is no number becomes -1, so one test turns away both it and negative numbers.
        version.numbers.push_back(Text::ParseInt(piece).value_or(-1));
        if (version.numbers.back() < 0)
            return std::nullopt;
    }
    return version.numbers.size() >= 2 && version.numbers.size() <= 4 ? std::optional(version) : std::nullopt;
}

std::string Version::ToString() const
{
    return fmt::to_string(fmt::join(numbers, "."));
}
