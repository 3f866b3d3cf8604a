/*
 * Turns the short keys of one catalogue item into the game's field names. The constructor passes
 * every key to Add, which takes over fields that start with m_, converts the special forms and
 * leaves prices and rewards to AddPay and its table. AddNameAndPicture runs last because it looks
 * at the rewards found before. Items given by name become ids through IdOf, and mistakes are
 * thrown as SourceError with the item's place.
 */
#include "bake/catalogue/ItemFields.h"

#include "bake/source/Expression.h"

namespace
{
/// The fields that hold the parts of one price or reward; null for a part that it cannot have.
struct PayFields
{
    std::string_view key;
    const char* silver;
    const char* gold;
    const char* items;
    const char* experience = nullptr;
};

// "content" and "reward" share m_rewardItems, so an item that has both gets all their entries in
// one list.
constexpr PayFields kPays[] = {
    {"price", "m_priceGame", "m_priceReal", "m_priceItems"},
    {"rush", "m_fastDeliveryPriceGame", "m_fastDeliveryPriceReal", "m_FastDeliveryPriceItems"},
    {"start", "m_startMoneyGame", "m_startMoneyReal", "m_startItems"},
    {"reward", "m_rewardMoneyGame", "m_rewardMoneyReal", "m_rewardItems", "m_experience"},
    {"finish", "m_fastCompleteMoneyGame", "m_fastCompleteMoneyReal", "m_fastCompleteItems"},
    {"assemble", "m_AssemblePriceSilver", "m_AssemblePriceGold", "m_AssemblePriceItems"},
    {"repair", "m_RepairPriceGameMoney", "m_RepairPriceRealMoney", "m_RepairPriceItems"},
    {"quick_repair", "m_RapidRepairPriceGameMoney", "m_RapidRepairPriceRealMoney", "m_RapidRepairPriceItems"},
    {"exchange", "m_UpgradePriceGameMoney", "m_UpgradePriceRealMoney", "m_UpgradePriceItems"},
    {"mastery", "m_MaxUpgradeRewardSilver", "m_MaxUpgradeRewardGold", "m_MaxUpgradeRewardItems",
     "m_MaxUpgradeRewardExp"},
    {"craft", "m_StartPriceSilver", "m_StartPriceGold", "m_StartPriceItems"},
    {"product", nullptr, nullptr, "m_RewardItemsFixed"},
    {"content", nullptr, nullptr, "m_rewardItems"},
    {"premium", "m_PremiumModePriceSilver", "m_PremiumModePriceGold", "m_PremiumModePriceItems"},
    {"success", "m_SuccessMoenyGame", "m_SuccessMoenyReal", "m_SuccessItems", "m_SuccessExpereince"},
    {"failure", "m_FailureMoneyGame", "m_FailureMoneyReal", "m_FailureItems"},
    {"prize", "m_RewardGameMoney", "m_RewardRealMoney", "m_RewardItems", "m_RewardExperience"},
};

/// Lets a product such as 120 * 1.4 stand in a field that takes only integers.
Json WithWholeNumbers(Json value)
{
    // Goes down into lists and maps. Rounding to six decimals removes small errors of floating
    // point: 167.9999999999 becomes 168, while 0.25 stays as it is.
    if (value.is_structured())
        for (Json& part : value)
            part = WithWholeNumbers(std::move(part));
    else if (value.is_number_float())
        return ToNumber(std::round(value.get<double>() * 1e6) / 1e6);
    return value;
}

// Opens one level of nesting, so [1, [2, 3]] becomes [1, 2, 3]; deeper lists stay as they are.
Json Flattened(const Json& list)
{
    Json flat = Json::array();
    for (const Json& element : list)
        for (const Json& inner : element.is_array() ? element : Json::array({element}))
            flat.push_back(inner);
    return flat;
}
} // namespace

ItemFields::ItemFields(const Json& keys, Location where, const Scope& scope) : m_Where(std::move(where)), m_Scope(scope)
{
    try
    {
        // Add derives the ids of reward groups from this one, so it has to be set before the loop.
        // The key must be there; ReadEntries has checked that it is an integer.
        fields["m_itemId"] = keys["id"];
        for (const auto& entry : keys.items())
            Add(entry.key(), entry.value());
        AddNameAndPicture(keys);
    }
    catch (const Json::exception& mistake)
    {
        throw SourceError(m_Where, fmt::format("a value of the item has the wrong type: {}", mistake.what()));
    }
}

// Two of the short forms in numbers: "needs": 5 means {"level": 5}, and "staff": [2, 3] means 2
// admins for 1 mine and 3 for 2. AddPay is asked last, and a key that it doesn't know either is an
// error unless it is read elsewhere, as id, text and picture are.
void ItemFields::Add(const std::string& key, const Json& value)
{
    const int id = fields["m_itemId"];
    if (key.starts_with("m_"))
        fields[key] = WithWholeNumbers(value.is_array() ? Flattened(value) : value);
    else if (key == "needs")
        fields["m_LockParametersEx"] = Locks(value.is_number() ? Json{{"level", value}} : value);
    else if (key == "drops")
        fields["m_completeRewards"] = RewardTable(value, id * 10);
    else if (key == "salvage")
        fields["m_DismantleRandomReward"] = RewardTable(value, id * 10);
    else if (key == "room")
        fields["m_bonuses"] = Records(value, "m_itemId", "m_amount");
    else if (key == "boost")
        fields["m_ContractBonuses"] = Records(value, "m_ContractItemId", "m_RewardFactor");
    else if (key == "staff")
        for (size_t mines = 1; mines <= value.size(); ++mines)
            fields["m_MineAdminInfos"].push_back({{"m_MineCount", mines}, {"m_AdminCount", value[mines - 1]}});
    else if (!AddPay(key, value) && key != "id" && key != "text" && key != "picture")
        throw SourceError(m_Where, fmt::format("'{}' is neither a field nor a short form", key));
}

