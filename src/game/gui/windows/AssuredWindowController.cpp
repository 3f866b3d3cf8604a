/*
 * Queues windows that must be shown, in a vector whose order is the order of showing: new requests
 * join at the back, the front is served next, and Store() and Restore() keep that order.
 */
#include "game/gui/windows/AssuredWindowController.h"

#include "base/Convert.h"
#include "base/Log.h"

#include <algorithm>

const AssuredWindowRequest& AssuredWindowController::CreateAssuredWindowRequest(std::string name,
                                                                                std::string contextString)
{
    m_AssuredWindowRequests.push_back({GetUniqueAssuredWindowRequestId(), std::move(name), std::move(contextString)});
    // Points into the vector, so it holds only until the next request is added or removed.
    return m_AssuredWindowRequests.back();
}

int AssuredWindowController::GetUniqueAssuredWindowRequestId() const
{
    // One above the highest id still queued: 3 and 7 give 8, an empty queue gives 1. Once 7 is
    // destroyed, the next is 4, so an id is unique only among the waiting requests.
    int highest = 0;
    for (const AssuredWindowRequest& request : m_AssuredWindowRequests)
        highest = std::max(highest, request.m_Id);
    return highest + 1;
}

void AssuredWindowController::DestroyAssuredWindowRequest(int requestId)
{
    // An unknown id removes nothing.
    std::erase_if(m_AssuredWindowRequests, [&](const auto& request) { return request.m_Id == requestId; });
}

const AssuredWindowRequest* AssuredWindowController::GetAssuredWindowsRequests() const
{
    return m_AssuredWindowRequests.empty() ? nullptr : &m_AssuredWindowRequests.front();
}

Dictionary AssuredWindowController::Store() const
{
    List requests;
    for (const auto& [id, window, context] : m_AssuredWindowRequests)
        requests.emplace_back(Dictionary{{"id", id}, {"window", window}, {"context", context}});
    return {{"requests", std::move(requests)}};
}

void AssuredWindowController::Restore(const Dictionary& data)
{
    try
    {
        for (const Value& element : Required(data, "requests").AsList())
        {
            const Dictionary& request = element.AsDictionary();
            // All three fields are read before anything is added, so a damaged request leaves no
            // half of itself; the exception also ends the loop, and later requests are not read.
            m_AssuredWindowRequests.push_back({RequiredInt(request, "id"),
                                               Convert::ToString(Required(request, "window")),
                                               Convert::ToString(Required(request, "context"))});
        }
    }
    catch (const std::exception& failure)
    {
        Log::Warning("Cannot restore the assured windows: {}", failure.what());
    }
}
