// Where the game moves the view itself, to what a guide shows or to what the first tutorial points at, the signs there
// and round it lie whole in the part of the screen that the HUD leaves free, at the screen sizes that players have,
// with the bigger interface too, and at the farthest zoom, where the signs crowd most. So do the signs that the player
// had in sight where the view that a new train's follow leaves, or the map that he comes back to from a town, steps
// aside from under the HUD, and those of a zone that the player has just opened.

#include "RunningContracts.h"
#include "TransportFleet.h"
#include "base/Random.h"
#include "engine/picking/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "game/city/CityLogic.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/content/device/RunOptions.h"
#include "game/core/GameManager.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/hud/HudFrame.h"
#include "game/hud/UIActivContractsHUDPanel.h"
#include "game/hud/UIWorldAnchor.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/presentation/fleet/TransportView.h"
#include "game/presentation/map/MapLook.h"
#include "game/presentation/map/ZoneBaloon.h"
#include "game/presentation/map/ZoneView.h"
#include "game/presentation/map/objects/MapShield.h"
#include "game/presentation/map/objects/MineMapSprite.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestManager.h"
#include "game/quests/guide/BaseGuide.h"
#include "game/quests/windows/UIQuestTaskPanel.h"
#include "game/quests/windows/UIQuestWindow.h"
#include "game/tutorial/engine/TutorialBuilder.h"
#include "game/tutorial/engine/TutorialButtonController.h"
#include "game/tutorial/engine/TutorialManager.h"
#include "game/tutorial/engine/UITutorialButton.h"
#include "game/windows/city/map/ZoneWindows.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"
#include "game/world/zones/GlobalMapZone.h"
#include "game/world/zones/GlobalMapZoneManager.h"
#include "support/GuidedPlayer.h"
#include "support/HudWidgets.h"
#include "support/TutorialSteps.h"
#include "toolkit/sprites/Sprite.h"
#include "toolkit/widgets/CameraViews.h"
#include "toolkit/widgets/UIWidget.h"

#include <fmt/format.h>

#include <cstdlib>

