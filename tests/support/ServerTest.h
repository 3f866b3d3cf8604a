#pragma once

#include "base/Json.h"
#include "server/GameServer.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <optional>

/// The local server alone, in a folder of its own, over the tables that the test gives, with one player made before
/// each test. Its clock is m_Now, which the test moves.
class ServerTest : public testing::Test
{
protected:
    ServerTest(const char* tables, std::int64_t now, GameServer::Pictures pictures = {})
        : m_Now(now), m_Tables(Json::Parse(tables)), m_Pictures(std::move(pictures))
    {}

    void SetUp() override
    {
        Restart();
        m_User = NewUser();
    }

    /// A new server over the same folder, as after a restart.
    void Restart() { m_Server.emplace(m_Folder / "server", m_Tables, m_Pictures); }

    /// The command's payload, signed with the user's id and key; null when the whole request was refused. The body
    /// goes as it is written, even when it is no JSON.
    Value Send(const Value& user, const std::string& command, const std::string& body = "{}")
    {
        HttpRequest request{"/logic", {{"cmd", command}}, body};
        SignAs(user, request);
        return Json::Parse(m_Server->Answer(request, m_Now).body)[command];
    }
    Value Send(const Value& user, const std::string& command, const Dictionary& body)
    {
        return Send(user, command, Json::Write(body));
    }

    /// Signs the request as the player does, with his user id and key; unsigned for a user without them.
    static void SignAs(const Value& user, HttpRequest& request)
    {
        for (const char* key : {"user_id", "auth_key"})
            request.query[key] = user[key].IfText() ? user[key].AsText() : "";
    }

    /// A new player's user id and key.
    Value NewUser() { return Send({}, "user.get_id"); }

    TemporaryFolder m_Folder;
    std::optional<GameServer> m_Server;
    std::int64_t m_Now;
    /// Made before each test.
    Value m_User;

private:
    Value m_Tables;
    GameServer::Pictures m_Pictures;
};
