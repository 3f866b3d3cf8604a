#pragma once

#include "base/Statics.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <semaphore>
#include <thread>
#include <type_traits>
#include <vector>

/// Threads that last the game, which decode pictures in turn. A thread of its own for each picture cost the main thread
/// its start, and the release of its stack once it had ended, in the frames that tiles came into view.
class Background
{
public:
    explicit Background(unsigned threads = std::clamp(std::thread::hardware_concurrency(), 2U, 8U));
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;
    /// Work not begun is dropped; work begun is finished first.
    ~Background();

    /// In the order asked, so that work that waits for earlier work never waits for work not begun.
    template <class Lane = Background, class Work>
    static auto Run(Work work) -> std::future<std::invoke_result_t<Work&>>
    {
        auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Work&>()>>(std::move(work));
        auto result = task->get_future();
        Static<Lane>().Push([task] { (*task)(); });
        return result;
    }

    /// Lets go of a result on one of the threads, where freeing a large picture takes nothing of a frame. One that is
    /// not ready yet is freed there anyway.
    template <class T>
    static void Drop(std::future<T>& result)
    {
        if (result.valid() && result.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            Static<Background>().Push([dropped = std::make_shared<std::future<T>>(std::move(result))] {});
        result = {};
    }

private:
    void Push(std::function<void()> work);
    void Serve();

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::deque<std::function<void()>> m_Queue;
    bool m_Stopping = false;
    /// Last, so that they are joined before the rest goes.
    std::vector<std::jthread> m_Threads;
};

/// The preparations' own thread, as they take turns (`PreparingTurn`): one that waits for its turn keeps no decode
/// waiting.
class PreparingLane final : public Background
{
public:
    PreparingLane() : Background(1) {}
};

/// Pictures are prepared one at a time, so that pages that come near the view together do not all hold their decoded
/// pixels at once.
[[nodiscard]] std::counting_semaphore<1>& PreparingTurn();