namespace
{
Rect OnScreen(const Camera& camera, const Bounds& bounds)
{
    const Vec3 a = camera.WorldToScreen(bounds.min), b = camera.WorldToScreen(bounds.max);
    return Rect::FromCorners(Vec2(glm::min(a, b)), Vec2(glm::max(a, b)));
}

/// A sign on the map that is shown, by the name a player would give it, and where it lies on the screen.
struct SignOnScreen
{
    std::string name;
    Rect area;
};

/// The shields and the balloons of the closed zones that are shown.
std::vector<SignOnScreen> SignsShown()
{
    const Camera& camera = *MapCameraController::Current()->CameraComponent();
    std::vector<SignOnScreen> signs;
    for (const Ref<MapShield>& shield : Scenes::FindAll<MapShield>())
    {
        const Ref<MineMapSprite> mine = shield->GetComponentInParents<MineMapSprite>();
        signs.push_back(
            {mine && mine->Mine() ? fmt::format("mine {}", mine->Mine()->Id()) : shield->GetSceneObject().Path(),
             OnScreen(camera, shield->GetComponent<BoxCollider>()->WorldBounds())});
    }
    // A tap on a balloon's box opens its zone.
    for (const Ref<ZoneBaloon>& balloon : Scenes::FindAll<ZoneBaloon>())
        if (!balloon->IsHidden())
            signs.push_back(
                {fmt::format("the balloon of zone {}", balloon->GetComponentInParents<GlobalMapZone>()->ItemId()),
                 OnScreen(camera, balloon->GetComponent<BoxCollider>()->WorldBounds())});
    return signs;
}

/// The signs of those mines, and the balloon of that zone where it is up, as the player sees them.
std::vector<SignOnScreen> Named(const std::vector<int>& mines, std::optional<int> zone)
{
    std::vector<std::string> names;
    for (const int mine : mines)
        names.push_back(fmt::format("mine {}", mine));
    if (zone)
        names.push_back(fmt::format("the balloon of zone {}", *zone));
    std::vector<SignOnScreen> found;
    std::ranges::copy_if(SignsShown(), std::back_inserter(found),
                         [&](const SignOnScreen& sign) { return std::ranges::find(names, sign.name) != names.end(); });
    return found;
}

/// The towns' names over the map, each by its town's name.
std::vector<SignOnScreen> TownNames()
{
    const Camera& camera = *MapCameraController::Current()->CameraComponent();
    std::vector<SignOnScreen> names;
    for (const Ref<CityMapSprite>& town : Scenes::FindAll<CityMapSprite>())
        if (const std::optional<Bounds> plate = town->NamePlateBounds())
            names.push_back({town->GetSceneObject().Name(), OnScreen(camera, *plate)});
    return names;
}

/// Every shield, balloon and town's name that is shown.
std::vector<SignOnScreen> EverySign()
{
    std::vector<SignOnScreen> signs = SignsShown();
    std::ranges::move(TownNames(), std::back_inserter(signs));
    return signs;
}

/// Where the arrow that a guide has pinned to the map is drawn, as it is turned.
std::optional<Rect> PinnedArrow()
{
    for (const Ref<GuidePointer>& pointer : Scenes::FindAll<GuidePointer>())
        if (const SceneObject& arrow = pointer->GetSceneObject(); arrow.GetComponent<UIWorldAnchor>())
        {
            const Bounds own = RelativeWidgetBounds(arrow, arrow);
            const Camera& camera = *CameraViews().NearestTo(arrow);
            std::optional<Rect> drawn;
            for (const Vec2 corner :
                 {Vec2(own.min), Vec2(own.max), Vec2(own.min.x, own.max.y), Vec2(own.max.x, own.min.y)})
            {
                const Vec2 at(camera.WorldToScreen(arrow.WorldTransform().Point(Vec3(corner, 0))));
                drawn = drawn ? Rect::FromCorners(glm::min(drawn->Min(), at), glm::max(drawn->Max(), at))
                              : Rect::FromCorners(at, at);
            }
            return drawn;
        }
    return std::nullopt;
}

enum class Zoom
{
    OfANewGame,
    Farthest,
    OfTheTutorial
};

/// A view that the game moves to, on a screen, and the signs that must then lie in the free view.
struct FreeViewCase
{
    /// A test's name for it: "Timber_Farthest_1280x720Bigger", or "TutorialColliery_1024x576" at the tutorial's zoom.
    static std::string Name(const testing::TestParamInfo<FreeViewCase>& info)
    {
        const FreeViewCase& shown = info.param;
        return fmt::format("{}{}_{}x{}{}", shown.view,
                           shown.zoom == Zoom::Farthest     ? "_Farthest"
                           : shown.zoom == Zoom::OfANewGame ? "_NewGame"
                                                            : "",
                           shown.width, shown.height, shown.bigger ? "Bigger" : "");
    }

    const char* view;
    int width, height;
    bool bigger;
    Zoom zoom;
};

void PrintTo(const FreeViewCase& shown, std::ostream* out)
{
    *out << shown.view << " " << shown.width << "x" << shown.height << (shown.bigger ? " bigger" : "");
}

constexpr int kTimber = 20040, kLumberCamp = 7011, kColliery = 7051, kQuarry = 7031, kIronMine = 7101,
              kAshcombe = 15002, kATownHall = 20140;

std::vector<FreeViewCase> Cases()
{
    std::vector<FreeViewCase> cases;
    for (const auto& [width, height, bigger] :
         {std::tuple{1024, 576, false}, {1280, 720, false}, {1600, 900, false}, {1280, 720, true}, {1600, 900, true}})
        for (const Zoom zoom : {Zoom::OfANewGame, Zoom::Farthest})
        {
            cases.push_back({"HaulFromTheColliery", width, height, bigger, zoom});
            cases.push_back({"BackFromTarnwick", width, height, bigger, zoom});
        }
    for (const auto& [width, height, bigger] :
         {std::tuple{1024, 576, false}, {1280, 720, false}, {1600, 900, false}, {1280, 720, true}})
    {
        cases.push_back({"Timber", width, height, bigger, Zoom::OfANewGame});
        cases.push_back({"Timber", width, height, bigger, Zoom::Farthest});
        cases.push_back({"AshcombesBalloon", width, height, bigger, Zoom::OfANewGame});
        cases.push_back({"AshcombesBalloon", width, height, bigger, Zoom::Farthest});
        cases.push_back({"TutorialColliery", width, height, bigger, Zoom::OfTheTutorial});
    }
    // The look at Tarnwick, from the quest that asks for a bigger town hall, shows the colliery by the corner that the
    // top bar and the quest column hold.
    for (const auto& [width, height, bigger] : {std::tuple{1280, 720, false}, {1920, 1080, true}})
        cases.push_back({"TownHall", width, height, bigger, Zoom::OfANewGame});
    return cases;
}

class SignsInTheFreeView : public GuidedPlayer, public testing::WithParamInterface<FreeViewCase>
{
protected:
    void SetUp() override
    {
        SetScreenSize(GetParam().width, GetParam().height);
        PlatformManager::SetIsBiggerInterfaceTurnedOn(GetParam().bigger);
    }
    void TearDown() override { PlatformManager::SetIsBiggerInterfaceTurnedOn(false); }

