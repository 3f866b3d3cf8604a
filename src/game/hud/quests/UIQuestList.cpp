/*
 * Keeps a column of rows in step with a list of quests. Display only works out the differences and
 * leaves them in two pending lists, which EachFrame carries out once the list is at rest, removals
 * first. m_State serves as the lock: each animated batch leaves Opened or Closed at its start and
 * returns there after a timed wait, not when the rows report back.
 */
#include "game/hud/quests/UIQuestList.h"

#include "base/Ranges.h"
#include "engine/scene/Fields.h"
#include "game/core/GameManager.h"
#include "game/core/TweenerExtentions.h"
#include "game/hud/quests/UIQuestItem.h"
#include "game/quests/Quest.h"
#include "toolkit/widgets/UIWidget.h"

REGISTER_CLASS(UIQuestList);

namespace
{
/// Below this much room the rows move closer together.
constexpr float kRoomyHeight = 500;

// The first row starts at once, the fourth after 3 * 0.05 = 0.15 seconds.
float Stagger(std::size_t index)
{
    return static_cast<float>(index) * UIQuestList::ANIMATION_INTERVAL;
}

// Longer than the staggered slides need: three rows get 3 * 0.3 + 0.1 = 1 second, while the last
// is done after 0.1 + 0.3 = 0.4.
float BatchSeconds(std::size_t rowCount)
{
    return static_cast<float>(rowCount) * UIQuestList::ANIMATION_DURATION + UIQuestList::ANIMATION_DELAY;
}
} // namespace

void UIQuestList::Describe(Fields<UIQuestList>& fields)
{
    fields.Required("m_ItemPrefab", &UIQuestList::m_ItemPrefab);
    fields.Optional("m_ItemsInterval", &UIQuestList::m_ItemsInterval);
    fields.Optional("m_minItemsInterval", &UIQuestList::m_minItemsInterval);
}

// Both lists are replaced, so the latest call counts. With rows for A and B, a call with B and C
// leaves C to insert and A's row to remove.
void UIQuestList::Display(const std::vector<Ref<Quest>>& quests)
{
    m_PendingInsertQuests =
        Filtered(quests, [&](const Ref<Quest>& quest) { return !FindBy(m_Items, &UIQuestItem::GetQuest, quest); });
    m_PendingRemoveQuestItems =
        Filtered(m_Items, [&](const Ref<UIQuestItem>& row) { return !Contains(quests, row->GetQuest()); });
}

void UIQuestList::EachFrame()
{
    if (!GameManager::Instance()->IsInitialized())
        return;
    // Asked anew before the insertions, because removals from an open list take it out of rest; on
    // a closed list both can run in one frame.
    const auto isAtRest = [this] { return m_State == UIQuestListState::Opened || m_State == UIQuestListState::Closed; };
    if (!m_PendingRemoveQuestItems.empty() && isAtRest())
        ProcessRemovals();
    if (!m_PendingInsertQuests.empty() && isAtRest())
        ProcessInsertions();
}

void UIQuestList::ProcessRemovals()
{
    // Emptied before the work starts, so a Display() during the slide fills a fresh list.
    const std::vector<Ref<UIQuestItem>> rows = std::exchange(m_PendingRemoveQuestItems, {});
    if (m_State == UIQuestListState::Opened)
    {
        StartRoutine(SlideOut(rows));
        return;
    }
    DestroyRows(rows);
    PlaceRows();
}

// Takes the rows by value: the caller's vector is gone by the time the routine resumes after its
// first wait.
Routine UIQuestList::SlideOut(std::vector<Ref<UIQuestItem>> rows)
{
    m_State = UIQuestListState::Removing;
    for (std::size_t index = 0; index < rows.size(); ++index)
        rows[index]->Close(ANIMATION_DURATION, Stagger(index));
    co_await Seconds(BatchSeconds(rows.size()));
    DestroyRows(rows);
    // The rows left close the gaps all together, so the wait for one row below is enough for any
    // number of them.
    for (std::size_t index = 0; index < m_Items.size(); ++index)
        TweenerExtentions::SavedDOLocalMove(m_Items[index], Slot(index), ANIMATION_DURATION).SetEase(Ease::Linear);
    if (!m_Items.empty())
        co_await Seconds(BatchSeconds(1));
    m_State = UIQuestListState::Opened;
}

// `rows` must not be m_Items or the pending list itself, since both shrink within the loop.
void UIQuestList::DestroyRows(const std::vector<Ref<UIQuestItem>>& rows)
{
    for (const Ref<UIQuestItem>& row : rows)
    {
        std::erase(m_Items, row);
        // A Display() while it was sliding out has asked for its removal again.
        std::erase(m_PendingRemoveQuestItems, row);
        row->DestroyObject();
    }
}

