// What the map shows first, at the screen sizes that players have.

#include "base/Json.h"
#include "engine/picking/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "game/content/profiles/LocationProfileData.h"
#include "game/core/GameManager.h"
#include "game/gui/GUIManager.h"
#include "game/hud/HudFrame.h"
#include "game/hud/UIRouteSelectingPanel.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/presentation/map/objects/MapShield.h"
#include "game/social/ConnectToSocialManager.h"
#include "game/world/zones/GlobalMapZone.h"
#include "game/world/zones/GlobalMapZoneManager.h"
#include "support/HudWidgets.h"
#include "support/LateGame.h"
#include "support/LayoutTest.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UISprite.h"
#include "toolkit/widgets/UIWidget.h"

#include <fmt/ranges.h>

namespace
{
/// Every launch after the first tutorial, which frames the map itself until it is done.
void LaunchAfterTheFirstTutorial(PlayTest& game)
{
    game.RestartPastTheFirstTutorial();
    ASSERT_FALSE(game.HasFatalFailure());
    game.QuietenTheMap();
    game.RunFor(2);
}
} // namespace

/// Where a player comes back to the map: the profile as it stands then, before the launch that shows the first view.
struct Start
{
    const char* what;
    void (*arrange)(PlayTest& game);
};

const Start kStarts[] = {
    {"AfterTheFirstTutorial", [](PlayTest&) {}},
    // A sign of every unbuilt mine of every zone, round the start area too.
    {"EveryZoneOpenAtLevel9",
     [](PlayTest& game) {
         game.ReachLevel(9);
         for (const Ref<GlobalMapZone>& zone : GlobalMapZoneManager::Instance()->Zones())
             zone->OpenInstant();
         game.CloseWindows();
     }},
    // Whose map quarters put up their shields only as the loading screen goes.
    {"LateGame", ArrangeLateGame},
};

namespace
{
/// Every shield that the first view shows, and every town's name, lie clear of the HUD, from each of the starts. The
/// quest column's rows slide in after the map has appeared, so they are measured as the player meets them. Where the
/// view is zoomed out as far as the zoom range goes, as the bigger interface's range stops short, the area that it
/// shows whole may leave no step aside that clears the shields beyond its edges as well: there only the area's own
/// have to be free, and where the screen leaves too little room for them all, all but `mayCover` of them.
void CheckTheStartViewLeavesTheSignsFree(PlayTest& game, std::string_view screen, std::size_t mayCover = 0)
{
    for (const Start& start : kStarts)
    {
        SCOPED_TRACE(start.what);
        start.arrange(game);
        LaunchAfterTheFirstTutorial(game);
        game.ScreenshotIfAsked(fmt::format("MapStartView-{}-{}", start.what, screen));
        const MapCameraController& camera = *MapCameraController::Current();
        ASSERT_EQ(camera.State(), CameraControllerState::Free);
        const Rect area = GameManager::Locationprofile()->m_CameraStartView;
        const bool farthest = camera.Zoom() >= camera.MaxZoom() - 1e-4f;
        const std::vector<HudWidget> hud = HudWidgets();
        const auto piecesOver = [&](const Rect& sign) {
            std::vector<std::string> pieces;
            for (const HudWidget& widget : WidgetsOver(sign, hud))
                pieces.push_back(widget.path + " at " + Corners(widget.area));
            return pieces;
        };
        const std::vector<ShownSign> shown = ShownMapSigns();
        std::vector<std::string> covered;
        for (const ShownSign& sign : shown)
            if (!farthest || area.Contains(Vec2(sign.object->Position())))
                if (const std::vector<std::string> pieces = piecesOver(sign.area); !pieces.empty())
                    covered.push_back(fmt::format("{} at {} lies under {}", sign.object->Path(), Corners(sign.area),
                                                  fmt::join(pieces, ", ")));
        EXPECT_LE(covered.size(), mayCover) << fmt::format("{}", fmt::join(covered, "\n"));
        // The names of the towns in the area, as Tarnwick's: a town beyond its edges may stand where the quest
        // column's rows slide in.
        const Rect whole = Rect::FromCorners({0, 0}, Screen::Size());
        std::size_t names = 0;
        for (const Ref<CityMapSprite>& city : Scenes::FindAll<CityMapSprite>())
            if (const std::optional<Bounds> plate = city->NamePlateBounds();
                plate && city->GetSceneObject().IsActiveInHierarchy() &&
                area.Contains(Vec2(city->GetSceneObject().Position())))
                if (const Rect name = camera.CameraComponent()->WorldToScreen(*plate); whole.Overlaps(name))
                {
                    ++names;
                    for (const std::string& piece : piecesOver(name))
                        ADD_FAILURE() << "the name of " << city->GetSceneObject().Path() << " at " << Corners(name)
                                      << " lies under " << piece;
                }
        // A late game's mines may all show their timers rather than shields; the town's name is always there.
        EXPECT_GE(names, 1u);
    }
}
} // namespace

