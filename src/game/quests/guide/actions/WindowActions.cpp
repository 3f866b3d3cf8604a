/*
 * Carries out the guide steps that talk to windows or replace the context a window will open with.
 * A step is started by a global event, whose context holds either a request for a window still to
 * be created or the shown window itself. Steps that act at once use that context, while those that
 * wait through OnceSettled take the window from ActiveContext() when they run. StartAutoFinish
 * ends a step's work, so a path that does not reach it leaves the step open.
 */
#include "game/quests/guide/actions/WindowActions.h"

#include "base/Log.h"
#include "base/Ranges.h"
#include "engine/scene/Fields.h"
#include "game/core/util/DelayedActionController.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/quests/QuestTask.h"

namespace
{
constexpr std::string_view kNoRoomWindow = "UIWarehouseFullWindow";

const std::string& ClassOf(const Any& context)
{
    return ClassNameOf(context.Type());
}

/// A window that does not know the message ignores it.
void Send(const Any& window, std::string_view message, const Any& argument = {})
{
    // When the value yields no object the message is dropped, so callers need not check the window
    // first.
    if (Object* receiver = window.GetObject())
        DeliverMessage(*receiver, message, argument);
}
} // namespace

void ActionShowAgain::OnStarted(GlobalEvent, const Any&)
{
    // A task that is unset or no longer active gets no guide, but the step still finishes.
    if (m_Task && m_Task->State() == QuestTaskState::Active)
        After(Seconds(1), [this] {
            // The call is bound to the task and not to this action, so what is handed to the
            // controller does not refer to the action.
            DelayedActionController::Instance()->SetDelayedAction(Bind(m_Task.Get(), &QuestTask::ShowGuideAgain));
        });
    StartAutoFinish();
}

bool ActionSendContexToWindow::CheckEvent(GlobalEvent event, const Any& context) const
{
    // The request is tested before its name is read, since the context of another event may hold
    // something else.
    const auto request = context.As<PendingWindowProfile>();
    return request && event == GlobalEvent::CreatingWindow && request->m_Name == m_WindowTypeName;
}

void ActionSendContexToWindow::OnStarted(GlobalEvent event, const Any& context)
{
    // Checked again here because the Get below fits only a PendingWindowProfile. Without a
    // replacement value the window keeps its own context.
    if (CheckEvent(event, context) && m_WindowContext.HasValue())
    {
        // The exchange writes into the profile that the const context carries, and keeps the old
        // value for the log.
        const Any original = std::exchange(context.Get<PendingWindowProfile>().m_Context, m_WindowContext);
        Log::Warning("WINDOW CONTEXT REPLACED Window={0} OriginalContext={1} ReplacementContext={2}", m_WindowTypeName,
                     ClassOf(original), ClassOf(m_WindowContext));
    }
    StartAutoFinish();
}

bool ActionSendMessageToWindow::CheckEvent(GlobalEvent event, const Any& context) const
{
    return event == m_GlobalEvent && (m_WindowTypeNames.empty() || Contains(m_WindowTypeNames, ClassOf(context)));
}

void ActionSendMessageToWindow::OnStarted(GlobalEvent event, const Any& context)
{
    // On a match the finish is left to SendMessages, so that the step does not finish before its
    // messages are sent.
    if (CheckEvent(event, context))
        OnceSettled([this] { SendMessages(); });
    else
        StartAutoFinish();
}

void ActionSendMessageToWindow::SendMessages()
{
    // With two messages, m_ItemID 7 and m_Argument set, four deliveries are made. A message is not
    // sent at all when no argument is set.
    for (const std::string& message : m_Messages)
    {
        if (m_ItemID != 0)
            Send(ActiveContext(), message, m_ItemID);
        if (!m_ItemIDs.empty())
            Send(ActiveContext(), message, m_ItemIDs);
        if (m_Argument.HasValue())
            Send(ActiveContext(), message, m_Argument);
    }
    StartAutoFinish();
}

