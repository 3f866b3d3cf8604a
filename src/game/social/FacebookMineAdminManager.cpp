/*
 * Keeps three lists in step: friends at work in mines, friends asking the player for help, and
 * friends who agreed to help him. Income requests come from the social manager's app requests,
 * accepted ones from the server, and each refresh rebuilds its list from nothing. Staffing runs
 * from StartRetainingMine() through the server's confirmation to RetainMine(), which turns
 * accepted requests into occupations and lets the mine go on. Only the occupations are saved; the
 * two request lists are filled again from their sources.
 */
#include "game/social/FacebookMineAdminManager.h"

#include "base/Log.h"
#include "base/Ranges.h"
#include "game/common/SaveTable.h"
#include "game/content/LocMan.h"
#include "game/core/commands/ServerCommandTransport.h"
#include "game/core/commands/SocialCommands.h"
#include "game/economy/Tools.h"
#include "game/gui/UiUtility.h"
#include "game/social/FacebookManager.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"

namespace
{
/// The state of an entry of the older layout that made an occupation.
constexpr int kLegacyOccupiedState = 2;

/// Before its working life: built again, or not yet.
bool IsBeforeWork(MineState state)
{
    using enum MineState;
    // In these states a mine has no use for staff yet, so CheckOccupations() takes an occupation
    // found here as left over and frees the friend.
    return state == Locked || state == WaitingForBuilding || state == Building || state == BuildingCompleted ||
           state == WaitForBuildRoute;
}

/// A mine of another map needs its staff for all this map knows.
bool WaitsForStaff(int mineId)
{
    const Ref<MineLogic> mine = MineManager::Instance()->GetMine(mineId);
    // A mine that the live map lacks counts as waiting, so its accepted requests are kept instead
    // of being dropped at the server.
    return !mine || mine->State() == MineState::WaitAdministrator;
}
} // namespace

Dictionary MineAdministratorOccupation::Store() const
{
    return {{"mine_id", m_MineId}, {"fb_user_id", m_FacebookUserId}};
}

bool MineAdministratorOccupation::Restore(const Dictionary& record)
{
    return Guarded("MineAdministratorOccupation", [&] {
        // The mine's id waits in a local until the friend's id has converted too, so a record with
        // either key bad leaves both fields as they were.
        const int mineId = RequiredInt(record, "mine_id");
        m_FacebookUserId = Convert::ToString(Required(record, "fb_user_id"));
        m_MineId = mineId;
    });
}

bool FacebookMineAdminManager::IsOccupied(const std::string& facebookUserId) const
{
    return FindBy(m_Occupations, &MineAdministratorOccupation::m_FacebookUserId, facebookUserId) != nullptr;
}

void FacebookMineAdminManager::OnInstanceStart()
{
    // The list as it stands is read once here, since the event added below brings only later
    // changes.
    RefreshIncomeRequests();
    CheckOccupations();
    FacebookManager::Instance()->AppRequestsChangeEvent.Add(this, &FacebookMineAdminManager::SetIncomeRequests);
}

void FacebookMineAdminManager::OnPause(bool paused)
{
    if (!paused)
        CheckOccupations();
}

void FacebookMineAdminManager::CheckOccupations()
{
    const MineManager& mines = *MineManager::Instance();
    // An occupation goes only when its mine is on this map and before its work. A null mine
    // belongs to another map and proves nothing, so its occupation stays.
    std::erase_if(m_Occupations, [&](const MineAdministratorOccupation& occupation) {
        const Ref<MineLogic> mine = mines.GetMine(occupation.m_MineId);
        return mine && IsBeforeWork(mine->State());
    });
}

void FacebookMineAdminManager::RefreshIncomeRequests()
{
    SetIncomeRequests(FacebookManager::Instance()->AppRequests());
}

void FacebookMineAdminManager::SetIncomeRequests(const std::vector<FacebookAppRequest>& appRequests)
{
    m_IncomeRequests.clear();
    AppRequests::RefreshIncomeRequests(appRequests, REQUEST_LIFETIME, [this](const FacebookAppRequest& appRequest) {
        // The same app requests also carry other things, such as gifts. One that does not parse as
        // a call for help at a mine is answered with NotOurs, which leaves it out of this list.
        if (auto request = IncomeMineHelpRequest::TryParse(appRequest))
            return AppRequests::Collect(m_IncomeRequests, std::move(*request));
        return AppRequests::Verdict::NotOurs;
    });
    Change();
}

