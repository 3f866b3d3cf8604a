#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

/// Bounds that one transfer sets beyond the client's own. A transfer that passes one fails as an ordinary error.
struct WebLimits
{
    /// Seconds of the game's real time from the start, however slowly the bytes come.
    std::optional<double> seconds;
    std::optional<std::size_t> responseBytes;
};

/// One exchange, shared by the WebRequest that asked for it and the WebClient that carries it out.
struct WebTransfer
{
    std::string url;
    /// With a body it is a POST.
    std::optional<std::string> body;
    WebLimits limits;

    bool done = false;
    float progress = 0;
    std::string response;
    std::string error;
};

/// Carries out HTTP transfers. The platform owns it.
class WebClient
{
public:
    virtual ~WebClient() = default;

    /// The client gives a transfer up once it is the last to hold it.
    virtual void Start(std::shared_ptr<WebTransfer> transfer) = 0;
    /// Moves every transfer on without waiting. Called at the start of each frame with the real seconds of the frame,
    /// the clock on which the client measures its limits.
    virtual void Poll(double seconds) = 0;
};

/// A request under way, to be asked each frame whether it is done. Dropping it cancels it. It always ends: an answer
/// that stalls or is too large is an ordinary error.
class WebRequest
{
public:
    /// "file://" plus a path reads that file at once, if it lies in the package or the data folder.
    [[nodiscard]] static WebRequest Get(std::string url);
    [[nodiscard]] static WebRequest Post(std::string url, std::string body, WebLimits limits = {});
    [[nodiscard]] static std::string FileUrl(const std::filesystem::path& path);

    [[nodiscard]] const std::string& Url() const { return m_Transfer->url; }
    [[nodiscard]] bool IsDone() const { return m_Transfer->done; }
    /// From 0 to 1.
    [[nodiscard]] float Progress() const { return IsDone() ? 1 : m_Transfer->progress; }
    /// Empty unless it has failed. A refusal by the server contains the status code, as in "HTTP 404".
    [[nodiscard]] const std::string& Error() const { return m_Transfer->error; }
    /// The bytes of a good answer.
    [[nodiscard]] const std::string& Response() const { return m_Transfer->response; }

private:
    explicit WebRequest(WebTransfer transfer);

    std::shared_ptr<WebTransfer> m_Transfer;
};
