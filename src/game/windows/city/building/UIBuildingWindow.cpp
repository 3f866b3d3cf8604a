/*
 * Fills a scrolling list with the quarters that can be built on one plot, and starts the chosen
 * one once its price is confirmed. OnOpened filters and sorts the city's quarters and makes one
 * row for each; a row's request event leads to Build. Rows are kept in m_Items in display order,
 * and scrolling, the guide and the test hooks find their row there. The guide marks build buttons
 * until a time limit passes or the window closes, with m_GuideMode telling whether it is on.
 */
#include "game/windows/city/building/UIBuildingWindow.h"

#include "base/Ranges.h"
#include "engine/Frame.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/common/GameError.h"
#include "game/content/GlobalParameters.h"
#include "game/content/profiles/CityScreenProfiles.h"
#include "game/economy/GameErrorHandler.h"
#include "game/gui/GUIManager.h"
#include "game/gui/UiUtility.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/PaidAction.h"
#include "game/gui/windows/WindowKit.h"
#include "game/hud/UIHighlightPointer.h"
#include "game/quests/guide/BaseGuide.h"
#include "game/quests/guide/GuideAnswers.h"
#include "toolkit/tweens/Tween.h"
#include "toolkit/widgets/UIPanel.h"
#include "toolkit/widgets/layout/UIGrid.h"
#include "toolkit/widgets/scrolling/UIDraggablePanel.h"

namespace
{
constexpr float kScrollStep = 1.5f;
constexpr float kScrollTime = 0.5f;
constexpr float kOneRowClipHeight = 590, kClipHeight = 798;
constexpr float kOneRowHeaderY = -100, kOneRowBottomY = 150, kGridY = 160;
} // namespace

void UIBuildingWindow::Describe(Fields<UIBuildingWindow>& fields)
{
    fields.Required("m_quarterGrid", &UIBuildingWindow::m_quarterGrid);
    fields.Required("m_draggablePanel", &UIBuildingWindow::m_draggablePanel);
    fields.Required("m_RowTemplate", &UIBuildingWindow::m_RowTemplate);
    fields.Required("m_closeButton", &UIBuildingWindow::m_closeButton);
    fields.Required("m_scrollUpButton", &UIBuildingWindow::m_scrollUpButton);
    fields.Required("m_scrollDownButton", &UIBuildingWindow::m_scrollDownButton);
    fields.Required("m_HeaderGroup", &UIBuildingWindow::m_HeaderGroup);
    fields.Required("m_BottomGroup", &UIBuildingWindow::m_BottomGroup);
    fields.Required("m_ScrollBar", &UIBuildingWindow::m_ScrollBar);
    // The message goes to OnGuideMessage, which picks between the two overloads of
    // ShowGuideQuarterBuilding by the type of the payload.
    fields.Message("ShowGuideQuarterBuilding", &UIBuildingWindow::OnGuideMessage);
}
REGISTER_CLASS(UIBuildingWindow);

void UIBuildingWindow::OnOpened(const Any& context)
{
    // The focus is spent once: the record is the caller's, and opening it again must not scroll again.
    auto& data = const_cast<ContextData&>(context.Get<ContextData>());
    const Ref<CityScreenLogic> city = CityScreenManager::Instance()->GetCityByObjectId(data.m_CityId);
    if (!city)
        return Close();
    std::vector<Ref<BaseQuarterLogic>> offers;
    // An offer must pass four tests: not hidden from the shop, open for building, meant for this
    // plot, and still waiting to be built. A quarter already started fails the last one and so
    // drops out of the list.
    for (const auto& quarter : city->Quarters())
        if (!quarter->Item()->m_ShopHide && quarter->Profile().m_AvailablForBuild &&
            quarter->Profile().m_BuildingZoneItemId == data.m_BuildingZoneItemId &&
            quarter->State() == QuarterState::WaitForBuilding)
            offers.emplace_back(quarter);
    // The sort is stable, so quarters that compare equal keep the order in which the city holds
    // them.
    std::ranges::stable_sort(offers, [](const auto& a, const auto& b) { return a->CompareTo(b.Get()) < 0; });

    // Exactly one offer gets the compact layout. An empty list takes the tall one, as does a list
    // of two or more.
    FitToRows(offers.size() == 1);
    for (const auto& quarter : offers)
    {
        const auto row = Instantiate(m_RowTemplate, m_quarterGrid->GetSceneObject());
        row->GetSceneObject().SetActive(true);
        row->Init(quarter);
        // The handler takes the quarter's id from the row that raised the event, and Build looks
        // the quarter up again by that id.
        row->BuildRequestEvent.Add(this, [this](Ref<UIQarterListItem> item) { Build(item->Quarter()->Id()); });
        m_Items.push_back(row);
    }
    // The grid is laid out once the rows are in it, and the panel is reset after that, so that
    // scrolling starts from the finished layout.
    m_quarterGrid->Reposition();
    m_draggablePanel->ResetPosition();

    CancelGuideAndCloseOnTap(this, m_closeButton);
    OnTap(this, m_scrollUpButton, [this] { m_draggablePanel->Scroll(kScrollStep); });
    OnTap(this, m_scrollDownButton, [this] { m_draggablePanel->Scroll(-kScrollStep); });
    if (const int focus = std::exchange(data.m_FocusQuarterItemId, 0); focus != 0)
        ScrollToItem(focus);
}

