// Precompiled for the baker. Only system headers belong here.
#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <numeric>
#include <optional>
#include <ranges>
#include <set>
#include <unordered_set>

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
