/*
 * Clicks one component through the test hook CallEvent, either on an entity that a subclass looks
 * up or on the window on top. Both routines look for their target only after the first wait, leave
 * the result in IsSucceeded and put the reason for a failure in FailMessage.
 */
#include "game/automation/steps/ClickSteps.h"

#include "base/Format.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/gui/windows/WindowsManager.h"

std::string EntityClickStep::ToString() const
{
    return Format("[ClickButtonInTestScriptEntity Type = {0}, buttonId = {1}]", m_ClassName, m_ComponentId);
}

Routine EntityClickStep::Act(TestScriptRunner&)
{
    co_await Seconds(1);
    if (const Ref<ITestScriptEntity> entity = FindEntity())
    {
        entity->CallEvent(m_ComponentId, UIEventId::OnClick, 0);
        IsSucceeded = true;
    }
    else
        FailMessage = "Cant find entity";
    co_await Seconds(1);
}

std::string WindowClickStep::ToString() const
{
    return Format("[ClickButtonInWindowStep windowType = {0}, buttonId = {1}]", m_WindowClass, m_ComponentId);
}

Routine WindowClickStep::Act(TestScriptRunner&)
{
    co_await Seconds(1);
    Click();
    co_await Seconds(1);
}

void WindowClickStep::Click()
{
    // Read after the wait, so a window that came on top during that second is the one that gets
    // the click.
    const Ref<UIBaseWindow> window = WindowsManager::Instance()->ActiveWindow();
    ITestScriptEntity* const expected = window ? AsExpected(*window) : nullptr;
    if (!expected)
        FailMessage =
            Format("Cant send message to window {0}, {1} expected", window ? window->ClassName() : "", m_WindowClass);
    else if (expected->CallEvent(m_ComponentId, UIEventId::OnClick, m_ComponentContextId))
        IsSucceeded = true;
    else
        FailMessage = Format("CallEvent failed: window:{0}, componentId:{1}, event:{2}, itemId:{3}",
                             window->ClassName(), m_ComponentId, UIEventId::OnClick, m_ComponentContextId);
    // When m_Ignore turns a failure into success, FailMessage still keeps the text set above.
    IsSucceeded = IsSucceeded || m_Ignore;
}
