#include "game/core/player/PlayerProfileManager.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/quests/QuestManager.h"
#include "game/quests/QuestTask.h"
#include "game/quests/windows/UIDialogWindow.h"
#include "game/quests/windows/UIQuestWindow.h"
#include "support/LayoutTest.h"

namespace
{
constexpr int kQuarry = 20020, kMarket = 20070, kViaduct = 20440, kRival = 20120;

Ref<Quest> QuestOf(int id)
{
    return QuestManager::Instance()->GetQuest(id);
}
} // namespace

TEST_P(LayoutTest, UIQuestWindow)
{
    for (const int id : {kQuarry, kMarket, kViaduct})
    {
        OpenWindow("UIQuestWindow", QuestOf(id), true);
        CheckLayout(std::to_string(id));
        CloseWindows();
    }
}

WINDOW_LAYOUT(UIQuestFinishWindow, QuestOf(kMarket));

TEST_P(LayoutTest, UIDialogWindow)
{
    OpenWindow("UIDialogWindow", QuestOf(kRival), true);
    WaitUntil([] { return Shows("Next"); });
    CheckLayout("right");
    TapButton("Next");
    CheckLayout("left");
}
