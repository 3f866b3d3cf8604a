#include "game/quests/windows/UIQuestBubbleWindow.h"

#include "base/Ranges.h"
#include "engine/scene/Fields.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/hud/UILeftHud.h"
#include "game/hud/quests/UIQuestItem.h"
#include "game/hud/quests/UIQuestList.h"
#include "game/hud/quests/UIQuestPanel.h"

namespace
{
constexpr float kInitDelay = 0.1f;

/// The rows of the plot in the left column; none while the HUD is not there.
std::vector<Ref<UIQuestItem>> PlotRows()
{
    const auto hud = GUIManager::Instance()->LeftHud();
    const auto panel = hud ? hud->QuestPanel() : nullptr;
    const auto list = panel ? panel->PlotQuestList() : nullptr;
    return list ? list->Items() : std::vector<Ref<UIQuestItem>>();
}
} // namespace

void UIQuestBubbleWindow::Describe(Fields<UIQuestBubbleWindow>& fields)
{
    fields.Required("m_ActionButton", &UIQuestBubbleWindow::m_ActionButton);
}
REGISTER_CLASS(UIQuestBubbleWindow);

void UIQuestBubbleWindow::OnOpened(const Any&)
{
    After(Seconds(kInitDelay), [this] { DeferredInit(); }, "DeferredInit");
}

void UIQuestBubbleWindow::DeferredInit()
{
    if (!IsOpen())
        return;
    m_ActionButton->OnButtonPress.RemoveAll(this);
    m_ActionButton->OnButtonPress.Add(this, &UIQuestBubbleWindow::OnActionButtonPress);
    ShowNextBubble();
}

void UIQuestBubbleWindow::ShowNextBubble()
{
    for (;;)
    {
        if (GUIManager::Instance()->m_QuestBubblesLock)
            return Close();
        m_ActiveQuestItem = FindFirst(PlotRows(), [](const Ref<UIQuestItem>& row) { return !row->WasBubbleShown(); });
        if (!m_ActiveQuestItem)
            return Close();
        m_ActiveQuestItem->ShowBubble();
        if (m_ActiveQuestItem->IsBubbleShowing())
            return;
        // A row that cannot speak is passed over, so that no tap goes to a bubble nobody sees.
        m_ActiveQuestItem->HideBubble(true);
    }
}

void UIQuestBubbleWindow::EachFrame()
{
    // The bubble may go without a tap, as when its quest is done or the column is laid anew: the window then takes
    // no tap for it and goes on to the next one, or closes.
    if (IsOpen() && m_ActiveQuestItem && (m_ActiveQuestItem->WasBubbleShown() || !m_ActiveQuestItem->IsBubbleShowing()))
        ShowNextBubble();
}

void UIQuestBubbleWindow::OnActionButtonPress(Ref<UIBaseControl>, bool isDown)
{
    if (isDown)
        return;
    if (m_ActiveQuestItem)
        m_ActiveQuestItem->HideBubble(false);
    ShowNextBubble();
}

void UIQuestBubbleWindow::OnClosed()
{
    if (m_ActionButton)
        m_ActionButton->OnButtonPress.RemoveAll(this);
    for (const Ref<UIQuestItem>& row : PlotRows())
        row->HideBubble(false);
}

bool UIQuestBubbleWindow::CallEvent(ComponentId componentIdentifier, UIEventId, int)
{
    if (componentIdentifier != ComponentId::ButtonClose)
        return false;
    m_ActionButton->GetSceneObject().SendMessage("OnPress", false);
    return true;
}
