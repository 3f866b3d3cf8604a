#include "base/Text.h"
#include "engine/render/Camera.h"
#include "game/city/BuildingZoneLogic.h"
#include "game/city/CityLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/city/quarters/AdministrationQuarterLogic.h"
#include "game/city/quarters/BonusQuarters.h"
#include "game/city/quarters/ScienceQuarters.h"
#include "game/content/profiles/CityScreenProfiles.h"
#include "game/economy/items/CityItems.h"
#include "game/economy/items/SimpleItems.h"
#include "game/windows/city/building/UIBuildingWindowContext.h"
#include "game/windows/city/hall/UIReputationInsufficientWindowContext.h"
#include "game/windows/city/prompts/UIBuildingZoneLevelWindowContext.h"
#include "game/windows/city/prompts/UINewQuarterWindowContext.h"
#include "game/windows/city/prompts/UINewSlotWindowContext.h"
#include "game/windows/city/quarters/UILabQuarterWindowContext.h"
#include "game/windows/city/quarters/UIScienceQuarterWindowContext.h"
#include "game/world/zones/GlobalMapZone.h"
#include "play/RunningContracts.h"
#include "toolkit/widgets/UILabel.h"

using namespace RunningContracts;

namespace
{
/// The plot of the first city that offers most.
UIBuildingWindowContext BusiestPlot()
{
    const CityScreenLogic& city = FirstCity();
    std::map<int, int> offers;
    for (const auto& quarter : city.Quarters())
        if (!quarter->IsPlaced() && quarter->Profile().m_AvailablForBuild)
            ++offers[quarter->Profile().m_BuildingZoneItemId];
    const auto busiest = std::ranges::max_element(offers, {}, &std::pair<const int, int>::second);
    return {.m_CityId = city.GetCityLogic()->Id(), .m_BuildingZoneItemId = busiest->first};
}

/// The first of its type in any city, built if need be.
BaseQuarterLogic& AnyWorking(QuarterType type)
{
    BaseQuarterLogic& quarter = *CityScreenManager::Instance()->GetAllQuarterList(type).at(0);
    if (!quarter.IsPlaced())
    {
        quarter.StartBuilding();
        quarter.FinishBuilding(true);
    }
    return quarter;
}
} // namespace

WINDOW_LAYOUT(UIBuildingWindow, BusiestPlot());

// Saltmere's shore holds a harbour and nothing else, which the shorter list frames.
TEST_P(LayoutTest, UIBuildingWindowOfOneOffer)
{
    constexpr int kSaltmere = 1745, kShore = 14011;
    const CityScreenLogic& city = *CityScreenManager::Instance()->GetCity(kSaltmere);
    OpenWindow("UIBuildingWindow",
               UIBuildingWindowContext{.m_CityId = city.GetCityLogic()->Id(), .m_BuildingZoneItemId = kShore});
    CheckLayout();
}
// With its market built, Tarnwick offers no other, and says why in the row of each plot that would take one.
TEST_P(LayoutTest, UIBuildingWindowOfACityThatHasAllItsMarkets)
{
    ReachLevel(4);
    AnyWorking(QuarterType::Trade);
    const CityScreenLogic& city = FirstCity();
    const auto offer = FindFirst(city.GetQuarters({QuarterType::Trade}), [&](const auto& market) {
        const auto plot = city.GetBuildingZoneByItemId(market->ZoneBuildingId());
        return !market->IsPlaced() && plot && plot->State() == BuildingZoneState::WaitForBuild;
    });
    ASSERT_TRUE(offer);
    const auto plot = city.GetBuildingZoneByItemId(offer->ZoneBuildingId());
    OpenWindow("UIBuildingWindow",
               UIBuildingWindowContext{.m_CityId = city.GetCityLogic()->Id(), .m_BuildingZoneItemId = plot->ItemId()});
    CheckLayout();
    // Both lines of the limit are printed at the size of the reasons in the other rows, not squeezed to fit.
    int limits = 0;
    for (const Ref<SceneObject>& row : Part("Rows").Children())
    {
        const Ref<UILabel> reason = row->FindChild("Unavailable")->FindChild("Reason")->GetComponent<UILabel>();
        if (!reason->IsActiveAndEnabled() || !Text::Contains(reason->Text(), "\n"))
            continue;
        ++limits;
        EXPECT_EQ(reason->PrintedFontSize(), reason->FontSize()) << reason->Text();
        // The lines keep clear of the name above them and of the price under them, whose pictures rise over its strip.
        const Rect lines = AbsoluteWidgetBounds(reason->GetSceneObject()).ToRect();
        std::vector<Ref<SceneObject>> near = row->FindChild("Price")->Children();
        near.push_back(row->FindChild("Name"));
        for (const Ref<SceneObject>& part : near)
            EXPECT_FALSE(lines.Overlaps(AbsoluteWidgetBounds(*part).ToRect()))
                << reason->Text() << " " << Corners(lines) << " touches " << part->Path() << " "
                << Corners(AbsoluteWidgetBounds(*part).ToRect());
    }
    EXPECT_GT(limits, 0);
}
// A price of four figures, such as a laboratory's silver, stands clear of the next cell's picture and of the button.
TEST_P(LayoutTest, UIBuildingWindowOfDearOffers)
{
    std::optional<UIBuildingWindowContext> dear;
    for (const auto& city : CityScreenManager::Instance()->Cities())
        for (const auto& quarter : city->Quarters())
            if (!dear && !quarter->IsPlaced() && quarter->Profile().m_AvailablForBuild &&
                quarter->Item()->GetPrice().m_GameMoney >= 1000)
                dear = {.m_CityId = city->GetCityLogic()->Id(),
                        .m_BuildingZoneItemId = quarter->Profile().m_BuildingZoneItemId};
    ASSERT_TRUE(dear);
    OpenWindow("UIBuildingWindow", *dear);
    CheckLayout();
    const auto bounds = [](const SceneObject& part) { return AbsoluteWidgetBounds(part).ToRect(); };
    int dearRows = 0;
    for (const Ref<SceneObject>& row : Part("Rows").Children())
    {
        const std::vector<Ref<SceneObject>> cells = row->FindChild("Price")->Children();
        for (size_t i = 0; i < cells.size(); ++i)
        {
            const SceneObject& amount = *cells[i]->FindChild("Price")->FindChild("Amount");
            dearRows += amount.GetComponent<UILabel>()->Text().size() >= 4;
            const SceneObject& next =
                i + 1 < cells.size() ? *cells[i + 1]->FindChild("Icon") : *row->FindChild("Build");
            EXPECT_LT(bounds(amount).Max().x, bounds(next).Min().x)
                << row->FindChild("Name")->GetComponent<UILabel>()->Text() << ": "
                << amount.GetComponent<UILabel>()->Text() << " runs into " << next.Path();
        }
    }
    EXPECT_GT(dearRows, 0);
}
WINDOW_LAYOUT(UIQuarterUpgradeWindow, WorkingQuarter(QuarterType::Residential));
WINDOW_LAYOUT(UIScienceQuarterUpgradeWindow, AnyWorking(QuarterType::Science));
WINDOW_LAYOUT(UIBonusQuarterUpgradeWindow, AnyWorking(QuarterType::BonusQuarter));

