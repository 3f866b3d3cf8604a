#pragma once

#include "game/common/IStorable.h"
#include "game/common/ServerRecords.h"
#include "game/core/BaseManager.h"
#include "game/social/AppRequests.h"

#include <string>
#include <vector>

/// A friend who runs one of the player's mines.
struct MineAdministratorOccupation
{
    MineAdministratorOccupation() = default;
    MineAdministratorOccupation(int mineId, std::string facebookUserId)
        : m_MineId(mineId), m_FacebookUserId(std::move(facebookUserId))
    {}

    /// "mine_id" and "fb_user_id".
    [[nodiscard]] Dictionary Store() const;
    /// False, logged, when a key is missing or does not convert.
    [[nodiscard]] bool Restore(const Dictionary& record);

    /// The mine's map-object id.
    int m_MineId = 0;
    std::string m_FacebookUserId;
};

/// The staff chosen for one mine.
struct RetainMineAdminProfile
{
    int m_MineId = 0;
    int m_AdministratorItemId = 0;
    /// How many posts the player fills with administrators of his own.
    int m_AdministratorItemsAmount = 0;
    /// Each from an accepted request for help at this mine.
    std::vector<std::string> m_AdministratorFacebookUserIds;
};

/// The friends' side of a mine's staff: it asks friends for help through the network, keeps their own requests for
/// help and the player's requests that they accepted (as the server tells them), confirms the friends chosen for a
/// mine at the server and keeps who runs which mine. A friend runs one of the player's mines at most. Its section is
/// shared by every map, so an occupation of a mine that the live map lacks stays as it is.
class FacebookMineAdminManager final : public Manager<FacebookMineAdminManager>, public IStorable
{
public:
    static constexpr int STORED_DATA_FORMAT_LEGACY = 0;
    static constexpr int STORED_DATA_FORMAT_V1 = 1;
    static constexpr std::int64_t REQUEST_LIFETIME = AppRequests::kRequestLifetime;

    /// Whenever a list changes.
    Event<> Change;

    [[nodiscard]] const std::vector<MineAdministratorOccupation>& Occupations() const { return m_Occupations; }
    /// Friends who ask the player to run one of their mines.
    [[nodiscard]] const std::vector<IncomeMineHelpRequest>& IncomeRequests() const { return m_IncomeRequests; }
    /// Friends who have agreed to run one of the player's mines.
    [[nodiscard]] const std::vector<AcceptedOutcomeMineHelpRequest>& AcceptedOutcomeRequests() const
    {
        return m_AcceptedOutcomeRequests;
    }
    /// What the friends' badge counts of this manager.
    [[nodiscard]] int PendingRequestCount() const
    {
        return static_cast<int>(m_IncomeRequests.size() + m_AcceptedOutcomeRequests.size());
    }
    [[nodiscard]] bool IsOccupied(const std::string& facebookUserId) const;

    /// From the network's requests to the player, deleting those that are too old or repeat one.
    void RefreshIncomeRequests();
    /// From the server's answer; a helper who repeats one, whose mine needs nobody or who runs a mine already is
    /// dropped at the server.
    void RefreshAcceptedOutcomeRequests(const std::vector<AcceptedOutcomeMineHelpRequest>& requests);
    /// Asks the friends through the network's dialog; the manager keeps nothing of it.
    void SendHelpRequest(int mineId, const std::vector<std::string>& recipientFacebookIds);
    /// By the network's request id.
    void AcceptIncomeRequest(const std::string& facebookRequestId);
    void RejectIncomeRequest(const std::string& facebookRequestId);
    /// Puts the staff to work: friends are confirmed at the server first, and a refusal leaves everything as it was.
    void StartRetainingMine(const RetainMineAdminProfile& profile);
    void ReleaseMine(int mineId);

    void OnInstanceStart() override;
    void OnPause(bool paused) override;
    void Store(Dictionary& data) override;
    /// Reads the current layout and the older one; never fails.
    bool Restore(const Dictionary& data) override;

private:
    void CheckOccupations();
    void RetainMine(const RetainMineAdminProfile& profile);
    void SetIncomeRequests(const std::vector<FacebookAppRequest>& appRequests);
    /// Removes the request of that id; false when there is none.
    bool TakeIncomeRequest(const std::string& facebookRequestId);
    [[nodiscard]] static std::vector<MineAdministratorOccupation> ReadLegacyOccupations(const Dictionary& data);

    std::vector<MineAdministratorOccupation> m_Occupations;
    std::vector<IncomeMineHelpRequest> m_IncomeRequests;
    std::vector<AcceptedOutcomeMineHelpRequest> m_AcceptedOutcomeRequests;
};
