/*
 * Builds the game's item, parameter and start item tables in memory and hands them to a TestHost
 * as JSON assets. The methods that add and set change only the three member tables; AddCatalogueTo
 * writes them out as they are at that moment, so later changes do not reach the host. Stock and
 * Give leave the tables alone and work on the running game's inventory.
 */
#include "support/TestCatalogue.h"

#include "base/Json.h"
#include "game/common/ids/LocationIds.h"
#include "game/economy/Tools.h"
#include "game/economy/inventory/InventoryManager.h"
#include "support/TestHost.h"

namespace
{
Value Parsed(std::string_view json)
{
    // A null result counts as malformed, so a mistake in a test's JSON fails at once with its
    // text. The literal "null" is therefore refused too.
    Value value = Json::Parse(json);
    if (value.IsNull())
        throw std::runtime_error(fmt::format("Malformed JSON: {}", json));
    return value;
}

List& ListAt(Dictionary& lists, const std::string& key)
{
    // Looking up a missing key adds a null value, which then becomes an empty list, so callers can
    // append without a check.
    Value& list = lists[key];
    if (list.IsNull())
        list = List();
    return list.AsList();
}

std::string TemplateOf(const char* className, Dictionary fields)
{
    fields["type"] = className;
    return Json::Write(Dictionary{{"components", List{Value(fields)}}});
}
} // namespace

TestCatalogue::TestCatalogue() : m_Parameters{{"type", "GlobalParameters"}}
{
    AddItem("LocationItem", LocationIds::kMainMap, R"("m_MaxRouteLevel": 2)");
    SetParameterTable("m_TransportDurabilityhWeights", "[1]");
    // Levels 0, 1 and 2 match the map's m_MaxRouteLevel of 2. Their contract time factors are 1,
    // 0.75 and 0.5.
    for (const char* table : {"m_TrainSegments", "m_WaterSegments"})
        for (int level = 0; level < 3; ++level)
            ListAt(m_Parameters, table)
                .emplace_back(Dictionary{{"m_Level", level},
                                         {"m_ContractTimeFactor", 1 - 0.25 * level},
                                         {"m_BuildingDuration", 10},
                                         {"m_GameMoneyPrice", 10},
                                         {"m_RapidRealMoneyPrice", 1}});
}

void TestCatalogue::AddItem(const std::string& className, int id, std::string_view fields)
{
    Dictionary item{{"m_itemId", id}, {"m_itemNameKey", fmt::format("name{}", id)}, {"m_itemLevel", 1}};
    // Puts the braces back: "m_capacity": 100 becomes {"m_capacity": 100}, and empty fields become
    // {}.
    const Value given = Parsed(fmt::format("{{{}}}", fields));
    List* list = nullptr;
    // A MineItem goes straight into the list m_MineItems. A class whose name ends in TaskItem goes
    // one level deeper, into its own list inside m_QuestTaskItemContainer.
    if (className.ends_with("TaskItem"))
    {
        Value& tasks = m_Lists["m_QuestTaskItemContainer"];
        if (tasks.IsNull())
            tasks = Dictionary();
        list = &ListAt(tasks.AsDictionary(), fmt::format("m_{}s", className));
    }
    else
        list = &ListAt(m_Lists, fmt::format("m_{}s", className));
    // The same item again takes the new fields.
    const auto earlier =
        std::ranges::find_if(*list, [&](const Value& entry) { return entry["m_itemId"] == Value(id); });
    // The defaults go only into a new entry. The given fields are written afterwards, so they can
    // replace a default such as m_itemLevel.
    Dictionary& entry = earlier == list->end() ? list->emplace_back(item).AsDictionary() : earlier->AsDictionary();
    for (const auto& [name, value] : given.AsDictionary())
        entry[name] = value;
}

void TestCatalogue::AddStartItem(int id, int amount)
{
    m_StartItems.emplace_back(Dictionary{{"m_itemId", id}, {"m_amount", amount}});
}

void TestCatalogue::SetParameter(std::string_view name, Value value)
{
    // Of two entries the first counts.
    List& parameters = ListAt(m_Parameters, "m_parameters");
    // Going in at the front lets a repeated SetParameter win over the earlier value, which stays
    // in the list behind it.
    parameters.insert(parameters.begin(), Dictionary{{"id", name}, {"data", value}});
}

void TestCatalogue::SetParameterTable(std::string_view field, std::string_view json)
{
    m_Parameters[field] = Parsed(json);
}

int TestCatalogue::Stock(int itemId)
{
    return InventoryManager::Instance()->GetSlot(itemId)->Amount();
}

void TestCatalogue::Give(int itemId, int amount)
{
    Tools::Deposit({.m_Items = {{itemId, amount}}}, GameTransactionContextType::Unknown, 0, true);
}

void TestCatalogue::Give(const std::vector<ItemPrice>& items)
{
    for (const auto& [itemId, amount] : items)
        Give(itemId, amount);
}

void TestCatalogue::AddCatalogueTo(TestHost& host) const
{
    host.AddAsset("Prefabs/Data/ItemContainer.template", TemplateOf("ItemContainer", m_Lists));
    host.AddAsset("Prefabs/Data/ItemManager.template", TemplateOf("ItemManager", {}));
    host.AddAsset(fmt::format("{}.asset", kParametersPath), Json::Write(m_Parameters));
    host.AddAsset("GameData/Settings/InventoryManagerSettings.asset",
                  Json::Write(Dictionary{{"type", "InventoryManagerSettings"}, {"m_startItems", m_StartItems}}));
}
