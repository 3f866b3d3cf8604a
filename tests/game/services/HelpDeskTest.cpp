/*
 * Drives the in-game help through a scripted Android side and checks what left the game: the Java
 * calls in order, the log lines and the addresses handed to the platform. The tests set up the
 * player id or the files, call the service, its stub or `Application::OpenUrl`, and then read
 * those records back.
 */
#include "base/Files.h"
#include "engine/platform/Preferences.h"
#include "game/services/HelpshiftService.h"
#include "support/GameTest.h"
#include "support/JavaTrace.h"

namespace
{
class HelpDesk : public GameTest
{
protected:
    void SetUp() override { StartLevel(); }

    [[nodiscard]] std::vector<std::string> Calls() const
    {
        return JavaTrace(m_Platform.android.calls, "HelpshiftHelper");
    }
};
} // namespace

TEST_F(HelpDesk, AFailedBreadcrumbStillOpensTheQuestionsForAPlayerWithoutAnId)
{
    // Without this key the second argument of `setMetaDataCallback` is expected to be null.
    Preferences::DeleteKey("user_id");
    // The scripted exception hits the first of three calls; the metadata and `showFAQs()` must
    // still follow it.
    m_Platform.android.Throw("com.quillfarrow.dune717.helpshift.HelpshiftHelper", "leaveBreadcrumb");
    HelpshiftService::GetInstance().OpenHelpshift();
    ExpectError("leaveBreadcrumb failed");
    EXPECT_THAT(Calls(), testing::ElementsAre(R"(leaveBreadcrumb("Went to FAQs"))",
                                              R"(setMetaDataCallback("Tarnwick", null, 1, null))", "showFAQs()"));
    // The rules' own small world ships no page, which is said rather than opened.
    ExpectError("The help page is missing from the package");
    EXPECT_TRUE(m_Platform.openedUrls.empty());
}

TEST_F(HelpDesk, TheStubSaysWhatItWasAskedWithItsTags)
{
    HelpshiftProxyStub stub;
    stub.SetMetadata("Tarnwick", "u-1", 4, std::vector<std::string>{"rail", "coal"});
    // The two absent values print differently: a missing id leaves the field empty, while missing
    // tags are written as null.
    stub.SetMetadata("Tarnwick", std::nullopt, 1, std::nullopt);
    EXPECT_TRUE(
        Logged("HelpshiftProxyStub: SetMetadata(application:Tarnwick, support_id:u-1, level:4, tags:rail;coal)"));
    EXPECT_TRUE(Logged("HelpshiftProxyStub: SetMetadata(application:Tarnwick, support_id:, level:1, tags:null)"));
}

TEST_F(HelpDesk, OnlyTheGamesOwnPagesOpenByTheirFileAddress)
{
    const auto page = m_Platform.folder / "help" / "faq.html";
    std::filesystem::create_directories(page.parent_path());
    Files::Write(page, "<html></html>");
    // The third address climbs two levels up from `help` and so ends beside the platform folder,
    // not in it; the fourth lies inside but has no file behind it.
    for (const std::string& url :
         std::vector<std::string>{"file://" + page.string(), "file:///etc/passwd",
                                  "file://" + (m_Platform.folder / "help" / ".." / ".." / "x.html").string(),
                                  "file://" + (m_Platform.folder / "help" / "missing.html").string(), "ftp://x"})
        Application::OpenUrl(url);
    EXPECT_THAT(m_Platform.openedUrls, testing::ElementsAre("file://" + page.string()));
}
