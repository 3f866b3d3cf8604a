/*
 * Checks the life of a logged error: ExceptionLog gathers it, keeps it in errors.log across
 * restarts, posts it to the server and drops it after delivery. Posted and Saved reduce the posted
 * body and the file to their message texts, so the tests compare order and count at both ends.
 */
#include "game/core/ExceptionLog.h"

#include "base/Files.h"
#include "base/Json.h"
#include "engine/scene/Scenes.h"
#include "game/common/ids/LocationIds.h"
#include "support/OnlineGameTest.h"

using testing::ElementsAre;

class ExceptionLogTest : public OnlineGameTest
{
protected:
    ExceptionLogTest() { LevelObject(R"({"components": [{"type": "ExceptionLog"}]})"); }

    static std::vector<std::string> Messages(const Value& entries)
    {
        std::vector<std::string> messages;
        for (const Value& entry : entries.AsList())
            messages.push_back(entry["msg"].AsText());
        return messages;
    }

    // Sees the latest post only; an earlier one is no longer visible here.
    std::vector<std::string> Posted() const { return Messages(m_Server.LastBody("/feedback.php")); }

    std::vector<std::string> Saved() const
    {
        // Written out first, so that the file shows the entries held at this moment and not those
        // of an earlier save.
        ExceptionLog::Instance()->SaveToFile();
        return Messages(Json::Parse(Files::Read(m_Platform.folder / "errors.log")));
    }
};

TEST_F(ExceptionLogTest, ErrorsOutliveLevelsAndRestartsUntilTheyAreDelivered)
{
    StartOnline();
    // Must not appear among the posted messages below: warnings are not collected.
    Log::Warning("only a warning");
    Log::Error("boiler burst");
    ExpectError("boiler burst");
    SwitchMap(LocationIds::kChristmas);
    EXPECT_EQ(Scenes::FindAll<ExceptionLog>().size(), 1u);
    RestartAfter();
    EXPECT_TRUE(Files::Read(m_Platform.folder / "errors.log").starts_with("\xEF\xBB\xBF"));

    RunFor(11);
    EXPECT_THAT(Posted(), ElementsAre("boiler burst"));
    EXPECT_TRUE(Saved().empty());
}

TEST_F(ExceptionLogTest, AFailedPostQueuesBehindWhatCameMeanwhile)
{
    StartOnline();
    ExceptionLog::Instance()->Log("first", "", "");
    // The held answer keeps the first post under way while "second" is logged. The 503 arrives
    // only on release, and the failed entry then goes behind the newer one.
    m_Server.Hold("/feedback.php");
    m_Server.AnswerNext("/feedback.php", HttpAnswer{503});
    RunFor(11);
    ExceptionLog::Instance()->Log("second", "", "");
    m_Server.Release();
    RunFor(11);
    EXPECT_THAT(Posted(), ElementsAre("second", "first"));
}

TEST_F(ExceptionLogTest, EntriesAreLimitedInAllAndByTagAndDay)
{
    // The unreadable file is reported as an error too, so the count is taken from a baseline and
    // not from zero.
    Files::Write(m_Platform.folder / "errors.log", "{damaged");
    m_Platform.facts.serverPath = "";
    StartLevel();
    ExpectError("Expected a value");
    const auto logMany = [](const char* tag) {
        for (int i = 0; i < 300; ++i)
            ExceptionLog::Instance()->Log("again", "", tag);
    };
    const std::size_t before = Saved().size();
    logMany("json_err");
    // A tag gets two entries a day. After 23 hours the 300 new calls add nothing, which leaves
    // before + 2; after 2 more hours, 25 in all, the day is over and two more fit.
    RestartAfter(std::chrono::hours(23));
    logMany("json_err");
    EXPECT_EQ(Saved().size(), before + 2);
    RestartAfter(std::chrono::hours(2));
    logMany("json_err");
    EXPECT_EQ(Saved().size(), before + 4);
    // These 300 calls run into the limit for the whole log and fill it exactly.
    logMany("");
    EXPECT_EQ(Saved().size(), ExceptionLog::ERRORS_LIMIT);
}