// Returns false only if the table has no such key; a part that doesn't fit is thrown. A "price" of
// {"silver": 100, "201": 3} sets m_priceGame to 100 and adds 3 of item 201 to m_priceItems.
bool ItemFields::AddPay(const std::string& key, const Json& amounts)
{
    const auto pay = std::ranges::find(kPays, key, &PayFields::key);
    if (pay == std::end(kPays))
        return false;
    for (const auto& [name, given] : amounts.get_ref<const Json::object_t&>())
    {
        // Amounts are rounded to whole numbers, and one that comes to zero, such as 0.4, leaves no
        // field. It is skipped before the check below, so even a part that the pay can't hold may
        // be zero.
        const long amount = std::lround(given.get<double>());
        if (amount == 0)
            continue;
        // Any other name is taken for an item's.
        const char* field = name == "silver" ? pay->silver
                            : name == "gold" ? pay->gold
                            : name == "xp"   ? pay->experience
                                             : pay->items;
        if (!field)
            throw SourceError(m_Where, fmt::format("'{}' cannot hold {}", key, name));
        if (field == pay->items)
            fields[field].push_back({{"m_ItemId", IdOf(name)}, {"m_Amount", amount}});
        else
            fields[field] = amount;
    }
    return true;
}

void ItemFields::AddNameAndPicture(const Json& keys)
{
    // An item that yields others looks like the first of them, and m_RewardItemsFixed wins because
    // it is checked last. If item 500 has the "product" {"201": 3}, it gets item_name_201 and the
    // picture of 201, unless "text" or "picture" says otherwise.
    Json model = keys["id"];
    for (const char* yield : {"m_rewardItems", "m_RewardItemsFixed"})
        if (fields.contains(yield))
            model = fields[yield][0]["m_ItemId"];

    const std::string text = ToText(keys.value("text", model));
    fields["m_itemNameKey"] = "item_name_" + text;
    fields["m_itemDescriptionKey"] = "item_desc_" + text;
    picture = IdOf(keys.value("picture", model));
}

Json ItemFields::Locks(const Json& needs) const
{
    Allow(needs, {"level", "research", "quests", "maps", "cities"});
    Json locks = Json::object();
    for (const auto& [key, field] : {std::pair("level", "m_UserLevel"),
                                     {"research", "m_Researches"},
                                     {"quests", "m_ClosedQuests"},
                                     {"maps", "m_Locations"}})
        if (needs.contains(key))
            locks[field] = needs[key];
    if (needs.contains("cities"))
        locks["m_CityLevel"] = Records(needs["cities"], "m_Id", "m_Value");
    return locks;
}

Json ItemFields::RewardTable(const Json& groups, int firstGroupId) const
{
    Json table = Json::array();
    for (const Json& group : groups)
    {
        Allow(group, {"chance", "rolls", "quest", "amount", "one_of"});
        Json items = Records(group.at("one_of"), "m_ItemId", "m_Chance");
        for (Json& item : items)
            item["m_Amount"] = group.value("amount", 1);
        // A group with no chance is checked like the others but left out, and uses up no id. For
        // item 50 the groups that stay are numbered 500, 501 and so on.
        if (const double chance = group.value("chance", 1.0); chance > 0)
            table.push_back({{"m_Id", firstGroupId + table.size()},
                             {"m_Chance", chance},
                             {"m_Count", group.value("rolls", 1)},
                             {"m_LockQuestItemId", group.value("quest", 0)},
                             {"m_Items", items}});
    }
    return {{"m_Groups", table}};
}

Json ItemFields::Records(const Json& values, const char* idField, const char* valueField) const
{
    Json records = Json::array();
    for (const auto& [item, value] : values.get_ref<const Json::object_t&>())
        records.push_back({{idField, IdOf(item)}, {valueField, value}});
    return records;
}

int ItemFields::IdOf(const Json& item) const
{
    const std::string name = ToText(item);
    // 201 and "201" are both ids; anything with another character in it is looked up as a
    // constant, which must hold an integer.
    if (!name.empty() && name.find_first_not_of("0123456789") == std::string::npos)
        return std::stoi(name);
    // Past the scope's own names: a table's column may be called like an item.
    const Json* id = m_Scope.GetConstants().Find(name);
    if (!id || !id->is_number_integer())
        throw SourceError(m_Where, fmt::format("no item is called '{}'", name));
    return *id;
}

void ItemFields::Allow(const Json& map, std::initializer_list<std::string_view> keys) const
{
    for (const auto& entry : map.items())
        if (std::ranges::count(keys, entry.key()) == 0)
            throw SourceError(m_Where, fmt::format("'{}' is none of {}", entry.key(), fmt::join(keys, ", ")));
}
