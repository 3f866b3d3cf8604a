/*
 * Draws the load of a cargo flight and derives its reward from the weight. Construction takes a
 * fresh id from a shared counter, then draws the weight, and only then fills the start items up to
 * that weight. Saving extends the base contract's record, and restoring reads the load back
 * instead of drawing it, while moving the counter past the restored id.
 */
#include "game/fleet/contracts/AirContract.h"

#include "base/Log.h"
#include "base/Maths.h"
#include "base/Random.h"
#include "base/Ranges.h"
#include "base/Statics.h"
#include "game/economy/ItemManager.h"

namespace
{
constexpr int kWeightPerExperienceStep = 3;

/// How many units of that weight the cargo amounts to, counting a started one.
int UnitsIn(int cargoWeight, int unitWeight)
{
    // Divides as floats, since integer division would drop the started unit: 7 by 3 gives 3, not
    // 2.
    return CeilToInt(static_cast<float>(cargoWeight) / static_cast<float>(unitWeight));
}
} // namespace

int& AirContract::NextContractId()
{
    struct Counter
    {
        int next = 100'000'000;
    };
    return Static<Counter>().next;
}

AirContract::AirContract(ContractData data) : Contract(std::move(data))
{
    // Writes the id to the contract data as well as to the contract, so both agree.
    SetId(GetContractData().m_Id = NextContractId()++);
    SetRemainingTime(Duration());
    m_Weight = Random::Range(ItemData()->m_minWeight, ItemData()->m_maxWeight);
    m_ResourceAmount = DrawResourceAmount();
    // Needs m_Weight, which is the limit that it fills up to.
    GenerateStartPrice();
}

int AirContract::DrawResourceAmount() const
{
    return Random::Range(ItemData()->m_minResourceAmount, ItemData()->m_maxResourceAmount + 1);
}

void AirContract::GenerateStartPrice()
{
    auto candidates = ItemManager::Instance()->GetItems(ItemData()->m_dynamicItems);
    Random::Shuffle(candidates);
    // Caps how many candidates the load may mix; the clamp keeps the draw within the list, and 0
    // leaves the load empty.
    candidates.resize(Clamp(DrawResourceAmount(), 0, CountOf(candidates)));

    m_StartItems.clear();
    // For a weight of 7 and items of 3 and 5: after one 3, a 5 would make 8 and is struck out; a
    // second 3 makes 6, a third would make 9, so the list runs empty and the load ends at 6.
    for (int loaded = 0; loaded < m_Weight && !candidates.empty();)
    {
        const BaseItem* item = Random::Pick(candidates);
        if (loaded + item->m_weight > m_Weight)
        {
            // The load only grows, so an item that does not fit now never will.
            std::erase(candidates, item);
            continue;
        }
        if (ItemPrice* entry = FindBy(m_StartItems, &ItemPrice::m_ItemId, item->m_itemId))
            ++entry->m_Amount;
        else
            m_StartItems.push_back({item->m_itemId, 1});
        // Counts a weightless item as 1; otherwise the loop might never end.
        loaded += std::max(item->m_weight, 1);
    }
}

Pay AirContract::GetFixedReward() const
{
    Pay reward = ItemData()->GetAssuredReward();
    reward.m_RealMoney = 0;
    reward.m_Experience *= UnitsIn(m_Weight, kWeightPerExperienceStep);
    // Items without a weight keep their basic amount. For a cargo of 7, an item of weight 2 is
    // multiplied by 4.
    for (auto& [itemId, amount] : reward.m_Items)
        if (const BaseItem* item = FindItem(itemId); item && item->m_weight > 0)
            amount *= UnitsIn(m_Weight, item->m_weight);
    return reward;
}

void AirContract::Store(Dictionary& data)
{
    // Must come first: the base assigns the whole dictionary, which would wipe these entries, and
    // "type" has to replace its "Contract".
    Contract::Store(data);
    data["type"] = "AirContract";
    data["weight"] = m_Weight;
    data["resource_amount"] = m_ResourceAmount;
    data["start_items"] = ToList(Mapped(m_StartItems, &ItemPrice::Store));
}

bool AirContract::Restore(const Dictionary& data)
{
    if (!Contract::Restore(data))
    {
        Log::Warning("Cannot restore base Contract");
        return false;
    }
    // The counter starts over with each run, so it is raised past restored ids to keep new ones
    // from colliding: restoring 100000005 makes the next at least 100000006.
    NextContractId() = std::max(NextContractId(), Id() + 1);
    m_Weight = GetInt(data, "weight", 1);
    m_ResourceAmount = GetInt(data, "resource_amount", 1);
    m_StartItems = Mapped(GetRecords(data, "start_items"), [](const Dictionary& entry) {
        return ItemPrice{GetInt(entry, "item_id"), GetInt(entry, "amount")};
    });
    return true;
}