// Both branches set the positions of the grid, header and bottom as well as the clip height, so
// the result doesn't depend on the layout before. One row has nothing to scroll to, hence the
// hidden bar.
void UIBuildingWindow::FitToRows(bool singleRow)
{
    SceneObject& grid = m_quarterGrid->GetSceneObject();
    UIPanel& panel = m_draggablePanel->Panel();
    Vec4 clip = panel.ClipRange();
    // The w component is the height of the visible area: 590 for one row, 798 otherwise.
    // ScrollToItem reads it back to tell whether a row is in view.
    clip.w = singleRow ? kOneRowClipHeight : kClipHeight;
    panel.SetClipRange(clip);
    if (singleRow)
    {
        grid.SetLocalXY({0, 0});
        m_HeaderGroup->SetLocalY(kOneRowHeaderY);
        m_BottomGroup->SetLocalY(kOneRowBottomY);
    }
    else
    {
        grid.SetLocalY(kGridY);
        m_HeaderGroup->SetLocalXY({0, 0});
        m_BottomGroup->SetLocalXY({0, 0});
    }
    m_ScrollBar->SetActive(!singleRow);
    m_draggablePanel->ResetPosition();
}

Ref<UIQarterListItem> UIBuildingWindow::FindRow(int quarterItemId) const
{
    const auto found = std::ranges::find(m_Items, quarterItemId, &UIQarterListItem::QuarterItemId);
    return found == m_Items.end() ? nullptr : *found;
}

void UIBuildingWindow::ScrollToItem(int quarterItemId)
{
    // The lambda captures nothing and gets the window and row as parameters. Parameters are copied
    // into the coroutine's frame, whereas captures would die with the temporary lambda at the
    // first suspension. The row is looked up at once, but its position is read after the frame has
    // ended.
    StartRoutine([](UIBuildingWindow* window, Ref<UIQarterListItem> row) -> Routine {
        co_await EndOfFrame();
        if (!row)
            co_return;
        SceneObject& grid = window->m_quarterGrid->GetSceneObject();
        // Tells how far the row reaches below the visible area, with rows further down having a
        // lower y. With cells 400 high and a clip of 798, a row at y -800 gives 400 - 798 + 800 =
        // 402, and the grid glides up by 402. A row at y 0 gives -398, already fits and moves
        // nothing.
        const float rise = window->m_quarterGrid->cellHeight - window->m_draggablePanel->Panel().ClipRange().w -
                           row->GetSceneObject().LocalPosition().y;
        if (rise > 0)
            Tweens::Property(&grid, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition,
                             grid.LocalPosition() + Vec3(0, rise, 0), kScrollTime);
    }(this, FindRow(quarterItemId)));
}

