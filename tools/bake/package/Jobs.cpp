/*
 * Hands out indices from one atomic counter to several threads, the caller's own included. A loop
 * returns or throws after its threads have ended, so the work may refer to the caller's locals.
 */
#include "bake/package/Jobs.h"

#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace
{
int limit = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

void RunOnThreads(size_t threadCount, size_t count, const std::function<void(size_t)>& work)
{
    std::vector<std::exception_ptr> errors(count);
    std::atomic<size_t> next = 0;
    const auto takeWork = [&] {
        for (size_t i; (i = next++) < count;)
        {
            try
            {
                work(i);
            }
            catch (...)
            {
                errors[i] = std::current_exception();
                // From here on `next++` gives count or more, which ends the other loops; work
                // already begun still finishes.
                next = count;
            }
        }
    };
    {
        // The threads are joined at the end of this block, before the errors are read. The caller
        // is a worker too, so a single job starts no thread.
        std::vector<std::jthread> threads;
        for (size_t i = 1; i < std::min(threadCount, count); ++i)
            threads.emplace_back(takeWork);
        takeWork();
    }
    for (const std::exception_ptr& error : errors)
        if (error)
            std::rethrow_exception(error);
}

/// Rewrites one line on a terminal; elsewhere prints a line for each fifth.
void ShowProgress(std::string_view title, size_t done, size_t count)
{
    // With 10 jobs, 2 * 5 / 10 is 1 but 1 * 5 / 10 is 0, so lines appear at 2, 4, 6, 8 and 10.
    if (isatty(STDERR_FILENO))
        fmt::print(stderr, "\r{}: {} of {}{}", title, done, count, done == count ? "\n" : "");
    else if (done > 0 && done * 5 / count != (done - 1) * 5 / count)
        fmt::print(stderr, "{}: {} of {}\n", title, done, count);
}
} // namespace

void Jobs::SetLimit(int cores)
{
    limit = std::max(1, cores);
}

int Jobs::Limit()
{
    return limit;
}

void Jobs::ForEach(size_t count, const std::function<void(size_t)>& work)
{
    RunOnThreads(limit, count, work);
}

void Jobs::ForEach(std::string_view title, size_t count, const std::function<void(size_t)>& work, int threadsPerCore)
{
    if (count == 0)
        return;
    std::mutex mutex;
    size_t done = 0;
    ShowProgress(title, done, count);
    RunOnThreads(static_cast<size_t>(limit) * threadsPerCore, count, [&](size_t i) {
        work(i);
        const std::scoped_lock lock(mutex);
        ShowProgress(title, ++done, count);
    });
}
