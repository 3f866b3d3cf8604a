/*
 * Starts tutorials from quests and windows, one at a time, and records those that finish.
 * Listeners only raise flags; Tick then checks the conditions, holds input while a tutorial's
 * quest is about to come up, and offers the skip button. StartTutorial connects the tutorial's
 * events, and OnTutorialFinished disconnects them, frees the slot and raises the flags again, so
 * that a condition met in the meantime gets its turn.
 */
#include "game/tutorial/engine/TutorialManager.h"

#include "base/Log.h"
#include "engine/Frame.h"
#include "game/core/GameManager.h"
#include "game/gui/GUIManager.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/locations/Location.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestManager.h"
#include "game/tutorial/engine/TutorialBuilder.h"
#include "game/tutorial/engine/TutorialButtonController.h"

#include <algorithm>

namespace
{
using namespace TutorialBuilder;

// Null while there is no interface, so callers must check it.
Ref<TutorialButtonController> Overlay()
{
    const Ref<GUIManager> gui = GUIManager::Instance();
    return gui ? gui->TutorialButton() : nullptr;
}

void SetSkipButtonVisible(bool visible)
{
    if (const Ref<TutorialButtonController> overlay = Overlay())
        overlay->SetSkipButtonVisibile(visible);
}

/// An event map's own lesson, which its first entry starts by a quest of its own.
struct EventLesson
{
    int locationItemId;
    int questItemId;
    int tutorialId;
};

constexpr EventLesson kEventLessons[] = {
    {Location::AIR_EVENT_ITEM_ID, AIR_EVENT_QUEST_ITEM_ID, AIR_EVENT_TUTORIAL_ID},
    {Location::CHRISTMAS_ITEM_ID, SNOW_EVENT_TUTORIAL_QUEST_ITEM_ID, SNOW_EVENT_TUTORIAL_ID},
    {Location::COFFEE_EVENT_ITEM_ID, COFFEE_EVENT_TUTORIAL_QUEST_ITEM_ID, COFFEE_EVENT_TUTORIAL_ID},
};

// The result points into the constant table and stays valid; it is null for a map without a lesson
// of its own.
const EventLesson* EventLessonOf(int locationItemId)
{
    const auto lesson = std::ranges::find(kEventLessons, locationItemId, &EventLesson::locationItemId);
    return lesson == std::end(kEventLessons) ? nullptr : &*lesson;
}
} // namespace

void TutorialManager::OnInstanceStart()
{
    BaseManager::OnInstanceStart();
    BuildStartConditions();
    QuestManager::Instance()->ActualQuestsChanged.Add(this, [this] { m_CheckQuests = true; });
    WindowsManager::Instance()->OnWindowCreate.Add(this, [this] { m_CheckWindows = true; });
    if (const Ref<TutorialButtonController> overlay = Overlay())
        overlay->SkipButtonClicked.Add(this, &TutorialManager::OnSkipButtonClicked);
    // Both checks run on the first Tick as well, for quests and windows that were there before the
    // listeners were added.
    m_CheckQuests = m_CheckWindows = true;
}

// Completed tutorials are left out here and not checked again at the start, so m_Completed must be
// restored before this runs; Restore does not rebuild the lists. The order of the entries is their
// priority, as the quest check takes the first active one.
void TutorialManager::BuildStartConditions()
{
    m_QuestConditions.clear();
    m_WindowConditions.clear();
    const auto quest = [this](int questItemId, int tutorialId) {
        if (!IsTutorialCompleted(tutorialId))
            m_QuestConditions.push_back({questItemId, tutorialId});
    };
    if (GameManager::IsOnMainMap())
    {
        quest(FIRST_TUTORIAL_QUEST_ITEM_ID, FIRST_TUTORIAL_ID);
        quest(MINE_EMPLOYE_TUTORIAL_QUEST_ITEM_ID, MINE_EMPLOYE_TUTORIAL_ID);
        quest(AIR_TUTORIAL_QUEST_ITEM_ID, AIR_TUTORIAL_ID);
        quest(CRAFT_TUTORIAL_QUEST_ITEM_ID, CRAFT_TUTORIAL_ID);
        quest(RESEARCH_TUTORIAL_QUEST_ITEM_ID, RESEARCH_TUTORIAL_ID);
        quest(DURABILITY_TUTORIAL_QUEST_ITEM_ID, DURABILITY_TUTORIAL_ID);
        if (!IsTutorialCompleted(NEW_DEPO_TUTORIAL_ID))
            m_WindowConditions.push_back({NEW_DEPO_TUTORIAL_WINDOW_NAME, NEW_DEPO_TUTORIAL_ID});
    }
    else if (const EventLesson* lesson = EventLessonOf(GameManager::LocationItemId()))
        quest(lesson->questItemId, lesson->tutorialId);
}