TEST_P(LayoutTest, MapStartViewLeavesEveryShieldFree)
{
    CheckTheStartViewLeavesTheSignsFree(*this, fmt::format("{}x{}", GetParam().width, GetParam().height));
}

namespace
{
using MapStartViewBigger = BiggerScreenTest;
} // namespace

INSTANTIATE_TEST_SUITE_P(, MapStartViewBigger,
                         testing::Values(BiggerScreenCase{1024, 768, false}, BiggerScreenCase{1024, 768, true},
                                         BiggerScreenCase{1280, 720, true}),
                         BiggerScreenCase::Name);

// With the bigger interface the HUD takes more of the screen, the engines' panel over the bottom buttons on a 4:3
// screen, where it slides in as the view is framed: the first view leaves the town's name clear of it all the same,
// and where it has no room for all the shields of the area that it shows, as there, all but one.
TEST_P(MapStartViewBigger, LeavesEveryShieldAndNameFree)
{
    const bool tight = GetParam().bigger && GetParam().width * 3 == GetParam().height * 4;
    CheckTheStartViewLeavesTheSignsFree(
        *this, fmt::format("{}x{}{}", GetParam().width, GetParam().height, GetParam().bigger ? "Bigger" : ""),
        tight ? 1 : 0);
}

// The signs of the routes round the town, which the first view shows close together, keep their words apart and off the
// town's name.
TEST_P(LayoutTest, MapStartViewRouteSignsStepAside)
{
    LaunchAfterTheFirstTutorial(*this);
    TapButton("Build");
    RunFor(1.5f);
    ScreenshotIfAsked(fmt::format("MapStartViewRouteSigns-{}x{}", GetParam().width, GetParam().height));
    const Camera& interface = *GUIManager::Instance()->m_InterfaceCamera;
    std::vector<std::pair<std::string, Rect>> words, faces;
    for (const Ref<UIRouteSelectingPanel>& sign : Scenes::FindAll<UIRouteSelectingPanel>())
        if (sign->GetSceneObject().IsActiveInHierarchy())
        {
            words.emplace_back(sign->GetSceneObject().Path(),
                               OnScreen(*sign->GetSceneObject().FindChild("Caption"), interface));
            faces.emplace_back(sign->GetSceneObject().Path(), OnScreen(sign->Face()->GetSceneObject(), interface));
        }
    ASSERT_GE(words.size(), 3u);
    // Nor do the signs stand on one another, or under the HUD.
    const std::vector<Rect> hud = HudPieces();
    for (std::size_t first = 0; first < faces.size(); ++first)
    {
        const auto& [path, face] = faces[first];
        for (std::size_t second = 0; second < faces.size(); ++second)
            if (second != first)
            {
                EXPECT_FALSE(face.Overlaps(faces[second].second)) << path << " stands on " << faces[second].first;
                EXPECT_FALSE(words[first].second.Overlaps(faces[second].second))
                    << "the words of " << path << " lie on " << faces[second].first;
            }
        for (const Rect& piece : hud)
        {
            EXPECT_FALSE(face.Overlaps(piece)) << path << " is under the HUD";
            EXPECT_FALSE(words[first].second.Overlaps(piece))
                << "the words of " << path << " at " << Corners(words[first].second) << " lie under the HUD at "
                << Corners(piece);
        }
    }
    std::vector<Rect> names;
    for (const Ref<CityMapSprite>& city : Scenes::FindAll<CityMapSprite>())
        if (const std::optional<Bounds> plate = city->NamePlateBounds())
            names.push_back(MapCameraController::Current()->CameraComponent()->WorldToScreen(*plate));
    for (std::size_t first = 0; first < words.size(); ++first)
    {
        const auto& [path, area] = words[first];
        for (std::size_t second = first + 1; second < words.size(); ++second)
            EXPECT_FALSE(area.Overlaps(words[second].second)) << path << " meets " << words[second].first;
        for (const Rect& name : names)
        {
            EXPECT_FALSE(area.Overlaps(name)) << path << " lies on a town's name";
            EXPECT_FALSE(faces[first].second.Overlaps(name))
                << path << " at " << Corners(faces[first].second) << " stands on a town's name at " << Corners(name);
        }
    }
}

namespace
{
using RouteSignWords = BiggerScreenTest;

/// How far apart two rectangles of the screen lie, along the axis on which they are farthest apart; less than 0 where
/// they overlap.
float Apart(const Rect& one, const Rect& other)
{
    return std::max({other.x - one.XMax(), one.x - other.XMax(), other.y - one.YMax(), one.y - other.YMax()});
}
} // namespace

INSTANTIATE_TEST_SUITE_P(, RouteSignWords,
                         testing::Values(BiggerScreenCase{1194, 672}, BiggerScreenCase{1024, 576},
                                         BiggerScreenCase{1024, 768}, BiggerScreenCase{1024, 768, true},
                                         BiggerScreenCase{1280, 720}, BiggerScreenCase{1600, 900},
                                         BiggerScreenCase{1600, 900, true}),
                         BiggerScreenCase::Name);

