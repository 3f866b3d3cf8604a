/*
 * Presses quests in the left HUD and the tutorial button, closes windows, collects drops and pages
 * through dialogs. The quest steps gather matching items with QuestItemsIn and then press their
 * main button. Most steps finish inside Apply(); the tutorial and dialog steps are routines of
 * their own, as they have to wait between frames.
 */
#include "game/automation/steps/ScreenSteps.h"

#include "base/Format.h"
#include "engine/scene/Scenes.h"
#include "game/economy/drops/DropManager.h"
#include "game/economy/items/QuestItem.h"
#include "game/gui/GUIManager.h"
#include "game/gui/rewards/UILevelUpWindow.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/UILeftHud.h"
#include "game/hud/quests/UIQuestItem.h"
#include "game/hud/quests/UIQuestList.h"
#include "game/hud/quests/UIQuestPanel.h"
#include "game/quests/Quest.h"
#include "game/quests/windows/UIDialogWindow.h"
#include "game/tutorial/engine/TutorialManager.h"
#include "game/tutorial/engine/UITutorialButton.h"

namespace
{
using QuestItems = std::vector<Ref<UIQuestItem>>;

/// The quest items of the left HUD's plot or regular list whose quest is in the state, in the list's order. A copy,
/// since a press may change the list.
QuestItems QuestItemsIn(bool plot, QuestState state)
{
    // The panel and both lists are used without a null check, so the left HUD must already exist
    // when a quest step runs.
    const Ref<UIQuestPanel> panel = GUIManager::Instance()->LeftHud()->QuestPanel();
    QuestItems found;
    for (const Ref<UIQuestItem>& item : (plot ? panel->PlotQuestList() : panel->RegularQuestList())->Items())
        if (item && item->GetQuest() && item->GetQuest()->State() == state)
            found.push_back(item);
    return found;
}

/// The plot quests first.
QuestItems AllQuestItemsIn(QuestState state)
{
    // Plot items are put in front, and ClickOnQuestItemStep relies on that when it takes the first
    // candidate.
    QuestItems found = QuestItemsIn(true, state);
    std::ranges::move(QuestItemsIn(false, state), std::back_inserter(found));
    return found;
}

void PressMainButton(UIQuestItem& item)
{
    item.CallEvent(ComponentId::QuestMainButton, UIEventId::OnClick, 0);
}
} // namespace

bool ClickOnAllQuestItemsStep::Apply()
{
    // The state is matched once, before the first press. An item whose quest changes state because
    // of an earlier press is still pressed.
    const QuestItems items = AllQuestItemsIn(m_QuestState);
    if (items.empty())
    {
        FailMessage = Format("Cant find quest items with state {0}", m_QuestState);
        return false;
    }
    for (const Ref<UIQuestItem>& item : items)
        if (item)
            PressMainButton(*item);
    return true;
}

std::string ClickOnQuestItemStep::ToString() const
{
    return Format("[ClickOnQuestItem questState = {0}, item = {1}]", m_QuestState,
                  m_Item ? m_Item->ToString() : std::string());
}

bool ClickOnQuestItemStep::Apply()
{
    // With an item, its m_Plot flag picks the one list to search; without one, both lists are
    // searched.
    QuestItems candidates = m_Item ? QuestItemsIn(m_Item->m_Plot, m_QuestState) : AllQuestItemsIn(m_QuestState);
    // GetQuest() can be read without a test here, because QuestItemsIn keeps only items that have
    // a quest.
    if (m_Item)
        std::erase_if(candidates,
                      [this](const Ref<UIQuestItem>& item) { return item->GetQuest()->ItemId() != m_Item->m_itemId; });
    if (candidates.empty())
    {
        FailMessage = "Cant find quest item";
        return false;
    }
    PressMainButton(*candidates.front());
    return true;
}

Routine ClickTutorialButton::Act(TestScriptRunner&)
{
    co_await EndOfFrame();
    IsSucceeded = Press();
}

bool ClickTutorialButton::Press()
{
    if (const Ref<UITutorialButton> button = Scenes::Find<UITutorialButton>())
    {
        // Goes to the scene object as an "OnClick" message instead of through CallEvent, and gives
        // no answer, so finding the button is enough for success.
        button->GetSceneObject().SendMessage("OnClick");
        return true;
    }
    // No button and no running tutorial means there is nothing to press, which counts as success.
    // The step fails only if a tutorial is active without its button.
    if (!TutorialManager::Instance()->ActiveTutorial())
        return true;
    FailMessage = "Cant find tutorial button";
    return false;
}

bool CloseAllWindows::Apply()
{
    WindowsManager::Instance()->CloseAllWindows();
    return true;
}

bool CloseLevelUpWindow::Apply()
{
    // The cast gives null when another kind of window is on top, so that window is left open and
    // the step still succeeds.
    if (const Ref<UILevelUpWindow> window = WindowsManager::Instance()->ActiveWindow().As<UILevelUpWindow>())
        window->CallEvent(ComponentId::ButtonClose, UIEventId::OnClick, 0);
    return true;
}

bool CollectAllDropStep::Apply()
{
    DropManager::Instance()->CollectRegisteredDrop();
    return true;
}

Routine PassStoryDialogStep::Act(TestScriptRunner&)
{
    // A lambda rather than a stored window, because the window on top can change during each wait
    // and has to be read anew.
    const auto activeWindow = [] { return WindowsManager::Instance()->ActiveWindow(); };
    // With no dialog on top at the start, the loop is passed over and the step succeeds at once.
    // There is no limit on the number of rounds.
    while (activeWindow().As<UIDialogWindow>())
    {
        co_await Seconds(2);
        // Whatever is on top by then takes the press, as long as it has the test hook.
        if (const auto hooked = dynamic_cast<ITestScriptEntity*>(activeWindow().Get()))
            hooked->CallEvent(ComponentId::Own, UIEventId::OnClick, 0);
    }
    IsSucceeded = true;
}
