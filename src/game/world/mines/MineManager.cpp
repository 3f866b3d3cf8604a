/*
 * Holds the mines and their groups, passes ticks on to the mines, and answers questions that span
 * several of them. Mines register themselves, and a group comes into being with its first mine.
 * Loading restores the mines, then the groups, and then gives each group an active site, so
 * registration has to be complete by then.
 */
#include "game/world/mines/MineManager.h"

#include "game/content/profiles/MapObjectProfiles.h"
#include "game/economy/items/MapItems.h"
#include "game/economy/items/ResourceItem.h"
#include "game/world/mines/MineGroupLogic.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/routes/RouteManager.h"

void MineManager::RegisterMine(Ref<MineLogic> mine)
{
    // A null mine or an id already known is ignored, so registering twice does not put a mine into
    // its group twice.
    if (!mine || GetMine(mine->Id()))
        return;
    m_Mines.push_back(mine);
    const auto group = GetMineGroup(mine->GroupId());
    (group ? group : CreateMineGroup(mine->GroupId()))->RegisterMine(mine);
}

Ref<MineGroupLogic> MineManager::CreateMineGroup(int id)
{
    // An id without a profile passes null, which gives a group that is not prebuilt.
    return m_Groups.emplace_back(Make<MineGroupLogic>(id, FindBy(m_GroupProfiles, &MineGroupProfile::m_Id, id)));
}

Ref<MineLogic> MineManager::GetMine(int id) const
{
    return FindBy(m_Mines, &MineLogic::Id, id);
}

Ref<MineGroupLogic> MineManager::GetMineGroup(int id) const
{
    return FindBy(m_Groups, &MineGroupLogic::Id, id);
}

std::vector<Ref<MineLogic>> MineManager::GetMinesByResource(int resourceId) const
{
    return Filtered(m_Mines, [&](const auto& mine) {
        // Mines being upgraded are left out, as their state is not Working.
        return mine->IsAvailable() && mine->State() == MineState::Working &&
               mine->ItemData()->m_resourceItemId == resourceId;
    });
}

std::vector<Ref<MineLogic>> MineManager::GetFreeMinesByResource(int resourceId) const
{
    // One unoccupied route is enough. A mine without routes is not free, because all_of is true
    // for an empty list.
    return Filtered(GetMinesByResource(resourceId),
                    [](const auto& mine) { return !std::ranges::all_of(mine->Routes(), &RouteLogic::Occupied); });
}

Ref<MineLogic> MineManager::GetMineByContract(int contractId) const
{
    // The contract's id is used as the id of its route. If both ends are mines, the head is
    // returned.
    const auto route = RouteManager::Instance()->GetRoute(contractId);
    if (!route)
        return nullptr;
    const auto atHead = route->HeadNode().As<MineLogic>();
    return atHead ? atHead : route->TailNode().As<MineLogic>();
}

int MineManager::EvaluateRequiredMineAdministratorsNumber(const ResourceItem* item, const MineLogic* except) const
{
    if (!item || item->m_MineAdminInfos.empty())
        return 0;
    const auto others = Filtered(m_Mines, [&](const auto& mine) {
        return mine != except && mine->IsStaffed() && mine->ItemData()->m_resourceItemId == item->m_itemId;
    });
    // The one added is the mine being asked about. With two other staffed mines of this resource,
    // the row for 3 applies; if no row has that count, the last one does.
    const MineAdminInfo* row = FindBy(item->m_MineAdminInfos, &MineAdminInfo::m_MineCount, CountOf(others) + 1);
    return (row ? *row : item->m_MineAdminInfos.back()).m_AdminCount;
}

int MineManager::EvaluateRequiredMineAdministratorsNumber(int resourceItemId) const
{
    return EvaluateRequiredMineAdministratorsNumber(FindItem<ResourceItem>(resourceItemId));
}

void MineManager::Tick(float seconds)
{
    for (const auto& mine : m_Mines)
        mine->Tick(seconds);
}

void MineManager::Store(Dictionary& data)
{
    Dictionary mines, groups;
    for (const auto& mine : m_Mines)
        if (mine->State() != MineState::Locked)
            mines[std::to_string(mine->Id())] = RecordOf(*mine);
    for (const auto& group : m_Groups)
        groups[std::to_string(group->Id())] = RecordOf(*group);
    data["mines"] = std::move(mines);
    data["groups"] = std::move(groups);
}

bool MineManager::Restore(const Dictionary& data)
{
    // Mines come before groups, because a group looks at their states to find the one in use.
    for (const auto& mine : m_Mines)
        mine->Restore(GetData(GetData(data, "mines"), std::to_string(mine->Id())));
    for (const auto& group : m_Groups)
        group->Restore(GetData(GetData(data, "groups"), std::to_string(group->Id())));

    std::vector<Ref<MineLogic>> prebuilt;
    for (const auto& group : m_Groups)
    {
        // Has to be read before UnlockNextMine(), which gives the group an active mine. A group
        // that was restored with one is not prebuilt again.
        const bool isNew = !group->ActiveMine();
        group->UnlockNextMine();
        if (isNew && group->PrebuildFlag())
            prebuilt.emplace_back(group->ActiveMine())->PrebuildMine(group->PrebuildUpgradeLevel());
    }
    // Afterwards, because a route's head may itself be a prebuilt mine.
    for (const auto& mine : prebuilt)
        mine->PrebuildRoutes();
    return true;
}
