/*
 * Appends posted lines to log files and clears them on demand. Serve checks the command, the size
 * and the name before it touches the disk, and one mutex covers both writing and clearing, so
 * lines from different threads do not mix.
 */
#include "server/TestLogServer.h"

#include <algorithm>
#include <fstream>

TestLogServer::TestLogServer(const std::filesystem::path& folder)
    : m_LogsFolder(folder / "test-logs"), m_Listener([this](const HttpRequest& request) { return Serve(request); })
{}

bool TestLogServer::IsGoodFileName(const std::string& name)
{
    const auto good = [](char letter) {
        return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
               (letter >= '0' && letter <= '9') || letter == '.' || letter == '_' || letter == '-';
    };
    // The test for an empty name must precede front(). No slash or backslash passes, so a name
    // cannot lead into another folder.
    return !name.empty() && name.size() <= kMaxNameLength && name.front() != '.' && std::ranges::all_of(name, good);
}

HttpAnswer TestLogServer::Serve(const HttpRequest& request)
{
    const std::string command = request.Query("cmd");
    if (command == "clear")
    {
        const std::scoped_lock lock(m_Writing);
        std::error_code error;
        // If the folder does not exist yet, the loop has no entries and the answer is still
        // "cleared".
        for (const auto& entry : std::filesystem::directory_iterator(m_LogsFolder, error))
            if (entry.is_regular_file())
                std::filesystem::remove(entry.path(), error);
        return {.body = "cleared"};
    }
    if (!command.empty())
        return {.status = 400, .body = "unknown command"};
    if (request.body.size() > kMaxLineBytes)
        return {.status = 413, .body = "line too long"};
    const std::string file = request.Query("file");
    if (!IsGoodFileName(file))
        return {.status = 400, .body = "bad file name"};

    const std::scoped_lock lock(m_Writing);
    std::error_code error;
    std::filesystem::create_directories(m_LogsFolder, error);
    std::ofstream log(m_LogsFolder / file, std::ios::app | std::ios::binary);
    log << request.body << '\n';
    // Flushed before the stream is tested, so that a failed write gives 500.
    log.flush();
    return log ? HttpAnswer{.body = "ok"} : HttpAnswer{.status = 500, .body = "cannot write the log"};
}
