/*
 * Checks the widgets that show items, prices, rewards, characters and wagons to a player in a
 * running game. The fixture starts the game, and the tests set money and stock first, because a
 * price looks different when something is lacking. Several tests fill the same widget again, to
 * see that entries are reused and that nothing of the former price stays on them. What is lacking
 * can show in two ways: in the colour of the whole label, or in a colour tag inside its text.
 */
#include "base/Ranges.h"
#include "game/common/ids/TextureIds.h"
#include "game/content/DynamicContentProvider.h"
#include "game/economy/ItemManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/InventorySlot.h"
#include "game/economy/items/LocationItem.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportWagon.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/items/CharacterUtility.h"
#include "game/gui/items/PriceRow.h"
#include "game/gui/items/ResourceLists.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/items/UIPricePanel.h"
#include "game/gui/items/UIResourceWidget.h"
#include "game/gui/items/inventory/InventoryItemProxy.h"
#include "game/gui/rewards/UIPurchaseButton.h"
#include "game/world/MapObjectStorage.h"
#include "support/PlayTest.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UISprite.h"

namespace
{
using namespace ResourceIds;

class ItemWidgets : public PlayTest
{
protected:
    ItemWidgets()
    {
        StartPlaying();
        m_Row = SceneObject::Create();
    }

    static UILabel& AmountOf(Ref<Component> item)
    {
        return *item->GetSceneObject().FindDescendant("Amount")->GetComponent<UILabel>();
    }
    // Sees the colour of the label alone. A colour tag inside the text, as in "[FF7A66]3[-]/8",
    // does not count as marked here.
    static bool IsMarked(Ref<Component> item) { return AmountOf(item).GetColor() != Colors::kWhite; }

