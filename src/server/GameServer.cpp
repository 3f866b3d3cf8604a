/*
 * Answers the game's HTTP requests by their path: commands, calls to the social network, portraits
 * and error reports. Commands and network calls both run inside Change, which gives them a copy of
 * the state, writes the result to disk and only then puts it in place of the old one. A signed
 * request finds its account in that copy, so whatever the handler does to the account is saved or
 * dropped as a whole. Failures travel as exceptions up to Answer, which makes a reply of them. The
 * state is read once, when the server is built.
 */
#include "server/GameServer.h"

#include "base/Convert.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "server/Commands.h"
#include "server/FriendsNetwork.h"

#include <algorithm>

namespace
{
constexpr std::string_view kStateFile = "state.json";
/// A state that grows past this is refused, and a file larger than this is not read.
constexpr std::uintmax_t kLargestStateBytes = 16 << 20;
constexpr std::string_view kErrorReportFile = "last-errors.json";
constexpr std::string_view kGraphPath = "/graph";
constexpr std::string_view kPictureSuffix = "/picture";
constexpr int kHttpBadRequest = 400;
constexpr int kHttpForbidden = 403;
constexpr int kHttpNotFound = 404;
constexpr int kHttpServerError = 500;

// For commands that need nothing done: RunCommand adds the status of success to the empty payload.
Dictionary Acknowledge(const CommandCall&)
{
    return {};
}

// A command is signed unless its row says otherwise. An unsigned one runs with a null account, so
// its handler must not count on a caller.
struct Command
{
    std::string_view word;
    Dictionary (*run)(const CommandCall&);
    bool isSigned = true;
};

constexpr Command kCommands[] = {
    {"user.get_id", Commands::GetId, false},
    {"user.save", Commands::Save},
    {"user.save_sync_ts", Commands::ConfirmSync},
    {"user.get_shared_meta", Commands::GetSharedMeta},
    {"user.get_shared_meta_unsigned", Commands::GetSharedMeta, false},
    {"user.load_shared", Commands::LoadShared},
    {"user.load_shared_unsigned", Commands::LoadShared, false},
    {"user.transfer", Commands::Transfer},
    {"user.load_public_profile", Commands::LoadPublicProfile},
    {"user.daily_bonus", Commands::DailyBonus},
    {"game.pending_reward", Commands::PendingRewards},
    {"game.resume", Commands::Resume},
    {"game.save_feedback", Commands::SaveFeedback},
    {"promo.redeem", Commands::RedeemPromo},
    {"server.city_reputation", Commands::WantedResources},
    {"city.get_rating", Commands::GetRating},
    {"city.save_reputation", Commands::SaveReputation},
    {"game.qfc_reward", Acknowledge},
    {"game.store_events", Commands::StoreEvents},
    {"game.store_event_complete", Commands::StoreEventComplete},
    {"metric.add", Acknowledge},
    {"fb_user_request.get", Commands::GetAcceptedRequests},
    {"fb_user_request.accept", Commands::AcceptRequest},
    {"fb_user_request.apply_wish", Commands::ApplyWish},
    {"fb_user_request.apply_manager", Commands::ApplyManager},
    {"fb_user_request.remove_manager_requests", Commands::RemoveManagerRequests},
    {"internal_work.request_send", Acknowledge},
    {"internal_work.requests_get", Acknowledge},
    {"internal_work.request_accept", Acknowledge},
    {"server.city_reputation_event", Acknowledge},
};

/// Takes the same time wherever the two differ.
bool IsSameSecret(std::string_view a, std::string_view b)
{
    // Strings of different lengths start out as different, since the loop compares only the length
    // they share. The differing bits of each pair are gathered with no early exit, so "abc"
    // against "abd" runs through all three pairs.
    int difference = a.size() != b.size();
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        difference |= a[i] ^ b[i];
    return difference == 0;
}

Account& SignIn(ServerState& state, const std::string& userId, const std::string& authKey)
{
    // The game never asks for a second identity, so a server that has lost its file takes the player's back.
    if (state.accounts.empty() && !userId.empty() && !authKey.empty())
        state.accounts.push_back({userId, authKey});

    // An unknown id and a wrong key end in the same error. The account returned is part of the
    // state passed in, which for both callers is the copy inside Change, so the reference must not
    // be kept beyond the change.
    Account* account = state.FindAccount(userId);
    if (!account || !IsSameSecret(account->authKey, authKey))
        throw std::runtime_error("Wrong user id or auth key");
    return *account;
}

// Runs after the command, so "need_transfer" tells how the command left the account. The client's
// own time is handed back as it came.
Dictionary ResponseState(const CommandCall& call)
{
    Dictionary state{{"server_time", call.now},
                     {"client_local_ts", call.request["state"]["client_local_ts"]},
                     {"flags", Dictionary()}};
    // There is no account when the command is unsigned.
    if (call.account && !call.account->transferProfile.empty())
        state["need_transfer"] = 1;
    return state;
}
} // namespace

