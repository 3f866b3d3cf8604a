#pragma once

#include "server/GameServer.h"

#include <condition_variable>
#include <deque>

class TestPlatform;

/// The local server for a test. Making one points the platform's game at it. It keeps the platform's time, records
/// every request and can be told to misbehave. A `target` is a command word, or the path of any other request.
class TestServer
{
public:
    explicit TestServer(TestPlatform& platform, Value tables = {}, GameServer::Pictures pictures = {});
    ~TestServer();

    [[nodiscard]] const std::string& Url() const { return m_Listener.Url(); }

    /// Oldest first.
    [[nodiscard]] std::vector<HttpRequest> Requests(std::string_view target) const;
    [[nodiscard]] int Count(std::string_view target) const { return static_cast<int>(Requests(target).size()); }
    /// The parsed body of the latest request; null when there was none.
    [[nodiscard]] Value LastBody(std::string_view target) const;
    /// The words of all commands, oldest first.
    [[nodiscard]] std::vector<std::string> History() const;

    /// The next request for the target gets this answer and never reaches the server. Several queue up.
    void AnswerNext(const std::string& target, HttpAnswer answer);
    /// The same with a good envelope around the payload, which is given as JSON.
    void AnswerNext(const std::string& command, std::string_view payload, Dictionary state = {});
    /// Every request for the target gets this answer, such as a file of a content server.
    void AnswerAlways(const std::string& target, HttpAnswer answer);
    /// Requests for the target get no answer until Release(); frames go on meanwhile. One request waits at a time: a
    /// later one for the target takes the place of the one before, which is answered then, since the game sends a
    /// command again only once it has given up on it.
    void Hold(const std::string& target);
    void Release();
    /// Whether a request to the address is the one that waits.
    [[nodiscard]] bool IsHolding(std::string_view url) const;

    /// Reads or changes the accounts.
    void Change(const std::function<void(ServerState&)>& change) { m_Server.Change(change); }
    /// Queues a reward in its wire form, without an id, for the first account.
    void Grant(std::string_view reward);

    /// How far the server's clock is ahead of the device's.
    std::int64_t secondsAhead = 0;

private:
    HttpAnswer Serve(const HttpRequest& request);
    [[nodiscard]] std::int64_t Now() const;

    TestPlatform& m_Platform;
    GameServer m_Server;
    mutable std::mutex m_Mutex;
    std::condition_variable m_Released;
    std::vector<HttpRequest> m_Requests;
    std::map<std::string, std::deque<HttpAnswer>> m_Next;
    std::map<std::string, HttpAnswer> m_Always;
    std::string m_HeldTarget;
    /// The target of the request that waits; empty when none does.
    std::string m_WaitingTarget;
    /// Moves on with each request that starts to wait, and at each release.
    int m_HoldRound = 0;
    HttpListener m_Listener;
};
