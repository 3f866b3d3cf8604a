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
        /// How long a transfer may go without a byte sent or received, in the seconds given to Poll().
        std::chrono::milliseconds stall = std::chrono::seconds(20);
        /// A transfer may ask for less.
        std::size_t responseBytes = 64 << 20;
    };

    CurlClient();
    ~CurlClient() override;

    void Start(std::shared_ptr<WebTransfer> transfer) override;
    void Poll(double seconds) override;

    /// Sleeps until a transfer can move on, but no longer than `limit`.
    void Wait(std::chrono::milliseconds limit);
    [[nodiscard]] int ActiveCount() const;
    [[nodiscard]] static bool IsLoopback(std::string_view url);

    Limits limits;

private:
    class Exchange;

    std::unique_ptr<void, void (*)(void*)> m_Multi;
    std::list<Exchange> m_Exchanges;
};