    Ref<SceneObject> m_Row;
};

TEST_F(ItemWidgets, AResourceItemShowsWhatIsLacking)
{
    // 200 silver covers a price of 200 but not one of 500. The 10 gold do not cover 50 either, yet
    // gold is expected without a mark.
    SetMoney(200, 10);
    Give(kBricks, 3);
    const struct
    {
        ItemPrice need;
        std::string text;
        bool marked = false;
    } cases[]{{{UIResourceItem::SILVER, 200}, "200"},
              {{UIResourceItem::SILVER, 500}, "500", true},
              {{UIResourceItem::GOLD, 50}, "50"},
              {{kBricks, 120000}, "[FF7A66]3[-]/120k"},
              {{UIResourceItem::CLOCK, 90000}, "25:00:00"},
              {{UIResourceItem::EXPERIENCE, 7}, "7"},
              {{UIResourceItem::AIR_TRANSPORT, 1}, "[FF7A66]0[-]/1"}};
    for (const auto& [need, text, marked] : cases)
    {
        const auto item = Tools::CreateResourceItem(m_Row);
        item->SetEnableAmount(true);
        item->Init(need);
        EXPECT_EQ(AmountOf(item).Text(), text);
        EXPECT_EQ(IsMarked(item), marked) << text;
    }
}

TEST_F(ItemWidgets, APriceRowKeepsItsOrderAndFollowsMoneyStockAndStorage)
{
    SetMoney(0, 0);
    const auto storage = Make<MapObjectStorage>();
    // The row puts time first, then gold, silver and resources, whatever the order in the price.
    // The clay is left out because its amount is 0 and zero amounts are skipped.
    const auto cells = FillPriceRow(*m_Row->AddComponent<UIGridPlus>(), {100, 5, {{kBricks, 8}, {kClay, 0}}},
                                    {.seconds = 60, .skipZeroAmounts = true, .storage = storage});
    ASSERT_EQ(Mapped(cells, &UIResourceItem::ItemId),
              (std::vector{UIResourceItem::CLOCK, UIResourceItem::GOLD, UIResourceItem::SILVER, kBricks}));
    // This entry has a name and a picture but no item whose stock could be followed.
    const auto named = Tools::CreateResourceItem(m_Row);
    named->Init("Fame", TextureIds::kReputation, 12);

    Give(kBricks, 3);
    EXPECT_EQ(AmountOf(cells[2]).Text(), "[FF7A66]0[-]/100") << "what is lacking reads as have/need";
    EXPECT_EQ(AmountOf(cells[3]).Text(), "[FF7A66]3[-]/8");
    SetMoney(100, 0);
    // The storage counts along with the player's stock: 3 + 5 = 8 covers the need, so the text
    // falls back from have/need to the plain amount.
    storage->Deposit(kBricks, 5);
    EXPECT_FALSE(IsMarked(cells[2]) || IsMarked(cells[3]));
    EXPECT_EQ(AmountOf(cells[3]).Text(), "8");
    EXPECT_EQ(AmountOf(named).Text(), "12") << "a change of stock must not reset it";

    // With markLack off, the amount stays plain and is not turned into have/need.
    const auto reward = FillPriceRow(*SceneObject::Create()->AddComponent<UIGridPlus>(), {.m_Items = {{kClay, 4}}},
                                     {.markLack = false});
    EXPECT_EQ(AmountOf(reward.at(0)).Text(), "4") << "a reward lacks nothing";
}

TEST_F(ItemWidgets, APricePanelMakesRoomForLongAmountsAndFillsItsLinesAgain)
{
    SetMoney(1000, 0);
    const auto panel = Place(R"({"components": [{"type": "UIPricePanel", "m_allignedGrid": "."},
        {"type": "UIAllignedGridPlus", "cellWidth": 100, "pivot": "MiddleCenter", "allign": "Center"}]})")
                           ->GetComponent<UIPricePanel>();
    // Leaves one line in the panel, so that the next call has to reuse it and add another.
    panel->Display({1}, false);
    // Item 899999 gets no line, which leaves silver and gold.
    panel->Display({1500, 20, {{899999, 4}}}, true);
    const auto lines = panel->GetComponentsInChildren<UIPricePanelItem>();
    ASSERT_EQ(lines.size(), 2u);
    // Two cells of 100 stand at -50 and 50, and a digit after the first adds 22. "1500" needs 66
    // more and "20" needs 22, in all 88. Centring moves both lines left by 44, and the second is
    // then pushed right by the 66 of the first: 50 - 44 + 66 = 50 + 22.
    EXPECT_EQ(lines[0]->GetSceneObject().LocalPosition().x, -50 - 44);
    EXPECT_EQ(lines[1]->GetSceneObject().LocalPosition().x, 50 + 22);
    // 1500 silver is more than the 1000 in hand. Gold is short as well, but is not marked.
    EXPECT_TRUE(IsMarked(lines[0]) && !IsMarked(lines[1]));

    panel->Display({0, 10}, true);
    Frames(1);
    const auto shown = panel->GetComponentsInChildren<UIPricePanelItem>();
    ASSERT_EQ(shown.size(), 1u) << "the other line is hidden";
    // The line that showed silver now shows gold, so picture, text and mark all have to be
    // replaced.
    EXPECT_EQ(shown[0].Get(), lines[0].Get());
    EXPECT_EQ(shown[0]->IconID(), TextureIds::kGold);
    EXPECT_EQ(AmountOf(shown[0]).Text(), "10");
    EXPECT_FALSE(IsMarked(shown[0])) << "no longer short of silver";
    EXPECT_EQ(shown[0]->GetSceneObject().LocalPosition().x, -11) << "alone in the middle, and room for one more digit";

    panel->Display({1500, 20}, true);
    EXPECT_EQ(panel->GetComponentsInChildren<UIPricePanelItem>().size(), 2u);
    // Counting the inactive lines too shows that the hidden one was brought back.
    EXPECT_EQ(panel->GetComponentsInChildren<UIPricePanelItem>(Inactive::Include).size(), 2u) << "none was made anew";
}

TEST_F(ItemWidgets, APurchaseButtonShowsTheFirstPartOfItsPrice)
{
    const auto button =
        Place(R"({"components": [{"type": "UIPurchaseButton", "m_Sprite": "Face", "m_PriceLabel": "Label",
        "m_PriceImage": "Icon"}], "children": [{"name": "Face", "components": [{"class": "UISprite"}]},
        {"name": "Label", "components": [{"type": "UILabel", "font": "Fonts/Body"}]},
        {"name": "Icon", "components": [{"type": "UIBaseImage"}]}]})")
            ->GetComponent<UIPurchaseButton>();
    // Gold comes before silver, and silver before the first resource. One button takes all the
    // prices in turn, so its face has to change back from gold to blue, and an empty price must
    // clear the picture id left by the coal.
    const struct
    {
        Pay price;
        std::string text;
        int picture;
        std::string face;
    } cases[]{{{20, 5}, "5", TextureIds::kGold, "gold_button"},
              {{20}, "20", TextureIds::kSilver, "blue_button"},
              {{0, 0, {{kCoal, 3}, {kWood, 1}}}, "3", kCoal, "blue_button"},
              {{}, "0", 0, "blue_button"}};
    for (const auto& [price, text, picture, face] : cases)
    {
        button->Display(price);
        EXPECT_EQ(button->PriceLabel()->Text(), text);
        EXPECT_EQ(button->PriceImage()->TextureId(), picture);
        EXPECT_EQ(button->GetComponentInChildren<UISprite>()->SpriteName(), face);
    }
}

