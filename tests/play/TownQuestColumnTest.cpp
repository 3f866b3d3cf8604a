// A town that opens with a reward waiting beside the quest column, whose side quests there show one row and how many
// more there are.

#include "RunningContracts.h"
#include "engine/picking/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/city/CityLogic.h"
#include "game/core/GameManager.h"
#include "game/gui/controls/display/UITexturePlus.h"
#include "game/hud/HudFrame.h"
#include "game/presentation/city/CityCameraController.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/presentation/city/CityScreen.h"
#include "game/presentation/city/QuarterView.h"
#include "game/presentation/map/objects/MapShield.h"
#include "game/quests/QuestManager.h"
#include "support/LateGame.h"
#include "toolkit/sprites/Sprite.h"

using namespace RunningContracts;

namespace
{
using TownQuestColumn = QuietBiggerScreenTest;

/// A late game whose column holds four side quests, and whose market at the left of Tarnwick has sold out.
BaseQuarterLogic& ArrangeSoldOutMarket(PlayTest& game)
{
    ArrangeLateGame(game);
    for (const int quest : {21010, 21020, 21030, 21040})
        QuestManager::Instance()->GetQuest(quest)->SetParentQuests({});
    QuestManager::Instance()->RefreshActualQuests();
    game.RunFor(3);
    game.CloseWindows();
    // The late game has built it.
    BaseQuarterLogic& market = *FindFirst(FirstCity().GetQuarters({QuarterType::Trade}), &BaseQuarterLogic::IsPlaced);
    const Ptr<Contract> sale = StartOrder(market);
    sale->FreeSpeedUp();
    game.WaitUntil([&] { return sale->IsFinished(); });
    return market;
}

void EnterTarnwick(PlayTest& game)
{
    ASSERT_TRUE(GameManager::Instance()->ShowCityScreen(FirstCity().GetCityLogic()->GetComponent<CityMapSprite>()));
    game.RunFor(3);
}

Rect OnScreen(const MapShield& sign)
{
    return GameManager::Instance()->m_CityCamera->GetCamera().WorldToScreen(
        sign.GetComponent<BoxCollider>()->WorldBounds());
}
} // namespace

// The players' screens where the column lay over the market's silver; at 1024x768 the town does not move, and its
// plots keep the sign clear of the column.
INSTANTIATE_TEST_SUITE_P(, TownQuestColumn,
                         testing::Values(BiggerScreenCase{1280, 720, false}, BiggerScreenCase{1024, 768, false},
                                         BiggerScreenCase{1600, 900, true}),
                         BiggerScreenCase::Name);

// The column of a town lay over the market's silver, which the player found only by dragging the town. Once the HUD is
// in its place the town slides, no further than a drag would take it, until the silver lies clear of the HUD, and a
// tap on it collects it.
TEST_P(TownQuestColumn, LeavesAWaitingRewardInSightWhenTheTownOpens)
{
    BaseQuarterLogic& market = ArrangeSoldOutMarket(*this);
    EnterTarnwick(*this);
    ASSERT_TRUE(Shows("MoreQuests")) << "the column shows all of its side quests";
    CityScreen& town = *CityScreenManager::Instance()->GetCityScreen();
    const MapShield& silver = *town.GetQuarterView(market.Id())->Shield();
    ASSERT_EQ(silver.State(), ShieldState::NeedClick);
    ScreenshotIfAsked("TownQuestColumn-" + BiggerScreenCase::Name({GetParam(), 0}));

    const Rect sign = OnScreen(silver);
    EXPECT_FALSE(IsUnderTheHud(sign)) << "the market's silver lies under the HUD at " << Corners(sign);
    const Vec3 place = town.GetSceneObject().LocalPosition();
    town.ClampCameraPosition();
    EXPECT_EQ(town.GetSceneObject().LocalPosition(), place) << "the town shows what lies beyond its picture";

    Tap(Spot(sign.Center()));
    RunFor(1);
    EXPECT_FALSE(market.ActiveContract() && market.ActiveContract()->IsFinished()) << "the tap collects nothing";
}

