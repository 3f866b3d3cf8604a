/*
 * Turns requests for windows by name into open windows. Requests wait in two queues: the top one
 * is served over whatever is open, the bottom one only when the stack is empty. Tick() takes them
 * out, and each is announced to listeners, checked and handed to the WindowsStack, which creates
 * and destroys the windows. The stack reports back through the events subscribed to in Init(), and
 * these are passed on as the manager's own events and as global ones. Init() has to come before
 * StartProcessingWindows(), which needs the container and starts the ticks.
 */
#include "game/gui/windows/WindowsManager.h"

#include "base/Ranges.h"
#include "engine/Frame.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "game/city/CityScreenManager.h"
#include "game/common/GameError.h"
#include "game/core/time/LogicTimeManager.h"
#include "game/economy/GameErrorHandler.h"
#include "game/economy/GameFeatureUtility.h"
#include "game/gui/GUIManager.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/gui/windows/WindowContext.h"
#include "game/gui/windows/WindowsStack.h"
#include "game/hud/quests/UIQuestPanel.h"
#include "game/quests/GlobalEventManager.h"
#include "game/tutorial/engine/TutorialManager.h"

namespace
{
constexpr std::pair<std::string_view, GameFeature> REQUIRED_FEATURES[] = {{"UIResearchWindow", GameFeature::Research}};

/// Tells the player why, when the window's feature is still locked.
bool CheckFeature(std::string_view windowName)
{
    for (const auto& [name, feature] : REQUIRED_FEATURES)
        if (Ptr<GameError> error; name == windowName && !GameFeatureUtility::CheckRequirements(feature, &error))
        {
            GameErrorHandler::Handle(error);
            return false;
        }
    // A window that the table does not name needs no feature.
    return true;
}

void Rise(GlobalEvent event, Any context = {})
{
    GlobalEventManager::Instance()->RiseEvent(event, std::move(context));
}
} // namespace

WindowsManager::WindowsManager() : m_WindowsStack(Make<WindowsStack>()) {}

void WindowsManager::Init()
{
    m_WindowsStack->SetContainer(Scenes::FindObject("WindowsContainer"));
    m_WindowsStack->OnWindowCreate.Add(this, &WindowsManager::AnnounceCreated);
    m_WindowsStack->OnWindowDestroy.Add(this, &WindowsManager::AnnounceDestroyed);
    m_WindowsStack->OnWindowFocus.Add(this, &WindowsManager::AnnounceTopWindow);
}

void WindowsManager::StartProcessingWindows()
{
    // Leaves before the input is locked, since the unlocking below would never be set up.
    if (!m_WindowsStack->Container())
        return;
    // Until then a click on the map or the HUD would only queue its window, to come up seconds later over those that
    // the start brings, the opening conversation of a new player among them: the input waits as well.
    GUIManager::Instance()->LockAllInput();
    After(Seconds(START_PROCESSING_WINDOWS_DELAY), [this] {
        m_IsProcessing = true;
        LogicTimeManager::Instance()->RegisterObject(this, 0);
        GUIManager::Instance()->UnlockAllInput();
    });
}

void WindowsManager::OpenWindow(std::string windowName, Any context, bool clearScreen, bool allowDuplicate)
{
    m_TopWindowQueue.push_back({.m_Name = std::move(windowName),
                                .m_Context = std::move(context),
                                .m_ClearScreenFlag = clearScreen,
                                .m_AllowDuplicateFlag = allowDuplicate,
                                .m_AskedInFrame = Time::FrameCount()});
}

void WindowsManager::OpenHoldingWindow(std::string windowName, Any context)
{
    // The other flags keep their defaults: the windows beneath stay in sight, and the request is
    // dropped if a window of that name is already on the stack.
    m_TopWindowQueue.push_back({.m_Name = std::move(windowName),
                                .m_Context = std::move(context),
                                .m_HoldFlag = true,
                                .m_AskedInFrame = Time::FrameCount()});
}

void WindowsManager::EnqueueWindow(std::string windowName, Any context, bool keep)
{
    m_BottomWindowsQueue.push_back({.m_Name = std::move(windowName),
                                    .m_Context = std::move(context),
                                    .m_ClearScreenFlag = true,
                                    .m_KeepFlag = keep,
                                    .m_UnaskedFlag = true,
                                    .m_AskedInFrame = Time::FrameCount()});
}

void WindowsManager::OpenUnaskedWindow(std::string windowName, Any context, bool allowDuplicate)
{
    OpenWindow(std::move(windowName), std::move(context), true, allowDuplicate);
    // The request just pushed is still the last, as nothing is served between the two lines.
    m_TopWindowQueue.back().m_UnaskedFlag = true;
}

void WindowsManager::EnqueueAskedWindow(std::string windowName, Any context)
{
    EnqueueWindow(std::move(windowName), std::move(context));
    m_BottomWindowsQueue.back().m_UnaskedFlag = false;
}

void WindowsManager::OpenAssuredWindow(std::string windowName, std::string contextString)
{
    RequestAssuredWindow(
        m_AssuredWindowController.CreateAssuredWindowRequest(std::move(windowName), std::move(contextString)));
}

