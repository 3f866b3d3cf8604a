/*
 * Checks over loopback sockets that the HTTP listener waits for a request trailing its connection,
 * and that it caps the size of a body. The first test speaks HTTP by hand on a raw socket, which
 * lets it pause between connecting and sending. The second goes through httplib and counts how
 * often the handler runs.
 */
#include "server/HttpListener.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

using namespace std::chrono_literals;

namespace
{
/// A client that connects at once and sends its request only after a while, as the game's does across a long frame.
std::string AskLate(const HttpListener& listener, std::chrono::milliseconds delay)
{
    const std::string& url = listener.Url();
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // The port is whatever follows the last colon, so a URL ending in ":8123" gives 8123. A
    // closing slash would do no harm, as stoi stops at the first character that is no digit.
    address.sin_port = htons(static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1))));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int client = socket(AF_INET, SOCK_STREAM, 0);
    const timeval patience{.tv_sec = 10, .tv_usec = 0};
    // Bounds each read to ten seconds, so a silent listener fails the test instead of hanging it.
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    std::string answer;
    if (connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
    {
        std::this_thread::sleep_for(delay);
        const std::string request = "POST /logic?cmd=ping HTTP/1.1\r\nHost: localhost\r\nContent-Length: 2\r\n\r\n{}";
        // MSG_NOSIGNAL turns a connection closed by the listener into a failed send; without it,
        // SIGPIPE would end the whole test program.
        if (send(client, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size()))
        {
            char buffer[512];
            for (ssize_t got = 0; (got = recv(client, buffer, sizeof buffer, 0)) > 0;)
                answer.append(buffer, static_cast<std::size_t>(got));
        }
    }
    close(client);
    return answer;
}
} // namespace

TEST(HttpListenerTest, AnswersARequestThatComesWellAfterItsConnection)
{
    const HttpListener listener([](const HttpRequest& request) { return HttpAnswer{.body = request.Query("cmd")}; });
    const std::string answer = AskLate(listener, 1500ms);
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 200")) << answer;
    EXPECT_TRUE(answer.ends_with("\r\n\r\nping")) << answer;
}

TEST(HttpListenerTest, TakesNoBodyAboveFourMegabytes)
{
    std::atomic<int> served = 0;
    const HttpListener listener([&](const HttpRequest&) {
        ++served;
        return HttpAnswer{};
    });
    httplib::Client client(listener.Url());
    // 4 << 20 is 4194304 bytes, the largest body taken; one byte more must give 413.
    for (const auto& [size, status] : {std::pair{std::size_t{4 << 20}, 200}, {(4 << 20) + 1, 413}})
    {
        const httplib::Result result = client.Post("/logic", std::string(size, ' '), "application/octet-stream");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, status) << size;
    }
    // Two posts but one call: the refused body must not reach the handler.
    EXPECT_EQ(served, 1);
}
