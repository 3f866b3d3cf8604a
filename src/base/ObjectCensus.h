#pragma once

#include <cstddef>
#include <map>
#include <string>

/// The live objects by class name, to tell what a leak keeps.
[[nodiscard]] std::map<std::string, std::size_t> LiveObjectCensus();
