#pragma once

#include "server/GameServer.h"

#include <ctime>

/// The server that runs inside the game's process, on the machine's clock. main() owns it.
class LocalServer
{
public:
    /// The content path of its tables.
    static constexpr std::string_view kTablesPath = "GameData/Server/Tables";

    LocalServer(const std::filesystem::path& dataFolder, Value tables)
        : m_Server(dataFolder / "server", std::move(tables)),
          m_Listener([this](const HttpRequest& request) { return m_Server.Answer(request, std::time(nullptr)); })
    {}

    [[nodiscard]] const std::string& Url() const { return m_Listener.Url(); }

private:
    GameServer m_Server;
    HttpListener m_Listener;
};
