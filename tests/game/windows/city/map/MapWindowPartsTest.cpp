/*
 * Plays the game and opens the map's windows for zones, a bridge and routes, then compares what
 * they show with the game's own data. SetUp starts the game before a test body runs, so the
 * managers' instances are there when a test asks them for its zone, bridge or route. That object
 * goes into OpenWindow, and the tests then read the open window through Part, TextOf and Shows.
 * ShownInOrder and PictureOf turn scene objects into plain names, so that an order or a picture
 * can be compared as text.
 */
#include "base/Ranges.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/city/quarters/AdministrationQuarterLogic.h"
#include "game/economy/items/MapItems.h"
#include "game/gui/items/UIResourceItem.h"
#include "game/windows/city/map/UIOpenZoneWindowExContext.h"
#include "game/windows/city/map/UIUpgradeRouteWindowContext.h"
#include "game/windows/city/map/ZoneRows.h"
#include "game/world/bridges/Bridge.h"
#include "game/world/bridges/BridgeManager.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/routes/RouteManager.h"
#include "game/world/zones/GlobalMapZone.h"
#include "game/world/zones/GlobalMapZoneManager.h"
#include "support/MapObjects.h"
#include "support/PlayTest.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UISprite.h"

namespace
{
constexpr int kTunnel = 7424, kAirway = 7905;
constexpr int kKestrelPass = 15004, kSaltmereCoast = 15006;
constexpr int kTarnwick = 31;

/// The names of the shown children, in the order of the grid's layout: by place, left to right and top down.
std::vector<std::string> ShownInOrder(std::string_view grid)
{
    // Hidden children are dropped first, as they still have a position and would otherwise take a
    // place in the order.
    std::vector<Ref<SceneObject>> children = Filtered(PlayTest::Part(grid).Children(), &SceneObject::IsActive);
    // Larger y is higher up, so it sorts first: (200, 0), (0, -100), (0, 0) come out as (0, 0),
    // (200, 0), (0, -100). The y values are compared exactly, so cells of one row must share the
    // same y, and children at one place keep their order.
    std::ranges::stable_sort(children, [](const auto& a, const auto& b) {
        const Vec3 p = a->LocalPosition(), q = b->LocalPosition();
        return p.y != q.y ? p.y > q.y : p.x < q.x;
    });
    return Mapped(children, [](const Ref<SceneObject>& child) { return std::string(child->Name()); });
}

/// The picture that a zone's row shows.
std::string PictureOf(const SceneObject& row)
{
    // The picture is known by its name alone: the first active child that is neither the name nor
    // the background. A row without one gives an empty string, which fails the comparison in the
    // test.
    for (const Ref<SceneObject>& child : row.Children())
        if (child->IsActive() && child->Name() != "Name" && child->Name() != "Background")
            return std::string(child->Name());
    return {};
}

class MapWindowPartsTest : public PlayTest
{
protected:
    void SetUp() override { StartPlaying(); }

    static GlobalMapZone& ZoneOf(int areaItemId)
    {
        // The id must be that of a zone, as the result is dereferenced at once.
        return *GlobalMapZoneManager::Instance()->GetGlobalMapZone(areaItemId);
    }
};
} // namespace

TEST_F(MapWindowPartsTest, AZoneListsItsSpecialQuartersBeforeItsMinesEachWithItsPicture)
{
    OpenWindow("UIOpenZoneContentWindow", &ZoneOf(kKestrelPass));
    const std::vector<std::string> rows = ShownInOrder("MineGrid");
    // This stops the test on a shorter list, because the lines below index the first three rows.
    ASSERT_GE(rows.size(), 3u);
    EXPECT_TRUE(rows.front().starts_with("001")) << "the airfield comes first";
    EXPECT_EQ(PictureOf(Part("MineGrid/" + rows.front())), "quarter");
    EXPECT_EQ(PictureOf(Part("MineGrid/" + rows[1])), "land_stone");
    EXPECT_EQ(PictureOf(Part("MineGrid/" + rows[2])), "land_iron");
    CloseWindows();

    // A mine whose contracts go by sea looks like one, whatever it yields.
    OpenWindow("UIOpenZoneContentWindow", &ZoneOf(kSaltmereCoast));
    std::vector<std::string> pictures;
    // Only the presence of both pictures is checked here, so the zone's mines may come in whatever
    // order.
    for (const std::string& row : ShownInOrder("MineGrid"))
        pictures.push_back(PictureOf(Part("MineGrid/" + row)));
    EXPECT_TRUE(Contains(pictures, "land_goods"));
    EXPECT_TRUE(Contains(pictures, "water_mine"));
}

TEST_F(MapWindowPartsTest, AZoneOffersSilverBeforeGoldEachOnItsOwnFace)
{
    OpenWindow("UIOpenZoneWindowEx", UIOpenZoneWindowExContext{&ZoneOf(kKestrelPass)});
    // The names begin with the place in the grid, so this pins both the order and the count of the
    // offers.
    EXPECT_EQ(ShownInOrder("PurchaseGrid"), (std::vector<std::string>{"00 Silver", "01 Gold"}));
    const auto faceOf = [](std::string_view row) {
        return Part(std::string(row) + "/Buy/Face").GetComponent<UISprite>()->SpriteName();
    };
    EXPECT_EQ(faceOf("00 Silver"), "blue_button");
    EXPECT_EQ(faceOf("01 Gold"), "gold_button");
    EXPECT_FALSE(Shows("NeedsTitle")) << "nothing else is asked";
}

