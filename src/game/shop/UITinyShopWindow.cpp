/*
 * Offers the resources that a payment lacks and lets it continue once they are covered. Opening
 * gives a cell to each required item that is short and on offer; cells past the fourth wait
 * inactive. A cell's state change calls Refresh, which swaps covered cells for waiting ones and
 * closes the window when every cell is covered. Closing reports the outcome and runs the continue
 * or the fail action.
 */
#include "game/shop/UITinyShopWindow.h"

#include "base/Ranges.h"
#include "game/content/DynamicContentProvider.h"
#include "game/core/TweenerExtentions.h"
#include "game/economy/ItemManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/InventorySlot.h"
#include "game/economy/items/SimpleItems.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/items/PriceRow.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/WindowKit.h"
#include "game/services/statistics/BankClose.h"
#include "game/services/statistics/StatisticsManager.h"
#include "game/shop/UITinyShopWindowItem.h"

namespace
{
constexpr int kVisibleCells = 4;
/// The room to spare beside a single cell, which the second one uses.
constexpr float kSpareWidth = 50;
constexpr float kSlidOutY = -288;
constexpr float kSlideSeconds = 0.5f;

bool IsLackingAndOnOffer(const ItemPrice& required)
{
    // Owning 3 of 5 passes and 5 of 5 does not. An item without a minishop item is left out even
    // when it is short, so it does not hold the window open either.
    const BaseItem* item = FindItem(required.m_ItemId);
    return item && FindItem<MinishopItem>(item->m_MinishopItemId) &&
           InventoryManager::Instance()->GetSlot(required.m_ItemId)->Amount() < required.m_Amount;
}

Tween SlideTo(SceneObject& cell, float y)
{
    const Vec3 place = cell.LocalPosition();
    return TweenerExtentions::SavedDOLocalMove(cell, {place.x, y, place.z}, kSlideSeconds);
}
} // namespace

void UITinyShopWindow::Describe(Fields<UITinyShopWindow>& fields)
{
    fields.Required("m_windowFrame", &UITinyShopWindow::m_windowFrame);
    fields.Required("m_closeButton", &UITinyShopWindow::m_closeButton);
    fields.Required("m_screenPlane", &UITinyShopWindow::m_screenPlane);
    fields.Required("m_characterImage", &UITinyShopWindow::m_characterImage);
    fields.Required("m_characterName", &UITinyShopWindow::m_characterName);
    fields.Required("m_requestsGrid", &UITinyShopWindow::m_requestsGrid);
    fields.Optional("m_sideParts", &UITinyShopWindow::m_sideParts);
}
REGISTER_CLASS(UITinyShopWindow);

void UITinyShopWindow::OnOpened(const Any& context)
{
    CloseOnTap(this, {m_closeButton, m_screenPlane});
    if (!context.Is<Context>())
        return;
    m_Context = context.Get<Context>();
    m_characterImage->SetTextureId(m_Context.m_CharacterItemId);
    ShowText(m_characterName, ItemName(m_Context.m_CharacterItemId));

    // The grid is emptied first so that only the cells added below take a place in it.
    m_requestsGrid->GetSceneObject().DestroyChildren();
    for (const ItemPrice& required : Filtered(m_Context.m_RequiredPay.m_Items, IsLackingAndOnOffer))
        AddCell(required);
    m_requestsGrid->Reposition();

    // With a cell width of 200, three cells widen the frame by 2 * 200 - 50 = 350. Six count as
    // the four visible ones and give 550; a single cell leaves the frame as it is.
    if (const int extraCells = std::min(CountOf(m_resourceViewItems), kVisibleCells) - 1; extraCells > 0)
        WidenFrame({&m_windowFrame, 1}, m_sideParts,
                   m_requestsGrid->cellWidth * static_cast<float>(extraCells) - kSpareWidth);
}

void UITinyShopWindow::OnClosed()
{
    // The context is moved to a local and the member reset before an action runs, so the action
    // does not depend on the window's state.
    const Context context = std::exchange(m_Context, {});
    const bool bought = m_PlayerPurchasedRequiredResources;
    const Ref<StatisticsManager> statistics = StatisticsManager::Instance();
    statistics->ReportBankClose(BankType::Small, BankCurrencyType::Soft,
                                bought ? BankCloseReason::Purchase : BankCloseReason::Left,
                                CountOf(m_resourceViewItems));
    // This covers each item of the payment, including those that were not short and had no cell.
    for (const auto& [itemId, amount] : context.m_RequiredPay.m_Items)
        statistics->ReportLackOfResourceWindowClose(ItemName(itemId), amount, bought);
    Invoke(bought ? context.m_ContinueAction : context.m_FailAction);
}

void UITinyShopWindow::AddCell(const ItemPrice& required)
{
    const auto original =
        DynamicContentProvider::Load<UITinyShopWindowItem>("Prefabs/GUI/Windows/GridItems/TinyShopWindowItem");
    if (!original)
        return;
    const Cell cell = m_resourceViewItems.emplace_back(Instantiate(original, m_requestsGrid->GetSceneObject()));
    cell->Init(required.m_ItemId, required.m_Amount, *this, m_Context.m_SearchObject);
    // Listening starts after Init, so a state change raised during Init does not reach Refresh.
    Listen(this, cell->OnStateChanged, &UITinyShopWindow::Refresh);
    // Of six cells, the fifth and sixth are queued here in order; Refresh brings them in from the
    // front.
    if (CountOf(m_resourceViewItems) > kVisibleCells)
        m_hideResourceViewItems.emplace_back(cell)->SetActive(false);
}

void UITinyShopWindow::Refresh()
{
    const std::vector<Cell> covered = Filtered(m_resourceViewItems, &UITinyShopWindowItem::IsResourceEnough);
    // A covered cell makes way only while it is shown, another one waits, and its own swap has not
    // begun. With nothing waiting it stays in place.
    for (const Cell& cell : covered)
        if (cell->GetSceneObject().IsActive() && !m_hideResourceViewItems.empty() &&
            !Contains(m_hideBoughtResourceViewItems, cell))
            ReplaceByWaiting(cell);
    // Waiting cells count too: with six cells and five covered the window stays open.
    if (covered.size() < m_resourceViewItems.size())
        return;
    // OnClosed reads this flag to choose the action, so it is set before Close.
    m_PlayerPurchasedRequiredResources = true;
    Close();
}

void UITinyShopWindow::ReplaceByWaiting(Cell covered)
{
    // Both lists are updated before the slide starts, so a Refresh during that half second cannot
    // pick either cell again.
    const Cell waiting = m_hideResourceViewItems.front();
    std::erase(m_hideResourceViewItems, waiting);
    m_hideBoughtResourceViewItems.push_back(covered);
    SlideTo(covered->GetSceneObject(), kSlidOutY).OnComplete(WhileOpen(this, [this, covered, waiting] {
        // The waiting cell starts where the covered one slid out, then moves up to 0 in the same
        // column.
        waiting->GetSceneObject().SetLocalPosition(covered->GetSceneObject().LocalPosition());
        waiting->SetActive(true);
        covered->SetActive(false);
        // It may have been covered while it waited, and must then make way in its turn.
        SlideTo(waiting->GetSceneObject(), 0)
            .SetEase(Ease::InSine)
            .OnComplete(WhileOpen(this, &UITinyShopWindow::Refresh));
    }));
}