const List& CommandCall::Table(std::string_view name) const
{
    return GetList(tables.AsDictionary(), name);
}

// ReadState uses m_Folder, so the class must declare m_Folder ahead of m_State: members are
// initialised in the order of their declaration. Tables that are not a dictionary are replaced by
// an empty one.
GameServer::GameServer(std::filesystem::path folder, Value tables, Pictures pictures)
    : m_Folder(std::move(folder)), m_Tables(tables.IfDictionary() ? std::move(tables) : Dictionary()),
      m_Pictures(std::move(pictures)), m_State(ReadState())
{}

HttpAnswer GameServer::Answer(const HttpRequest& request, std::int64_t now)
{
    // The order of the handlers matters, since std::system_error is itself a std::exception.
    // Trouble with files, which the standard library reports as a kind of system_error, gives the
    // HTTP error, while other failures give a refusal that the game can read in the body.
    try
    {
        if (request.path == "/logic")
            return {.body = Json::Write(RunCommand(request, now))};
        if (request.path == kGraphPath)
            return {.body = Json::Write(RunGraphCall(request, now))};
        // The slash keeps out paths that merely begin with the same letters, such as
        // "/graphics/picture".
        if (request.path.starts_with(std::string(kGraphPath) + "/") && request.path.ends_with(kPictureSuffix))
            return Picture(request);
        if (request.path == "/feedback.php")
            return KeepErrorReport(request);
        // There are never newer texts than those built in.
        return request.path == "/version.timestamp" ? HttpAnswer{.body = "0"} : HttpAnswer{kHttpNotFound};
    }
    catch (const std::system_error&)
    {
        return {kHttpServerError};
    }
    catch (const std::exception& exception)
    {
        return {.body = Json::Write(Dictionary{{"status", kStatusRefused}, {"error", exception.what()}})};
    }
}

void GameServer::Change(const std::function<void(ServerState&)>& change)
{
    // Held through the write as well, so changes follow one another and none is built on a state
    // that another is about to replace.
    const std::scoped_lock lock(m_Mutex);
    // Work goes on in a copy, so an exception from the callback, the size check or the write
    // leaves m_State as it was.
    ServerState changed = m_State;
    change(changed);
    // A call that changed nothing costs no write.
    if (changed == m_State)
        return;
    const std::string text = Json::Write(changed.ToValue());
    // Measured on the text as it will lie on disk, against the same limit that ReadState applies
    // to the file.
    if (text.size() > kLargestStateBytes)
        throw std::runtime_error("The server's state would grow too large");
    // Written before it is taken over: if the write fails, memory still agrees with the last file
    // written.
    Write(kStateFile, text);
    m_State = std::move(changed);
}

Dictionary GameServer::RunCommand(const HttpRequest& request, std::int64_t now)
{
    const std::string word = request.Query("cmd");
    const Command* command = std::ranges::find(kCommands, word, &Command::word);
    const Value body = Json::Parse(request.body);
    // Checked ahead of Change, so that a malformed request neither waits for the lock nor copies
    // the state.
    if (command == std::end(kCommands) || !body.IfDictionary())
        throw std::runtime_error("Unknown command or malformed body");

    Dictionary response{{"status", kStatusSuccess}};
    Change([&](ServerState& state) {
        // Signing in happens inside the change, because the account must belong to the copy that
        // the command works on.
        Account* account =
            command->isSigned ? &SignIn(state, request.Query("user_id"), request.Query("auth_key")) : nullptr;
        const CommandCall call{body, now, m_Tables, state, account, request.host};
        Dictionary payload = command->run(call);
        // Handlers set a status only when it is not plain success. An empty payload, as from
        // RemoveManagerRequests, goes out as a success. A refusal keeps its own status within the
        // payload, while the outer status still says that the request was carried out.
        if (!payload.Contains("status"))
            payload["status"] = kStatusSuccess;
        response["state"] = ResponseState(call);
        response[word] = std::move(payload);
    });
    // Reached only once the state is saved, so the game never hears of a success that was not
    // kept.
    return response;
}

