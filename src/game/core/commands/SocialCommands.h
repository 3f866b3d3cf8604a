#pragma once

#include "game/common/ServerRecords.h"
#include "game/core/commands/ServerCommand.h"

/// Fetches the player's requests that friends have accepted. A bad entry costs only that entry.
class GetAcceptedOutcomeRequestsCommand final : public ServerCommand
{
public:
    GetAcceptedOutcomeRequestsCommand() : ServerCommand("fb_user_request.get") {}

    [[nodiscard]] bool Succeeded() const { return m_Succeeded; }
    [[nodiscard]] const std::vector<AcceptedOutcomeAskRequest>& AskRequests() const { return m_AskRequests; }
    [[nodiscard]] const std::vector<AcceptedOutcomeMineHelpRequest>& MineHelpRequests() const
    {
        return m_MineHelpRequests;
    }

private:
    void OnRequestSucceeded(const Dictionary& payload) override;

    bool m_Succeeded = false;
    std::vector<AcceptedOutcomeAskRequest> m_AskRequests;
    std::vector<AcceptedOutcomeMineHelpRequest> m_MineHelpRequests;
};

/// The player has accepted a friend's request.
class AcceptIncomeRequestCommand final : public AcknowledgedCommand
{
public:
    explicit AcceptIncomeRequestCommand(const std::string& facebookRequestId)
        : AcknowledgedCommand("fb_user_request.accept", Status::Converted, {{"request_id", facebookRequestId}})
    {}

    [[nodiscard]] bool Succeeded() const { return IsAcknowledged(); }
};

/// The player takes the item that a friend has granted.
class ApplyWishCommand final : public AcknowledgedCommand
{
public:
    explicit ApplyWishCommand(const std::string& requestId)
        : AcknowledgedCommand("fb_user_request.apply_wish", Status::Converted, {{"request_id", requestId}})
    {}

    [[nodiscard]] bool Succeeded() const { return IsAcknowledged(); }
};

/// The player puts friends to work in a mine.
class ApplyManagerCommand final : public AcknowledgedCommand
{
public:
    explicit ApplyManagerCommand(const std::vector<std::string>& requestIds)
        : AcknowledgedCommand("fb_user_request.apply_manager", Status::Converted,
                              {{"request_id_list", ToList(requestIds)}})
    {}

    [[nodiscard]] bool Succeeded() const { return IsAcknowledged(); }
};

/// Drops accepted requests whose mine needs nobody any more.
class RemoveManagerRequestsCommand final : public ServerCommand
{
public:
    explicit RemoveManagerRequestsCommand(const std::vector<std::string>& requestIds)
        : ServerCommand("fb_user_request.remove_manager_requests", {{"request_id_list", ToList(requestIds)}})
    {}
};

/// Fetches another player's public profile.
class GetMiniPlayerProfileCommand final : public ServerCommand
{
public:
    explicit GetMiniPlayerProfileCommand(const std::string& userId)
        : ServerCommand("user.load_public_profile", {{"user_list", List{userId}}}), m_UserId(userId)
    {}

    [[nodiscard]] bool ProfileRecieved() const { return m_ProfileRecieved; }
    /// Gzip bytes.
    [[nodiscard]] const std::string& CompressedProfile() const { return m_CompressedProfile; }

private:
    void OnRequestSucceeded(const Dictionary& payload) override;

    std::string m_UserId;
    bool m_ProfileRecieved = false;
    std::string m_CompressedProfile;
};

// Requests for mine administrators that go through the game server alone. The game sends none of these three.

class SendRequestAdminMineCommand final : public AcknowledgedCommand
{
public:
    SendRequestAdminMineCommand(int mineId, const std::vector<std::string>& friendIdList)
        : AcknowledgedCommand("internal_work.request_send", Status::Integer,
                              {{"fb_id_list", ToList(friendIdList)}, {"data", mineId}}),
          m_MineId(mineId), m_FbUserList(friendIdList)
    {}

    [[nodiscard]] bool RequestDelivered() const { return IsAcknowledged(); }
    [[nodiscard]] int MineId() const { return m_MineId; }
    [[nodiscard]] const std::vector<std::string>& FbUserList() const { return m_FbUserList; }

private:
    int m_MineId;
    std::vector<std::string> m_FbUserList;
};

struct RequestData
{
    std::string m_UserId;
    std::string m_FbId;
    int m_MineId = 0;
    int m_Status = 0;
};

class GetRequestAdminMineCommand final : public ServerCommand
{
public:
    GetRequestAdminMineCommand() : ServerCommand("internal_work.requests_get") {}

    [[nodiscard]] bool DataRecived() const { return m_DataRecived; }
    [[nodiscard]] const std::vector<RequestData>& FbUserList() const { return m_FbUserList; }

private:
    void OnRequestSucceeded(const Dictionary& payload) override;

    bool m_DataRecived = false;
    std::vector<RequestData> m_FbUserList;
};

class AcceptRequestAdminMineCommand final : public AcknowledgedCommand
{
public:
    AcceptRequestAdminMineCommand(int mineId, const std::string& userId, const std::string& facebookUserId)
        : AcknowledgedCommand("internal_work.request_accept", Status::Integer,
                              {{"data", mineId}, {"to_uid", userId}, {"to_fb_id", facebookUserId}})
    {}

    [[nodiscard]] bool RequestDelivered() const { return IsAcknowledged(); }
};
