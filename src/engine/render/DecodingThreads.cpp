/*
 * Runs queued work on a fixed set of threads: `Push` adds at the back, `Serve` takes from the
 * front on each thread, and one mutex guards both the queue and the stop flag.
 */
#include "engine/render/DecodingThreads.h"

Background::Background(unsigned threads)
{
    for (unsigned i = 0; i < threads; ++i)
        m_Threads.emplace_back([this] { Serve(); });
}

Background::~Background()
{
    // Outlives the lock, so that the dropped work is destroyed without the mutex held.
    std::deque<std::function<void()>> notBegun;
    {
        const std::scoped_lock lock(m_Mutex);
        m_Stopping = true;
        notBegun.swap(m_Queue);
    }
    m_Wake.notify_all();
}

void Background::Push(std::function<void()> work)
{
    {
        const std::scoped_lock lock(m_Mutex);
        m_Queue.push_back(std::move(work));
    }
    m_Wake.notify_one();
}

void Background::Serve()
{
    for (std::unique_lock lock(m_Mutex);;)
    {
        m_Wake.wait(lock, [this] { return m_Stopping || !m_Queue.empty(); });
        if (m_Queue.empty())
            return;
        std::function<void()> work = std::move(m_Queue.front());
        m_Queue.pop_front();
        lock.unlock();
        work();
        // Frees what the work captured before the lock is taken again.
        work = nullptr;
        lock.lock();
    }
}

std::counting_semaphore<1>& PreparingTurn()
{
    static std::counting_semaphore<1> turn(1);
    return turn;
}