// With no reward under the HUD, the town stays where it opens.
TEST_P(TownQuestColumn, StaysWhereItOpensWithNoRewardUnderTheHud)
{
    ArrangeLateGame(*this);
    ASSERT_TRUE(GameManager::Instance()->ShowCityScreen(FirstCity().GetCityLogic()->GetComponent<CityMapSprite>()));
    const CityScreen& town = *CityScreenManager::Instance()->GetCityScreen();
    const Vec3 opened = town.GetSceneObject().LocalPosition();
    RunFor(3);
    for (const Ref<QuarterView>& view : town.GetComponentsInChildren<QuarterView>())
        if (const Ref<MapShield> sign = view->Shield();
            sign->GetSceneObject().IsActiveInHierarchy() && view->GetComponentInParents<CityScreen>() == &town)
            ASSERT_FALSE(sign->State() == ShieldState::NeedClick && IsUnderTheHud(OnScreen(*sign)))
                << view->Quarter()->Item()->Name() << "'s reward lies under the HUD";
    EXPECT_EQ(town.GetSceneObject().LocalPosition(), opened);
}

namespace
{
using TownSignsAtTheEdges = QuietBiggerScreenTest;

/// The names and timers of the town's quarters whose middles lie on the screen, each as a rectangle of the screen.
std::vector<std::pair<std::string, Rect>> SignsInSight(const CityScreen& town)
{
    const Camera& camera = GameManager::Instance()->m_CityCamera->GetCamera();
    std::vector<std::pair<std::string, Rect>> found;
    for (const Ref<QuarterView>& view : town.GetComponentsInChildren<QuarterView>())
    {
        if (view->GetComponentInParents<CityScreen>() != &town)
            continue;
        const std::string quarter = view->Quarter()->Item()->Name();
        if (const std::optional<Bounds> plate = view->NamePlateBounds())
            found.emplace_back("the name of " + quarter, camera.WorldToScreen(*plate));
        if (const Ref<SceneObject> timer = view->GetSceneObject().FindChild("Timer"); timer->IsActiveInHierarchy())
            found.emplace_back("the timer of " + quarter,
                               camera.WorldToScreen(timer->GetComponentInChildren<Sprite>()->WorldBounds()));
    }
    std::erase_if(found, [&](const auto& sign) { return !camera.PixelRect().Contains(sign.second.Center()); });
    return found;
}
} // namespace

// The town slides sideways as well as up and down at 1024x768 with the bigger interface, and not at the others.
INSTANTIATE_TEST_SUITE_P(, TownSignsAtTheEdges,
                         testing::Values(BiggerScreenCase{1024, 768, true}, BiggerScreenCase{1280, 720, false},
                                         BiggerScreenCase{1600, 900, true}),
                         BiggerScreenCase::Name);

// Once the town had slid aside for the market's silver, the names of the bandstand park and the parts works ran off the
// right edge of the screen. A name or timer whose middle lies on the screen comes in far enough to lie whole on it.
TEST_P(TownSignsAtTheEdges, NamesAndTimersInSightLieWholeOnTheScreen)
{
    ArrangeSoldOutMarket(*this);
    EnterTarnwick(*this);
    ScreenshotIfAsked("TownSignsAtTheEdges-" + BiggerScreenCase::Name({GetParam(), 0}));
    const CityScreen& town = *CityScreenManager::Instance()->GetCityScreen();
    ASSERT_NE(town.GetSceneObject().LocalPosition(), Vec3{}) << "the town has not slid";
    const Rect screen = GameManager::Instance()->m_CityCamera->GetCamera().PixelRect();
    const auto signs = SignsInSight(town);
    EXPECT_GE(signs.size(), 12u);
    for (const auto& [sign, area] : signs)
        EXPECT_TRUE(area.x >= screen.x && area.y >= screen.y && area.XMax() <= screen.XMax() &&
                    area.YMax() <= screen.YMax())
            << sign << " runs off the screen at " << Corners(area);
}

