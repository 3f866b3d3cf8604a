#include "game/core/commands/SocialCommands.h"

#include "base/Base64.h"
#include "base/Convert.h"
#include "base/Log.h"
#include "engine/platform/WallClock.h"

namespace
{
template <class Request>
std::vector<Request> ReadRequests(const List& list, std::string_view subjectKey, std::int64_t now)
{
    std::vector<Request> requests;
    for (const Value& element : list)
        Guarded("GetAcceptedOutcomeRequestsCommand", [&] {
            const Dictionary& entry = element.AsDictionary();
            requests.push_back({Convert::ToString(Required(entry, "id")), RequiredInt(entry, subjectKey),
                                Convert::ToString(Required(entry, "from_fb_id")), now});
        });
    return requests;
}
} // namespace

void GetAcceptedOutcomeRequestsCommand::OnRequestSucceeded(const Dictionary& payload)
{
    m_Succeeded = Required(payload, "status").AsInteger() == SUCCESS_STATUS_CODE;
    if (!m_Succeeded)
        return;
    const std::int64_t now = WallClock::UnixSeconds();
    m_AskRequests = ReadRequests<AcceptedOutcomeAskRequest>(GetList(payload, "data_list"), "item_id", now);
    m_MineHelpRequests =
        ReadRequests<AcceptedOutcomeMineHelpRequest>(GetList(payload, "manager_list"), "object_id", now);
}

void GetMiniPlayerProfileCommand::OnRequestSucceeded(const Dictionary& payload)
{
    const List& users = GetList(payload, "user_list");
    if (users.empty() || users[0].IsNull())
        return;
    const Dictionary& user = users[0].AsDictionary();
    const std::string profile = GetString(user, "public_profile");
    if (GetString(user, "user_id") != m_UserId)
        return Log::Warning("The server answered with the public profile of another user than {0}", m_UserId);
    if (profile.empty())
        return;
    m_CompressedProfile = Base64::Decode(profile);
    m_ProfileRecieved = true;
}

void GetRequestAdminMineCommand::OnRequestSucceeded(const Dictionary& payload)
{
    if (Required(payload, "status").AsInteger() != SUCCESS_STATUS_CODE)
        return;
    for (const Value& element : GetList(payload, "data"))
    {
        const Dictionary& entry = element.AsDictionary();
        m_FbUserList.push_back({GetString(entry, "from_uid"), GetString(entry, "from_fb_id"),
                                Extensions::TryGetInt(entry, "data").value_or(0),
                                Extensions::TryGetInt(entry, "status").value_or(0)});
    }
    m_DataRecived = true;
}
