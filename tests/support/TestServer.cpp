/*
 * Runs a local HTTP server for tests. Each request arrives on a listener thread in Serve(), which
 * records it, may park it, and then answers it from a script or from the game server. The test's
 * thread scripts and inspects the same state, so both sides go through one mutex. A condition
 * variable wakes parked requests, and a round number tells each whether its wait is over.
 */
#include "support/TestServer.h"

#include "base/Json.h"
#include "base/Text.h"
#include "server/Commands.h"
#include "support/TestPlatform.h"

namespace
{
std::string TargetOf(const HttpRequest& request)
{
    return request.path == "/logic" ? request.Query("cmd") : request.path;
}

/// The same for the address of a request on its way, such as "http://127.0.0.1:80/logic?cmd=user.save&user_id=1".
std::string TargetOf(std::string_view url)
{
    const auto [address, query] = Text::Cut(url, "?");
    // The search for the path starts behind the "//": in the example above that is index 7, the
    // next slash is at 19, and "/logic" remains.
    HttpRequest request{.path = std::string(address.substr(address.find('/', address.find("//") + 2)))};
    for (const std::string& parameter : Text::Split(query, '&'))
        if (const auto [name, value] = Text::Cut(parameter, "="); name == "cmd")
            request.query["cmd"] = Text::PercentDecode(value);
    return TargetOf(request);
}
} // namespace

// The listener is the last member, so all that Serve() uses exists before a request can come in.
TestServer::TestServer(TestPlatform& platform, Value tables, GameServer::Pictures pictures)
    : m_Platform(platform), m_Server(platform.folder / "server", std::move(tables), std::move(pictures)),
      m_Listener([this](const HttpRequest& request) { return Serve(request); })
{
    platform.facts.serverPath = Url();
    platform.web.isHeld = [this](const std::string& url) { return IsHolding(url); };
}

TestServer::~TestServer()
{
    // A request still parked must wake while the mutex and the condition variable exist.
    Release();
    // The platform outlives this server, and the old function holds a pointer to it.
    m_Platform.web.isHeld = [](const std::string&) { return false; };
}

std::vector<HttpRequest> TestServer::Requests(std::string_view target) const
{
    const std::scoped_lock lock(m_Mutex);
    std::vector<HttpRequest> found;
    std::ranges::copy_if(m_Requests, std::back_inserter(found),
                         [&](const HttpRequest& request) { return TargetOf(request) == target; });
    return found;
}

Value TestServer::LastBody(std::string_view target) const
{
    // Requests() takes the lock itself and returns copies; locking here as well would lock the
    // mutex twice.
    const std::vector<HttpRequest> requests = Requests(target);
    return requests.empty() ? Value() : Json::Parse(requests.back().body);
}

std::vector<std::string> TestServer::History() const
{
    const std::scoped_lock lock(m_Mutex);
    std::vector<std::string> words;
    for (const HttpRequest& request : m_Requests)
        if (request.query.contains("cmd"))
            words.push_back(request.Query("cmd"));
    return words;
}

void TestServer::AnswerNext(const std::string& target, HttpAnswer answer)
{
    const std::scoped_lock lock(m_Mutex);
    m_Next[target].push_back(std::move(answer));
}

void TestServer::AnswerNext(const std::string& command, std::string_view payload, Dictionary state)
{
    // For the command "user.save" and the payload {}, the body holds the status and "user.save":
    // {}.
    Dictionary envelope{{"status", kStatusSuccess}, {command, Json::Parse(payload)}};
    if (!state.empty())
        envelope["state"] = std::move(state);
    AnswerNext(command, HttpAnswer{.body = Json::Write(envelope)});
}

void TestServer::AnswerAlways(const std::string& target, HttpAnswer answer)
{
    const std::scoped_lock lock(m_Mutex);
    m_Always[target] = std::move(answer);
}

void TestServer::Hold(const std::string& target)
{
    const std::scoped_lock lock(m_Mutex);
    m_HeldTarget = target;
}

void TestServer::Release()
{
    const std::scoped_lock lock(m_Mutex);
    m_HeldTarget.clear();
    m_WaitingTarget.clear();
    ++m_HoldRound;
    m_Released.notify_all();
}

bool TestServer::IsHolding(std::string_view url) const
{
    const std::scoped_lock lock(m_Mutex);
    // Hold() alone does not make this true: the request must first have arrived and parked.
    return !m_WaitingTarget.empty() && TargetOf(url) == m_WaitingTarget;
}

void TestServer::Grant(std::string_view reward)
{
    // Needs an account to exist, since at(0) throws on an empty list.
    Change([&](ServerState& state) { state.Grant(state.accounts.at(0), Json::Parse(reward).AsDictionary(), Now()); });
}

HttpAnswer TestServer::Serve(const HttpRequest& request)
{
    // The test's thread stands in its frame until this request is answered or held, so its clock is safe to read.
    const std::int64_t now = Now();
    const std::string target = TargetOf(request);
    std::unique_lock lock(m_Mutex);
    m_Requests.push_back(request);
    if (!m_HeldTarget.empty() && target == m_HeldTarget)
    {
        // The request before, which nobody waits for any more, lets go of its thread: the listener has only a few.
        const int round = ++m_HoldRound;
        m_WaitingTarget = target;
        m_Released.notify_all();
        // The first request parks with round 1; a second raises it to 2, so the first goes on, and
        // Release() makes it 3 for the second. Waiting gives up the mutex, so the test can go on
        // scripting.
        m_Released.wait(lock, [&] { return m_HoldRound != round; });
    }

    // Looked up only after the wait, so an answer queued meanwhile still counts. Queued answers
    // come before the standing one, and that before the real server.
    if (std::deque<HttpAnswer>& next = m_Next[target]; !next.empty())
    {
        HttpAnswer answer = std::move(next.front());
        next.pop_front();
        return answer;
    }
    return m_Always.contains(target) ? m_Always[target] : m_Server.Answer(request, now);
}

std::int64_t TestServer::Now() const
{
    // With secondsAhead at 60, a device at 12:00:00 meets a server at 12:01:00.
    return Dates::ToUnixSeconds(m_Platform.now) + secondsAhead;
}
