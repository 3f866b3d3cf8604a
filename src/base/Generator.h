#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

/// A sequence that a coroutine produces one element at a time: the body runs on to its next `co_yield` only when the
/// next element is asked for, so what it yields may depend on what happened since the last one. The body may yield a
/// whole sequence too, whose elements come in their turn, each as it is asked for, before the body goes on.
template <class T>
class [[nodiscard]] Generator
{
public:
    struct promise_type
    {
        std::optional<T> current;
        std::exception_ptr failure;
        /// The sequence yielded last, while it has elements left.
        std::unique_ptr<Generator> inner;

        Generator get_return_object() { return Generator(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(T value)
        {
            current = std::move(value);
            return {};
        }
        std::suspend_always yield_value(Generator sequence)
        {
            inner = std::make_unique<Generator>(std::move(sequence));
            return {};
        }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Generator() = default;
    Generator(Generator&& other) noexcept : m_Handle(std::exchange(other.m_Handle, nullptr)) {}
    Generator& operator=(Generator other) noexcept
    {
        std::swap(m_Handle, other.m_Handle);
        return *this;
    }
    ~Generator()
    {
        if (m_Handle)
            m_Handle.destroy();
    }

    /// Runs the body to its next element, or passes on what it throws. Empty once the body has ended.
    std::optional<T> Next()
    {
        while (m_Handle && !m_Handle.done())
        {
            auto& promise = m_Handle.promise();
            if (promise.inner)
            {
                if (std::optional<T> element = promise.inner->Next())
                    return element;
                promise.inner.reset();
            }
            promise.current.reset();
            m_Handle.resume();
            if (promise.failure)
                std::rethrow_exception(std::exchange(promise.failure, nullptr));
            if (promise.current)
                return std::exchange(promise.current, std::nullopt);
        }
        return std::nullopt;
    }

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit Generator(Handle handle) : m_Handle(handle) {}

    Handle m_Handle;
};
