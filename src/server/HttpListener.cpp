#include "server/HttpListener.h"

#include <httplib.h>

namespace
{
constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kThreads = 4;
/// A larger body is refused before it is read.
constexpr std::size_t kMaxRequestBytes = 4 << 20;
/// How long a connection may wait for its request. The game's client connects in one frame and sends in a later one,
/// and a frame that loads a scene can take more than a second.
constexpr int kRequestPatienceSeconds = 5;
} // namespace

HttpListener::HttpListener(std::function<HttpAnswer(const HttpRequest&)> handler)
    : m_Server(std::make_unique<httplib::Server>())
{
    const auto serve = [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        HttpAnswer answer = handler({request.path,
                                     {request.params.begin(), request.params.end()},
                                     request.body,
                                     request.get_header_value("Host")});
        response.status = answer.status;
        response.body = std::move(answer.body);
        response.set_header("Content-Type", "application/octet-stream");
    };
    m_Server->Get(".*", serve).Post(".*", serve);
    m_Server->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    m_Server->set_payload_max_length(kMaxRequestBytes).set_tcp_nodelay(true);
    // One request a connection: an open connection would hold up the end of the game.
    m_Server->set_keep_alive_max_count(1).set_keep_alive_timeout(kRequestPatienceSeconds);
    // The default options would let another program share the port.
    m_Server->set_socket_options([](int) {});

    const int port = m_Server->bind_to_any_port(kLoopback);
    if (port < 0)
        throw std::runtime_error("The local server finds no free port");
    m_Url = std::string("http://") + kLoopback + ":" + std::to_string(port);
    m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
    // A stop that came before the start would be lost.
    while (!m_Server->is_running())
        std::this_thread::yield();
}

HttpListener::~HttpListener()
{
    m_Server->stop();
    m_Thread.join();
}