    /// Starts the game with the map at the case's zoom: a new game's, or the farthest.
    MapCameraController& StartAtTheCasesZoom()
    {
        StartPlaying();
        MapCameraController& camera = *MapCameraController::Current();
        if (GetParam().zoom == Zoom::Farthest)
            camera.ZoomTo(camera.MaxZoom());
        return camera;
    }

    /// Saves the view under the case's name where pictures are asked for.
    void PictureIfAsked() { ScreenshotIfAsked("SignsInTheFreeView-" + FreeViewCase::Name({GetParam(), 0})); }

    /// Each of the signs that the screen shows lies whole on it and under no widget of the HUD; the first, what the
    /// look is at, is shown.
    void ExpectInTheFreeView(const std::vector<SignOnScreen>& signs, const std::string& first)
    {
        PictureIfAsked();
        const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
        const std::vector<HudWidget> hud = HudWidgets();
        bool firstShown = false;
        for (const auto& [name, area] : signs)
        {
            if (!screen.Overlaps(area))
                continue;
            if (name == first)
            {
                firstShown = true;
                // The look stays by what it shows: a step aside goes no farther than a third of the screen's height.
                const Vec2 away = glm::abs(area.Center() - screen.Center());
                const float reach = screen.height / 3;
                EXPECT_TRUE(away.x <= reach + area.width / 2 && away.y <= reach + area.height / 2)
                    << name << " at " << Corners(area) << " lies far from the middle of the screen";
            }
            EXPECT_TRUE(screen.Contains(area.Min()) && screen.Contains(area.Max()))
                << name << " at " << Corners(area) << " is cut off by the screen's edge";
            ExpectClearOf(hud, name, area);
        }
        EXPECT_TRUE(firstShown) << first << " is not shown";
    }

    /// Where the view has stepped aside by that shift of the pixels, each sign that it showed before stays in sight,
    /// whole on the screen and under no widget of the HUD where it lay so before; so do, now, those whose names begin
    /// as one of `cleared`.
    void ExpectStillInSight(const std::vector<SignOnScreen>& signs, Vec2 stepped,
                            const std::vector<std::string>& cleared)
    {
        PictureIfAsked();
        const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
        const std::vector<HudWidget> hud = HudWidgets();
        // How a sign lies: empty where it lies whole in the free view.
        const auto lying = [&](const Rect& area) -> std::string {
            if (!screen.Overlaps(area))
                return "off the screen";
            if (!screen.Contains(area.Min()) || !screen.Contains(area.Max()))
                return "cut off by the screen's edge";
            const std::vector<HudWidget> over = WidgetsOver(area, hud);
            return over.empty() ? "" : "under " + over.front().path;
        };
        for (const auto& [name, area] : signs)
        {
            const Rect before{area.x + stepped.x, area.y + stepped.y, area.width, area.height};
            if (!screen.Overlaps(before))
                continue;
            const std::string was = lying(before), is = lying(area);
            const bool named =
                std::ranges::any_of(cleared, [&](const std::string& start) { return name.starts_with(start); });
            if (was.empty() || named)
                EXPECT_EQ(is, "") << name << " at " << Corners(area) << " lies " << is << ", where it lay "
                                  << (was.empty() ? "clear" : was) << " at " << Corners(before);
            else
                EXPECT_TRUE(screen.Overlaps(area)) << name << " at " << Corners(area) << " lies " << is
                                                   << ", where it was in sight at " << Corners(before);
        }
    }
};
} // namespace

