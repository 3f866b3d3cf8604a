/*
 * Tutorial steps that treat windows as a whole: wait for one, open it, close it, limit which may
 * open, or clear the panels around it. Each starts in OnStarted and ends through Complete, with
 * false when the window or quarter it needs is not there. Only the wait can outlast its own start,
 * listening for shown windows until a match or its timer ends it.
 */
#include "game/tutorial/phases/WindowPhases.h"

#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/city/quarters/ScienceQuarters.h"
#include "game/core/GameManager.h"
#include "game/gui/GUIManager.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/UILeftHud.h"
#include "game/hud/quests/UIQuestPanel.h"
#include "game/hud/shields/UIHUDShieldPanel.h"
#include "game/presentation/city/CityScreen.h"
#include "game/quests/GlobalEventManager.h"
#include "game/tutorial/phases/PhaseTargets.h"
#include "game/windows/city/quarters/UIScienceQuarterWindowContext.h"

void WindowWaitPhase::OnStarted()
{
    // Registered before the first check: if the wanted window is already on top, that check
    // completes the phase, and a callback added afterwards would outlive the phase it points to.
    GlobalEventManager::Instance()->RegisterCallBack(GlobalEvent::ShowWindow, this,
                                                     [this](GlobalEvent, const Any&) { CheckActiveWindow(); });
    CheckActiveWindow();
    // The check above may have completed the phase already, so the timer is set only while it
    // still works. With a wait of 5, a match at second 3 succeeds and no match by second 5 fails.
    if (IsWorking())
        After(m_WaitDuration, [this] { Complete(false); });
}

void WindowWaitPhase::OnCompleted()
{
    if (const Ref<GlobalEventManager> events = GlobalEventManager::Instance())
        events->UnregisterCallBack(GlobalEvent::ShowWindow, this);
}

void WindowWaitPhase::CheckActiveWindow()
{
    // The event's arguments are ignored and the top window is asked for afresh, so a window shown
    // beneath another does not count.
    const Ref<UIBaseWindow> window = PhaseTargets::ActiveWindow();
    if (window && IsWanted(*window))
        Complete(true);
}

void WindowClosePhase::OnStarted()
{
    const Ref<UIBaseWindow> window = PhaseTargets::ActiveWindow();
    if (!window || !IsWanted(*window))
    {
        Complete(false);
        return;
    }
    window->Close();
    Complete(true);
}

void PhaseOpenWindow::OnStarted()
{
    // A builder wins over the fixed context and runs only now, so it sees the game as it is at
    // this step. The fixed context is copied, which leaves WindowContext() intact.
    Any context = m_WindowContextBuilder ? m_WindowContextBuilder() : m_WindowContext;
    WindowsManager::Instance()->OpenWindow(m_WindowName, std::move(context), true, false);
    Complete(true);
}

void PhaseOpenScienceQuarterWindow::OnStarted()
{
    const Ref<CityScreen> screen = CityScreenManager::Instance()->GetCityScreen();
    const Ref<CityScreenLogic> city = screen ? screen->City() : nullptr;
    Ref<ScienceQuarterLogic> institute;
    // With no city on screen the search is skipped and ends in the same failure as no match. A
    // quarter of the right item in another state is passed over, and the first match wins.
    if (city)
        for (const Ptr<BaseQuarterLogic>& quarter : city->Quarters())
            if (quarter->ItemId() == m_QuarterItemId && quarter->State() == QuarterState::Working)
            {
                institute = Ref<BaseQuarterLogic>(quarter).As<ScienceQuarterLogic>();
                break;
            }
    if (!institute)
    {
        Complete(false);
        return;
    }
    WindowsManager::Instance()->OpenWindow("UIScienceQuarterWindow", Make<UIScienceQuarterWindowContext>(institute),
                                           true, false);
    Complete(true);
}

void PhaseCloseAllWindows::OnStarted()
{
    WindowsManager::Instance()->CloseAllWindows();
    Complete(true);
}

void PhaseCloseCityScreen::OnStarted()
{
    GameManager::Instance()->HideCityScreen();
    Complete(true);
}

void PhaseEnableWindowFilter::OnStarted()
{
    WindowFilter& filter = WindowsManager::Instance()->OpenFilter();
    filter.Enabled = true;
    // Cleared before the names go in, so a second filter step replaces the first one's list
    // instead of adding to it.
    filter.ResetFilter();
    for (const std::string& name : m_WindowNames)
        filter.AddFilter(name);
    Complete(true);
}

void PhaseSetQuestAndSocialPanelsVisibility::OnStarted()
{
    // A missing HUD or panel is skipped and the phase still succeeds, so the lesson goes on
    // without it.
    if (const Ref<UILeftHud> hud = GUIManager::Instance()->LeftHud())
    {
        if (const Ref<UIQuestPanel> quests = hud->QuestPanel())
            m_QuestPanelVisible ? quests->Show() : quests->Hide();
        if (const Ref<UIHUDShieldPanel> shields = hud->ShieldPanel())
            m_SocialPanelVisible ? shields->Show() : shields->Hide();
    }
    Complete(true);
}
