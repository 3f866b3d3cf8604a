/*
 * Does arithmetic on pays and moves them to and from stored dictionaries. Money and experience are
 * plain numbers, while items and city reputations are lists of records matched by id. The static
 * operations leave their arguments alone and return a new Pay. City reputations need care, since
 * some operations here leave them out.
 */
#include "game/common/Pay.h"

#include "base/Convert.h"
#include "base/Format.h"
#include "base/Maths.h"
#include "engine/scene/Fields.h"

#include <algorithm>

namespace
{
// `key` is the id field by which records are joined. The rest of a joined record comes from the
// first one seen, so reputations of one city keep the first resource id.
template <class Record>
std::vector<Record> Merged(const std::vector<Record>& first, const std::vector<Record>& second, int Record::* key)
{
    std::vector<Record> merged;
    for (const auto* records : {&first, &second})
        for (const Record& record : *records)
        {
            // The search runs over the result, so twins within one list are joined too: item 5
            // with 2 and 3 in the first list and 1 in the second ends as one record of 6.
            const auto twin = std::ranges::find(merged, record.*key, key);
            if (twin == merged.end())
                merged.push_back(record);
            else
                twin->m_Amount += record.m_Amount;
        }
    return merged;
}

int Scaled(int amount, float factor)
{
    // Rounds up, so 5 times 1.5 gives 8, and a small reward under a small factor does not vanish:
    // 1 times 0.1 gives 1.
    return CeilToInt(static_cast<float>(amount) * factor);
}

template <class Record>
void StoreUnlessEmpty(Dictionary& data, const char* key, const std::vector<Record>& records)
{
    List stored;
    for (const Record& record : records)
        stored.emplace_back(record.Store());
    // An empty list writes no key at all, which keeps the record short.
    if (!stored.empty())
        data[key] = std::move(stored);
}

template <class Record>
std::vector<Record> Restored(const List& stored)
{
    std::vector<Record> records;
    // Elements that are not dictionaries are passed over, so the result can be shorter than the
    // stored list.
    for (const Value& element : stored)
        if (const Dictionary* data = element.IfDictionary())
            records.emplace_back().Restore(*data);
    return records;
}
} // namespace

void ItemPrice::Describe(Fields<ItemPrice>& fields)
{
    fields.Required("m_ItemId", &ItemPrice::m_ItemId);
    fields.Required("m_Amount", &ItemPrice::m_Amount);
}

Dictionary ItemPrice::Store() const
{
    // These keys differ from the names in Describe(), so a new field has to be added to both
    // forms.
    return {{"item_id", m_ItemId}, {"amount", m_Amount}};
}

bool ItemPrice::Restore(const Dictionary& data)
{
    *this = {GetInt(data, "item_id"), GetInt(data, "amount")};
    return true;
}

std::string ItemPrice::ToString() const
{
    return Format("{{ ItemPrice:{{ m_ItemId:{0}, m_Amount:{1} }} }}", m_ItemId, m_Amount);
}

void CityReputation::Describe(Fields<CityReputation>& fields)
{
    fields.Required("m_CityItemId", &CityReputation::m_CityItemId);
    // The one field of the three that may be left out.
    fields.Optional("m_ResourceId", &CityReputation::m_ResourceId);
    fields.Required("m_Amount", &CityReputation::m_Amount);
}

Dictionary CityReputation::Store() const
{
    return {{"city_item_id", m_CityItemId}, {"resource_item_id", m_ResourceId}, {"amount", m_Amount}};
}

bool CityReputation::Restore(const Dictionary& data)
{
    *this = {GetInt(data, "city_item_id"), GetInt(data, "resource_item_id"), GetInt(data, "amount")};
    return true;
}

Pay Pay::Add(const Pay& first, const Pay& second)
{
    return {first.m_GameMoney + second.m_GameMoney, first.m_RealMoney + second.m_RealMoney,
            Merged(first.m_Items, second.m_Items, &ItemPrice::m_ItemId), first.m_Experience + second.m_Experience,
            Merged(first.m_CityReputations, second.m_CityReputations, &CityReputation::m_CityItemId)};
}

// City reputations are not carried over, whatever `from` holds.
Pay Pay::Substract(const Pay& from, const Pay& part)
{
    // Each amount stops at 0: 30 less 50 leaves 0, not a debt of 20.
    Pay rest{.m_GameMoney = std::max(0, from.m_GameMoney - part.m_GameMoney),
             .m_RealMoney = std::max(0, from.m_RealMoney - part.m_RealMoney),
             .m_Experience = std::max(0, from.m_Experience - part.m_Experience)};
    for (const auto [itemId, amount] : from.m_Items)
    {
        const auto match = std::ranges::find(part.m_Items, itemId, &ItemPrice::m_ItemId);
        // A negative amount in `part` counts as 0, so it cannot make the rest larger. The search
        // stops at the first match, so `part` should hold each item once.
        const int taken = match == part.m_Items.end() ? 0 : std::max(0, match->m_Amount);
        // 5 less 3 leaves a record of 2, while 5 less 5 leaves no record.
        if (amount > taken)
            rest.m_Items.push_back({itemId, amount - taken});
    }
    return rest;
}

Pay Pay::Multiply(const Pay& pay, float rewardFactor, float reputationFactor)
{
    Pay product = pay;
    // The pointers lead into the copy, so `pay` stays as it was.
    for (int* amount : {&product.m_GameMoney, &product.m_RealMoney, &product.m_Experience})
        *amount = Scaled(*amount, rewardFactor);
    for (ItemPrice& item : product.m_Items)
        item.m_Amount = Scaled(item.m_Amount, rewardFactor);
    for (CityReputation& award : product.m_CityReputations)
        award.m_Amount = Scaled(award.m_Amount, reputationFactor);
    return product;
}

bool Pay::IsEmpty() const
{
    // City reputations are not looked at: a pay that holds nothing else counts as empty.
    return m_GameMoney <= 0 && m_RealMoney <= 0 && m_Experience <= 0 &&
           std::ranges::none_of(m_Items, [](const ItemPrice& item) { return item.m_Amount > 0; });
}

Pay Pay::Clone() const
{
    // Not an exact copy: the list of values ends before the city reputations, and items without a
    // positive amount are dropped next. Plain copying, as in Multiply(), keeps both.
    Pay clone{m_GameMoney, m_RealMoney, m_Items, m_Experience};
    std::erase_if(clone.m_Items, [](const ItemPrice& item) { return item.m_Amount <= 0; });
    return clone;
}

Dictionary Pay::Store() const
{
    Dictionary data{{"silver", m_GameMoney}, {"gold", m_RealMoney}, {"exp", m_Experience}};
    StoreUnlessEmpty(data, "items", m_Items);
    StoreUnlessEmpty(data, "city_reputations", m_CityReputations);
    return data;
}

// Replaces every field, so nothing of the former pay remains. The values are given by position and
// must follow the order of the fields in Pay.
bool Pay::Restore(const Dictionary& data)
{
    *this = {GetInt(data, "silver"), GetInt(data, "gold"), Restored<ItemPrice>(GetList(data, "items")),
             GetInt(data, "exp"), Restored<CityReputation>(GetList(data, "city_reputations"))};
    return true;
}

std::string Pay::ToString() const
{
    std::string items;
    for (const ItemPrice& item : m_Items)
        items += item.ToString();
    return Format("[Pay: m_GameMoney={0} m_RealMoney={1} m_Experience={2} m_Items={3}]", m_GameMoney, m_RealMoney,
                  m_Experience, items);
}