INSTANTIATE_TEST_SUITE_P(, SignsInTheFreeView, testing::ValuesIn(Cases()), FreeViewCase::Name);

// The guide of the quest that asks for the lumber camp's timber looks at the camp, and the view shows its neighbours,
// the colliery and the iron mine, too; a zone's guide looks at its balloon; the first tutorial shows the colliery, and
// the quarry beside it. Each of them that the view shows lies whole in the free view.
TEST_P(SignsInTheFreeView, AfterAGuidesLookOrTheTutorialsLook)
{
    if (GetParam().zoom == Zoom::OfTheTutorial)
    {
        KeepFirstTutorial();
        LaunchGame();
        Window("UIDialogWindow");
        ReadTheDialog();
        const auto atTheColliery = [] {
            const auto& catchers = GUIManager::Instance()->TutorialButton()->ActiveButtons();
            const Ref<MineMapSprite> mine =
                catchers.empty() || !catchers.front()->TrackingObject
                    ? nullptr
                    : catchers.front()->TrackingObject->GetComponentInParents<MineMapSprite>();
            return mine && mine->Mine() && mine->Mine()->Id() == kColliery;
        };
        for (float waited = 0; !atTheColliery(); waited += 0.5f)
        {
            ASSERT_LT(waited, 300) << "the tutorial never shows the colliery";
            if (const std::optional<Spot> catcher = TutorialSteps::CatcherAtRest(*this); catcher && !atTheColliery())
                Tap(*catcher);
            else
                RunFor(0.5f);
        }
        RunFor(3);
        ExpectInTheFreeView(Named({kColliery, kQuarry}, std::nullopt), fmt::format("mine {}", kColliery));
        return;
    }
    MapCameraController& camera = StartAtTheCasesZoom();
    RunFor(2);
    if (GetParam().view == std::string_view("HaulFromTheColliery"))
    {
        // The first haul from the colliery, started from its window, which the camera follows for five seconds.
        const Ref<MineLogic> colliery = MineManager::Instance()->GetMine(kColliery);
        UITransportWindowContext hauls{.m_UniqueId = colliery->Routes().front()->Id(),
                                       .m_Route = colliery->Routes().front(),
                                       .m_Mine = colliery,
                                       .m_TransportStartReverse = true};
        hauls.m_Contracts.push_back(
            Make<Contract>(ContractData(hauls.m_Route, *colliery->GetAvailableContractsData().front(), 0, colliery)));
        UITransportWindow& window = OpenWindow<UITransportWindow>("UITransportWindow", hauls, true);
        TapButton("Auto");
        TransportFleet::StockUpFor(*Make<Contract>(window.GetContractData()));
        TapButton("Start");
        RunFor(0.5f);
        const std::vector<Ref<TransportView>> trains = Scenes::FindAll<TransportView>();
        const auto followed = std::ranges::find_if(trains, [&](const Ref<TransportView>& train) {
            return !train->Segments().empty() && camera.IsFollowing(*train->Segments().front());
        });
        ASSERT_NE(followed, trains.end()) << "the camera does not follow the new train";
        const Ref<SceneObject> engine = (*followed)->Segments().front();
        // The follow runs out after five seconds; the view comes to rest by the place where it left the train, at the
        // player's zoom, and keeps in sight what the player would see with the train in the middle.
        RunFor(4.6f);
        const Vec3 left = engine->Position();
        RunFor(3);
        std::vector<SignOnScreen> signs = EverySign();
        const Vec2 at(camera.CameraComponent()->WorldToScreen(left));
        signs.push_back({"the train", {at.x - 1, at.y - 1, 2, 2}});
        ExpectStillInSight(signs, Vec2(Screen::Size()) / 2.0f - at, {"the train", TownNames().front().name});
        return;
    }
    if (GetParam().view == std::string_view("BackFromTarnwick"))
    {
        // The player looks into the first town, and comes back to the map as he left it. The quest sends him to the
        // colliery, whose sign comes out from under the story row; the quarry's hammer under Events cannot come out
        // with it in a short step, and stays where it was.
        const Camera& view = *camera.CameraComponent();
        const Vec2 left(view.GetSceneObject().Position());
        CityScreenLogic& tarnwick = *CityScreenManager::Instance()->Cities().front();
        ASSERT_TRUE(GameManager::Instance()->ShowCityScreen(tarnwick.GetCityLogic()->GetComponent<CityMapSprite>()));
        RunFor(2);
        GameManager::Instance()->HideCityScreen();
        RunFor(3);
        ExpectStillInSight(EverySign(), (Vec2(view.GetSceneObject().Position()) - left) * view.PixelsPerUnit(),
                           {fmt::format("mine {}", kColliery)});
        return;
    }
    if (GetParam().view == std::string_view("AshcombesBalloon"))
    {
        // As the guide to a zone that the player cannot open yet shows its arrow under the balloon, and then looks
        // at the balloon.
        const Ref<GlobalMapZone> zone = GlobalMapZoneManager::Instance()->GetGlobalMapZone(kAshcombe);
        const Ref<ZoneBaloon> balloon = ZoneView::Of(*zone)->Baloon();
        ASSERT_TRUE(balloon && !balloon->IsHidden());
        ZoneView::Of(*zone)->ShowGuide();
        MapLook::FocusOn(balloon->GetSceneObject().Position());
        RunFor(3);
        std::vector<SignOnScreen> signs = Named({}, kAshcombe);
        const std::optional<Rect> arrow = PinnedArrow();
        ASSERT_TRUE(arrow) << "the zone's guide shows no arrow";
        EXPECT_TRUE(Rect(0, 0, Screen::Size().x, Screen::Size().y).Overlaps(*arrow))
            << "the guide's arrow at " << Corners(*arrow) << " is off the screen";
        signs.push_back({"the guide's arrow", *arrow});
        ExpectInTheFreeView(signs, fmt::format("the balloon of zone {}", kAshcombe));
        return;
    }
    const bool townHall = GetParam().view == std::string_view("TownHall");
    if (townHall)
        ReachLevel(6);
    const Ref<Quest> quest = QuestManager::Instance()->GetQuest(townHall ? kATownHall : kTimber);
    quest->Activate();
    RunFor(3);
    Tap(OpenWindow<UIQuestWindow>("UIQuestWindow", quest, true).TaskPanels().at(0)->GuideButton());
    RunFor(3);
    if (townHall)
    {
        // Past the few signs nearest to the town, the others that the look shows lie clear of the HUD too.
        const Ref<CityMapSprite> tarnwick =
            CityScreenManager::Instance()->Cities().front()->GetCityLogic()->GetComponent<CityMapSprite>();
        ExpectInTheFreeView(EverySign(), tarnwick->GetSceneObject().Name());
        return;
    }
    ExpectInTheFreeView(Named({kLumberCamp, kColliery, kIronMine}, std::nullopt), fmt::format("mine {}", kLumberCamp));
}