TEST_F(ItemWidgets, AResourcePanelReusesItsEntries)
{
    const auto panel = m_Row->AddComponent<UIResourcePanel>();
    panel->Display({10, 0, {{kCoal, 1}, {kWood, 0}, {kClay, 3}}});
    panel->Display({0, 2});
    // Entries of the first call that are no longer needed remain as hidden children. The labels
    // are searched among active objects, so the "2" is the one that is left.
    EXPECT_EQ(m_Row->ChildCount(), 5);
    EXPECT_EQ(Mapped(m_Row->GetComponentsInChildren<UILabel>(), &UILabel::Text), std::vector<std::string>{"2"});
}

TEST_F(ItemWidgets, ALevelRewardIsShownByItsFirstPart)
{
    using UIResourceWidgetExtensions::ExtractItemPriceFromLocationLevelReward;
    LocationLevelReward reward{.m_Items = {{kCoal, 0}}};
    // An item with amount 0 is no reward, so there is nothing to extract.
    EXPECT_FALSE(ExtractItemPriceFromLocationLevelReward(&reward));
    reward.m_Reputations = {{31, kCoal, 5}};
    // A reputation reward gives its picture with amount 0; the 5 is not passed on.
    EXPECT_EQ(ExtractItemPriceFromLocationLevelReward(&reward), (ItemPrice{TextureIds::kReputation, 0}));
    reward.m_SilverReward = 9;
    reward.m_GoldReward = 2;
    // Gold is taken before silver, though both are set by now.
    EXPECT_EQ(ExtractItemPriceFromLocationLevelReward(&reward), (ItemPrice{TextureIds::kGold, 2}));
}

TEST_F(ItemWidgets, CharactersAreShiftedMirroredAndStoodInFor)
{
    // This character is shifted by -51 when shown in full. In a dialog it stands at 0, and a
    // negative x scale mirrors it to look left.
    EXPECT_EQ(CharacterUtility::CreateCharacterFull(m_Row, 383)->LocalPosition().x, -51);
    const auto speaker = CharacterUtility::CreateCharacterDialog(m_Row, 383, CharacterImageOrientation::LookLeft);
    EXPECT_EQ(speaker->LocalPosition().x, 0);
    EXPECT_EQ(speaker->LocalScale().x, -1);
    // Coal is no character, so picture 381 stands in for it.
    EXPECT_EQ(CharacterUtility::CreateCharacterHalf(m_Row, kCoal)->GetComponentInChildren<UIBaseImage>()->TextureId(),
              381);
}

TEST_F(ItemWidgets, WagonsAreGroupedByWearWithoutTheBusyAndTheBroken)
{
    std::vector<Ptr<TransportWagon>> wagons;
    for (int count = 0; count < 5; ++count)
        wagons.push_back(Make<TransportWagon>(count + 100, FindItem<WagonItem>(10411)));
    ReachLevel(12);
    wagons[0]->InflictDamage(1);
    // Multiplying before dividing matters with whole numbers, as 9 / 10 alone would be 0.
    wagons[2]->InflictDamage(wagons[2]->MaxDamage() * 9 / 10);
    wagons[3]->Break();
    wagons[4]->SetTransport(m_Row);

    const auto byWear = WagonProxyGroupBuilder::GroupWagonsByItemIdAndDurabilityClass(wagons);
    // The broken wagon and the one in a transport drop out. The untouched wagon and the one with
    // damage 1 share a group, and the one worn to nine tenths has its own.
    ASSERT_EQ(Mapped(byWear, &InventoryItemProxy::Amount), (std::vector{2, 1}));
    // The less worn wagon leads its group, although it comes second in the input.
    EXPECT_EQ(byWear[0]->InventoryItems.front(), wagons[1]);
    // Grouping by item leaves out none of the five: 4 + 1.
    EXPECT_EQ(Mapped(InventoryItemProxy::GroupByItem(wagons), &InventoryItemProxy::Amount), (std::vector{4, 1}));
}
} // namespace
