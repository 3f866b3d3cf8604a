#include "engine/assets/ValueAsset.h"
#include "game/core/rewards/ServerPendingReward.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/CityItems.h"
#include "game/economy/items/ResourceItem.h"
#include "server/Commands.h"
#include "server/LocalServer.h"
#include "support/EngineTest.h"

class ShippedTablesTest : public EngineTest
{
protected:
    ShippedTablesTest()
    {
        UsePackage();
        m_Tables = ValueAsset::Load(LocalServer::kTablesPath);
    }

    Value m_Tables;
};

TEST_F(ShippedTablesTest, TheCalendarFitsItsWindow)
{
    ServerState state;
    Account account;
    Commands::DailyBonus({Value(), kSecondsPerDay, m_Tables, state, &account});
    const auto bonus = ServerPendingRewardParser::Parse(account.pendingRewards.at(0).AsDictionary());
    const std::vector<DailyReward> days = bonus.As<ServerPendingRewardDailyBonus>()->Meta().DailyRewards;

    EXPECT_EQ(days.size(), 30u);
    EXPECT_EQ(std::ranges::count(days, true, &DailyReward::m_Special), 5);
    for (const auto& [number, special, pay] : days)
    {
        EXPECT_EQ((pay.m_GameMoney > 0) + (pay.m_RealMoney > 0) + (pay.m_Experience > 0) + pay.m_Items.size(), 1u)
            << number;
        for (const ItemPrice& item : pay.m_Items)
            EXPECT_TRUE(item.m_Amount > 0 && FindItem<BaseItem>(item.m_ItemId)) << number;
    }
}

TEST_F(ShippedTablesTest, CitiesWantResourcesOfTheCatalogue)
{
    ASSERT_FALSE(m_Tables["wanted_resources"].AsList().empty());
    for (const Value& row : m_Tables["wanted_resources"].AsList())
    {
        EXPECT_TRUE(FindItem<CityItem>(row["city"].AsInteger()));
        for (const Value& resource : row["resources"].AsList())
            EXPECT_TRUE(FindItem<ResourceItem>(resource.AsInteger()));
    }
}
