#pragma once

#include "engine/platform/Java.h"

#include <string>
#include <vector>

/// The calls of a Java class, oldest first, each as `method(1, 2.5f, "text", null, ["a"])`: a record that a test
/// compares with what it expects and that reads as it is in a failure.
[[nodiscard]] std::vector<std::string> JavaTrace(const std::vector<JavaCall>& calls, std::string_view className);
