#pragma once

#include "game/common/IStorable.h"
#include "game/common/ServerRecords.h"
#include "game/core/BaseManager.h"

/// The staff chosen for one mine.
struct RetainMineAdminProfile
{
    int m_MineId = 0;
    int m_AdministratorItemId = 0;
    /// How many posts the player fills with administrators of his own.
    int m_AdministratorItemsAmount = 0;
    std::vector<std::string> m_AdministratorFacebookUserIds;
};

/// Keeps the friends who work as mine administrators. TODO(social)
class FacebookMineAdminManager final : public Manager<FacebookMineAdminManager>, public KeptSection
{
public:
    Event<> Change;

    [[nodiscard]] const std::vector<AcceptedOutcomeMineHelpRequest>& AcceptedOutcomeRequests() const
    {
        return m_AcceptedOutcomeRequests;
    }

    /// Takes the administrators and sets the mine working.
    void StartRetainingMine(const RetainMineAdminProfile& profile);

    /// Incoming requests for help and accepted outgoing ones.
    [[nodiscard]] int PendingRequestCount() const { return 0; }
    void ReleaseMine(int mineId) {}
    void RefreshAcceptedOutcomeRequests(const std::vector<AcceptedOutcomeMineHelpRequest>& requests) {}

private:
    void RetainMine(const RetainMineAdminProfile& profile);

    std::vector<AcceptedOutcomeMineHelpRequest> m_AcceptedOutcomeRequests;
};
