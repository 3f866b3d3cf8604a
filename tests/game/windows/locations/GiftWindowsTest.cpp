/*
 * Checks the window that lists a received payment and the window of the gift train. The layout
 * cases open them with sample contents, while the fixture opens them in a running game and reads
 * back the icons, the frame's height and the button's place. Icons is the way in for most of the
 * fixture's tests: it replaces the open window with one for the given Pay and keeps a pointer to
 * it, so it has to run before a test uses m_Window.
 */
#include "base/Format.h"
#include "game/common/ids/ResourceIds.h"
#include "game/common/ids/TransportIds.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/ResourceItem.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/items/UIResourceItem.h"
#include "game/locations/Location.h"
#include "game/locations/LocationManager.h"
#include "game/locations/LocationVictoryCondition.h"
#include "game/windows/locations/UIExtraFeeWindow.h"
#include "game/windows/locations/UIExtraFeeWindowContext.h"
#include "game/windows/locations/UIGiftTrainWindow.h"
#include "support/LayoutTest.h"
#include "toolkit/widgets/UILabel.h"

using namespace ResourceIds;

namespace
{
/// So many different goods, one of each.
Pay Goods(int count)
{
    Pay pay;
    // The goods come in the item manager's order. If the catalogue held fewer than asked for, the
    // Pay would just be shorter, which the growth test notices by comparing the number of icons
    // with the count.
    for (const BaseItem* item : ItemManager::Instance()->GetItems<ResourceItem>())
        if (static_cast<int>(pay.m_Items.size()) < count)
            pay.m_Items.push_back({item->m_itemId, 1});
    return pay;
}
} // namespace

WINDOW_LAYOUT(UIExtraFeeWindow,
              UIExtraFeeWindowContext{
                  {.m_GameMoney = 500, .m_RealMoney = 5, .m_Items = {{kCoal, 30}, {kWood, 20}}, .m_Experience = 40}});
WINDOW_LAYOUT(UIGiftTrainWindow, FindItem(TransportIds::kYuleStar));

TEST_P(LayoutTest, UIExtraFeeWindowOfThreeRows)
{
    OpenWindow("UIExtraFeeWindow", UIExtraFeeWindowContext{Goods(9)});
    CheckLayout();
}

class ExtraFeeWindow : public PlayTest
{
protected:
    ExtraFeeWindow() { StartPlaying(); }

    /// The ids of its icons, in order.
    std::vector<int> Icons(const Pay& pay)
    {
        // Whatever is open is closed first, so m_Window and the parts found by name belong to the
        // new window. Pointers to icons of an earlier call should not be used after this.
        CloseWindows();
        m_Window = &OpenWindow<UIExtraFeeWindow>("UIExtraFeeWindow", UIExtraFeeWindowContext{pay});
        std::vector<int> ids;
        for (const auto& icon : m_Window->Grid()->GetSceneObject().GetComponentsInChildren<UIResourceItem>())
        {
            EXPECT_FALSE(icon->EnableLack()) << "what has come is never lacking";
            ids.push_back(icon->ItemId());
        }
        return ids;
    }
    [[nodiscard]] float FrameHeight() const { return Part("Frame").LocalScale().y; }

    // Null until Icons has run, and pointed at another window by each further call.
    UIExtraFeeWindow* m_Window = nullptr;
};

TEST_F(ExtraFeeWindow, ShowsSilverGoldExperienceAndTheItemsButNoReputation)
{
    const std::vector<CityReputation> reputation{{.m_CityItemId = 1, .m_Amount = 50}};
    // The record fills its fields in an order other than the one expected on screen: experience is
    // shown before the items.
    const Pay pay{.m_GameMoney = 10,
                  .m_RealMoney = 2,
                  .m_Items = {{kCoal, 4}, {kWood, 5}},
                  .m_Experience = 3,
                  .m_CityReputations = reputation};
    EXPECT_EQ(Icons(pay),
              (std::vector{UIResourceItem::SILVER, UIResourceItem::GOLD, UIResourceItem::EXPERIENCE, kCoal, kWood}));
    EXPECT_EQ(Icons({.m_Experience = 7}), std::vector{UIResourceItem::EXPERIENCE});
    // A payment of reputation alone gives an empty grid, just as an empty payment does.
    EXPECT_TRUE(Icons({.m_CityReputations = reputation}).empty());
    EXPECT_TRUE(Icons({}).empty());
}

