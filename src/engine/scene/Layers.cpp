/*
 * Numbers layer names in order of first use, with "Default" at 0, and never frees a number.
 */
#include "engine/scene/Layers.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

int Layers::Index(std::string_view name)
{
    static std::vector<std::string> names{"Default"};
    if (const auto known = std::ranges::find(names, name); known != names.end())
        return static_cast<int>(known - names.begin());
    // A mask has 32 bits, so the 33rd name throws.
    if (names.size() == std::numeric_limits<LayerMask>::digits)
        throw std::runtime_error("No layer is left for " + std::string(name));
    names.emplace_back(name);
    return static_cast<int>(names.size()) - 1;
}