// Names the lesson whether or not it is completed; a caller that cares must ask
// IsTutorialCompleted as well.
std::optional<int> TutorialManager::OpeningTutorial()
{
    if (GameManager::IsOnMainMap())
        return FIRST_TUTORIAL_ID;
    const EventLesson* lesson = EventLessonOf(GameManager::LocationItemId());
    return lesson ? std::optional(lesson->tutorialId) : std::nullopt;
}

void TutorialManager::Tick(float)
{
    // The flag is cleared before the check, so a change during the check raises it for the next
    // Tick. Quests go first: if one starts a tutorial, the window check finds the slot taken.
    if (std::exchange(m_CheckQuests, false))
        CheckQuestConditions();
    if (std::exchange(m_CheckWindows, false))
        CheckWindowConditions();
    HoldInputForComingTutorial();
    const Ref<TutorialButtonController> overlay = Overlay();
    // The wait counts from the start of the phase, not of the tutorial: a phase begun at 100
    // seconds offers the button once the time is past 115.
    if (m_ActiveTutorial && m_ActiveTutorial->Skipable() && overlay && !overlay->SkipButtonVisibile() &&
        Time::RealTime() - m_PhaseStartTime > SKIP_TIME_THRESHOLD)
        overlay->SetSkipButtonVisibile(true);
}

void TutorialManager::CheckQuestConditions()
{
    if (m_ActiveTutorial || !m_TutorialsEnabled)
        return;
    const auto active = std::ranges::find_if(m_QuestConditions, [](const TutorialStartConditionQuest& condition) {
        const Ref<Quest> quest = QuestManager::Instance()->GetQuest(condition.m_QuestItemId);
        return quest && quest->State() == QuestState::Active;
    });
    if (active == m_QuestConditions.end())
        return;
    // The id is copied before the erase invalidates the iterator. The condition goes before the
    // start, so it cannot fire a second time.
    const int tutorialId = active->m_TutorialId;
    m_QuestConditions.erase(active);
    StartTutorial(tutorialId);
}

// A quest that starts a tutorial comes up only with the quests' next refresh, up to a second after the quest before it
// closed: taps on the map or the HUD in that second would change what the tutorial is about to show. They are held as
// an open window holds them, and only then; a window on the screen still takes its taps.
void TutorialManager::HoldInputForComingTutorial()
{
    const Ref<QuestManager> quests = QuestManager::Instance();
    // A quest whose tutorial has no script does not count, as input would be held for a lesson
    // that cannot begin.
    const bool coming = !m_ActiveTutorial && m_TutorialsEnabled && quests &&
                        std::ranges::any_of(m_QuestConditions, [&](const TutorialStartConditionQuest& condition) {
                            const Ref<Quest> quest = quests->GetQuest(condition.m_QuestItemId);
                            return quest && quests->IsComingUp(*quest) && HasScript(condition.m_TutorialId);
                        });
    const Ref<GUIManager> gui = GUIManager::Instance();
    // The locks are touched only when the state changes, so that each Activate is matched by one
    // Deactivate; otherwise every Tick would lock again. Without an interface the state is left as
    // it was, and the next Tick tries again.
    if (coming == m_HoldsInput || !gui)
        return;
    m_HoldsInput = coming;
    for (CounterLock* lock : {&gui->MapInputLock, &gui->InterfaceInputLock})
        coming ? lock->Activate() : lock->Deactivate();
}

