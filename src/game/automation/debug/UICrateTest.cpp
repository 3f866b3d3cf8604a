/*
 * Adds up what a number of crates yield and lays the sums out as tiles in a grid. Opening the
 * window checks the context and starts a routine, which first sums every crate's fixed and random
 * rewards by item id, then settles the rows, then makes one tile for each. One step counter runs
 * through both loops and spreads the work over frames, and the grid is arranged once, after the
 * last tile.
 */
#include "game/automation/debug/UICrateTest.h"

#include "base/Format.h"
#include "engine/scene/Fields.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/CrateItem.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/items/UILargeItemPanel.h"
#include "game/gui/windows/WindowKit.h"
#include "toolkit/widgets/UILabel.h"

#include <algorithm>

namespace
{
/// Crates and rows together, after which the routine lets the frame end.
constexpr int kStepsPerFrame = 101;

/// Item ids and amounts in the order in which the ids first came.
class Totals
{
public:
    // A known id has its amount raised in place, so each id keeps one entry at its first position:
    // adding (5, 2), (7, 1) and (5, 3) leaves (5, 5), (7, 1).
    void Add(int itemId, int amount)
    {
        const auto entry = std::ranges::find(m_Entries, itemId, &ItemPrice::m_ItemId);
        if (entry == m_Entries.end())
            m_Entries.push_back({itemId, amount});
        else
            entry->m_Amount += amount;
    }
    // An id that was never added counts as 0; the tiles of parts that were not won rely on this.
    [[nodiscard]] int Of(int itemId) const
    {
        const auto entry = std::ranges::find(m_Entries, itemId, &ItemPrice::m_ItemId);
        return entry == m_Entries.end() ? 0 : entry->m_Amount;
    }
    [[nodiscard]] const std::vector<ItemPrice>& Entries() const { return m_Entries; }

private:
    std::vector<ItemPrice> m_Entries;
};
} // namespace

void UICrateTest::Describe(Fields<UICrateTest>& fields)
{
    fields.Required("m_RowTemplate", &UICrateTest::m_RowTemplate);
    fields.Required("m_Grid", &UICrateTest::m_Grid);
    fields.Required("m_closeButton", &UICrateTest::m_closeButton);
}
REGISTER_CLASS(UICrateTest);

void UICrateTest::OnOpened(const Any& context)
{
    CloseOnTap(this, {m_closeButton});
    const Content* content = context.As<Content>();
    // Without a content, or with an id for which no crate item is found, no routine starts. The
    // close button is wired before this check, so the window can still be closed.
    if (!content || !FindItem<CrateItem>(content->m_ID))
        return;
    m_Content = *content;
    StartRoutine(OpenCrates(*content), "OpenCrates");
}

// Takes the content by value: a coroutine keeps its own copy of such a parameter across its waits,
// while a reference could outlive the context it came from.
Routine UICrateTest::OpenCrates(Content content)
{
    // Dereferenced unchecked, since OnOpened starts the routine only after finding this item.
    const CrateItem& crate = *FindItem<CrateItem>(content.m_ID);
    m_Grid->GetSceneObject().DestroyChildren();
    Totals totals;
    int steps = 0;
    // Whenever the crates and rows made so far come to a frame's share, the rest waits for the frame's end.
    const auto step = [&steps] {
        // Wraps to 0 at every 101st call, whichever loop makes it: with 60 crates the first wait
        // comes after the 41st row.
        steps = (steps + 1) % kStepsPerFrame;
        return steps == 0;
    };

    for (int opened = 0; opened < content.m_Amount; ++opened)
    {
        for (const ItemPrice& item : crate.m_rewardItems)
            totals.Add(item.m_ItemId, item.m_Amount);
        for (const Reward& reward : crate.m_completeRewards.CreateRandomReward(1, false))
            totals.Add(reward.m_ItemId, reward.m_Amount);
        if (step())
            co_await EndOfFrame();
    }

    const bool holdsParts = std::ranges::any_of(
        totals.Entries(), [&](const ItemPrice& entry) { return std::ranges::count(kDetalIDs, entry.m_ItemId) > 0; });
    std::vector<ItemPrice> rows = totals.Entries();
    if (holdsParts)
    {
        // From here the rows follow kDetalIDs alone, so an item that is no part gets no tile, even
        // if the crates gave it.
        rows.clear();
        for (const int part : kDetalIDs)
            rows.push_back({part, totals.Of(part)});
    }
    for (const ItemPrice& row : rows)
    {
        AddRow(row.m_ItemId, row.m_Amount);
        if (step())
            co_await EndOfFrame();
    }
    m_Grid->Reposition();
}

void UICrateTest::AddRow(int itemId, int amount)
{
    const Ref<UILargeItemPanel> row = Instantiate(m_RowTemplate, m_Grid->GetSceneObject());
    SceneObject& object = row->GetSceneObject();
    object.SetLocalPosition(Vec3(0));
    object.SetLocalScale(Vec3(1));
    // Padded with zeros to six digits, so that the names sort as text in the order of making:
    // 000009 comes before 000010.
    object.SetName(Format("{0:D6}", m_Counter++));
    object.SetActive(true);
    row->Init(itemId, 0, false);
    // Comes after Init, which is given 0, so that the sum is the last text written to the label.
    ShowText(row->AmountLabel(), ToText(amount));
}
