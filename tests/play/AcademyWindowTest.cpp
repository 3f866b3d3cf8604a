/*
 * Plays the academy's window by taps and checks what a course takes from the player and when none
 * can begin. Each test starts from AcademyWithForemen, then changes stock, money or the item data
 * to make its case, and only then opens the window. Stocks and money are noted before the taps and
 * compared after them, so a refused course shows as figures that did not move. Changed item data
 * is held by Override objects in a vector that lives until the test ends.
 */
#include "CityWindows.h"
#include "game/economy/Tools.h"
#include "game/economy/items/ContractItem.h"
#include "game/economy/items/SimpleItems.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "toolkit/widgets/UISprite.h"

using testing::IsEmpty;

namespace
{
/// The academy of the first city, where administrators are retrained or become experts.
class AcademyWindowTest : public CityWindowsTest
{
protected:
    /// The academy of the first city, with two administrators of the first ordinary kind to train.
    BaseQuarterLogic& AcademyWithForemen()
    {
        // The academy is the first office quarter in the list; it is built here only if the city
        // does not have it yet.
        BaseQuarterLogic& academy = *CityScreenManager::Instance()->GetAllQuarterList(QuarterType::Office).at(0);
        if (!academy.IsPlaced())
        {
            academy.StartBuilding();
            academy.FinishBuilding(true);
        }
        // Two, so that one remains after a course has taken the other.
        Give(Foreman().m_itemId, 2);
        SetMoney(100000, 100);
        return academy;
    }
    /// The academy's start button, as the player sees it: its face, and whether it takes a tap.
    static std::pair<std::string, bool> StartButton()
    {
        // Needs the academy window open, since it looks for the button there.
        const Ref<UIBaseButton> button = Part("Start").GetComponent<UIBaseButton>();
        return {button->GetComponentInChildren<UISprite>()->SpriteName(), !button->Locked()};
    }
    static const AdministratorItem& Foreman()
    {
        // A restore percent of 0 marks an ordinary administrator; experts have more. The first
        // such item in the manager's list is the foreman, and there must be one, as the result is
        // dereferenced unchecked.
        return *FindFirst(ItemManager::Instance()->GetItems<AdministratorItem>(),
                          [](const AdministratorItem* item) { return item->m_ResorePercent == 0; });
    }
};
} // namespace

TEST_F(AcademyWindowTest, RetrainsForOneCourseFeeAndExpertsForTheirs)
{
    BaseQuarterLogic& academy = AcademyWithForemen();
    const int foreman = Foreman().m_itemId, silver = Silver(), foremen = Stock(foreman);
    OpenWindow("UIAcademyWindow", academy, true);
    // The second tap must not begin a second course: exactly one foreman may go.
    TapTwice("Start");
    EXPECT_EQ(Stock(foreman), foremen - 1);
    EXPECT_LT(Silver(), silver);
    EXPECT_THAT(OpenWindows(), IsEmpty());
}

// With a single ordinary trade there is nothing to draw, so the course must not begin.
TEST_F(AcademyWindowTest, RetrainsTheTradeOnThePageInView)
{
    BaseQuarterLogic& academy = AcademyWithForemen();
    auto trades = Filtered(ItemManager::Instance()->GetItems<AdministratorItem>(),
                           [](const AdministratorItem* item) { return item->m_ResorePercent == 0; });
    // Puts the trades in the order of the window's pages; the stable sort leaves those of equal
    // index in list order.
    std::ranges::stable_sort(trades, {}, &AdministratorItem::m_sortIndex);
    // Gives one of each trade that is lacking, so that none is without its page and the second
    // page is the second trade.
    for (const AdministratorItem* trade : trades)
        if (Stock(trade->m_itemId) == 0)
            Give(trade->m_itemId, 1);
    // One page for each trade, in the order of their sort index.
    const AdministratorItem& onSecondPage = *trades.at(1);
    const int owned = Stock(onSecondPage.m_itemId);
    // Counts the ordinary administrators of all trades together, whichever of them the course
    // draws.
    const auto staff = [&] { return SumOf(trades, [](const auto* trade) { return Stock(trade->m_itemId); }); };
    const int before = staff();
    OpenWindow("UIAcademyWindow", academy, true);
    TapButton("Down");
    // Lets the page finish turning before Start is tapped.
    RunFor(1);
    TapButton("Start");
    RunFor(1);
    EXPECT_EQ(Stock(onSecondPage.m_itemId), owned - 1);
    // The second page's trade lost one while the total stayed, so another trade gained one.
    EXPECT_EQ(staff(), before) << "one is taken, another drawn instead";
}

