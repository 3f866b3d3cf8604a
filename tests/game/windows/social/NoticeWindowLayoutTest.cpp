#include "game/social/FacebookManager.h"
#include "game/social/GiftManager.h"
#include "support/LayoutTest.h"
#include "support/TestServer.h"

WINDOW_LAYOUT(UIGameNoticeWindow, {});

// What the friends of the game's own server send at the moment of joining: gifts, an ask and a help request, with a
// gift taken, whose notice then offers one back.
TEST_P(LayoutTest, UIGameNoticeWindowOfANewMember)
{
    UseGameServer();
    RestartAfter();
    CloseWindows();
    FacebookManager::Instance()->LogIn();
    WaitUntil([] { return !GiftManager::Instance()->IncomeGiftRequests().empty(); }, 5);
    OpenWindow("UIGameNoticeWindow");
    TapButton("Rows/000/Accept");
    RunFor(1);
    CheckLayout("presents");
    // Down to the ask, which shows the friend's portrait.
    for (int push = 0; push < 3; ++push)
        TapButton("Down");
    RunFor(1);
    CheckLayout("ask");
    TapButton("Help");
    CheckLayout("help");
}
