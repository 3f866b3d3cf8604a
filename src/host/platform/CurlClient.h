#pragma once

#include "engine/platform/WebRequest.h"

#include <chrono>
#include <list>

/// HTTP and HTTPS through libcurl, with certificates checked. It never blocks the frame.
class CurlClient final : public WebClient
{
public:
    struct Limits
    {
        /// How long a transfer may go without a byte sent or received.
        std::chrono::milliseconds stall = std::chrono::seconds(20);
        std::size_t responseBytes = 64 << 20;
    };

    CurlClient();
    ~CurlClient() override;

    void Start(std::shared_ptr<WebTransfer> transfer) override;
    void Poll() override;

    /// Sleeps until a transfer can move on, but no longer than `limit`.
    void Wait(std::chrono::milliseconds limit);
    [[nodiscard]] int ActiveCount() const;
    [[nodiscard]] static bool IsLoopback(std::string_view url);

    Limits limits;

private:
    class Exchange;

    std::unique_ptr<void, void (*)(void*)> m_Multi;
    std::list<Exchange> m_Exchanges;
    std::chrono::steady_clock::time_point m_LastPoll;
};
