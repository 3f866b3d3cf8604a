// A research under way, finished at once from the finish-early window.

#include "base/Ranges.h"
#include "game/fleet/research/Research.h"
#include "game/fleet/research/ResearchManager.h"
#include "game/fleet/research/ResearchRapidProxy.h"
#include "game/tutorial/TutorialReports.h"
#include "game/windows/contracts/rapid/UIRapidWindow.h"
#include "support/LayoutTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{
/// The kingfisher's: over an hour long, so that finishing it costs gold.
constexpr int kLongResearch = 16040;

/// The tree's node would start it and hand the window a proxy; here the test does.
Ptr<ResearchRapidProxy> RunningResearch()
{
    // The research must not be under way already, since the next line expects starting it to
    // succeed.
    const Ref<Research> research = ResearchManager::Instance()->FindResearch(kLongResearch);
    EXPECT_TRUE(research && research->StartResearching());
    return Make<ResearchRapidProxy>(research);
}

// Each test begins with 50,000 silver, 100 gold and the long research running, and opens the
// window itself when it needs one.
class ResearchFinishEarly : public PlayTest
{
protected:
    void SetUp() override
    {
        StartPlaying();
        // Comes before anything is paid, because the first test counts the payment's reports at
        // its end.
        KeepReportsInOneBatch();
        SetMoney(50'000, 100);
        m_Proxy = RunningResearch();
    }

    // The very research that the proxy holds, so a test sees at once what the window did to it.
    [[nodiscard]] Research& TheResearch() const { return *m_Proxy->Research(); }

    Ptr<ResearchRapidProxy> m_Proxy;
};
} // namespace

// The price is read before the taps and kept, as the gold left and the report are both measured
// against it.
TEST_F(ResearchFinishEarly, TheWindowTellsTheResearchAndFinishesItForItsPriceOnceWhenTappedTwice)
{
    OpenWindow("UIRapidWindow", m_Proxy);
    EXPECT_EQ(TextOf("Caption"), "Finish the research");
    EXPECT_EQ(TextOf("TimeTitle"), "Ready in");
    EXPECT_EQ(TextOf("PriceTitle"), "Finish now for");
    EXPECT_EQ(TextOf("Clock"), "01:10:00");
    const int price = m_Proxy->RapidPrice().m_RealMoney;
    // At a price of zero the check on the gold left would pass with nothing paid.
    ASSERT_GT(price, 0);
    EXPECT_EQ(m_Proxy->ID(), kLongResearch);
    EXPECT_EQ(TextOf("PriceList"), std::to_string(price));
    ScreenshotIfAsked("ResearchFinishEarly");

    // The spot is taken once, so the second tap lands in the same place though the first has
    // already finished the research. Paying twice would leave 100 minus two prices.
    const Spot button = Part("Finish");
    Tap(button);
    Tap(button);
    EXPECT_EQ(TheResearch().State(), ResearchState::Researched);
    EXPECT_EQ(Gold(), 100 - price);
    EXPECT_EQ(Silver(), 50'000);
    EXPECT_FALSE(Contains(OpenWindows(), "UIRapidWindow"));
    // A report counts only if its context, item and price all match, and the price expected is in
    // gold alone.
    const auto isItsPayment = [&](const GameTransactionReport& report) {
        return report.ContextTypeCode == static_cast<int>(GameTransactionContextType::ResearchInstantFinish) &&
               report.ContextItemId == kLongResearch && report.Price == Pay{.m_RealMoney = price};
    };
    EXPECT_EQ(std::ranges::count_if(ReportsOf<GameTransactionReport>(), isItsPayment), 1);
    EXPECT_THAT(Mapped(ReportsOf<InstantFinishResearchReport>(), &InstantFinishResearchReport::ItemId),
                ElementsAre(kLongResearch));
}

// The refusal must leave the research running and the window usable: the same window takes the
// payment once there is gold.
TEST_F(ResearchFinishEarly, LackingGoldShowsWhyAndKeepsTheWindowUntilThePlayerCanPay)
{
    SetMoney(50'000, 0);
    OpenWindow("UIRapidWindow", m_Proxy);
    TapButton("Finish");
    EXPECT_THAT(OpenWindows(), ElementsAre("UIRapidWindow", "UIInfoWindow"));
    EXPECT_THAT(TextOf(), HasSubstr("gold"));
    EXPECT_EQ(TheResearch().State(), ResearchState::Researching);
    EXPECT_EQ(Silver(), 50'000);

    // Escape takes away only the message on top, so the next tap reaches the window below it.
    PressEscape();
    SetMoney(50'000, 100);
    const int price = m_Proxy->RapidPrice().m_RealMoney;
    TapButton("Finish");
    EXPECT_EQ(TheResearch().State(), ResearchState::Researched);
    EXPECT_EQ(Gold(), 100 - price);
    EXPECT_THAT(OpenWindows(), ElementsAre("UINewResearchWindow"))
        << "the early finish is announced, and nothing else stays";
}

TEST_F(ResearchFinishEarly, AResearchThatHasEndedIsNotPaidForAndTheRefusalIsShown)
{
    // Ends the research behind the proxy's back, so that Rapid() meets one that is no longer
    // running. It must return false and leave all 100 gold.
    TheResearch().InstantFinishResearching();
    EXPECT_FALSE(m_Proxy->Rapid());
    EXPECT_EQ(Window("UIInfoWindow").Name(), "UIInfoWindow");
    EXPECT_THAT(TextOf(), HasSubstr("That cannot be done right now."));
    EXPECT_EQ(Gold(), 100);
}

// The window listens to the proxy's close event while it is open. The second half closes it
// directly and checks that no subscription stays behind on a proxy that outlives it.
TEST_F(ResearchFinishEarly, TheCloseRequestClosesAnOpenWindowAndNoLongerReachesAClosedOne)
{
    OpenWindow("UIRapidWindow", m_Proxy);
    m_Proxy->OnCloseRapidWindow();
    EXPECT_THAT(OpenWindows(), IsEmpty());

    auto& window = OpenWindow("UIRapidWindow", m_Proxy);
    window.Close();
    EXPECT_FALSE(m_Proxy->OnCloseRapidWindow.HasSubscribers());
}

TEST_P(LayoutTest, UIRapidWindowForResearch)
{
    // This runs on the layout fixture, which has no m_Proxy, so it makes a running research of its
    // own.
    OpenWindow("UIRapidWindow", RunningResearch());
    CheckLayout();
}