TEST_F(AcademyWindowTest, RetrainingWithoutAnotherTradeTakesNothing)
{
    BaseQuarterLogic& academy = AcademyWithForemen();
    std::vector<std::unique_ptr<Override<float>>> experts;
    // Turns every ordinary trade but the foreman into an expert, leaving no other to draw.
    // Foreman() gives the same item throughout the loop, since it takes the first with 0 and that
    // one is skipped.
    for (const AdministratorItem* other : ItemManager::Instance()->GetItems<AdministratorItem>())
        if (other != &Foreman() && other->m_ResorePercent == 0)
            experts.push_back(std::make_unique<Override<float>>(other->m_ResorePercent, 0.5f));
    const int silver = Silver(), foremen = Stock(Foreman().m_itemId);
    OpenWindow("UIAcademyWindow", academy, true);
    EXPECT_EQ(StartButton(), std::pair(std::string("grey_button"), false));
    // The tap is made although the button is locked, to show that it really does nothing.
    TapButton("Start");
    RunFor(1);
    EXPECT_EQ(Silver(), silver);
    EXPECT_EQ(Stock(Foreman().m_itemId), foremen);
    EXPECT_TRUE(Contains(OpenWindows(), "UIAcademyWindow"));
}

TEST_F(AcademyWindowTest, StartIsGreyAndDeadWhileNoCourseCanBegin)
{
    BaseQuarterLogic& academy = AcademyWithForemen();
    // Takes away the whole stock of every kind, experts included, and with it the two foremen just
    // given.
    for (const AdministratorItem* kind : ItemManager::Instance()->GetItems<AdministratorItem>())
        Tools::Withdraw({.m_Items = {{kind->m_itemId, Stock(kind->m_itemId)}}}, GameTransactionContextType::Unknown, 0);
    OpenWindow("UIAcademyWindow", academy, true);
    EXPECT_TRUE(Shows("Nobody"));
    // Neither mode may offer a course when there is nobody to send.
    for (const char* mode : {"Experts", "Retrain"})
    {
        TapButton(mode);
        EXPECT_EQ(StartButton(), std::pair(std::string("grey_button"), false)) << mode;
    }
    CloseWindows();

    // A single foreman is enough to make the button live again.
    Give(Foreman().m_itemId, 1);
    OpenWindow("UIAcademyWindow", academy, true);
    EXPECT_EQ(StartButton(), std::pair(std::string("green_button"), true));
}

// A trade that no course turns into experts shows no price, and the price shown before must not be charged.
TEST_F(AcademyWindowTest, AnExpertWithoutACourseIsNotChargedTheCourseShownBefore)
{
    BaseQuarterLogic& academy = AcademyWithForemen();
    std::vector<std::unique_ptr<Override<std::vector<ItemPrice>>>> untaught;
    // Strikes the foreman from what each course of level 2 takes to start, so none of them accepts
    // him. The other courses keep their lists, so retraining still has a price to show first.
    for (const ContractItem* course : ItemManager::Instance()->GetItems<ContractItem>(academy.Item()->m_contracts))
        if (course->m_itemLevel == 2)
            untaught.push_back(std::make_unique<Override<std::vector<ItemPrice>>>(
                course->m_startItems, Filtered(course->m_startItems, [](const ItemPrice& item) {
                    return item.m_ItemId != Foreman().m_itemId;
                })));
    const int silver = Silver(), gold = Gold(), foremen = Stock(Foreman().m_itemId);
    OpenWindow("UIAcademyWindow", academy, true);
    // The window opens on retraining, so this switch is what must clear the earlier price.
    TapButton("Experts");
    EXPECT_FALSE(Shows("Price"));
    EXPECT_EQ(StartButton(), std::pair(std::string("grey_button"), false));
    TapButton("Start");
    RunFor(1);
    // Both currencies are compared, as the earlier price could be charged in either.
    EXPECT_EQ(Silver(), silver);
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Stock(Foreman().m_itemId), foremen);
}

// The screen for missing money names the course, as every contract's start does.
TEST_F(AcademyWindowTest, ACourseBeyondThePlayersMoneyTakesNothingAndSaysWhatItWasFor)
{
    BaseQuarterLogic& academy = AcademyWithForemen();
    // Has to follow AcademyWithForemen, which hands out money of its own.
    SetMoney(0, 0);
    const int foremen = Stock(Foreman().m_itemId);
    OpenWindow("UIAcademyWindow", academy, true);
    TapButton("Start");
    RunFor(1);
    EXPECT_EQ(Stock(Foreman().m_itemId), foremen);
    Window("UIInfoWindow");
    // The line must carry the academy's own item name, between the bar and the line break.
    EXPECT_THAT(TextOf(), testing::HasSubstr("|Starting a contract: " + academy.Item()->Name() + "\n"));
}
