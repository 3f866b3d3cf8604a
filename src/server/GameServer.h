#pragma once

#include "server/HttpListener.h"
#include "server/ServerState.h"

#include <filesystem>
#include <mutex>

/// A small stand-in for the game server: the protocol, the accounts and their file. Safe on any thread.
class GameServer
{
public:
    /// Keeps its files in `folder`. `tables` is the data of assets/data/server/.
    GameServer(std::filesystem::path folder, Value tables);

    /// `now` is in Unix seconds.
    [[nodiscard]] HttpAnswer Answer(const HttpRequest& request, std::int64_t now);

    /// Changes the state and stores it. If either throws, or the state would grow past 16 MB, it stays as it was.
    void Change(const std::function<void(ServerState&)>& change);

private:
    [[nodiscard]] Dictionary RunCommand(const HttpRequest& request, std::int64_t now);
    [[nodiscard]] HttpAnswer KeepErrorReport(const HttpRequest& request);
    [[nodiscard]] ServerState ReadState() const;
    void Write(std::string_view fileName, std::string_view bytes) const;

    const std::filesystem::path m_Folder;
    const Value m_Tables;
    std::mutex m_Mutex;
    ServerState m_State;
};