Dictionary GameServer::RunGraphCall(const HttpRequest& request, std::int64_t now)
{
    const Value body = Json::Parse(request.body);
    if (!body.IfDictionary())
        throw std::runtime_error("Malformed body");
    // Filled within the change but returned after it: if saving throws, this answer is lost and
    // the error goes out in its place. It has no envelope of status and state as a command's has.
    Dictionary answer;
    Change([&](ServerState& state) {
        Account& account = SignIn(state, request.Query("user_id"), request.Query("auth_key"));
        answer = FriendsNetwork::Answer({body, now, m_Tables, state, &account, request.host});
    });
    return answer;
}

// Takes no lock, since it reads the tables and the pictures but not the state.
HttpAnswer GameServer::Picture(const HttpRequest& request) const
{
    const std::string_view path = request.path;
    // One past the slash after the prefix. In "/graph/42/picture", of 17 characters, the id starts
    // at 7 and takes 17 - 7 - 8 = 2. "/graph/picture" also gets here, as prefix and suffix share a
    // slash; its 14 characters are too few, so its id is empty.
    const std::size_t start = kGraphPath.size() + 1;
    const std::string_view id = path.size() > start + kPictureSuffix.size()
                                    ? path.substr(start, path.size() - start - kPictureSuffix.size())
                                    : std::string_view();
    // The id is one segment of the path, and never a way into another.
    if (id.empty() || id.find('/') != std::string_view::npos || id.find("..") != std::string_view::npos)
        return {kHttpBadRequest};
    const std::optional<std::string> portrait = FriendsNetwork::PortraitOf(m_Tables, id);
    // A user without a portrait and a portrait without a picture both end as not found.
    const auto found = portrait ? m_Pictures.find(*portrait) : m_Pictures.end();
    return found == m_Pictures.end() ? HttpAnswer{kHttpNotFound} : HttpAnswer{.body = found->second};
}

HttpAnswer GameServer::KeepErrorReport(const HttpRequest& request)
{
    // The lock covers the look into the state and the write, so two reports cannot be written at
    // once.
    const std::scoped_lock lock(m_Mutex);
    if (!m_State.FindAccount(request.Query("user_id")))
        return {kHttpForbidden};
    // Takes the place of the report before it, so only the latest is kept, just as it was sent.
    Write(kErrorReportFile, request.body);
    return {};
}

ServerState GameServer::ReadState() const
{
    const std::filesystem::path path = m_Folder / kStateFile;
    // No file means a first start, and an empty state is the right one.
    if (!Files::Exists(path))
        return {};
    const bool fits = std::filesystem::file_size(path) <= kLargestStateBytes;
    // The size is tested first, and the file is read only if it fits.
    if (std::optional<ServerState> stored; fits && (stored = ServerState::FromValue(Json::Parse(Files::Read(path)))))
        return *std::move(stored);

    // Kept out of the way of the next change, which would write over it; each player is taken back at his next
    // signed request.
    const std::filesystem::path aside = std::filesystem::path(path).concat(".bad");
    // "state.json" becomes "state.json.bad" in the same folder.
    Files::Replace(path, aside);
    Log::Warning("The server's state in {0} is {1}; it is kept as {2}, and the server starts afresh", path.string(),
                 fits ? "damaged" : "too large", aside.filename().string());
    return {};
}

void GameServer::Write(std::string_view fileName, std::string_view bytes) const
{
    // The folder is made at the first write, and it is no error if it is already there.
    std::filesystem::create_directories(m_Folder);
    Files::WriteAtomically(m_Folder / fileName, bytes, Files::Access::OwnerOnly);
}