// The town's level that a zone asks for is marked as wanted until the town has it, and as had from then on, under the
// one text, which reads true in both.
TEST_F(MapWindowPartsTest, AZoneTellsWhetherItsTownHasTheLevelItAsksFor)
{
    // One hall serves the whole loop, so the raises add up. The zone asks for level 2 and the
    // first pass must miss it, so the passes stand at levels 1, 2 and 3.
    AdministrationQuarterLogic& hall = *CityScreenManager::Instance()->GetCity(kTarnwick)->AdministartionQuarter();
    // Reaching the level, and going past it.
    for (const auto& [raises, met] : {std::pair{0, false}, std::pair{1, true}, std::pair{1, true}})
    {
        const int level = hall.Level() + raises;
        for (int raise = 0; raise < raises; ++raise)
        {
            // An upgrade is started and finished by call, with a second of play after each for the
            // game to take it in.
            hall.ForcingStartUpgrading();
            RunFor(1);
            hall.FinishUpgrading(false);
            RunFor(1);
        }
        // If an upgrade did not take hold, the marks below would be judged against the wrong
        // level, so the test stops here.
        ASSERT_EQ(hall.Level(), level);
        CloseWindows();
        // The window is opened anew at every level, so the test covers what it shows on opening
        // and not a change while it stands open.
        OpenWindow("UIOpenZoneWindowEx", UIOpenZoneWindowExContext{&ZoneOf(kKestrelPass)});
        EXPECT_EQ(TextOf("CityLevel"), "Needs Tarnwick at level 2") << "at level " << level;
        EXPECT_EQ(Shows("CityLevelMet"), met) << "at level " << level;
        EXPECT_EQ(Shows("CityLevelUnmet"), !met) << "at level " << level;
        const UILabel& words = *Part("CityLevel").GetComponent<UILabel>();
        // The words are taken as centred on their label, so they begin half their printed width to
        // its left. With the label at 0 and 300 of text they begin at -150, and the mark must lie
        // left of that.
        EXPECT_LT(Part(met ? "CityLevelMet" : "CityLevelUnmet").LocalPosition().x,
                  words.GetSceneObject().LocalPosition().x - words.PrintedSize().x / 2)
            << "the mark stands on the words";
        CloseWindows();
    }
}

TEST_F(MapWindowPartsTest, AFourthPartOfAPriceWidensTheFrameByACell)
{
    const Bridge& tunnel = *FindBy(BridgeManager::Instance()->Bridges(), &Bridge::Id, kTunnel);
    // Silver is not among the price items, hence the one added to their count.
    ASSERT_EQ(CountOf(tunnel.ItemData()->m_priceItems) + 1, 4) << "silver and three things";
    OpenWindow("UIBridgeBuildWindow", &tunnel);
    // One cell more makes the frame 1580 wide, 110 on either side. The close button therefore
    // moves right to 680 - 64 + 110 = 726, and the site moves left to -616 + 256 - 110 = -470.
    EXPECT_EQ(Part("Frame").LocalScale().x, 1360 + 220);
    EXPECT_EQ(Part("Close").LocalPosition().x, 1360 / 2 - 64 + 110);
    EXPECT_EQ(Part("Site").LocalPosition().x, -1232 / 2 + 256 - 110);
    // Money first, then the things in the price's order.
    const auto cells = Part("Price").GetComponentsInChildren<UIResourceItem>();
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(ShownInOrder("Price").front(), "000");
    EXPECT_EQ(cells[0]->ItemId(), UIResourceItem::SILVER);
    // Silver takes cell 0, so cell 1 holds the price's item 0.
    EXPECT_EQ(cells[1]->ItemId(), tunnel.ItemData()->m_priceItems[0].m_ItemId);
}

TEST_F(MapWindowPartsTest, AnAirwayCostsNothingAndTakesFiveSeconds)
{
    OpenWindow("UIRouteBuildWindow", RouteManager::Instance()->GetRoute(kAirway));
    // A free route leaves the grid without children, hidden ones included.
    EXPECT_TRUE(Part("Price").Children().empty());
    EXPECT_EQ(Part("Start/Face").GetComponent<UISprite>()->SpriteName(), "blue_button");
    EXPECT_EQ(TextOf("Time"), "00:00:05");
}

TEST_F(MapWindowPartsTest, ARouteUpgradeNamesItsIconsInTheOrderOfThePrice)
{
    MineLogic& colliery = MineOf(5);
    const Ref<RouteLogic> line = colliery.Routes().front();
    const Pay price = line->GetStartUpgradingPrice();
    OpenWindow("UIUpgradeRouteWindow", UIUpgradeRouteWindowContext{line});
    const std::vector<std::string> names = ShownInOrder("Price");
    // Each comparison adds 0 or 1, so silver and gold take a cell only when they are asked for.
    // Silver with two items gives 1 + 0 + 2 = 3 icons.
    ASSERT_EQ(CountOf(names), (price.m_GameMoney > 0) + (price.m_RealMoney > 0) + CountOf(price.m_Items));
    // The names count from 001 here, unlike the bridge window's, which begin at 000.
    EXPECT_EQ(names.front(), "001");
    // Gold stands first when the price has some, and silver only when it has none.
    EXPECT_EQ(Part("Price/001").GetComponent<UIResourceItem>()->ItemId(),
              price.m_RealMoney > 0 ? UIResourceItem::GOLD : UIResourceItem::SILVER);
    EXPECT_NE(TextOf("Message").find('%'), std::string::npos);
}
