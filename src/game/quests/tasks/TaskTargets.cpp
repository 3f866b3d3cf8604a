/*
 * Gathers and tests the mines, routes and upgrade levels that tasks aim at. The functions keep no
 * state: they read the managers and return new lists or answers, in the order in which the sources
 * are given.
 */
#include "game/quests/tasks/TaskTargets.h"

#include "base/Ranges.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/ContractItem.h"
#include "game/world/mines/MineGroupLogic.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"
#include "game/world/routes/RouteLogic.h"

TaskTargets::Mines TaskTargets::MinesOfGroups(std::span<const int> groupIds)
{
    Mines mines;
    // An id without a group adds nothing, so the result can be empty.
    for (const int id : groupIds)
        if (const auto group = MineManager::Instance()->GetMineGroup(id))
            mines.insert(mines.end(), group->Mines().begin(), group->Mines().end());
    return mines;
}

std::vector<Ref<RouteLogic>> TaskTargets::RoutesOf(const Mines& mines)
{
    std::vector<Ref<RouteLogic>> routes;
    for (const auto& mine : mines)
        for (const auto& route : mine->Routes())
            if (!Contains(routes, route))
                routes.push_back(route);
    return routes;
}

bool TaskTargets::IsInUse(Ref<MineLogic> mine)
{
    // Mines that still wait for building pass as well, which FindMineFor relies on for its second
    // choice.
    return mine->IsAvailable() && mine->State() != MineState::Decaying;
}

bool TaskTargets::Offers(const MineLogic& mine, int contractItemId)
{
    return FindBy(mine.GetAvailableContractsData(), &BaseItem::m_itemId, contractItemId) != nullptr;
}

bool TaskTargets::AnyOffers(const Mines& mines, int contractItemId)
{
    return std::ranges::any_of(mines, [&](const auto& mine) { return Offers(*mine, contractItemId); });
}

std::vector<int> TaskTargets::LevelsFrom(const BaseItem* item)
{
    // The later levels come without the item itself, so it is put in front: item 5 with upgrades 6
    // and 7 gives 5, 6, 7. LevelsBelow leaves the item out.
    auto ids = Mapped(ItemManager::Instance()->GetUpgradeSequenceNext(item), &BaseItem::m_itemId);
    if (item)
        ids.insert(ids.begin(), item->m_itemId);
    return ids;
}

std::vector<int> TaskTargets::LevelsBelow(const BaseItem* item)
{
    return Mapped(ItemManager::Instance()->GetUpgradeSequencePrevious(item), &BaseItem::m_itemId);
}

bool TaskTargets::Admits(const std::vector<int>& filter, int id)
{
    // An empty filter sets no limit: it admits 8, while a filter of 3 and 4 does not.
    return filter.empty() || Contains(filter, id);
}
