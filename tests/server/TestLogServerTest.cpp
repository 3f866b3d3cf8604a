/*
 * Runs a real log server on a temporary folder and posts lines to it over HTTP, then looks at the
 * files it wrote. Each test pairs the status of the answer with the state of the folder, so a
 * refusal must also leave no trace. The last test posts from several threads to one file to show
 * that lines do not mix.
 */
#include "server/TestLogServer.h"

#include "base/Files.h"
#include "support/TemporaryFolder.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <thread>

namespace
{
class TestLogServerTest : public testing::Test
{
protected:
    /// The answer's status, or 0 without one.
    int Post(const std::string& query, const std::string& body)
    {
        // The query is joined as it stands, so a caller writes its own percent escapes.
        const httplib::Result result = m_Client.Post("/?" + query, body, "text/plain");
        return result ? result->status : 0;
    }
    [[nodiscard]] std::string Log(const std::string& file) const
    {
        const Files::Path path = m_Server.LogsFolder() / file;
        return Files::Exists(path) ? Files::Read(path) : "(none)";
    }
    [[nodiscard]] std::size_t Logs() const
    {
        std::error_code error;
        // With an error code, a folder that cannot be opened gives an end iterator instead of an
        // exception, so a missing folder counts as 0 files.
        const std::filesystem::directory_iterator files(m_Server.LogsFolder(), error);
        return static_cast<std::size_t>(std::distance(begin(files), end(files)));
    }

    // The order of these members matters: the server needs the folder's path and the client the
    // server's URL. They are destroyed in reverse, so the server is gone before its folder.
    TemporaryFolder m_Folder;
    TestLogServer m_Server{m_Folder.Path()};
    /// Without the closing slash.
    httplib::Client m_Client{m_Server.Url().substr(0, m_Server.Url().size() - 1)};
};
} // namespace

TEST_F(TestLogServerTest, AppendsEachLineToItsFileAndClearsThemAll)
{
    const std::string query = "project=Tarnwick&partner=Android&file=";
    EXPECT_EQ(Post(query + "20270101_071500_Desktop", "01/01/27 07:15:00 : "), 200);
    EXPECT_EQ(Post(query + "20270101_071500_Desktop", "01/01/27 07:15:01 : < SUCCEEDED >"), 200);
    EXPECT_EQ(Post(query + "other.log", ""), 200);
    // The server ends each line with a line break of its own, so even the empty body posted to
    // other.log leaves "\n".
    EXPECT_EQ(Log("20270101_071500_Desktop"), "01/01/27 07:15:00 : \n01/01/27 07:15:01 : < SUCCEEDED >\n");
    EXPECT_EQ(Log("other.log"), "\n");

    EXPECT_EQ(Post("project=Tarnwick&partner=Android&cmd=clear", ""), 200);
    EXPECT_EQ(Logs(), 0u);
    EXPECT_EQ(Post("project=Tarnwick&partner=Android&cmd=clean", ""), 400);
}

TEST_F(TestLogServerTest, RefusesABadNameOrALongLineAndWritesNothing)
{
    // The longest name allowed; the same name with one more letter stands among the refused ones
    // below.
    const std::string longest(TestLogServer::kMaxNameLength, 'a');
    EXPECT_TRUE(TestLogServer::IsGoodFileName(longest));
    EXPECT_TRUE(TestLogServer::IsGoodFileName("a.b_c-D9"));
    // The escaped names must be judged by what they decode to: "a%2Fb" is "a/b", and
    // "..%2F..%2Fescape" would climb out of the folder.
    for (const std::string& file : std::vector<std::string>{"", ".hidden", "..", "a/b", "a%2Fb", "..%2F..%2Fescape",
                                                            "a b", "caf%C3%A9", "a%00b", longest + "a"})
    {
        EXPECT_EQ(Post("project=Tarnwick&file=" + file, "line"), 400) << file;
    }
    EXPECT_EQ(Post("project=Tarnwick", "line"), 400);

    // One byte over the limit is refused, while a line of exactly the limit is written. The single
    // file counted afterwards comes from that second post.
    EXPECT_EQ(Post("project=Tarnwick&file=big", std::string(TestLogServer::kMaxLineBytes + 1, 'x')), 413);
    EXPECT_EQ(Post("project=Tarnwick&file=big", std::string(TestLogServer::kMaxLineBytes, 'x')), 200);
    EXPECT_EQ(Logs(), 1u);
    EXPECT_FALSE(Files::Exists(m_Folder.Path() / "escape"));
}

TEST_F(TestLogServerTest, LinesPostedAtOnceStayWhole)
{
    constexpr std::size_t kSenders = 4;
    constexpr std::size_t kLines = 50;
    const std::string line(1000, 'x');
    std::vector<std::thread> senders;
    for (std::size_t sender = 0; sender < kSenders; ++sender)
        senders.emplace_back([&] {
            // Each thread has a client of its own, so the posts arrive over separate connections
            // and can overlap.
            httplib::Client client(m_Server.Url().substr(0, m_Server.Url().size() - 1));
            for (std::size_t index = 0; index < kLines; ++index)
                client.Post("/?project=Tarnwick&file=shared", line, "text/plain");
        });
    // The log is complete only after all senders have ended, so it must not be read before.
    for (std::thread& sender : senders)
        sender.join();

    const std::string log = Log("shared");
    // 4 senders x 50 lines x 1001 bytes, line break included, makes 200200.
    EXPECT_EQ(log.size(), kSenders * kLines * (line.size() + 1));
    std::size_t at = 0;
    // The size alone would not reveal mixed lines, so the distance between line breaks is checked
    // as well.
    for (std::size_t end = 0; (end = log.find('\n', at)) != std::string::npos; at = end + 1)
        ASSERT_EQ(end - at, line.size());
}
