#include "support/EngineTest.h"
#include "support/TestServer.h"

using namespace std::chrono_literals;
using testing::HasSubstr;

class CurlClientTest : public EngineTest
{
protected:
    WebRequest Get(const std::string& path) { return WebRequest::Get(m_Server.Url() + path); }

    TestServer m_Server{m_Platform};
};

TEST_F(CurlClientTest, CarriesBytesBothWays)
{
    const std::string bytes = std::string("a\0b", 3) + std::string(2'000'000, 'x');
    m_Server.AnswerNext("/echo", HttpAnswer{.body = bytes});
    const WebRequest request = WebRequest::Post(m_Server.Url() + "/echo?name=a%26b", bytes);
    EXPECT_FALSE(request.IsDone());
    Frames();
    EXPECT_TRUE(request.Response() == bytes) << request.Error();
    EXPECT_TRUE(m_Server.Requests("/echo").at(0).body == bytes);
    EXPECT_EQ(m_Server.Requests("/echo").at(0).Query("name"), "a&b");
}

TEST_F(CurlClientTest, FailuresAreOrdinaryErrors)
{
    m_Platform.web.curl.limits.responseBytes = 1000;
    m_Server.AnswerNext("/huge", HttpAnswer{.body = std::string(1001, 'x')});
    const std::pair<WebRequest, const char*> cases[] = {
        {Get("/missing"), "404"}, {Get("/huge"), "too large"}, {WebRequest::Get("http://127.0.0.1:1/"), "connect"}};
    Frames();
    for (const auto& [request, error] : cases)
    {
        EXPECT_THAT(request.Error(), HasSubstr(error));
        EXPECT_EQ(request.Response(), "");
    }
}

TEST_F(CurlClientTest, ASilentServerIsGivenUp)
{
    m_Platform.web.curl.limits.stall = 50ms;
    m_Server.Hold("/slow");
    const WebRequest request = Get("/slow");
    for (int frame = 0; frame < 1000 && !request.IsDone(); ++frame)
    {
        Frames();
        m_Platform.web.curl.Wait(5ms);
    }
    EXPECT_THAT(request.Error(), HasSubstr("does not answer"));
}

TEST_F(CurlClientTest, DroppingARequestCancelsIt)
{
    m_Server.Hold("/slow");
    std::optional<WebRequest> request = Get("/slow");
    Frames();
    EXPECT_EQ(m_Platform.web.curl.ActiveCount(), 1);
    request.reset();
    Frames();
    EXPECT_EQ(m_Platform.web.curl.ActiveCount(), 0);
}
