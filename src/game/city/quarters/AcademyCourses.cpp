/*
 * Checks, charges and pays out an academy course. CanBegin() judges the course itself, Check()
 * adds the price, and Begin() runs Check() again before it takes anything, so a choice that has
 * gone stale costs nothing. The later steps of Begin() rest on what CanBegin() has established.
 */
#include "game/city/quarters/AcademyCourses.h"

#include "base/Random.h"
#include "base/Ranges.h"
#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/common/GameError.h"
#include "game/economy/ItemManager.h"
#include "game/economy/Tools.h"
#include "game/economy/drops/Drop.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/InventorySlot.h"
#include "game/economy/items/ContractItem.h"
#include "game/economy/items/SimpleItems.h"

namespace
{
constexpr auto kContext = GameTransactionContextType::quarter;

std::vector<const AdministratorItem*> OthersThan(int kind)
{
    return Filtered(AcademyCourses::OrdinaryKinds(),
                    [kind](const AdministratorItem* item) { return item->m_itemId != kind; });
}
} // namespace

std::vector<const AdministratorItem*> AcademyCourses::OrdinaryKinds()
{
    // An m_ResorePercent other than 0 sets an expert apart from the ordinary kinds.
    auto kinds = Filtered(ItemManager::Instance()->GetItems<AdministratorItem>(),
                          [](const AdministratorItem* item) { return item->m_ResorePercent == 0; });
    std::ranges::stable_sort(kinds, {}, &AdministratorItem::m_sortIndex);
    return kinds;
}

Pay AcademyCourses::PriceOf(const Course& course)
{
    return course.contract ? course.contract->GetStartPrice() : Pay::Empty();
}

bool AcademyCourses::CanBegin(const Course& course)
{
    // Begin() follows academy and contract without a test of its own, so null has to be refused
    // here.
    if (!course.academy || !course.contract || course.kind == 0)
        return false;
    // Retraining needs the administrator himself, and another trade to draw, before anything is paid.
    return course.experts ||
           (InventoryManager::Instance()->GetSlot(course.kind)->Amount() >= 1 && !OthersThan(course.kind).empty());
}

bool AcademyCourses::Check(const Course& course, OptionalOut<GameError> error)
{
    if (!CanBegin(course))
        return Fail(error, GameErrorCode::InvalidState);
    return Tools::CheckPayWithdraw(PriceOf(course), error);
}

Ptr<ItemDrop> AcademyCourses::Begin(const Course& course)
{
    if (!Check(course))
        return nullptr;
    const int academyId = course.academy->ItemId();
    Tools::Withdraw(PriceOf(course), kContext, academyId);
    Ptr<ItemDrop> drop;
    if (!course.experts)
    {
        // A second withdrawal, of the administrator alone: one item of his kind on top of the
        // price.
        Tools::Withdraw({0, 0, {{course.kind, 1}}}, kContext, academyId);
        // CanBegin() has made sure that there is something to pick from. With ordinary kinds 5, 7
        // and 9, retraining 7 draws 5 or 9.
        drop = Make<ItemDrop>(1, Random::Pick(OthersThan(course.kind))->m_itemId, false, kContext, academyId);
    }
    else if (!course.contract->m_rewardItems.empty())
    {
        // Only the first reward item is handed out. With an empty reward list the price has been
        // paid all the same and the drop stays null.
        const ItemPrice& expert = course.contract->m_rewardItems.front();
        drop = Make<ItemDrop>(expert.m_Amount, expert.m_ItemId, false, kContext, academyId);
    }
    if (drop)
        drop->Collect();
    return drop;
}
