#pragma once

#include <functional>
#include <string_view>

/// Runs work on several cores.
namespace Jobs
{
void SetLimit(int cores);
int Limit();

/// Calls `work` with 0 to count - 1, in any order. After an exception no more are started, and the one with the lowest
/// index is thrown again.
void ForEach(size_t count, const std::function<void(size_t)>& work);

/// The same, showing progress under a title. `threadsPerCore` above 1 suits work that spends time waiting.
void ForEach(std::string_view title, size_t count, const std::function<void(size_t)>& work, int threadsPerCore = 1);
} // namespace Jobs