// The id travels in the context, so that the window can report it back. Duplicates are allowed, or
// a result would be dropped while another window of the same name is on the stack.
void WindowsManager::RequestAssuredWindow(const AssuredWindowRequest& request)
{
    // A result that the game brings by itself, as an event map ends, and again whenever the screen is clear.
    OpenUnaskedWindow(request.m_WindowName, AssuredWindowContext{request.m_Id, request.m_ContextString}, true);
}

void WindowsManager::CloseAllWindows()
{
    m_TopWindowQueue.clear();
    std::erase_if(m_BottomWindowsQueue, [](const PendingWindowProfile& request) { return !request.m_KeepFlag; });
    // Announcements whose windows closed earlier are forgotten first. Those found closed after the
    // loop are then the ones that this call closed, and only they return to the queue.
    ForgetClosedAnnouncements();
    m_ClearingTheScreen = true;
    // Goes through a copy, so that a subscriber to a close may change the stack meanwhile.
    for (const Ref<UIBaseWindow>& window : std::vector(Windows()))
        window->Close();
    // Covers just the Close() calls; by the time Refresh() below destroys the windows, the flag is
    // down again.
    m_ClearingTheScreen = false;
    // An announcement put away unseen comes again, before those that waited behind it.
    for (auto shown = m_ShownAnnouncements.rbegin(); shown != m_ShownAnnouncements.rend(); ++shown)
        if (!shown->first->IsOpen())
            m_BottomWindowsQueue.push_front(shown->second);
    ForgetClosedAnnouncements();
    // Destroys the closed windows now instead of at the next tick. An announcement put back above
    // already counts as waiting, so OnLastWindowDestroy is not raised then.
    m_WindowsStack->Refresh();
    if (const auto quests = UIQuestPanel::Current())
        quests->HidePlotBubbles();
}

Ref<UIBaseWindow> WindowsManager::ActiveWindow() const
{
    return m_WindowsStack->GetTopOpenedWindow();
}

Ref<UIBaseWindow> WindowsManager::TopWindow() const
{
    return m_WindowsStack->GetTopWindow();
}

const std::vector<Ref<UIBaseWindow>>& WindowsManager::Windows() const
{
    return m_WindowsStack->Windows();
}

std::vector<std::string> WindowsManager::GetAllWindowsNames() const
{
    return Mapped(Windows(), &UIBaseWindow::Name);
}

// A window that has closed still counts until Refresh() destroys it.
bool WindowsManager::IsOnStack(std::string_view windowName) const
{
    return FindBy(Windows(), &UIBaseWindow::Name, windowName) != nullptr;
}

bool WindowsManager::IsWindowExistsOrEqueued(std::string_view windowName) const
{
    return FindBy(m_TopWindowQueue, &PendingWindowProfile::m_Name, windowName) ||
           FindBy(m_BottomWindowsQueue, &PendingWindowProfile::m_Name, windowName) || IsOnStack(windowName);
}

bool WindowsManager::HasLayout(const std::string& windowName)
{
    return WindowsStack::HasLayout(windowName);
}

bool WindowsManager::IsAnyWindowExistsOrEqueued() const
{
    return !m_TopWindowQueue.empty() || !m_BottomWindowsQueue.empty() || !Windows().empty();
}

// The reference is not reset when the window closes; IsOpen() is what ends the hold.
bool WindowsManager::IsHeld() const
{
    return m_HoldingWindow && m_HoldingWindow->IsOpen();
}

void WindowsManager::Tick(float)
{
    // Comes first, so that an assured window requested here can open in this same tick.
    ProcessAssuredWindows();
    // Stops for this tick at the first request turned down: of A, B and C with B rejected, A
    // opens, B is dropped and C waits for the next tick. A holding window also ends the loop as
    // soon as it opens.
    while (!m_TopWindowQueue.empty() && !IsHeld() && OpenFirstOf(m_TopWindowQueue))
    {
    }
    // Brings at most one window a tick, as the stack is no longer empty after it. The loop goes
    // round again only when an accepted request had no layout. A closed window blocks it until the
    // Refresh() below, so the next announcement comes a tick later.
    while (!m_BottomWindowsQueue.empty() && Windows().empty() && OpenFirstOf(m_BottomWindowsQueue))
    {
    }
    m_WindowsStack->Refresh();
}

void WindowsManager::ProcessAssuredWindows()
{
    // The frame's time: a tick may bring hours of time away.
    m_AssuredWindowProcessTimer += Time::DeltaTime();
    if (m_AssuredWindowProcessTimer <= ASSURED_WINDOWS_PROCESS_INTERVAL)
        return;
    // Starts again even if nothing is requested: when a window is open at the five-second mark,
    // the next try comes over five seconds later.
    m_AssuredWindowProcessTimer = 0;
    const AssuredWindowRequest* request = m_AssuredWindowController.GetAssuredWindowsRequests();
    if (request && !IsAnyWindowExistsOrEqueued())
        RequestAssuredWindow(*request);
}

