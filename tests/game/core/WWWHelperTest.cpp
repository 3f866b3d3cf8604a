/*
 * Checks that downloading a missing file still runs the callback, with an error text, and that the
 * helper object is gone two frames later.
 */
#include "game/core/util/WWWHelper.h"

#include "engine/platform/WebRequest.h"
#include "support/EngineTest.h"

TEST_F(EngineTest, AFailedDownloadIsReportedAndItsHelperGoes)
{
    std::string error;
    const Ref<WWWHelper> helper = WWWHelper::DownloadURL(WebRequest::FileUrl(m_Platform.folder / "missing"),
                                                         [&](const WebRequest& request) { error = request.Error(); });
    Frames(2);
    EXPECT_NE(error, "");
    EXPECT_FALSE(helper);
}