namespace
{
class StepAsideInSight : public SignsInTheFreeView
{};
} // namespace

INSTANTIATE_TEST_SUITE_P(, StepAsideInSight,
                         testing::Values(FreeViewCase{"Everywhere", 1280, 720, false, Zoom::OfANewGame},
                                         FreeViewCase{"Everywhere", 1024, 576, false, Zoom::Farthest},
                                         FreeViewCase{"Everywhere", 1600, 900, true, Zoom::OfANewGame}),
                         FreeViewCase::Name);

// Wherever on the map the player has the view, when a town closes or a follow runs out, the step aside that takes
// what lies under the HUD out from under it hides none of the other signs in sight: one that lay whole and clear stays
// so, and one that showed in part stays on the screen.
TEST_P(StepAsideInSight, HidesNoSignInSight)
{
    MapCameraController& camera = StartAtTheCasesZoom();
    RunFor(3);
    camera.FinishFocusing();
    const Camera& view = *camera.CameraComponent();
    const Rect map = camera.HardRestrictionBounds();
    constexpr float kStep = 400;
    for (float x = map.x; x < map.XMax(); x += kStep)
        for (float y = map.y; y < map.YMax(); y += kStep)
            for (const HudStepAside::Keep keep : {HudStepAside::Keep::InSight, HudStepAside::Keep::InSightOfPlace})
            {
                camera.HardUpdateCameraPosition({x, y});
                Frames();
                const Vec2 at(view.GetSceneObject().Position());
                const Vec2 goal = HudStepAside::ClearOfHud(view, camera.Zoom(), map, at, keep);
                if (glm::distance(goal, at) * view.PixelsPerUnit() < 1)
                    continue;
                camera.HardUpdateCameraPosition(goal);
                Frames();
                SCOPED_TRACE(fmt::format("the view at ({:.0f}, {:.0f}), {}", at.x, at.y,
                                         keep == HudStepAside::Keep::InSight ? "back from a town" : "after a follow"));
                ExpectStillInSight(EverySign(), (Vec2(view.GetSceneObject().Position()) - at) * view.PixelsPerUnit(),
                                   {});
            }
}

