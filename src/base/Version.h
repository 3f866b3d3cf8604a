#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A dotted version of two to four numbers. "1.10" is newer than "1.9", and "1.2.0" newer than "1.2".
struct Version
{
    [[nodiscard]] static std::optional<Version> Parse(std::string_view text);

    [[nodiscard]] std::string ToString() const;
    auto operator<=>(const Version&) const = default;

    std::vector<int> numbers;
};
