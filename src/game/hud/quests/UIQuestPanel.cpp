#include "game/hud/quests/UIQuestPanel.h"

#include "base/Format.h"
#include "base/Ranges.h"
#include "engine/Frame.h"
#include "engine/input/Input.h"
#include "engine/picking/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/scene/Fields.h"
#include "game/city/CityScreenManager.h"
#include "game/content/device/NotchHandler.h"
#include "game/content/device/RunOptions.h"
#include "game/core/GameManager.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/controls/scrolling/UICustomDraggablePanel.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/gui/windows/WindowKit.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/UILeftHud.h"
#include "game/hud/quests/UIQuestItem.h"
#include "game/hud/quests/UIQuestList.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestManager.h"
#include "game/quests/guide/ActionQueue.h"
#include "game/quests/guide/actions/BaseAction.h"
#include "toolkit/widgets/UIPanel.h"
#include "toolkit/widgets/controls/UIScrollBar.h"

#include <cmath>

REGISTER_CLASS(UIQuestPanel);

namespace
{
/// Plot rows are centred on their places, while regular rows hang from theirs.
constexpr float kHalfPlotRow = 60;
/// The clip area reaches this far past the screen's edge, so that rows do not fade there.
constexpr float kClipOverhang = 150;
constexpr float kLeastContentHeight = 16;
/// The side rows are moved this far down into their clip; the first one then ends this far below its top. A row is as
/// high as this.
constexpr float kRegularShift = 25;
constexpr float kFirstRegularRowFoot = 148;
constexpr float kRegularRowHeight = 124;

/// While it does, the bubbles' window would take the taps that it asks for, and its coming would end the guide.
bool GuideShowsMarks()
{
    const Ref<ActionQueue> guide = ActionQueue::Live();
    return guide && guide->CurrentAction() && !guide->CurrentAction()->IsFinished();
}

std::vector<Ref<Quest>> ListedQuests(bool plot)
{
    return Filtered(QuestManager::Instance()->ActualQuests(), [=](const Ref<Quest>& quest) {
        return quest->ItemData()->m_Plot == plot && quest->Category() != QuestCategory::Tutorial;
    });
}
} // namespace

void UIQuestPanel::Describe(Fields<UIQuestPanel>& fields)
{
    fields.Optional("MAX_HEIGHT", &UIQuestPanel::m_MaxHeight);
    fields.Optional("DEFAULT_WIDTH", &UIQuestPanel::m_Width);
    fields.Required("m_PlotQuestList", &UIQuestPanel::m_PlotQuestList);
    fields.Required("m_RegularQuestList", &UIQuestPanel::m_RegularQuestList);
    fields.Required("m_RegularPanel", &UIQuestPanel::m_RegularPanel);
    fields.Required("m_RegularDraggablePanel", &UIQuestPanel::m_RegularDraggablePanel);
    fields.Optional("m_MoreButton", &UIQuestPanel::m_MoreButton);
    fields.Optional("m_MoreLabel", &UIQuestPanel::m_MoreLabel);
}

Ref<UIQuestPanel> UIQuestPanel::Current()
{
    const Ref<UILeftHud> hud = GUIManager::Instance()->LeftHud();
    return hud ? hud->QuestPanel() : nullptr;
}

void UIQuestPanel::WhenCreated()
{
    if (NotchHandler::ActiveNotch().hasNotch)
        MeasureNotch();
    const float scale = RunOptions::Container().HUDScale.GetValue();
    m_MaxHeight /= scale * scale;
    Display::Current().OrientationChanged.Add(this, &UIQuestPanel::Refresh);
    m_PlotQuestList->InsertStart.Add(this, &UIQuestPanel::OnPlotInsertStart);
    m_PlotQuestList->InsertComplete.Add(this, &UIQuestPanel::OnPlotInsertComplete);
    QuestManager::Instance()->ActualQuestsChanged.Add(this, [this] { m_PendingRefreshFlag = true; });
    CityScreenManager::Instance()->OnEnableCityScreen.Add(this, [this] { m_PendingRefreshFlag = true; });
    // The line that tells of more rows goes with the list when the quest button folds it.
    m_RegularQuestList->Opened.Add(this, [this] { m_PendingRefreshFlag = true; });
    m_RegularQuestList->Closed.Add(this, [this] { m_PendingRefreshFlag = true; });
    OnTap(this, m_MoreButton, &UIQuestPanel::ShowNextRow);
}