void WindowsManager::ForgetClosedAnnouncements()
{
    std::erase_if(m_ShownAnnouncements, [](const auto& shown) { return !shown.first || !shown.first->IsOpen(); });
}

bool WindowsManager::HoldsBack(const PendingWindowProfile& request) const
{
    // Other requests are not held back; one that the filter does not name is dropped in Accepts()
    // instead.
    if (!request.m_KeepFlag)
        return false;
    // A tutorial keeps the screen to itself, unless it waits for that very window.
    const Ref<TutorialManager> tutorials = TutorialManager::Instance();
    // Check() also passes every name while the filter is off, so Enabled is needed to tell that
    // the window was really named. With a tutorial active and the filter off, the announcement
    // waits; with the filter on and naming it, it may open.
    const bool named = m_OpenFilter.Enabled && m_OpenFilter.Check(request.m_Name);
    return !m_OpenFilter.Check(request.m_Name) || (tutorials && tutorials->ActiveTutorial() && !named);
}

bool WindowsManager::OpenFirstOf(Queue& queue)
{
    // Requests held back are passed over and keep their place, so a later one can open before
    // them.
    const auto next = std::ranges::find_if(queue, [this](const auto& request) { return !HoldsBack(request); });
    if (next == queue.end())
        return false;
    // The listeners share the request, because a guide may give it another context.
    const Any announced = std::move(*next);
    // Taken out before the event is raised: a listener may ask for another window, and adding to a
    // deque invalidates its iterators.
    queue.erase(next);
    Rise(GlobalEvent::CreatingWindow, announced);
    // Read only after the event, so that a context changed by a listener is the one checked and
    // opened.
    const auto& request = announced.Get<PendingWindowProfile>();
    const bool accepted = Accepts(request);
    if (accepted)
    {
        const Ref<UIBaseWindow> opened =
            m_WindowsStack->OpenWindow(request.m_Name, request.m_Context, request.m_ClearScreenFlag,
                                       request.m_UnaskedFlag, request.m_AskedInFrame);
        if (request.m_HoldFlag)
            m_HoldingWindow = opened;
        if (request.m_KeepFlag && opened)
        {
            ForgetClosedAnnouncements();
            // Keeps a copy of the request, from which CloseAllWindows() can queue the window
            // again.
            m_ShownAnnouncements.emplace_back(opened, request);
        }
    }
    // A request that opens nothing, turned down or without a layout, leaves the screen as it was. A guide that starts
    // later begins from what was announced last, so the screen is announced again, as when the last window goes.
    if (!IsAnyWindowExistsOrEqueued())
        AnnounceScreen();
    return accepted;
}

// The feature comes last because its check can show the player an error: a request that fails an
// earlier test is dropped without a message. A context that is not a WindowContext gives null here
// and passes.
bool WindowsManager::Accepts(const PendingWindowProfile& request) const
{
    const Ref<WindowContext> context = request.m_Context.As<WindowContext>();
    return (request.m_AllowDuplicateFlag || !IsOnStack(request.m_Name)) && m_OpenFilter.Check(request.m_Name) &&
           (!context || context->IsValid()) && CheckFeature(request.m_Name);
}

void WindowsManager::AnnounceCreated(Ref<UIBaseWindow> window)
{
    OnWindowCreating(window);
    Rise(GlobalEvent::ShowWindow, window);
    OnWindowCreate(window);
}

// The stack raises focus at each refresh that has work to do, so ShowWindow can come repeatedly
// for the same window, and listeners have to bear that.
void WindowsManager::AnnounceTopWindow()
{
    if (const Ref<UIBaseWindow> top = TopWindow())
        Rise(GlobalEvent::ShowWindow, top);
}

void WindowsManager::AnnounceDestroyed(Ref<UIBaseWindow> window)
{
    // Raised before the test below, so a window that a listener asks for here counts as waiting
    // and the screen is not announced as clear. The destroyed window has already left the stack:
    // when two closed ones go together, the first still finds the second, and only the second can
    // be the last.
    OnWindowDestroy(window);
    if (IsAnyWindowExistsOrEqueued())
        return AnnounceTopWindow();
    OnLastWindowDestroy(window);
    GUIManager::Instance()->HideBlur();
    GUIManager::Instance()->ShowHud();
    AnnounceScreen();
}

void WindowsManager::AnnounceScreen()
{
    // No value means that no city screen is showing, and the global map is announced instead.
    const Any cityScreen = CityScreenManager::Instance()->GetCityScreen();
    Rise(cityScreen.HasValue() ? GlobalEvent::ShowCityScreen : GlobalEvent::ShowGlobalMap, cityScreen);
}

void WindowsManager::Store(Dictionary& data)
{
    // Only assured requests are stored; whatever else waits in the queues is not kept.
    data["assured_windows"] = m_AssuredWindowController.Store();
}

bool WindowsManager::Restore(const Dictionary& data)
{
    // Opens nothing by itself: ProcessAssuredWindows() brings the restored requests up once no
    // window is open or waiting.
    m_AssuredWindowController.Restore(GetData(data, "assured_windows"));
    return true;
}