// The argument must not be this manager's own list, which is cleared before the argument is read.
void FacebookMineAdminManager::RefreshAcceptedOutcomeRequests(
    const std::vector<AcceptedOutcomeMineHelpRequest>& requests)
{
    m_AcceptedOutcomeRequests.clear();
    std::vector<std::string> dropped;
    for (const AcceptedOutcomeMineHelpRequest& request : requests)
    {
        // Compared only with requests already kept, so the first of several similar ones wins: of
        // ids "a" and "b", in that order, "a" stays and "b" is dropped. A request dropped for
        // another reason does not stand in the way of a later one.
        const bool repeated =
            std::ranges::any_of(m_AcceptedOutcomeRequests, [&](const auto& kept) { return kept.SimilarTo(request); });
        if (!repeated && WaitsForStaff(request.MineId) && !IsOccupied(request.FacebookUserId))
            m_AcceptedOutcomeRequests.push_back(request);
        else
            dropped.push_back(request.Id);
    }
    // The ids go to the server in a single command, and none is sent when every request was kept.
    if (!dropped.empty())
        ServerCommandTransport::Instance()->EnqueueCommand(Make<RemoveManagerRequestsCommand>(dropped));
    Change();
}

void FacebookMineAdminManager::SendHelpRequest(int mineId, const std::vector<std::string>& recipientFacebookIds)
{
    Guarded(*this, [&] {
        // The mine's id travels in the request's data. The callback is empty because the dialog's
        // result is not needed: friends who agree turn up later in the server's list of accepted
        // requests.
        FacebookManager::Instance()->OpenGameRequestDialog(LocMan::GetStr("call_friends_message"),
                                                           LocMan::GetStr("call_friends_title"),
                                                           AppRequestData::MineHelp(mineId), recipientFacebookIds, {});
    });
}

bool FacebookMineAdminManager::TakeIncomeRequest(const std::string& facebookRequestId)
{
    // The result lets the callers act once per request: a second tap on the same one finds
    // nothing, so it sends no command and raises no event.
    return std::erase_if(m_IncomeRequests, [&](const IncomeMineHelpRequest& request) {
               return request.FacebookRequestId == facebookRequestId;
           }) > 0;
}

void FacebookMineAdminManager::AcceptIncomeRequest(const std::string& facebookRequestId)
{
    if (!TakeIncomeRequest(facebookRequestId))
        return;
    ServerCommandTransport::Instance()->EnqueueCommand(Make<AcceptIncomeRequestCommand>(facebookRequestId));
    Change();
}

void FacebookMineAdminManager::RejectIncomeRequest(const std::string& facebookRequestId)
{
    if (!TakeIncomeRequest(facebookRequestId))
        return;
    // A rejection goes to the network alone, while an acceptance goes to the server as a command.
    FacebookManager::Instance()->DeleteGraphObject(facebookRequestId);
    Change();
}

void FacebookMineAdminManager::StartRetainingMine(const RetainMineAdminProfile& profile)
{
    // Without friends there is nothing for the server to confirm, so the player's own
    // administrators start before this method returns.
    if (profile.m_AdministratorFacebookUserIds.empty())
        return RetainMine(profile);
    std::vector<std::string> requestIds;
    // Matched by mine and friend together, because the same friend may have accepted for another
    // mine as well, and that request is not the one to confirm.
    for (const std::string& friendId : profile.m_AdministratorFacebookUserIds)
        if (const auto* request = FindFirst(m_AcceptedOutcomeRequests, [&](const AcceptedOutcomeMineHelpRequest& r) {
                return r.MineId == profile.m_MineId && r.FacebookUserId == friendId;
            }))
            requestIds.push_back(request->Id);
    // The profile is captured by value, since the answer comes after this method has returned.
    // Until then neither the lists nor the player's administrators are touched.
    ServerCommandTransport::Instance()->EnqueueCommand(
        Make<ApplyManagerCommand>(requestIds), this, [this, profile](const ApplyManagerCommand& answer) {
            // The mine may have been staffed meanwhile, by a second tap or with the player's own administrators:
            // those are not taken twice, and a refusal then has nothing to tell.
            if (!WaitsForStaff(profile.m_MineId))
                Log::Warning("Mine {0} was staffed while its friends were confirmed", profile.m_MineId);
            else if (answer.Succeeded())
                RetainMine(profile);
            else
                UiUtility::ShowMessage(LocMan::GetStr("accept_manager_error_default"));
            Change();
        });
}