// Once the view has stepped aside on the way back from a town, the wheel zooms the map again at once.
TEST_P(StepAsideInSight, LeavesTheWheelToThePlayerOnceItHasStepped)
{
    MapCameraController& camera = StartAtTheCasesZoom();
    RunFor(3);
    const Camera& view = *camera.CameraComponent();
    const Vec2 left(view.GetSceneObject().Position());
    CityScreenLogic& tarnwick = *CityScreenManager::Instance()->Cities().front();
    ASSERT_TRUE(GameManager::Instance()->ShowCityScreen(tarnwick.GetCityLogic()->GetComponent<CityMapSprite>()));
    RunFor(2);
    GameManager::Instance()->HideCityScreen();
    RunFor(3);
    const Vec2 stepped(view.GetSceneObject().Position());
    ASSERT_GT(glm::distance(stepped, left) * view.PixelsPerUnit(), 4) << "the view did not step aside";
    const float zoom = camera.Zoom();
    // Out from the zoom of a new game, which is the nearest, and in from the farthest.
    MoveMouse(Vec2(Screen::Size()) / 2.0f);
    TurnWheel(GetParam().zoom == Zoom::Farthest ? 2 : -2);
    RunFor(0.5f);
    EXPECT_GT(std::abs(camera.Zoom() - zoom), 0.05f) << "the wheel does not zoom the map";
}

namespace
{
class NewZoneInSight : public SignsInTheFreeView
{};
} // namespace

INSTANTIATE_TEST_SUITE_P(, NewZoneInSight,
                         testing::Values(FreeViewCase{"AshcombeOpened", 1024, 768, false, Zoom::OfANewGame},
                                         FreeViewCase{"AshcombeOpened", 1280, 720, false, Zoom::OfANewGame},
                                         FreeViewCase{"AshcombeOpened", 1920, 1080, true, Zoom::OfANewGame}),
                         FreeViewCase::Name);

// The player opens Ashcombe Downs where the zone's guide has looked at its balloon. As the clouds clear, the mines and
// plots of the downs put up their signs, some of them under the HUD; once he has closed the zone's greeting, the view
// steps aside to bring them out, hiding none of the signs that he had in sight.
TEST_P(NewZoneInSight, StepsAsideOnceTheGreetingCloses)
{
    // Which mine of each of the downs' groups is up is drawn as the game starts; with these draws some stand under
    // the HUD where a step can bring them out without taking another sign out of sight, at each of the three sizes.
    // Elsewhere the view may rightly stay where it is.
    Random::Seed(9);
    StartPlaying();
    ReachLevel(4);
    SetMoney(1500, 0);
    RunFor(2);
    const Ref<ZoneBaloon> balloon =
        ZoneView::Of(*GlobalMapZoneManager::Instance()->GetGlobalMapZone(kAshcombe))->Baloon();
    ASSERT_TRUE(balloon && !balloon->IsHidden());
    MapLook::FocusOn(balloon->GetSceneObject().Position());
    RunFor(3);
    Tap(balloon);
    Window<UIOpenZoneWindow>();
    TapButton("00 Silver/Buy");
    Window<UINewZoneWindow>();
    const Camera& view = *MapCameraController::Current()->CameraComponent();
    const Vec2 greeted(view.GetSceneObject().Position());
    TapButton("Close");
    RunFor(3);
    const std::vector<SignOnScreen> signs = EverySign();
    const Vec2 stepped = (Vec2(view.GetSceneObject().Position()) - greeted) * view.PixelsPerUnit();
    ExpectStillInSight(signs, stepped, {});
    const std::vector<HudWidget> hud = HudWidgets();
    const auto underTheHud = [&](Vec2 shift) {
        return std::ranges::count_if(signs, [&](const SignOnScreen& sign) {
            const Rect area{sign.area.x + shift.x, sign.area.y + shift.y, sign.area.width, sign.area.height};
            return !WidgetsOver(area, hud).empty();
        });
    };
    EXPECT_LT(underTheHud({}), underTheHud(stepped)) << "no sign of the new zone came out from under the HUD";
}

