/*
 * Runs the curl-based web client against servers on the loopback address, and checks what it
 * delivers, what it reports as an error and what it lets go. Most tests make a WebRequest, which
 * the platform's own client carries while Frames or RunFor pass, and tell TestServer beforehand
 * what to answer or hold. The other two start a WebTransfer on a client themselves and poll it by
 * hand, because sockets need real time while the client's clock must stand still or move by known
 * steps.
 */
#include "support/EngineTest.h"
#include "support/TestServer.h"

#include <httplib.h>
#include <openssl/x509v3.h>

#include <condition_variable>
#include <thread>

using namespace std::chrono_literals;
using testing::HasSubstr;

namespace
{
/// An HTTPS server on this machine whose certificate is right for 127.0.0.1 but signed by nobody but itself.
class SelfSignedServer
{
public:
    SelfSignedServer() : m_Key(EVP_RSA_gen(2048), EVP_PKEY_free), m_Certificate(X509_new(), X509_free)
    {
        // The certificate becomes its own issuer: the subject name is also set as the issuer, and
        // the key that signs is the one whose public half it carries.
        X509* certificate = m_Certificate.get();
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        // Valid from a minute ago until an hour from now, so that its dates cannot be why it is
        // refused.
        X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, m_Key.get());
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        X509_set_issuer_name(certificate, name);
        // Clients match an IP address against the subject alternative names, so without this entry
        // the refusal could come from a wrong name instead of the missing authority.
        X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
        X509_add_ext(certificate, address, -1);
        // X509_add_ext put a copy into the certificate, so this one is still ours to free.
        X509_EXTENSION_free(address);
        // The signature covers all the fields set above, so it has to come last.
        X509_sign(certificate, m_Key.get(), EVP_sha256());

        m_Server = std::make_unique<httplib::SSLServer>(certificate, m_Key.get());
        m_Server->Get("/", [this](const httplib::Request&, httplib::Response& response) {
            ++served;
            response.set_content("timetable", "text/plain");
        });
        m_Port = m_Server->bind_to_any_port("127.0.0.1");
        // It listens from here on; the thread only takes the connections.
        m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
    }
    SelfSignedServer(const SelfSignedServer&) = delete;
    ~SelfSignedServer()
    {
        // The thread stays in listen_after_bind until the server is stopped, so the stop comes
        // before the join.
        m_Server->stop();
        m_Thread.join();
    }

    [[nodiscard]] std::string Url() const { return fmt::format("https://127.0.0.1:{}/", m_Port); }

    // Counted on a server thread and read by the test, hence atomic.
    std::atomic<int> served = 0;

private:
    // Key and certificate stand before the server, so they are destroyed after it.
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> m_Key;
    std::unique_ptr<X509, decltype(&X509_free)> m_Certificate;
    std::unique_ptr<httplib::SSLServer> m_Server;
    int m_Port = 0;
    std::thread m_Thread;
};

/// Sends the head of its answer at once, and then a byte of the body whenever it is told to, as a server that keeps a
/// connection alive with a trickle.
class TricklingServer
{
public:
    // The length promised in the head. The test sends 62 bytes at most, so the answer never
    // completes by itself.
    static constexpr std::size_t kLength = 10'000;

    TricklingServer()
    {
        m_Server.Get("/", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(kLength, "text/plain",
                                          [this](std::size_t, std::size_t, httplib::DataSink& sink) {
                                              // Called on a server thread for each next piece of
                                              // the body. It sleeps until a byte is owed, spends
                                              // it and writes it; returning false breaks the
                                              // answer off. As bytes are counted, a Trickle that
                                              // comes before the wait is not lost.
                                              std::unique_lock lock(m_Mutex);
                                              m_Turn.wait(lock, [this] { return m_Bytes > 0 || m_Stopping; });
                                              --m_Bytes;
                                              return !m_Stopping && sink.write(".", 1);
                                          });
        });
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
    }
    TricklingServer(const TricklingServer&) = delete;
    ~TricklingServer()
    {
        {
            // A server thread may be asleep in the content provider. It has to be woken with
            // m_Stopping set before the join, which would otherwise wait for it without end.
            const std::scoped_lock lock(m_Mutex);
            m_Stopping = true;
        }
        m_Turn.notify_all();
        m_Server.stop();
        m_Thread.join();
    }

    [[nodiscard]] std::string Url() const { return fmt::format("http://127.0.0.1:{}/", m_Port); }

    void Trickle()
    {
        const std::scoped_lock lock(m_Mutex);
        ++m_Bytes;
        m_Turn.notify_all();
    }

private:
    httplib::Server m_Server;
    int m_Port = 0;
    std::thread m_Thread;
    std::mutex m_Mutex;
    std::condition_variable m_Turn;
    int m_Bytes = 0;
    bool m_Stopping = false;
};
} // namespace

class CurlClientTest : public EngineTest
{
protected:
    WebRequest Get(const std::string& path) { return WebRequest::Get(m_Server.Url() + path); }

    TestServer m_Server{m_Platform};
};

TEST_F(CurlClientTest, CarriesBytesBothWays)
{
    // The explicit length 3 keeps the zero byte and the b after it, which a plain C string would
    // lose.
    const std::string bytes = std::string("a\0b", 3) + std::string(2'000'000, 'x');
    m_Server.AnswerNext("/echo", HttpAnswer{.body = bytes});
    // The escaped %26 must reach the server as part of the value; taken as a separator, it would
    // leave the name as "a" alone.
    const WebRequest request = WebRequest::Post(m_Server.Url() + "/echo?name=a%26b", bytes);
    EXPECT_FALSE(request.IsDone());
    Frames();
    EXPECT_TRUE(request.Response() == bytes) << request.Error();
    EXPECT_TRUE(m_Server.Requests("/echo").at(0).body == bytes);
    EXPECT_EQ(m_Server.Requests("/echo").at(0).Query("name"), "a&b");
}

