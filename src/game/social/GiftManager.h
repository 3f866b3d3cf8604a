#pragma once

#include "game/common/IStorable.h"
#include "game/common/ServerRecords.h"
#include "game/core/BaseManager.h"

/// Keeps the gifts and asks between friends. TODO(social)
class GiftManager final : public Manager<GiftManager>, public KeptSection
{
public:
    void RefreshAcceptedRequests(const std::vector<AcceptedOutcomeAskRequest>& requests) {}
};
