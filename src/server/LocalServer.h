#pragma once

#include "server/GameServer.h"

#include <ctime>
#include <functional>

/// The server that runs inside the game's process, on the machine's clock. main() owns it.
class LocalServer
{
public:
    /// The content path of its tables.
    static constexpr std::string_view kTablesPath = "GameData/Server/Tables";

    /// The content path of the portraits of the network's people, the friends and the contest's rivals, each a texture
    /// named as in the tables.
    static constexpr std::string_view kPicturesPath = "Textures/Friends/";

    /// The friends' portraits among a package's entries, each by its name in the tables; `read` gives the content of
    /// the entry at an index of `names`.
    [[nodiscard]] static GameServer::Pictures FriendPictures(const std::vector<std::string>& names,
                                                             const std::function<std::string(std::size_t)>& read);

    LocalServer(const std::filesystem::path& dataFolder, Value tables, GameServer::Pictures pictures = {})
        : m_Server(dataFolder / "server", std::move(tables), std::move(pictures)),
          m_Listener([this](const HttpRequest& request) { return m_Server.Answer(request, std::time(nullptr)); })
    {}

    [[nodiscard]] const std::string& Url() const { return m_Listener.Url(); }

private:
    GameServer m_Server;
    HttpListener m_Listener;
};