void UIQuestList::ProcessInsertions()
{
    std::vector<Ref<Quest>> quests = std::exchange(m_PendingInsertQuests, {});
    // The new rows stay closed until Open() sorts and slides them. Both events come at once, and
    // listeners find the state still Closed.
    if (m_State == UIQuestListState::Closed)
    {
        for (const Ref<Quest>& quest : quests)
            CreateQuestItem(quest);
        InsertStart(this);
        InsertComplete(this);
        return;
    }
    m_State = UIQuestListState::Inserting;
    // Sorts the newcomers only; they go below the rows already there, and the whole column is
    // sorted at the next Open().
    std::ranges::stable_sort(quests,
                             [](const auto& first, const auto& second) { return first->CompareTo(second) < 0; });
    for (std::size_t index = 0; index < quests.size(); ++index)
    {
        UIQuestItem& row = CreateQuestItem(quests[index]);
        row.SetVisualMainInfo(m_ShowInfo);
        row.Open(ANIMATION_DURATION, Stagger(index));
    }
    SettleAfter(BatchSeconds(quests.size()), UIQuestListState::Opened, InsertComplete);
}

// The returned reference stays good after m_Items grows, as the vector holds references to rows
// and not the rows themselves.
UIQuestItem& UIQuestList::CreateQuestItem(Ref<Quest> quest)
{
    const Ref<UIQuestItem> row = Instantiate(m_ItemPrefab, GetSceneObject());
    row->GetSceneObject().SetLocalScale(Vec3(m_ItemScale));
    row->SetActive(true);
    row->SetQuest(quest);
    m_Items.push_back(row);
    // The older rows too, since one more quest may have changed the pitch.
    PlaceRows();
    return *row;
}

bool UIQuestList::Open()
{
    if (m_State != UIQuestListState::Closed)
        return false;
    m_State = UIQuestListState::Opening;
    std::ranges::stable_sort(m_Items,
                             [](const auto& first, const auto& second) { return first->CompareTo(second) < 0; });
    PlaceRows();
    for (std::size_t index = 0; index < m_Items.size(); ++index)
        m_Items[index]->Open(ANIMATION_DURATION, Stagger(index));
    // Waits at least a second: five rows give only 0.25 by their stagger, thirty give 1.5.
    SettleAfter(std::max(Stagger(m_Items.size()), 1.0f), UIQuestListState::Opened, Opened);
    return true;
}

bool UIQuestList::Close()
{
    if (m_State != UIQuestListState::Opened)
        return false;
    m_State = UIQuestListState::Closing;
    for (std::size_t index = 0; index < m_Items.size(); ++index)
        m_Items[index]->Close(ANIMATION_DURATION, Stagger(index));
    SettleAfter(std::max(Stagger(m_Items.size()), 1.0f), UIQuestListState::Closed, Closed);
    return true;
}

// `event` is captured by reference and used after the wait, so it has to be a member of this list,
// as with all callers here. The state is set first for the listeners' sake.
void UIQuestList::SettleAfter(float seconds, UIQuestListState state, Event<Ref<UIQuestList>>& event)
{
    After(Seconds(seconds), [this, state, &event] {
        m_State = state;
        event(this);
    });
}

void UIQuestList::ShowQuestInfo(bool show)
{
    // Remembered for rows that are later inserted into an open list.
    m_ShowInfo = show;
    for (const Ref<UIQuestItem>& row : m_Items)
        row->SetVisualMainInfo(show);
}

void UIQuestList::UpdateItemInterval(float clipHeight, float scale)
{
    m_ActualItemsInterval = (clipHeight > kRoomyHeight ? m_ItemsInterval : m_minItemsInterval) * scale;
}

void UIQuestList::PlaceRows()
{
    for (std::size_t index = 0; index < m_Items.size(); ++index)
        m_Items[index]->GetSceneObject().SetLocalPosition(Slot(index));
}

// Measured on the prefab instead of a live row, so it also works for an empty list.
std::vector<std::pair<Ref<UIWidget>, Affine>> UIQuestList::FirstRowWidgets() const
{
    const SceneObject& row = m_ItemPrefab->GetSceneObject();
    const Affine place = GetSceneObject().WorldTransform() * Affine{{m_ItemScale, 0}, {0, m_ItemScale}, 1, Slot(0)};
    std::vector<std::pair<Ref<UIWidget>, Affine>> widgets;
    for (const Ref<UIWidget>& widget : row.GetComponentsInChildren<UIWidget>(Inactive::Include))
    {
        // The row's template is switched off; what is off within it shows only now and then.
        bool isShown = true;
        // Stops below the row itself, whose own switch must not count.
        for (Ref<const SceneObject> above = &widget->GetSceneObject(); above != &row; above = above->Parent())
            isShown &= above->IsActive();
        if (isShown)
            widgets.emplace_back(widget, place * widget->GetSceneObject().TransformTo(row));
    }
    return widgets;
}

// Rows run downwards from the list's origin: at a pitch of 145 the third lies at -290.
Vec3 UIQuestList::Slot(std::size_t index) const
{
    return {0, -ItemsInterval() * static_cast<float>(index), 0};
}
