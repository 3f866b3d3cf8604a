#include "game/common/ids/CrateIds.h"
#include "game/economy/ItemManager.h"
#include "game/economy/Tools.h"
#include "support/PlayTest.h"

using EconomyPlay = PlayTest;

TEST_F(EconomyPlay, ANewPlayerHasStockAndIsToldHowToEarnWhatIsMissing)
{
    StartPlaying();
    EXPECT_GT(Stock(ResourceIds::kCoal), 0);
    EXPECT_TRUE(Tools::CheckPurchaseItem(FindItem(CrateIds::kBasicParts)));

    EXPECT_FALSE(Tools::CheckWithdraw({Silver() + 250, Gold() + 3}));
    Window("UIInfoWindow");
    EXPECT_THAT(TextOf(), testing::HasSubstr("You need 250 more silver and 3 more gold.\nGold comes with"));
    Screenshot("missing-money");
}