// Runs the whole purchase from an id, so it can serve as its own retry: both refusals pass on a
// callback that starts again here, with a fresh lookup and a fresh check. An id that no longer
// finds a quarter ends it quietly.
void UIBuildingWindow::Build(int quarterId)
{
    const Ref<BaseQuarterLogic> quarter = CityScreenManager::Instance()->FindQuarter(quarterId);
    if (!quarter)
        return;
    // A quarter that cannot be started is refused before its price is asked for.
    if (Ptr<GameError> refusal; !quarter->GetCityScreenLogic()->CheckStartBuildingQuarter(quarterId, &refusal))
        return HandleRefusal(*this, refusal, [this, quarterId] { Build(quarterId); });
    UiUtility::ConfirmPurchase(
        quarter->Item()->GetPrice(), WhileOpen(this, [this, quarterId] {
            Ptr<GameError> error;
            // The start can still be refused after the confirmation, since things may have changed
            // while the player was deciding. The window closes on success and stays open on a
            // refusal.
            if (CityScreenManager::Instance()->BuildController().StartBuildingQuarter(quarterId, &error))
                return Close();
            HandleRefusal(*this, error, [this, quarterId] { Build(quarterId); });
        }));
}

// A list of ids is tried first, then a single id; a payload of another type is ignored.
void UIBuildingWindow::OnGuideMessage(const Any& quarterItemIds)
{
    if (const auto* ids = quarterItemIds.As<std::vector<int>>())
        ShowGuideQuarterBuilding(*ids);
    else if (const auto* id = quarterItemIds.As<int>())
        ShowGuideQuarterBuilding(*id);
}

void UIBuildingWindow::ShowGuideQuarterBuilding(int quarterItemId)
{
    // While the guide is on, a further request is dropped: it neither adds marks nor extends the
    // time.
    if (m_GuideMode != GuideMode::None)
        return;
    m_GuideMode = GuideMode::QuarterBuilding;
    for (const auto& row : m_Items)
        if (quarterItemId <= 0 || row->QuarterItemId() == quarterItemId)
            Guide::ShowShield(row->BuildButton());
    // The parameter is in minutes and defaults to 3, so the guide then ends 3 * 60 = 180 seconds
    // after it began.
    const float minutes = GlobalParameters::Current().GetFloat(GlobalParameters::Type::GuidePointerDisplayDuration, 3);
    m_GuideTimeThreshold = Time::RealTime() + minutes * 60;
    ScrollToItem(quarterItemId);
}

// Passes on the first id in the caller's order that has a row. When none has one the mode stays
// None, so a later request can still take effect.
void UIBuildingWindow::ShowGuideQuarterBuilding(const std::vector<int>& quartersItemId)
{
    if (m_GuideMode != GuideMode::None)
        return;
    if (const auto wanted =
            std::ranges::find_if(quartersItemId, [this](int id) { return static_cast<bool>(FindRow(id)); });
        wanted != quartersItemId.end())
        ShowGuideQuarterBuilding(*wanted);
}

void UIBuildingWindow::UpdateGuide()
{
    // Checked each frame against the same real-time clock that set the threshold.
    if (m_GuideMode != GuideMode::None && Time::RealTime() >= m_GuideTimeThreshold)
        HideGuideQuarterBuilding();
}

// May be called at any time, since it returns at once when the guide is off; the time limit and
// the closing of the window both end here. The mode is cleared first, which lets a new guide be
// shown afterwards.
void UIBuildingWindow::HideGuideQuarterBuilding()
{
    if (m_GuideMode == GuideMode::None)
        return;
    m_GuideMode = GuideMode::None;
    for (const auto& row : m_Items)
        if (const auto guide = row && row->BuildButton() ? row->BuildButton()->GetComponent<BaseGuide>() : nullptr)
            guide->HideGuide();
}

Ref<SceneObject> UIBuildingWindow::LocateWidget(std::string_view tag)
{
    // The tags name parts of a row and the first row answers for them, so an empty list has
    // nothing to give.
    if (m_Items.empty())
        return nullptr;
    const auto& first = *m_Items.front();
    return WidgetByTag(tag,
                       {{"QUARTER_TYPE_ICON", first.QuarterTypeImage()}, {"QUARTER_INFO_BUTTON", first.InfoButton()}});
}

bool UIBuildingWindow::CallEvent(ComponentId id, UIEventId event, int itemId)
{
    if (id != ComponentId::ButtonBuild)
        return false;
    // Here itemId is the id of the quarter's item, as FindRow expects, and not the id of the
    // quarter itself. Without such a row the event is reported as not handled.
    const auto row = FindRow(itemId);
    return row && TestHook::Send(row->BuildButton(), event);
}