// The words on the signs of the routes round the town, "Build" and "Upgrade", stand apart from their own pin, which
// they touched, and farther from the other signs' faces and words, which they came within 10 pixels of with the bigger
// interface on a 4:3 screen. The gaps are in units of the sign, whose face is 148 high.
TEST_P(RouteSignWords, StandApartFromTheFacesAndFromEachOther)
{
    // Without side cards: the start view keeps clear of them, and with the social-connect offer's card at the right
    // edge the bigger interface on a 4:3 screen leaves the two signs beside the town too little room.
    ConnectToSocialManager::Instance()->Restore(
        Json::Parse(R"({"SocialQuests": {"Facebook": {"connected": 1, "getreward": 1}}})").AsDictionary());
    LaunchAfterTheFirstTutorial(*this);
    TapButton("Build");
    RunFor(1.5f);
    ScreenshotIfAsked(
        fmt::format("RouteSignWords-{}x{}{}", GetParam().width, GetParam().height, GetParam().bigger ? "Bigger" : ""));
    constexpr float kFromItsPin = 6, kFromTheOthers = 16;
    const Camera& interface = *GUIManager::Instance()->m_InterfaceCamera;
    struct Sign
    {
        std::string words;
        Rect face, caption;
    };
    std::vector<Sign> signs;
    float unit = 0;
    for (const Ref<UIRouteSelectingPanel>& sign : Scenes::FindAll<UIRouteSelectingPanel>())
        if (const SceneObject& object = sign->GetSceneObject(); object.IsActiveInHierarchy())
        {
            const SceneObject& caption = *object.FindChild("Caption");
            const auto labels = caption.GetComponentsInChildren<UILabel>();
            ASSERT_EQ(labels.size(), 1u) << "a sign shows either what a tap does or the time";
            signs.push_back({labels.front()->Text(), OnScreen(sign->Face()->GetSceneObject(), interface),
                             OnScreen(caption, interface)});
            unit = signs.back().face.height / sign->Face()->Size().y;
        }
    ASSERT_GE(signs.size(), 3u);
    for (const Sign& sign : signs)
        for (const Sign& other : signs)
        {
            const bool own = &other == &sign;
            const std::string whose = own ? "its own face" : "the face of \"" + other.words + "\"";
            EXPECT_GE(Apart(sign.caption, other.face) / unit, own ? kFromItsPin : kFromTheOthers)
                << '"' << sign.words << "\" at " << Corners(sign.caption) << " crowds " << whose << " at "
                << Corners(other.face);
            if (!own)
                EXPECT_GE(Apart(sign.caption, other.caption) / unit, kFromTheOthers)
                    << '"' << sign.words << "\" at " << Corners(sign.caption) << " crowds \"" << other.words << "\" at "
                    << Corners(other.caption);
        }
}

// Where the camera has followed something, as it does a train or an airship that sets off, to a view that leaves a
// town's name under the HUD, it glides on until the name is clear of it.
TEST_P(LayoutTest, AfterFollowingATrainTheCameraLeavesNoTownsNameUnderTheHud)
{
    LaunchAfterTheFirstTutorial(*this);
    MapCameraController& camera = *MapCameraController::Current();
    const Camera& view = *camera.CameraComponent();
    const auto cities = Scenes::FindAll<CityMapSprite>();
    const auto town = std::ranges::find_if(cities, [](const Ref<CityMapSprite>& city) {
        return city->NamePlateBounds() && city->GetSceneObject().IsActiveInHierarchy();
    });
    ASSERT_NE(town, cities.end());
    const auto plate = [&] { return view.WorldToScreen(*(*town)->NamePlateBounds()); };
    const auto isUnderTheHud = [&] {
        return std::ranges::any_of(HudPieces(), [&](const Rect& piece) { return piece.Overlaps(plate()); });
    };
    // Something to follow where the name ends at the bottom left, among the HUD's buttons.
    const Vec2 screen = view.PixelRect().Size();
    const Vec2 goal(0.2f * screen.x, 0.05f * screen.y);
    const Ref<SceneObject> followed = SceneObject::Create("Followed");
    followed->SetPosition(Vec3(Vec2(view.ScreenToWorld(screen / 2.0f + plate().Center() - goal)), 0));
    camera.StartFocusing(followed, {}, camera.Zoom(), 2, false, false);
    // Just before the follow runs out.
    RunFor(1.9f);
    ASSERT_TRUE(isUnderTheHud()) << "the view leaves the name clear at " << plate().x << ", " << plate().y;
    RunFor(4.3f);
    ScreenshotIfAsked(fmt::format("MapAfterFollowing-{}x{}", GetParam().width, GetParam().height));
    EXPECT_FALSE(isUnderTheHud()) << "the name stays under the HUD at " << plate().x << ", " << plate().y;
    followed->Destroy();
}