// An upgrade window reads from the top down: the quarter's next level beside its time and, under the time, its price,
// then what the level brings, then the button. Together they fill the paper between the caption and the button, with
// as much room above them as below, and the time stands over the middle of the price, close to it.
TEST_P(LayoutTest, UIQuarterUpgradeWindowsFillTheirPaper)
{
    const auto bounds = [](std::string_view part) { return AbsoluteWidgetBounds(Part(part)).ToRect(); };
    const std::pair<std::string, Ref<BaseQuarterLogic>> cases[] = {
        {"UIQuarterUpgradeWindow", &WorkingQuarter(QuarterType::Residential)},
        {"UIScienceQuarterUpgradeWindow", &AnyWorking(QuarterType::Science)},
        {"UIBonusQuarterUpgradeWindow", &AnyWorking(QuarterType::BonusQuarter)},
    };
    for (const auto& [name, quarter] : cases)
    {
        SCOPED_TRACE(name);
        OpenWindow(name, quarter);
        Frames(2);
        const Rect time = bounds("Time"), price = bounds("Price");
        const float room = bounds("Caption").y - bounds("Upgrade").YMax();
        EXPECT_GT(time.y, price.YMax()) << "the time stands over the price";
        EXPECT_LT(time.y - price.YMax(), room * 0.08f) << "and close to it";
        EXPECT_NEAR(time.Center().x, price.Center().x, price.width / 6) << "over its middle";
        Bounds all = AbsoluteWidgetBounds(Part("Quarter"));
        for (const char* part : {"Time", "Price", "Contract", "Bonus"})
            if (Shows(part))
                all.Encapsulate(AbsoluteWidgetBounds(Part(part)));
        const Rect parts = all.ToRect();
        const float above = bounds("Caption").y - parts.YMax(), below = parts.y - bounds("Upgrade").YMax();
        EXPECT_GT(std::min(above, below), 0) << "clear of the caption and the button";
        EXPECT_LT(std::max(above, below), room * 0.15f) << above << " free above the parts, " << below << " below";
        EXPECT_NEAR(above, below, room * 0.05f);
        CloseWindows();
    }
}
WINDOW_LAYOUT(UIQuarterDestroyWindow, WorkingQuarter(QuarterType::Residential));
WINDOW_LAYOUT(UICityAdminView, FirstCity().AdministartionQuarter());
WINDOW_LAYOUT(UICityReputationWindow, FirstCity().GetCityLogic());
WINDOW_LAYOUT(UIReputationInsufficientWindow,
              UIReputationInsufficientWindowContext{
                  .m_City = FirstCity().GetCityLogic(), .m_currentAmount = 12345, .m_desiredAmount = 20000});
WINDOW_LAYOUT(UIResidentialWindow, WorkingQuarter(QuarterType::Residential));