void UIQuestPanel::MeasureNotch()
{
    const NotchConfiguration& notch = NotchHandler::ActiveNotch();
    const Camera& camera = *GUIManager::Instance()->m_InterfaceCamera;
    Log::Info("PLOT_QUEST_NOTCH: {0}", "caching");
    Log::Info("PLOT_QUEST_NOTCH: camera: {0}", camera.GetSceneObject().Name());

    SceneObject& regular = m_RegularQuestList->GetSceneObject();
    SceneObject& plot = m_PlotQuestList->GetSceneObject();
    regular.SetXY(camera.ScreenToWorld(notch.GetRegularQuestNotchCenter()));
    plot.SetXY({camera.ScreenToWorld(Vec2(notch.GetPlotQuestXOffset(), 0)).x, plot.Position().y});

    // The shorter the notch's clip area, the smaller the rows; plot rows stay one step larger.
    constexpr float kScales[] = {0.85f, 0.875f, 0.9f, 1};
    constexpr float kPlotScales[] = {0.875f, 0.9f, 0.95f, 1};
    const float height = notch.GetRegularQuestClippingHeight();
    const int step = (height >= 200) + (height >= 250) + (height >= 300);
    m_Notch = {plot.LocalPosition(), regular.LocalPosition(), height, kScales[step]};
    m_RegularQuestList->SetItemScale(kScales[step]);
    m_PlotQuestList->SetItemScale(kPlotScales[step]);
}

void UIQuestPanel::EachFrame()
{
    if (GameManager::Instance()->IsInitialized() && std::exchange(m_PendingRefreshFlag, false))
        Refresh();
    // The player who has just clicked or pressed Escape, as to close a window, has his next click meant for the HUD or
    // the map, where the bubbles' window would take it unseen: they wait until he pauses.
    if (Input::PointerWentDown() || Input::KeyWentDown(Key::Escape))
        m_InputAt = Time::RealTime();
    if (BubblesAwaitAPause() && Time::RealTime() - m_InputAt >= UIBaseWindow::kSettleTime)
    {
        m_PendingBubbles = false;
        WindowsManager::Instance()->EnqueueWindow("UIQuestBubbleWindow");
    }
    // A side quest's row takes no press where the list's clip hides the middle of it, as under the one row that a
    // town shows, so that the press reaches the plots beneath.
    for (const Ref<BoxCollider>& area : m_RegularQuestList->GetSceneObject().GetComponentsInChildren<BoxCollider>())
        area->SetEnabled(m_RegularPanel->Shows(area->WorldBounds().Center()));
}

bool UIQuestPanel::BubblesAwaitAPause() const
{
    return m_PendingBubbles && !GuideShowsMarks() && !WindowsManager::Instance()->IsAnyWindowExistsOrEqueued();
}

void UIQuestPanel::Refresh()
{
    const auto plot = ListedQuests(true);
    const auto regular = ListedQuests(false);
    m_PlotQuestList->Display(plot);
    m_PlotQuestList->SetQuestIntervalToDefault();
    m_RegularQuestList->Display(regular);
    LayOut(CountOf(plot), CountOf(regular));
}

void UIQuestPanel::LayOut(int plotCount, int regularCount)
{
    const NotchConfiguration& notch = NotchHandler::ActiveNotch();
    const bool avoidsNotch = notch.hasNotch && NotchHandler::IsNotchOnLeftSide();
    Log::Info("PLOT_QUEST_NOTCH: hasNotch:{0}, isOnLeftSide:{1}", notch.hasNotch, NotchHandler::IsNotchOnLeftSide());

    const Vec2 plotPlace =
        avoidsNotch ? Vec2(plotCount > 1 ? m_Notch.regular.x : m_Notch.plot.x, m_Notch.plot.y) : Vec2(0);
    m_PlotQuestList->GetSceneObject().SetLocalXY(plotPlace);
    const float plotHeight = m_PlotQuestList->ItemsInterval() * static_cast<float>(plotCount);
    SceneObject& regular = m_RegularQuestList->GetSceneObject();
    if (avoidsNotch)
        Log::Info("PLOT_QUEST_NOTCH: {0}", "refreshing");
    if (avoidsNotch && (notch.isOnIOS || !(notch.IsNotchCorner() || notch.SplitRegularQuests())))
    {
        m_RegularQuestList->UpdateItemInterval(m_Notch.clipHeight, m_Notch.regularScale);
        regular.SetLocalXY(
            {m_Notch.regular.x, std::min(m_Notch.regular.y + m_Notch.clipHeight / 2, plotPlace.y - plotHeight)});
        ClipRegularList(m_Notch.clipHeight, regularCount, 0);
        ShowMore(0, 0);
    }
    else
    {
        const float free = std::max(m_MaxHeight - plotHeight, 0.0f);
        const Vec2 softness = m_RegularPanel->ClipSoftness();
        m_RegularQuestList->UpdateItemInterval(free);
        regular.SetLocalXY({softness.x, kHalfPlotRow - plotHeight - softness.y});
        // The clip ends where the row after the last that it holds whole begins, so that no row shows cut in half;
        // the others are dragged into it. A town's view pans little or not at all, so a longer list would cover the
        // plots at its left for good: there one row shows.
        const float pitch = m_RegularQuestList->ItemsInterval();
        const bool inTown = CityScreenManager::Instance()->ShownCity() != nullptr;
        const float wholeRows = inTown ? 1 : std::max(1.0f, std::floor((free - kFirstRegularRowFoot) / pitch) + 1);
        const float gap = std::max(0.0f, pitch - kRegularRowHeight);
        const float clipHeight = std::min(free, kFirstRegularRowFoot + (wholeRows - 1) * pitch + gap);
        ClipRegularList(clipHeight, regularCount, -kRegularShift);
        // In a town a player would not know of the rows that its short list leaves out.
        ShowMore(inTown ? regularCount - static_cast<int>(wholeRows) : 0, clipHeight);
    }
    const auto place = [](const SceneObject& list) {
        const Vec3 at = list.LocalPosition();
        return Format("({0}, {1}, {2})", at.x, at.y, at.z);
    };
    Log::Info("PLOT_QUEST_NOTCH: reg: {0}. plot: {1}clip: {2}", place(regular),
              place(m_PlotQuestList->GetSceneObject()), m_Notch.clipHeight);
}

