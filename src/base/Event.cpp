/*
 * Holds an event's subscriptions and calls them. A raise walks a shared snapshot, while additions
 * and removals go through Writable, which first copies a list that is shared, so a handler can
 * change the subscriptions without disturbing the walk. Entries of destroyed receivers are skipped
 * until a full list is swept.
 */
#include "base/Event.h"

#include "base/Log.h"

#include <algorithm>

namespace detail
{
bool Subscriptions::HasSubscribers() const
{
    return m_List && std::ranges::any_of(*m_List, [](const Subscription& entry) { return bool(entry.receiver); });
}

void Subscriptions::Append(Subscription subscription)
{
    auto& list = Writable();
    if (list.size() == list.capacity()) // Sweep out the dead before growing, so that adding stays cheap.
        std::erase_if(list, [](const Subscription& entry) { return !entry.receiver; });
    list.push_back(std::move(subscription));
}

void Subscriptions::Dispatch(void (*deliver)(void*, void*), void* call, bool guardEach) const
{
    // Keeps the list and its handlers alive even if one of them destroys the event, so no member
    // is read after this.
    const auto snapshot = m_List;
    if (!snapshot)
        return;
    for (const Subscription& entry : *snapshot)
    {
        // Checked at its turn, as an earlier handler may have destroyed this receiver.
        if (!entry.receiver)
            continue;
        if (guardEach)
            Guarded(*entry.receiver, [&] { deliver(entry.handler.get(), call); });
        else
            deliver(entry.handler.get(), call);
    }
}

std::vector<Subscriptions::Subscription>& Subscriptions::Writable()
{
    if (!m_List)
        m_List = std::make_shared<std::vector<Subscription>>();
    else if (m_List.use_count() > 1)
        m_List = std::make_shared<std::vector<Subscription>>(*m_List);
    return *m_List;
}

void Subscriptions::RemoveEvery(const Object* receiver)
{
    if (m_List)
        std::erase_if(Writable(), [&](const Subscription& entry) { return entry.receiver == receiver; });
}

void Subscriptions::RemoveLatest(const Object* receiver, MethodKey method)
{
    if (!m_List)
        return;
    auto& list = Writable();
    const auto latest = std::find_if(list.rbegin(), list.rend(), [&](const Subscription& entry) {
        return entry.receiver == receiver && entry.method == method;
    });
    // base() points one past the element found, hence the step: of A, B, A the second A goes.
    if (latest != list.rend())
        list.erase(std::next(latest).base());
}
} // namespace detail
