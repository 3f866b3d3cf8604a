#pragma once

#include "server/HttpListener.h"

#include <filesystem>
#include <mutex>
#include <string>

/// The test log server on 127.0.0.1. A post "?project=P&partner=Q&file=F" appends its body and a line end to
/// test-logs/F; "?cmd=clear" removes every log. A bad name gets 400 and a body over 64 KiB 413, writing nothing.
class TestLogServer
{
public:
    static constexpr std::size_t kMaxLineBytes = 64 << 10;
    static constexpr std::size_t kMaxNameLength = 128;

    /// The logs go to test-logs/ inside the folder.
    explicit TestLogServer(const std::filesystem::path& folder);

    /// The address to post to, with its closing slash.
    [[nodiscard]] std::string Url() const { return m_Listener.Url() + "/"; }
    [[nodiscard]] const std::filesystem::path& LogsFolder() const { return m_LogsFolder; }

    /// Letters, digits, ".", "_" and "-", at most 128 of them, not starting with a dot.
    [[nodiscard]] static bool IsGoodFileName(const std::string& name);

private:
    HttpAnswer Serve(const HttpRequest& request);

    std::filesystem::path m_LogsFolder;
    /// The listener's threads write one at a time.
    std::mutex m_Writing;
    /// Last, so that it stops before the rest goes.
    HttpListener m_Listener;
};