// Leaves the mine with exactly the profile's friends. If mine 7 gets "a" and "b" while "a" is at
// mine 3, the entry for 3 goes and (7, a) and (7, b) remain.
void FacebookMineAdminManager::RetainMine(const RetainMineAdminProfile& profile)
{
    std::erase_if(m_AcceptedOutcomeRequests, [&](const auto& request) { return request.MineId == profile.m_MineId; });
    std::erase_if(m_Occupations, [&](const auto& occupation) { return occupation.m_MineId == profile.m_MineId; });
    for (const std::string& friendId : profile.m_AdministratorFacebookUserIds)
    {
        // A friend now at work can help nowhere else, so his accepted requests for other mines go
        // too. Erasing his occupations before adding the new one keeps him to one mine, even if
        // the profile names him twice.
        std::erase_if(m_AcceptedOutcomeRequests,
                      [&](const auto& request) { return request.FacebookUserId == friendId; });
        std::erase_if(m_Occupations, [&](const auto& occupation) { return occupation.m_FacebookUserId == friendId; });
        m_Occupations.emplace_back(profile.m_MineId, friendId);
    }
    // The window counted the player's own administrators when it was filled; should they be gone since, the mine
    // is staffed all the same.
    if (profile.m_AdministratorItemsAmount > 0)
        (void)Tools::Withdraw({.m_Items = {{profile.m_AdministratorItemId, profile.m_AdministratorItemsAmount}}},
                              GameTransactionContextType::mine, profile.m_MineId);
    // Comes last, so that the occupations are complete when the mine moves on. For a mine that is
    // not on this map the occupations alone are recorded.
    if (const Ref<MineLogic> mine = MineManager::Instance()->GetMine(profile.m_MineId))
        mine->FinishWaitingForAdministrator();
}

void FacebookMineAdminManager::ReleaseMine(int mineId)
{
    std::erase_if(m_Occupations, [&](const auto& occupation) { return occupation.m_MineId == mineId; });
    Change();
}

void FacebookMineAdminManager::Store(Dictionary& data)
{
    SaveTable table = SaveTable::Writing(data);
    int format = STORED_DATA_FORMAT_V1;
    table.Field("format", format);
    table.Records("occupations", m_Occupations);
}

bool FacebookMineAdminManager::Restore(const Dictionary& data)
{
    // Data without a "format" key counts as format 0 and goes to the older reader, as does any
    // number other than 1.
    if (GetInt(data, "format", STORED_DATA_FORMAT_LEGACY) == STORED_DATA_FORMAT_V1)
        SaveTable::Reading(data).Records("occupations", m_Occupations);
    else
        m_Occupations = ReadLegacyOccupations(data);
    return true;
}

std::vector<MineAdministratorOccupation> FacebookMineAdminManager::ReadLegacyOccupations(const Dictionary& data)
{
    std::vector<MineAdministratorOccupation> occupations;
    // Each entry has its own guard, so one with a missing or unreadable key is skipped and the
    // rest are still read.
    for (const Value& entry : GetList(data, "FriendsMineAdmins"))
        Guarded("FacebookMineAdminManager", [&] {
            const Dictionary& record = entry.AsDictionary();
            std::string friendId = Convert::ToString(Required(record, "fb_user_id"));
            const int mineId = RequiredInt(record, "mine_id");
            const int state = RequiredInt(record, "state");
            // Only state 2 becomes an occupation, and the first such entry of a friend wins: with
            // "a" at mine 4 and again at mine 9, both in state 2, mine 4 is kept. This holds older
            // data to one mine per friend.
            if (state == kLegacyOccupiedState &&
                !FindBy(occupations, &MineAdministratorOccupation::m_FacebookUserId, friendId))
                occupations.emplace_back(mineId, std::move(friendId));
        });
    return occupations;
}