TEST_F(ExtraFeeWindow, GrowsByTheRowsBeyondTheFirstAndItsButtonStaysOnTheEdge)
{
    (void)Icons(Goods(1));
    // The window with a single good gives the measures that the larger ones are compared with.
    const float oneRow = FrameHeight();
    const float button = Part("Accept").LocalPosition().y;
    const int perLine = m_Window->Grid()->maxPerLine;
    const float row = m_Window->Grid()->cellHeight;
    ASSERT_GT(perLine, 1);
    // The second number is the rows beyond the first. With 4 to a line, 4, 5 and 9 goods take 1, 2
    // and 3 rows, so 0, 1 and 2 are added. A full line must not open a row of its own.
    for (const auto& [count, rows] : {std::pair{perLine, 0}, {perLine + 1, 1}, {2 * perLine + 1, 2}})
    {
        SCOPED_TRACE(count);
        EXPECT_EQ(Icons(Goods(count)).size(), std::size_t(count));
        EXPECT_EQ(FrameHeight(), oneRow + static_cast<float>(rows) * row);
        // Up is positive, so the button goes down by as much as the frame grows.
        EXPECT_EQ(Part("Accept").LocalPosition().y, button - static_cast<float>(rows) * row);
    }
    (void)Icons({});
    EXPECT_EQ(FrameHeight(), oneRow) << "without its record it keeps the layout's size";
    TapButton("Accept");
    EXPECT_TRUE(OpenWindows().empty());
}

TEST_F(ExtraFeeWindow, ATapOnTheRowsThatItHasGrownByKeepsItOpenAndOneBesideThemClosesIt)
{
    (void)Icons(Goods(1));
    (void)Icons(Goods(2 * m_Window->Grid()->maxPerLine + 1));
    // The one-good window served only to learn how many fit a line. Two full lines and one more
    // put the last icon alone in the third row, within the part that the frame has grown by.
    const std::vector<Ref<UIResourceItem>> icons =
        m_Window->Grid()->GetSceneObject().GetComponentsInChildren<UIResourceItem>();
    Tap(*icons.back());
    EXPECT_TRUE(IsOnTop("UIExtraFeeWindow")) << "the last row is inside the frame";
    // It came as the one before it closed, and takes a tap outside it once it has stood for a moment.
    RunFor(UIBaseWindow::kSettleTime);
    const Rect frame = OnScreen(Part("Frame"));
    // The tap is at the height of the last icon but 60 left of the frame, so only its being
    // outside can close the window.
    Tap(Vec2(frame.x - 60, OnScreen(icons.back()->GetSceneObject()).Center().y));
    EXPECT_TRUE(OpenWindows().empty());
}

TEST_F(ExtraFeeWindow, TheGiftTrainShowsHowFarTheWinterRaceHasCome)
{
    const Ref<Location> winter = LocationManager::Instance()->FindLocation(Location::CHRISTMAS_ITEM_ID);
    ASSERT_TRUE(winter);
    // The cast is to a reference, so a winter map with another kind of condition throws and fails
    // the test here.
    const auto& race = dynamic_cast<const LocationVictoryConditionResourceAmountFaster&>(*winter->VictoryCondition());
    UIGiftTrainWindow& window =
        OpenWindow<UIGiftTrainWindow>("UIGiftTrainWindow", FindItem(TransportIds::kYuleStar), true);
    EXPECT_TRUE(window.GiftPanel()->IsActive());
    EXPECT_EQ(window.GiftAmount()->Text(),
              Format("{0} / {1}", race.PlayerResourceAmount(), race.TargetResourceAmount()));
    TapButton("Buy");
    EXPECT_TRUE(OpenWindows().empty()) << "its button only closes it";
    // Pressing the button must not add the train to the stock.
    EXPECT_EQ(Stock(TransportIds::kYuleStar), 0);
}
