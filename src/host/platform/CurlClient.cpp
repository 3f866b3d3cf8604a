/*
 * Runs web transfers side by side on one curl multi handle, in the thread that calls Poll. Start
 * wraps a transfer in an Exchange and hands it to curl; Poll then moves the bytes, finishes what
 * curl reports, checks the time limits and drops the exchanges that are over. The caller sees the
 * outcome in the shared WebTransfer, where done is set after the response or the error.
 */
#include "host/platform/CurlClient.h"

#include <curl/curl.h>
#include <fmt/core.h>

using namespace std::chrono;

namespace
{
constexpr long kMaxRedirects = 5;
constexpr long kFirstHttpError = 400;
/// Time in which the game did not poll, such as a long frame, is not the server's fault.
constexpr duration<double> kLongestCountedPoll = milliseconds(250);
} // namespace

/// One transfer while curl works on it.
class CurlClient::Exchange
{
public:
    Exchange(CURLM* multi, std::shared_ptr<WebTransfer> transfer, Limits limits)
        : m_Multi(multi), m_Transfer(std::move(transfer)), m_Limits(limits)
    {
        const WebLimits& own = m_Transfer->limits;
        // A transfer can only lower the limit: 4 << 20 against the default 64 << 20 gives 4194304
        // bytes, while a larger wish changes nothing.
        m_Limits.responseBytes = std::min(m_Limits.responseBytes, own.responseBytes.value_or(m_Limits.responseBytes));
        if (own.seconds)
            m_Deadline = duration<double>(*own.seconds);
        // Curl keeps this address for Poll and Receive, so the object must not move; the std::list
        // builds it in place.
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_URL, m_Transfer->url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        // A request that began encrypted must not be redirected to plain HTTP.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, m_Transfer->url.starts_with("https:") ? "https" : "http,https");
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, this);
        if (IsLoopback(m_Transfer->url))
            Set(CURLOPT_PROXY, "");
        if (m_Transfer->body)
            SetBody(*m_Transfer->body);
        curl_multi_add_handle(m_Multi, m_Easy);
    }

    Exchange(const Exchange&) = delete;

    ~Exchange()
    {
        // The handle leaves curl's set before it is freed, and the headers go last because the
        // handle still refers to them.
        curl_multi_remove_handle(m_Multi, m_Easy);
        curl_easy_cleanup(m_Easy);
        curl_slist_free_all(m_Headers);
    }

    // A use count of 1 means that no one outside waits for the answer, so the transfer is given
    // up.
    [[nodiscard]] bool IsOver() const { return m_Transfer->done || m_Transfer.use_count() == 1; }

    void Finish(CURLcode result)
    {
        const auto status = Info<long>(CURLINFO_RESPONSE_CODE);
        // Receive refuses bytes over the limit, which curl reports as a write error.
        if (result == CURLE_WRITE_ERROR)
            Fail("The answer is too large");
        else if (result != CURLE_OK)
            Fail(curl_easy_strerror(result));
        else if (status >= kFirstHttpError)
            Fail(fmt::format("HTTP {}", status));
        else
        {
            m_Transfer->response = std::move(m_Received);
            m_Transfer->done = true;
        }
    }

    void Watch(duration<double> elapsed)
    {
        const auto received = std::ssize(m_Received);
        if (const auto total = Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T); total > 0)
            m_Transfer->progress = static_cast<float>(received) / static_cast<float>(total);

        const curl_off_t moved = received + Info<curl_off_t>(CURLINFO_SIZE_UPLOAD_T);
        // Bytes in either direction end a silence. Totals of 1000, 1000 and 1000 at 0.25 s a poll
        // give silences of 0, 0.25 and 0.5 s.
        m_Silence = std::exchange(m_Moved, moved) == moved ? m_Silence + elapsed : seconds(0);
        m_Age += elapsed;
        if (m_Transfer->done)
            return;
        // A server that trickles its answer is never silent for long; only the deadline ends it.
        if (m_Silence > m_Limits.stall)
            Fail("The server does not answer");
        else if (m_Age > m_Deadline)
            Fail(fmt::format("The answer takes longer than {} s", m_Deadline.count()));
    }

private:
    // The value passes through a C variadic call, so its type must be the one that curl expects:
    // 1L, not 1.
    void Set(CURLoption option, auto value) { curl_easy_setopt(m_Easy, option, value); }

    template <class T>
    [[nodiscard]] T Info(CURLINFO info) const
    {
        T value{};
        curl_easy_getinfo(m_Easy, info, &value);
        return value;
    }

    void SetBody(const std::string& body)
    {
        // The empty Expect keeps curl from asking leave before a large body and waiting for it.
        for (const char* header : {"Content-Type: application/octet-stream", "Expect:"})
            m_Headers = curl_slist_append(m_Headers, header);
        Set(CURLOPT_HTTPHEADER, m_Headers);
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        // Curl does not copy the body; m_Transfer keeps it alive, and it must not change
        // meanwhile.
        Set(CURLOPT_POSTFIELDS, body.data());
    }

    void Fail(std::string error)
    {
        m_Transfer->error = std::move(error);
        m_Transfer->done = true;
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* exchange)
    {
        auto& self = *static_cast<Exchange*>(exchange);
        if (self.m_Received.size() + count > self.m_Limits.responseBytes)
            return 0;
        self.m_Received.append(bytes, count);
        return count;
    }

    // Borrowed from the client, whose list of exchanges is destroyed before the handle.
    CURLM* m_Multi;
    CURL* m_Easy = curl_easy_init();
    curl_slist* m_Headers = nullptr;
    std::shared_ptr<WebTransfer> m_Transfer;
    Limits m_Limits;
    duration<double> m_Deadline = duration<double>::max();
    std::string m_Received;
    curl_off_t m_Moved = 0;
    duration<double> m_Silence{};
    /// Counted as the silence is, from the start.
    duration<double> m_Age{};
};

CurlClient::CurlClient() : m_Multi(nullptr, [](CURLM* multi) { curl_multi_cleanup(multi); })
{
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    m_Multi.reset(curl_multi_init());
}

CurlClient::~CurlClient() = default;

void CurlClient::Start(std::shared_ptr<WebTransfer> transfer)
{
    m_Exchanges.emplace_back(m_Multi.get(), std::move(transfer), limits);
}

void CurlClient::Poll(double seconds)
{
    if (m_Exchanges.empty())
        return;
    int count = 0;
    curl_multi_perform(m_Multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(m_Multi.get(), &count))
    {
        Exchange* exchange = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &exchange);
        exchange->Finish(message->data.result);
    }

    // A frame of 3 s counts as 0.25 s.
    const auto elapsed = std::min(duration<double>(seconds), kLongestCountedPoll);
    for (Exchange& exchange : m_Exchanges)
        exchange.Watch(elapsed);
    // Only now, since freeing a handle inside the loop above could invalidate the message being
    // read.
    m_Exchanges.remove_if([](const Exchange& exchange) { return exchange.IsOver(); });
}

void CurlClient::Wait(milliseconds limit)
{
    curl_multi_poll(m_Multi.get(), nullptr, 0, static_cast<int>(limit.count()), nullptr);
}

int CurlClient::ActiveCount() const
{
    return static_cast<int>(m_Exchanges.size());
}

bool CurlClient::IsLoopback(std::string_view url)
{
    // The closing colon demands a port and keeps out longer host names that merely begin with
    // these digits.
    return url.starts_with("http://127.0.0.1:");
}
