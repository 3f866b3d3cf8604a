#pragma once

#include "base/Object.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

using Action = std::function<void()>;

namespace detail
{
/// Calls a method of the receiver or a plain callable, with the arguments if it takes them and else with none.
template <class T, class Handler, class... Args>
void CallHandler(T* receiver, Handler& handler, Args&&... args)
{
    if constexpr (std::is_member_function_pointer_v<Handler>)
    {
        if constexpr (std::is_invocable_v<Handler, T*, Args...>)
            (void)(receiver->*handler)(std::forward<Args>(args)...);
        else
            (void)(receiver->*handler)();
    }
    else if constexpr (std::is_invocable_v<Handler&, Args...>)
        (void)handler(std::forward<Args>(args)...);
    else
        (void)handler();
}

/// The bits of a pointer to a method, by which a subscription is found again. All zero for a lambda.
using MethodKey = std::array<std::uintptr_t, 2>;

template <class Handler>
MethodKey KeyOf(const Handler& handler)
{
    MethodKey key{};
    if constexpr (std::is_member_function_pointer_v<Handler>)
        std::memcpy(key.data(), &handler, sizeof handler);
    return key;
}

/// The part of an Event that does not depend on its arguments.
class Subscriptions
{
public:
    /// Ends every subscription of the receiver, lambdas included.
    template <class T>
    void RemoveAll(T* receiver)
    {
        RemoveEvery(ObjectOf(receiver));
    }
    /// Ends the receiver's latest subscription with this method; harmless when there is none.
    template <class T, class Method>
    void Remove(T* receiver, Method method)
    {
        static_assert(std::is_member_function_pointer_v<Method>);
        RemoveLatest(ObjectOf(receiver), KeyOf(method));
    }
    void Clear() { m_List.reset(); }
    [[nodiscard]] bool HasSubscribers() const;

protected:
    struct Subscription
    {
        Ref<Object> receiver;
        MethodKey method;
        std::shared_ptr<void> handler;
    };

    void Append(Subscription subscription);
    /// Calls `deliver` with the handler of each live subscriber. This object may be gone by the time that returns.
    void Dispatch(void (*deliver)(void* handler, void* call), void* call, bool guardEach) const;

private:
    std::vector<Subscription>& Writable();
    void RemoveEvery(const Object* receiver);
    void RemoveLatest(const Object* receiver, MethodKey method);

    // Shared with the dispatches under way, and copied before a change while there is one.
    std::shared_ptr<std::vector<Subscription>> m_List;
};
} // namespace detail

/// A multicast event. Raising it calls a snapshot of the subscribers in subscription order and skips destroyed
/// receivers; it keeps no receiver alive. A handler takes all of the arguments or none.
template <class... Args>
class Event : public detail::Subscriptions
{
public:
    /// `handler` is a method of the receiver or a lambda. A lambda may capture `this`: it dies with the receiver.
    template <class T, class Handler>
    void Add(T* receiver, Handler handler)
    {
        const detail::MethodKey key = detail::KeyOf(handler);
        Append({detail::ObjectOf(receiver), key,
                std::make_shared<Function>([receiver, handler = std::move(handler)](const Args&... args) mutable {
                    detail::CallHandler(receiver, handler, args...);
                })});
    }

    void operator()(const Args&... args) const { Raise(false, args...); }
    /// Like a plain raise, but logs what a handler throws and goes on with the next.
    void RaiseGuarded(const Args&... args) const { Raise(true, args...); }

private:
    using Function = std::function<void(const Args&...)>;

    void Raise(bool guardEach, const Args&... args) const
    {
        auto call = [&](Function& handler) { handler(args...); };
        Dispatch(
            [](void* handler, void* with) { (*static_cast<decltype(call)*>(with))(*static_cast<Function*>(handler)); },
            &call, guardEach);
    }
};

/// A callback for later that does nothing once its receiver is gone: `Bind(this, &T::Method)` or
/// `Bind(this, [this] { ... })`. It converts to any std::function that returns nothing.
template <class T, class Handler>
[[nodiscard]] auto Bind(T* receiver, Handler handler)
{
    return [target = Ref<T>(receiver), handler = std::move(handler)](auto&&... args) -> void {
        if (T* alive = target.Get())
            detail::CallHandler(alive, const_cast<Handler&>(handler), std::forward<decltype(args)>(args)...);
    };
}

/// Calls an optional callback. It runs on a copy, so the callback may replace or clear itself.
template <class... Params, class... Args>
void Invoke(std::function<void(Params...)> callback, Args&&... args)
{
    if (callback)
        callback(std::forward<Args>(args)...);
}