void UIQuestPanel::ShowMore(int hidden, float clipHeight)
{
    if (!m_MoreButton)
        return;
    const UIQuestListState state = m_RegularQuestList->State();
    const bool shown = hidden > 0 && state != UIQuestListState::Closed && state != UIQuestListState::Closing;
    m_MoreButton->GetSceneObject().SetActive(shown);
    if (!shown)
        return;
    ShowTextKey(m_MoreLabel, "hud_contracts_more", hidden);
    const Vec3 list = m_RegularQuestList->GetSceneObject().LocalPosition();
    SceneObject& line = m_MoreButton->GetSceneObject();
    line.SetLocalXY({line.LocalPosition().x, list.y - clipHeight - kRegularShift});
}

void UIQuestPanel::ShowNextRow()
{
    const float pitch = m_RegularQuestList->ItemsInterval();
    m_RegularDraggablePanel->MoveRelative({0, pitch});
    // Past the last row the list is pulled back: start again from the first.
    if (m_RegularDraggablePanel->RestrictWithinBounds(true))
    {
        m_RegularDraggablePanel->MoveRelative({0, -pitch * static_cast<float>(m_RegularQuestList->Items().size())});
        m_RegularDraggablePanel->RestrictWithinBounds(true);
    }
}

Ref<UIScrollBar> UIQuestPanel::RegularScrollBar() const
{
    return m_RegularDraggablePanel->verticalScrollBar;
}

void UIQuestPanel::ClipRegularList(float height, int rowCount, float shift)
{
    // The clip hangs from the list's place, which a drag moves only later.
    if (const Ref<UIScrollBar> bar = RegularScrollBar())
    {
        const float top = m_RegularQuestList->GetSceneObject().LocalPosition().y;
        bar->Stretch(top, top - height);
    }
    m_RegularPanel->SetClipRange({(m_Width - kClipOverhang) / 2, -height / 2, m_Width + kClipOverhang, height});
    m_RegularDraggablePanel->SetSize(
        {m_Width, std::max(m_RegularQuestList->ItemsInterval() * static_cast<float>(rowCount), kLeastContentHeight)});
    m_RegularDraggablePanel->RestrictWithinBounds(true);
    m_RegularDraggablePanel->MoveRelative({0, shift});
}

void UIQuestPanel::OnPlotInsertStart()
{
    if (GUIManager::Instance()->m_QuestBubblesLock || m_PlotQuestList->State() == UIQuestListState::Opened)
        HidePlotBubbles();
}

void UIQuestPanel::OnPlotInsertComplete()
{
    const bool isOpen = m_PlotQuestList->State() == UIQuestListState::Opened;
    if (!isOpen || GUIManager::Instance()->m_QuestBubblesLock)
        HidePlotBubbles();
    m_PendingBubbles |= isOpen;
}

void UIQuestPanel::HidePlotBubbles()
{
    for (const Ref<UIQuestItem>& row : m_PlotQuestList->Items())
        row->HideBubble(true);
}
