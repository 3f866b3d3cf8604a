#pragma once

#include "server/HttpListener.h"
#include "server/ServerState.h"

#include <filesystem>
#include <mutex>

/// A small stand-in for the game server: the protocol, the accounts and their file. Safe on any thread.
class GameServer
{
public:
    /// The friends' portraits by the names of the tables, each a picture file.
    using Pictures = std::map<std::string, std::string, std::less<>>;

    /// Keeps its files in `folder`. `tables` is the data of assets/data/server/.
    GameServer(std::filesystem::path folder, Value tables, Pictures pictures = {});

    /// `now` is in Unix seconds.
    [[nodiscard]] HttpAnswer Answer(const HttpRequest& request, std::int64_t now);

    /// Changes the state and stores it. If either throws, or the state would grow past 16 MB, it stays as it was.
    void Change(const std::function<void(ServerState&)>& change);

private:
    [[nodiscard]] Dictionary RunCommand(const HttpRequest& request, std::int64_t now);
    /// A call of the friends' network (`FriendsNetwork::Answer`), signed like a command.
    [[nodiscard]] Dictionary RunGraphCall(const HttpRequest& request, std::int64_t now);
    /// GET /graph/{id}/picture: a friend's portrait.
    [[nodiscard]] HttpAnswer Picture(const HttpRequest& request) const;
    [[nodiscard]] HttpAnswer KeepErrorReport(const HttpRequest& request);
    [[nodiscard]] ServerState ReadState() const;
    void Write(std::string_view fileName, std::string_view bytes) const;

    const std::filesystem::path m_Folder;
    const Value m_Tables;
    const Pictures m_Pictures;
    std::mutex m_Mutex;
    ServerState m_State;
};
