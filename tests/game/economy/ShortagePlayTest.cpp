/*
 * Starts a new game, then asks for more money than the player has and reads the window that each
 * refusal opens. Windows are closed between the attempts, so the text read belongs to the latest
 * one.
 */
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

    // Both sums build on what the player owns, which makes the shortage 250 and 3 whatever he
    // starts with.
    EXPECT_FALSE(Tools::CheckWithdraw({Silver() + 250, Gold() + 3}));
    Window("UIInfoWindow");
    EXPECT_THAT(TextOf(), testing::HasSubstr("You need 250 more silver and 3 more gold.\nGold comes with"));
    CloseWindows();

    // The screen names what the money was for.
    const BaseItem& coal = *FindItem(ResourceIds::kCoal);
    EXPECT_FALSE(Tools::CheckWithdraw({Silver() + 1}, {"shop_purpose_repair", coal.m_itemNameKey}));
    Window("UIInfoWindow");
    EXPECT_THAT(TextOf(), testing::HasSubstr("|Repair: " + coal.Name() + "\nYou need 1 more silver."));
    Screenshot("missing-money");
    CloseWindows();
    EXPECT_FALSE(Tools::CheckWithdraw({0, Gold() + 1}, {"shop_purpose_create_contract", ""}));
    Window("UIInfoWindow");
    EXPECT_THAT(TextOf(), testing::HasSubstr("|Starting a contract\nYou need 1 more gold."));
}
