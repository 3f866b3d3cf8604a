#pragma once

#include "game/common/IStorable.h"
#include "game/common/ServerRecords.h"
#include "game/core/BaseManager.h"

/// Keeps the friends who work as mine administrators. TODO(social)
class FacebookMineAdminManager final : public Manager<FacebookMineAdminManager>, public KeptSection
{
public:
    void ReleaseMine(int mineId) {}
    void RefreshAcceptedOutcomeRequests(const std::vector<AcceptedOutcomeMineHelpRequest>& requests) {}
};