bool ActionHighlightContractInWindow::CheckEvent(GlobalEvent event, const Any& context) const
{
    return event == m_GlobalEvent && Contains(m_WindowTypeNames, ClassOf(context));
}

void ActionHighlightContractInWindow::OnStarted(GlobalEvent event, const Any& context)
{
    if (CheckEvent(event, context))
    {
        // 0 and -1 stand for "not set". A route id wins over a type, and the route is selected
        // before the contract is pointed at.
        if (m_RouteId != 0)
            Send(context, "SelectRoute", m_RouteId);
        else if (RouteType != -1)
            Send(context, "SelectRouteByType", RouteType);
        Send(context, "ShowContractGuide", m_HighlightContractInWindowData);
    }
    StartAutoFinish();
}

bool ActionHighlightContractInMineWindow::CheckEvent(GlobalEvent event, const Any& context) const
{
    return event == m_GlobalEvent && ClassOf(context) == "UIMineWindow";
}

void ActionHighlightContractInMineWindow::OnStarted(GlobalEvent event, const Any& context)
{
    if (CheckEvent(event, context))
        Send(context, "ShowGuideExecuteContract", m_ContractItemId);
    StartAutoFinish();
}

bool ActionHighlightQuarterInBuildQuarterWindow::CheckEvent(GlobalEvent event, const Any& context) const
{
    return event == m_GlobalEvent && ClassOf(context) == "UIBuildingWindow";
}

void ActionHighlightQuarterInBuildQuarterWindow::OnStarted(GlobalEvent event, const Any& context)
{
    // The explicit Any gives both arms one type. The window therefore receives a plain int when
    // the list is empty, and a vector otherwise.
    if (CheckEvent(event, context))
        Send(context, "ShowGuideQuarterBuilding", m_QuartersItemId.empty() ? Any(m_QuarterItemId) : m_QuartersItemId);
    StartAutoFinish();
}

void ActionHighlightUpgradeButtonInWindow::OnStarted(GlobalEvent event, const Any& context)
{
    // An event that does not match leaves this step open, unlike in most steps above.
    if (!CheckEvent(event, context))
        return;
    if (m_QuarterIDs.empty())
        Send(context, "ShowUpgradeGuidePointer");
    else
        Send(context, "ShowUpgradeGuidePointerIDs", m_QuarterIDs);
    StartAutoFinish();
}

void AcnionHighlightRapidButtonInWindow::OnStarted(GlobalEvent event, const Any& context)
{
    if (CheckEvent(event, context))
        Send(context, "ShowRapidGuide", ItemIDs);
    StartAutoFinish();
}

bool ActionSellWhatFindsNoRoom::Announces(GlobalEvent event, const Any& context)
{
    const auto request = context.As<PendingWindowProfile>();
    // Before creation there is only a request with a name to compare; afterwards the window's own
    // class is compared.
    return (event == GlobalEvent::CreatingWindow && request && request->m_Name == kNoRoomWindow) ||
           (event == GlobalEvent::ShowWindow && ClassOf(context) == kNoRoomWindow);
}

void ActionSellWhatFindsNoRoom::OnStarted(GlobalEvent, const Any&)
{
    // Announces also accepts the request that precedes the window, so the message goes to the
    // active window later and not to the event's context.
    OnceSettled([this] {
        Send(ActiveContext(), "ShowSellGuide");
        StartAutoFinish();
    });
}

bool ActionHighlightScreenshotWindow::CheckEvent(GlobalEvent event, const Any& context) const
{
    return event == m_GlobalEvent && ClassOf(context) == m_WindowTypeName;
}

void ActionHighlightScreenshotWindow::OnStarted(GlobalEvent event, const Any& context)
{
    if (!CheckEvent(event, context))
        return;
    Send(context, "ShowFacebookGuide");
    Send(context, "ShowSaveGuide");
    StartAutoFinish();
}
