/*
 * Sorts loose engines and wagons into groups of alike units and turns each group into one
 * inventory row. GroupOf gives a unit its key, GroupUnits collects units under equal keys in a
 * sorted map, and BuildRows orders each group by damage and fills the row. The units passed in
 * must not be null, since each is dereferenced for its key.
 */
#include "game/windows/fleet/transport/GroupBuilders.h"

#include "base/Ranges.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"
#include "game/gui/items/inventory/InventoryItemProxy.h"

#include <map>

namespace
{
/// What the units of a group share. The order of its members is the order of the groups.
struct GroupInfo
{
    // The default comparison goes through the members in the order they are declared, so moving
    // one changes the order of the rows.
    auto operator<=>(const GroupInfo&) const = default;

    int sortIndex, itemId, negatedModificationLevel, durabilityClass;
};

GroupInfo GroupOf(const TransportEngine& engine)
{
    // The level is negated because the map sorts upwards: level 3 becomes -3 and so comes before
    // level 1 with -1.
    return {engine.Item()->m_sortIndex, engine.ID(), -engine.Modification().Level(), engine.GetDurabilityClass()};
}

GroupInfo GroupOf(const TransportWagon& wagon)
{
    // The constant 0 keeps the level out of it, so wagons are split by item and durability class
    // alone.
    return {wagon.Item()->m_sortIndex, wagon.ID(), 0, wagon.GetDurabilityClass()};
}

template <class Unit>
std::vector<std::vector<Ptr<Unit>>> GroupUnits(const std::vector<Ptr<Unit>>& units)
{
    std::map<GroupInfo, std::vector<Ptr<Unit>>> groups;
    for (const Ptr<Unit>& unit : units)
        groups[GroupOf(*unit)].push_back(unit);
    return Mapped(groups, [](const auto& group) { return group.second; });
}

template <class Unit>
std::vector<Ptr<InventoryItemProxy>> BuildRows(const std::vector<Ptr<Unit>>& units, bool leastDamagedFirst)
{
    return Mapped(GroupUnits(units), [=](std::vector<Ptr<Unit>> members) {
        // Descending order comes from negating the damage, not from reversing the list, so that
        // equal units keep their order: 10, 40, 10 gives 40 and then the two tens as they came.
        std::ranges::stable_sort(members, {}, [=](const Ptr<Unit>& unit) {
            return leastDamagedFirst ? unit->CurrentDamage() : -unit->CurrentDamage();
        });
        auto row = Make<InventoryItemProxy>();
        // A group exists only once a unit has been put in it, so there is a first member, and the
        // shared item id lets it stand for the whole row.
        row->m_Item = members.front()->Item();
        row->m_Name = row->m_Item->Name();
        row->m_Amount = CountOf(members);
        row->InventoryItems.assign(members.begin(), members.end());
        return row;
    });
}
} // namespace

std::vector<std::vector<Ptr<TransportEngine>>> TransportWindowEngineGroupBuilder::Group(
    const std::vector<Ptr<TransportEngine>>& engines)
{
    return GroupUnits(engines);
}

std::vector<Ptr<InventoryItemProxy>> TransportWindowEngineGroupBuilder::Build(
    const std::vector<Ptr<TransportEngine>>& engines)
{
    return BuildRows(engines, true);
}

std::vector<Ptr<InventoryItemProxy>> TransportWindowWagonGroupBuilder::Build(
    const std::vector<Ptr<TransportWagon>>& wagons, bool damageAscOrderFlag)
{
    return BuildRows(wagons, damageAscOrderFlag);
}