TEST_F(CurlClientTest, FailuresAreOrdinaryErrors)
{
    // Each body is one byte over its limit: 1001 against the client's 1000, and 11 against the 10
    // that the request sets for itself, which the client's limit would let through.
    m_Platform.web.curl.limits.responseBytes = 1000;
    m_Server.AnswerNext("/huge", HttpAnswer{.body = std::string(1001, 'x')});
    m_Server.AnswerNext("/large", HttpAnswer{.body = std::string(11, 'x')});
    const std::pair<WebRequest, const char*> cases[] = {
        {Get("/missing"), "404"},
        {Get("/huge"), "too large"},
        {WebRequest::Post(m_Server.Url() + "/large", "", {.responseBytes = 10}), "too large"},
        {WebRequest::Get("http://127.0.0.1:1/"), "connect"}};
    Frames();
    for (const auto& [request, error] : cases)
    {
        EXPECT_THAT(request.Error(), HasSubstr(error));
        EXPECT_EQ(request.Response(), "");
    }
}

TEST_F(CurlClientTest, ASilentServerIsGivenUpOnTheGamesClock)
{
    m_Platform.web.curl.limits.stall = 1s;
    m_Server.Hold("/slow");
    const WebRequest request = Get("/slow");
    // With a stall limit of 1 s, the request still waits after 0.9 s and has failed by 1.1 s.
    RunFor(0.9f);
    EXPECT_FALSE(request.IsDone());
    RunFor(0.2f);
    EXPECT_THAT(request.Error(), HasSubstr("does not answer"));
}

TEST_F(CurlClientTest, ATricklingAnswerEndsAtItsDeadline)
{
    TricklingServer server;
    // A client of the test's own, so that its clock moves only by the Poll calls below.
    CurlClient curl;
    const auto transfer = std::make_shared<WebTransfer>(WebTransfer{server.Url(), std::nullopt, {.seconds = 30}});
    curl.Start(transfer);
    // A byte every half second, each received before the client's clock moves on.
    const auto trickle = [&] {
        const float before = transfer->progress;
        server.Trickle();
        // Waits in real time with the client's clock at rest, so a slow machine uses up none of
        // the 30 s. The bound on the polls ends the test if the byte never comes.
        for (int poll = 0; poll < 1000 && transfer->progress == before && !transfer->done; ++poll)
        {
            curl.Poll(0);
            curl.Wait(5ms);
        }
        for (int frame = 0; frame < 15; ++frame)
            curl.Poll(kFrameTime);
    };

    // 58 rounds of half a second make 29 s, one short of the deadline, and bring 58 of the 10,000
    // bytes.
    for (int count = 0; count < 29 * 2; ++count)
        trickle();
    EXPECT_FALSE(transfer->done) << transfer->error;
    EXPECT_EQ(transfer->progress, 58.0f / TricklingServer::kLength);
    // Up to four rounds more lead to 31 s, past the deadline although bytes kept coming.
    for (int count = 0; count < 2 * 2 && !transfer->done; ++count)
        trickle();
    EXPECT_THAT(transfer->error, HasSubstr("longer than 30 s"));
    EXPECT_EQ(transfer->response, "");
}

TEST_F(CurlClientTest, DroppingARequestCancelsIt)
{
    m_Server.Hold("/slow");
    // Optional, so that the test can destroy the request at a moment of its choice.
    std::optional<WebRequest> request = Get("/slow");
    Frames();
    EXPECT_EQ(m_Platform.web.curl.ActiveCount(), 1);
    request.reset();
    Frames();
    EXPECT_EQ(m_Platform.web.curl.ActiveCount(), 0);
}

TEST_F(CurlClientTest, HeldRequestsThatWereGivenUpHoldUpNoOther)
{
    // As the game does while a command is held: it gives up on it, by a restart or for the silence, and sends it again.
    m_Server.Hold("/slow");
    for (int attempt = 0; attempt < 6; ++attempt)
    {
        std::optional<WebRequest> slow = Get("/slow");
        // The server's count includes the attempts given up before, so this one has arrived once
        // the count exceeds its index: 1 for attempt 0, 6 for attempt 5.
        for (int frame = 0; frame < 200 && m_Server.Count("/slow") <= attempt; ++frame)
        {
            Frames();
            m_Platform.web.curl.Wait(5ms);
        }
        ASSERT_EQ(m_Server.Count("/slow"), attempt + 1) << "the server has no thread left for the held request";
        slow.reset();
        Frames();
    }

    m_Server.AnswerNext("/timetable", HttpAnswer{.body = "on time"});
    const WebRequest request = Get("/timetable");
    Frames();
    EXPECT_EQ(request.Response(), "on time") << request.Error();
}

TEST_F(CurlClientTest, RefusesACertificateThatNoAuthoritySigned)
{
    SelfSignedServer server;
    CurlClient& curl = m_Platform.web.curl;
    const auto transfer = std::make_shared<WebTransfer>(WebTransfer{server.Url()});
    curl.Start(transfer);
    // Polling with no time passing keeps a timeout from taking the place of the certificate error.
    for (int poll = 0; poll < 1000 && !transfer->done; ++poll)
    {
        curl.Poll(0);
        curl.Wait(5ms);
    }
    EXPECT_THAT(transfer->error, HasSubstr("certificate"));
    EXPECT_EQ(transfer->response, "");
    // The handler never ran: the client broke off before its request was answered.
    EXPECT_EQ(server.served, 0);
}
