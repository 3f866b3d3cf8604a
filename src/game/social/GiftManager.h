#pragma once

#include "game/common/IStorable.h"
#include "game/common/ServerRecords.h"
#include "game/core/BaseManager.h"

/// Keeps the gifts and asks between friends. TODO(social)
class GiftManager final : public Manager<GiftManager>, public KeptSection
{
public:
    Event<> Change;

    /// Incoming asks and gifts, accepted asks, and friends whose gift of today is unanswered.
    [[nodiscard]] int PendingRequestCount() const { return 0; }
    void SendGiftRequest() {}
    /// When online, the friend picker for asks. TODO(social)
    void SendAskRequest() {}
    void RefreshAcceptedRequests(const std::vector<AcceptedOutcomeAskRequest>& requests) {}
};