namespace
{
class RewardInSight : public SignsInTheFreeView
{};
} // namespace

INSTANTIATE_TEST_SUITE_P(, RewardInSight,
                         testing::Values(FreeViewCase{"TarnwicksReward", 1600, 900, false, Zoom::OfANewGame},
                                         FreeViewCase{"TarnwicksReward", 1920, 1080, false, Zoom::OfANewGame}),
                         FreeViewCase::Name);

// Tarnwick's reward waits just beyond the top of the view, over the running contracts, with three of them under way and
// the town's name under the list. A step aside that brings the pin in brings it clear of the HUD, where it lay under
// the lines, and one that leaves it beyond the edge is as good. At 1280 x 720 the list reaches so far down that no step
// within reach clears both the name and the pin, and the pin stays under the top bar.
TEST_P(RewardInSight, ASignThatAStepBringsInComesClearOfTheHud)
{
    StartPlaying();
    RunFor(2);
    const Ptr<Contract> sale = RunningContracts::StartOrder(RunningContracts::WorkingQuarter(QuarterType::Trade));
    sale->FreeSpeedUp();
    WaitUntil([&] { return sale->State() == ContractState::WaitingForClose; });
    RunningContracts::StartHaul(RunningContracts::kColliery);
    RunningContracts::StartHaul(RunningContracts::kLumberCamp);
    RunningContracts::StartOrder(RunningContracts::WorkingQuarter(QuarterType::Industrial));
    MapCameraController& camera = *MapCameraController::Current();
    RunFor(2);
    camera.FinishFocusing();
    const Camera& view = *camera.CameraComponent();
    const Ref<MapShield> reward = RunningContracts::FirstCity().GetCityLogic()->GetComponentInChildren<MapShield>();
    ASSERT_TRUE(reward && reward->IsActiveInHierarchy()) << "the town shows no reward";
    const auto pin = [&] { return OnScreen(view, reward->GetComponent<BoxCollider>()->WorldBounds()); };
    // The pin's foot a little over the top of the screen, over the middle of the list, and the town's name under it.
    std::optional<Rect> lines;
    for (const Ref<UIActiveCintractHUDItem>& line : Scenes::FindAll<UIActiveCintractHUDItem>())
        if (const Ref<Camera> hud = HudCameraFor(line->GetSceneObject()))
        {
            const Rect area = hud->WorldToScreen(AbsoluteWidgetBounds(line->GetSceneObject()));
            lines = lines ? Rect::FromCorners(glm::min(lines->Min(), area.Min()), glm::max(lines->Max(), area.Max()))
                          : area;
        }
    ASSERT_TRUE(lines) << "no running contract is listed";
    const Vec2 foot(reward->GetSceneObject().Position()),
        above(lines->Center().x - Screen::Size().x / 2.0f, Screen::Size().y / 2.0f + 20);
    camera.HardUpdateCameraPosition(foot - above / view.PixelsPerUnit());
    RunFor(1);
    ASSERT_GE(pin().y, Screen::Size().y) << "the pin is in sight before the step";
    const Vec2 at(view.GetSceneObject().Position());
    camera.HardUpdateCameraPosition(HudStepAside::ClearOfHud(view, camera.Zoom(), camera.HardRestrictionBounds(), at,
                                                             HudStepAside::Keep::InSightOfPlace));
    RunFor(1);
    PictureIfAsked();
    const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
    if (!screen.Overlaps(pin()))
        return;
    EXPECT_TRUE(screen.Contains(pin().Min()) && screen.Contains(pin().Max()))
        << "the pin at " << Corners(pin()) << " is cut off by the screen's edge";
    for (const Rect& piece : HudPieces())
        EXPECT_FALSE(piece.Overlaps(pin())) << "the pin at " << Corners(pin()) << " lies under " << Corners(piece);
}
