/*
 * Bakes item lists from text held in memory and checks the generated data and the messages for
 * mistakes. A second source defines the constant `coal`, so prices can name an item instead of
 * giving its id.
 */
#include "bake/objects/Data.h"

#include <gmock/gmock.h>

namespace
{
std::map<std::string, Json> Baked(const std::string& items)
{
    return Data(Sources("assets", {{"ids.yaml", "constants: {coal: 99}"}, {"items.yaml", items}})).Files();
}
} // namespace

TEST(CatalogueTest, ChainCountsIdsAndLevelsAndSpellsOutShortForms)
{
    const auto files = Baked(R"(
items: Mine
first: 500
chain: true
all: {m_capacity: 7, picture: 500}
rows:
  - [needs, m_capacity, price]
  - [0,     ${120*1.4}, {silver: 2.6, coal: 0}]
  - [3,     9,          {gold: 1, coal: 4}]
)");
    const Json mines = files.at("Prefabs/Data/ItemContainer.template")["components"][0]["m_MineItems"];
    EXPECT_EQ(mines[0]["m_upgradeItemId"], 501);
    // Comparing the dumped text also checks that 120*1.4 is written as a whole number, not as
    // 168.0.
    EXPECT_EQ(mines[0]["m_capacity"].dump(), "168");
    // Silver 2.6 is rounded to 3, and an amount of 0 coal leaves no item price at all.
    EXPECT_EQ(mines[0]["m_priceGame"], 3);
    EXPECT_FALSE(mines[0].contains("m_priceItems"));
    EXPECT_EQ(mines[1]["m_itemLevel"], 2);
    // The second row has id 501 and level 2, but shares the name of the first item in the chain.
    EXPECT_EQ(mines[1]["m_itemNameKey"], "item_name_500");
    EXPECT_EQ(mines[1]["m_LockParametersEx"]["m_UserLevel"], 3);
    EXPECT_EQ(mines[1]["m_priceItems"].dump(), R"([{"m_ItemId":99,"m_Amount":4}])");
    // Both items show picture 500. Item 500 has that id already, so only 501 needs an entry.
    EXPECT_EQ(files.at("GameData/Settings/ImageManagerSettings.asset")["m_ImageResolveData"].dump(),
              R"([{"m_SrcItemId":500,"m_DstItemId":501}])");
}

TEST(CatalogueTest, MistakesNameTheirLine)
{
    for (const auto& [item, reason] : {std::pair("{id: 1}", "the id 1 is already used"),
                                       {"{id: 2, price: {cole: 1}}", "no item is called 'cole'"},
                                       {"{id: 2, prise: {}}", "'prise' is neither"},
                                       {"{id: 2, price: 5}", "a value of the item has the wrong type"},
                                       {"{id: 2, content: {gold: 1}}", "'content' cannot hold gold"},
                                       {"{m_weight: 1}", "the item has no id"}})
        EXPECT_THAT([&] { Baked(fmt::format("items: Crate\nlist:\n  - {{id: 1}}\n  - {}\n", item)); },
                    testing::ThrowsMessage<SourceError>(testing::HasSubstr(fmt::format("items.yaml:4: {}", reason))));
}