TEST_P(LayoutTest, UIResidentialWindowEx)
{
    const auto& cities = CityScreenManager::Instance()->Cities();
    for (const auto& city : cities)
    {
        city->GetCityLogic()->MapZone()->OpenInstant();
        for (const auto& houses : city->GetQuarters({QuarterType::Residential}))
            if (!houses->IsPlaced())
            {
                houses->StartBuilding();
                houses->FinishBuilding(true);
            }
    }
    CloseWindows();
    OpenWindow("UIResidentialWindowEx", WorkingQuarter(QuarterType::Residential), true);
    CheckLayout();
}
WINDOW_LAYOUT(UIScienceQuarterWindow, Make<UIScienceQuarterWindowContext>(
                                          &dynamic_cast<ScienceQuarterLogic&>(AnyWorking(QuarterType::Science))));
WINDOW_LAYOUT(UILabQuarterWindow,
              Make<UILabQuarterWindowContext>(&dynamic_cast<LabQuarterLogic&>(AnyWorking(QuarterType::Lab))));
WINDOW_LAYOUT(UILabInfoWindow);
WINDOW_LAYOUT(UIBonusQuarterWindow, AnyWorking(QuarterType::BonusQuarter));

TEST_P(LayoutTest, UIAcademyWindow)
{
    for (const AdministratorItem* kind : ItemManager::Instance()->GetItems<AdministratorItem>())
        Give(kind->m_itemId, 3);
    OpenWindow("UIAcademyWindow", AnyWorking(QuarterType::Office));
    CheckLayout("retrain");
    TapButton("Experts");
    CheckLayout("experts");
}

TEST_P(LayoutTest, UIAcademyWindowWithNobody)
{
    OpenWindow("UIAcademyWindow", AnyWorking(QuarterType::Office));
    CheckLayout();
}
WINDOW_LAYOUT(UINewQuarterWindow, UINewQuarterWindowContext{.m_City = &FirstCity()});
WINDOW_LAYOUT(UINewSlotWindow, UINewSlotWindowContext{TransportType::Water});
WINDOW_LAYOUT(UIBuildingZoneLevelWindow, UIBuildingZoneLevelWindowContext{3, FirstCity().AdministartionQuarter()});

// An upgrade, and the town hall's want of reputation, open over the quarter's window and hide it whole, also once the
// bigger interface has grown one of them: no caption, edge or button of the window beneath peeks out round them, for
// the player to take for one of their own.
TEST_P(LayoutTest, UIQuarterUpgradeWindowCoversItsQuarterWindow)
{
    const auto onScreen = [](const UIBaseWindow& window) {
        const Bounds bounds = AbsoluteWidgetBounds(window.GetSceneObject());
        const Camera& camera = *window.WindowCamera();
        return camera.WorldToScreen(bounds);
    };
    auto& science = dynamic_cast<ScienceQuarterLogic&>(AnyWorking(QuarterType::Science));
    const Ref<BaseQuarterLogic> hall = FirstCity().AdministartionQuarter();
    const std::tuple<std::string, Any, std::string, Any> cases[] = {
        {"UICityAdminView", hall, "UIQuarterUpgradeWindow", hall},
        {"UICityAdminView", hall, "UIReputationInsufficientWindow",
         UIReputationInsufficientWindowContext{
             .m_City = FirstCity().GetCityLogic(), .m_currentAmount = 0, .m_desiredAmount = 200}},
        {"UIResidentialWindow", WorkingQuarter(QuarterType::Residential), "UIQuarterUpgradeWindow",
         Ref<BaseQuarterLogic>(&WorkingQuarter(QuarterType::Residential))},
        {"UITransportQuarterWindow", WorkingQuarter(QuarterType::TransportTrain), "UIQuarterUpgradeWindow",
         Ref<BaseQuarterLogic>(&WorkingQuarter(QuarterType::TransportTrain))},
        {"UIScienceQuarterWindow", Make<UIScienceQuarterWindowContext>(&science), "UIScienceQuarterUpgradeWindow",
         Ref<BaseQuarterLogic>(&science)},
        {"UIBonusQuarterWindow", AnyWorking(QuarterType::BonusQuarter), "UIBonusQuarterUpgradeWindow",
         Ref<BaseQuarterLogic>(&AnyWorking(QuarterType::BonusQuarter))},
    };
    for (const auto& [beneath, context, onTop, onTopContext] : cases)
    {
        SCOPED_TRACE(onTop);
        const UIBaseWindow& under = OpenWindow(beneath, context);
        const UIBaseWindow& over = OpenWindow(onTop, onTopContext);
        CheckLayout(onTop == "UIReputationInsufficientWindow" ? onTop : beneath);
        const Rect below = onScreen(under), above = onScreen(over);
        // A pixel's slack for windows of one size.
        EXPECT_TRUE(above.x <= below.x + 1 && above.y <= below.y + 1 && above.XMax() + 1 >= below.XMax() &&
                    above.YMax() + 1 >= below.YMax())
            << beneath << " reaches " << below.x << ".." << below.XMax() << " x " << below.y << ".." << below.YMax()
            << ", the window over it only " << above.x << ".." << above.XMax() << " x " << above.y << ".."
            << above.YMax();
        CloseWindows();
    }
}