void TutorialManager::CheckWindowConditions()
{
    if (m_ActiveTutorial || !m_TutorialsEnabled)
        return;
    const Ref<UIBaseWindow> top = WindowsManager::Instance()->TopWindow();
    if (!top)
        return;
    // Only the top window is compared, by its name; one that lies beneath another starts nothing.
    const auto shown = std::ranges::find(m_WindowConditions, top->Name(), &TutorialStartConditionWindow::m_WindowName);
    if (shown == m_WindowConditions.end())
        return;
    const int tutorialId = shown->m_TutorialId;
    m_WindowConditions.erase(shown);
    StartTutorial(tutorialId);
}

void TutorialManager::StartTutorial(int tutorialId)
{
    Log::Info("tutorial_start");
    if (m_ActiveTutorial)
        return;
    const Ptr<Tutorial> tutorial = TutorialBuilder::CreateTutorial(tutorialId);
    if (!tutorial)
        return;
    // The slot is filled and the listeners are added before Start, so the first phase already sets
    // the skip timer, and a start requested by a listener of TutorialStarted is dropped.
    m_ActiveTutorial = tutorial;
    tutorial->PhaseStartEvent.Add(this, &TutorialManager::OnPhaseStarted);
    tutorial->FinishEvent.Add(this, &TutorialManager::OnTutorialFinished);
    TutorialStarted(tutorial);
    tutorial->Start();
}

void TutorialManager::DiscardActiveTutorial()
{
    // The slot is not emptied here: that is left to OnTutorialFinished, the one place that clears
    // it.
    if (m_ActiveTutorial)
        m_ActiveTutorial->Discard();
}

bool TutorialManager::IsTutorialCompleted(int tutorialId) const
{
    return std::ranges::find(m_Completed, tutorialId) != m_Completed.end();
}

bool TutorialManager::IsFirstTutorialCompleted() const
{
    return IsTutorialCompleted(FIRST_TUTORIAL_ID);
}

void TutorialManager::OnPhaseStarted()
{
    // Each phase begins with the button hidden and a fresh wait, even if the phase before had
    // offered it.
    SetSkipButtonVisible(false);
    m_PhaseStartTime = Time::RealTime();
}

void TutorialManager::OnSkipButtonClicked()
{
    DiscardActiveTutorial();
}

void TutorialManager::OnTutorialFinished(Ref<Tutorial> tutorial)
{
    Log::Info("tutorial_complete");
    SetSkipButtonVisible(false);
    // Recorded before TutorialCompleted is raised, so its listeners already see this tutorial as
    // completed.
    m_Completed.push_back(tutorial->Id());
    // The tutorial may have been this manager's last owner of itself.
    const Ptr<Tutorial> finished = m_ActiveTutorial;
    tutorial->PhaseStartEvent.RemoveAll(this);
    tutorial->FinishEvent.RemoveAll(this);
    // Emptied before TutorialCompleted is raised; otherwise a listener that starts the next
    // tutorial from there would have its request dropped.
    m_ActiveTutorial = nullptr;
    m_CheckQuests = m_CheckWindows = true;
    TutorialCompleted(tutorial);
}

void TutorialManager::Store(Dictionary& data)
{
    data["completed"] = List(m_Completed.begin(), m_Completed.end());
}

bool TutorialManager::Restore(const Dictionary& data)
{
    m_Completed.clear();
    try
    {
        // Read into a list of its own first, so a bad entry leaves nothing half restored: if the
        // third id fails to convert, the first two are dropped too, and m_Completed stays empty.
        std::vector<int> completed;
        for (const Value& id : GetList(data, "completed"))
            completed.push_back(Convert::ToInt(id));
        m_Completed = std::move(completed);
        return true;
    }
    catch (...)
    {
        Log::CurrentException("TutorialManager.Restore");
        return false;
    }
}
