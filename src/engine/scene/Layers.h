#pragma once

#include <cstdint>
#include <string_view>

/// A set of layers, one bit each.
using LayerMask = std::uint32_t;

/// Layers decide which cameras draw and pick an object. A name gets its number, 0 to 31, when it is first used.
namespace Layers
{
inline constexpr int kDefault = 0;
inline constexpr LayerMask kAll = ~LayerMask{0};

[[nodiscard]] int Index(std::string_view name);

[[nodiscard]] constexpr LayerMask Mask(int layer)
{
    return LayerMask{1} << layer;
}

[[nodiscard]] inline LayerMask Mask(std::string_view name)
{
    return Mask(Index(name));
}
} // namespace Layers