namespace
{
/// The names of the shown town's quarters whose pictures show on the screen, whole on it and running off a side.
struct NamesInSight
{
    int whole = 0;
    std::vector<std::string> cut;
};

/// Checks that no name of the shown town lies on another or, whole at a side of the screen, under the HUD, and that no
/// neighbouring town's name lies on the screen.
NamesInSight CheckTheNamesOfTheQuartersInSight(const std::string& where)
{
    const CityScreen& town = *CityScreenManager::Instance()->GetCityScreen();
    const Camera& camera = GameManager::Instance()->m_CityCamera->GetCamera();
    const Rect screen = camera.PixelRect();
    NamesInSight found;
    std::vector<std::pair<std::string, Rect>> placed;
    for (const Ref<QuarterView>& view : town.GetComponentsInChildren<QuarterView>())
    {
        const std::optional<Bounds> plate = view->NamePlateBounds();
        if (!plate)
            continue;
        const std::string name = view->Quarter()->Item()->Name();
        const Rect area = camera.WorldToScreen(*plate);
        if (view->GetComponentInParents<CityScreen>() != &town)
        {
            EXPECT_FALSE(area.Overlaps(screen))
                << "in " << where << " a neighbour's " << name << " shows at " << Corners(area);
            continue;
        }
        if (!screen.Overlaps(camera.WorldToScreen(view->GetComponentInChildren<UITexturePlus>()->WorldBounds())))
            continue;
        // The plates' pointed ends and rims may touch.
        const Rect body{area.x + 8, area.y + 4, area.width - 16, area.height - 8};
        const float side = screen.width / 10;
        if (area.x >= screen.x && area.XMax() <= screen.XMax())
        {
            ++found.whole;
            // Where a name is brought in from a side.
            if (area.x < screen.x + side || area.XMax() > screen.XMax() - side)
                EXPECT_FALSE(IsUnderTheHud(body)) << "in " << where << " " << name << " lies under the HUD";
        }
        else
            found.cut.push_back(name + " at " + Corners(area));
        for (const auto& [other, at] : placed)
            EXPECT_FALSE(body.Overlaps(at)) << "in " << where << " " << name << " lies on " << other;
        placed.emplace_back(name, body);
    }
    return found;
}
} // namespace

// In a new player's Tarnwick at 1024x768 with the bigger interface the warehouse stands at the right edge, and its name
// ran off the screen but for its first letters, as did two or three names in most towns of a later game. The name of a
// quarter that shows at a side comes in whole onto the screen wherever that leaves it clear of the others, which in a
// later game leaves at most one name of a town at a side, and the names of the neighbouring towns stay with their
// quarters off the screen.
TEST_P(TownSignsAtTheEdges, NamesOfTheQuartersAtTheSidesLieWholeOnTheScreen)
{
    EnterTarnwick(*this);
    ScreenshotIfAsked("TownSignsAtTheSides-" + BiggerScreenCase::Name({GetParam(), 0}));
    const NamesInSight first = CheckTheNamesOfTheQuartersInSight("a new Tarnwick");
    EXPECT_GE(first.whole, 4);
    EXPECT_THAT(first.cut, testing::IsEmpty()) << "in a new Tarnwick";

    GameManager::Instance()->HideCityScreen();
    ArrangeLateGame(*this);
    int towns = 0;
    for (const Ref<CityMapSprite>& sprite : Scenes::FindAll<CityMapSprite>())
    {
        const CityLogic& town = *sprite->GetComponent<CityLogic>();
        if (!GameManager::Instance()->ShowCityScreen(sprite))
            continue;
        ++towns;
        RunFor(2);
        ScreenshotIfAsked("TownSignsAtTheSides-" + town.Name() + "-" + BiggerScreenCase::Name({GetParam(), 0}));
        const NamesInSight names = CheckTheNamesOfTheQuartersInSight(town.Name());
        EXPECT_GE(names.whole, 2) << "in " << town.Name();
        EXPECT_LE(names.cut.size(), 1u) << "in " << town.Name() << ": " << testing::PrintToString(names.cut);
        GameManager::Instance()->HideCityScreen();
        RunFor(1);
    }
    EXPECT_EQ(towns, 5) << "every town of the late game opens";
}
