// Every sign that a player may tap on the map or in a town can be brought out from under the HUD, at the screen sizes
// that players have: the camera pans and zooms far enough, and the towns' plots stand where the HUD leaves them free.

#include "engine/picking/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "game/city/BuildingZoneLogic.h"
#include "game/city/CityLogic.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/city/quarters/AdministrationQuarterLogic.h"
#include "game/common/ids/LocationIds.h"
#include "game/content/device/RunOptions.h"
#include "game/content/profiles/CityScreenProfiles.h"
#include "game/core/GameManager.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/hud/HudFrame.h"
#include "game/hud/UIActivContractsHUDPanel.h"
#include "game/hud/UIHighlightPointer.h"
#include "game/hud/UIMapObjectShield.h"
#include "game/hud/UIRouteSelectingPanel.h"
#include "game/hud/UIWorldAnchor.h"
#include "game/hud/shields/UIHUDShieldPanel.h"
#include "game/locations/LocationManager.h"
#include "game/locations/ReputationEventManager.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/city/BuildingZoneView.h"
#include "game/presentation/city/CityBorder.h"
#include "game/presentation/city/CityCameraController.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/presentation/city/CityScreen.h"
#include "game/presentation/city/LotView.h"
#include "game/presentation/city/QuarterView.h"
#include "game/presentation/map/MapLook.h"
#include "game/presentation/map/ZoneBaloon.h"
#include "game/presentation/map/ZoneView.h"
#include "game/presentation/map/objects/MapBuildingView.h"
#include "game/presentation/map/objects/MapQuarterView.h"
#include "game/presentation/map/objects/MapShield.h"
#include "game/presentation/map/objects/MapSiteView.h"
#include "game/presentation/map/objects/MineMapSprite.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestManager.h"
#include "game/quests/guide/BaseGuide.h"
#include "game/quests/guide/Guide.h"
#include "game/world/buildings/MapQuarterLogic.h"
#include "game/world/buildings/MapQuartersManager.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/routes/RouteManager.h"
#include "game/world/zones/GlobalMapZone.h"
#include "game/world/zones/GlobalMapZoneManager.h"
#include "support/HudWidgets.h"
#include "support/LateGame.h"
#include "support/LayoutTest.h"
#include "support/MapObjects.h"
#include "toolkit/sprites/Sprite.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UIPanel.h"
#include "toolkit/widgets/UIWidget.h"

#include <cstdlib>
#include <iostream>
#include <limits>
#include <map>
#include <numbers>
#include <set>

namespace
{
Rect Moved(const Rect& rect, Vec2 shift)
{
    return {rect.x + shift.x, rect.y + shift.y, rect.width, rect.height};
}

/// Whether the rectangle, moved by any amount between `low` and `high` on each axis, can lie whole on the screen and
/// off every piece. Pushed down and to the left, a free place ends at the screen's edge or at a piece's far side, so
/// those are the only places to try.
bool CanComeClear(const Rect& sign, Vec2 low, Vec2 high, const std::vector<Rect>& pieces, Vec2 screen)
{
    low = glm::max(low, -sign.Min());
    high = glm::min(high, screen - sign.Max());
    if (low.x > high.x || low.y > high.y)
        return false;
    std::vector<float> xs{low.x}, ys{low.y};
    for (const Rect& piece : pieces)
    {
        xs.push_back(piece.XMax() - sign.x);
        ys.push_back(piece.YMax() - sign.y);
    }
    for (const float x : xs)
        for (const float y : ys)
            if (x >= low.x && x <= high.x && y >= low.y && y <= high.y &&
                std::ranges::none_of(pieces, [&](const Rect& piece) { return piece.Overlaps(Moved(sign, {x, y})); }))
                return true;
    return false;
}

/// The signs that are shown, by their path and object, as rectangles of the screen.
using Signs = std::map<std::string, Rect>;

std::string NameOf(const SceneObject& sign)
{
    return fmt::format("{} ({})", sign.Path(), static_cast<const void*>(&sign));
}

Signs ShieldsUnder(const Camera& camera, std::string_view root)
{
    Signs found;
    for (const Ref<MapShield>& shield : Scenes::FindAll<MapShield>())
        if (const SceneObject& object = shield->GetSceneObject(); object.Path().starts_with(root))
            found[NameOf(object)] = camera.WorldToScreen(shield->GetComponent<BoxCollider>()->WorldBounds());
    return found;
}

template <class T>
Signs InterfaceSigns()
{
    Signs found;
    for (const Ref<T>& sign : Scenes::FindAll<T>())
        if (const Ref<Camera> camera = HudCameraFor(sign->GetSceneObject()))
            found[NameOf(sign->GetSceneObject())] = OnScreen(sign->GetSceneObject(), *camera);
    return found;
}

/// What a sign may be moved by, from where it was in the first view to where it is in the second.
struct Reach
{
    Signs from, to;
};

/// The signs that no move within any of the reaches brings clear of the HUD.
std::vector<std::string> CoveredSigns(const std::vector<Reach>& reaches, Vec2 screen)
{
    const std::vector<Rect> pieces = HudPieces();
    std::vector<std::string> covered;
    for (const auto& [path, sign] : reaches.front().from)
        if (std::ranges::none_of(reaches, [&](const Reach& reach) {
                const auto there = reach.to.find(path);
                const auto here = reach.from.find(path);
                if (here == reach.from.end() || there == reach.to.end())
                    return false;
                const Vec2 shift = there->second.Min() - here->second.Min();
                return CanComeClear(here->second, glm::min(shift, Vec2(0)), glm::max(shift, Vec2(0)), pieces, screen);
            }))
            covered.push_back(path);
    return covered;
}

Vec2 ScreenSize()
{
    return Screen::Size();
}

/// A late game: every zone open, every town hall at its highest level, which opens all plots, and that many side quests
/// offered under the story's row of the quest column; with all of them the column is as long as it grows.
void OpenEverything(PlayTest& game, int sideQuests = std::numeric_limits<int>::max())
{
    game.ReachLevel(30);
    for (const Ptr<Quest>& quest : QuestManager::Instance()->Quests())
        if (quest->State() == QuestState::Inactive && quest->Category() == QuestCategory::Regular &&
            !quest->ItemData()->m_Plot && sideQuests-- > 0)
            quest->SetParentQuests({});
    QuestManager::Instance()->RefreshActualQuests();
    for (const Ref<GlobalMapZone>& zone : GlobalMapZoneManager::Instance()->Zones())
        zone->OpenInstant();
    for (const Ptr<CityScreenLogic>& city : CityScreenManager::Instance()->Cities())
        for (const Ref<AdministrationQuarterLogic> hall = city->AdministartionQuarter(); hall && hall->HasUpgrade();)
        {
            hall->ForcingStartUpgrading();
            hall->FinishUpgrading(true);
        }
    game.CloseWindows();
    game.RunFor(2);
}

/// The signs at the map's two far corners, as near as the zoom range goes and as far.
std::vector<Reach> AcrossTheMap(PlayTest& game, const std::function<Signs()>& signs)
{
    MapCameraController& camera = *MapCameraController::Current();
    std::vector<Reach> reaches;
    for (const float zoom : {camera.MinZoom(), camera.MaxZoom()})
    {
        camera.ZoomTo(zoom);
        game.RunFor(2);
        Reach reach;
        for (const float corner : {-1e6f, 1e6f})
        {
            camera.HardUpdateCameraPosition(Vec2(corner));
            game.Frames(3);
            (corner < 0 ? reach.from : reach.to) = signs();
        }
        reaches.push_back(std::move(reach));
    }
    return reaches;
}

/// The pins over the plots of the town on the screen.
Signs PlotPins()
{
    const Ref<CityScreen> shown = CityScreenManager::Instance()->GetCityScreen();
    const Camera& camera = GameManager::Instance()->m_CityCamera->GetCamera();
    Signs found;
    for (const Ref<BuildingZoneView>& plot : Scenes::FindAll<BuildingZoneView>())
        if (const Ref<MapShield> pin = plot->Shield();
            pin && pin->GetSceneObject().IsActiveInHierarchy() && plot->GetComponentInParents<CityScreen>() == shown)
            found[fmt::format("of plot {}", plot->BuildingZone()->ItemId())] =
                camera.WorldToScreen(pin->GetComponent<BoxCollider>()->WorldBounds());
    return found;
}

/// The pins of the town's plots with its screen dragged as far as it goes each way, as near as the zoom range goes and
/// as far. Sideways it is dragged only as far as its picture reaches past the view, since further on the drag would
/// swipe to the next town.
std::vector<Reach> AcrossTheTown(PlayTest& game)
{
    CityCameraController& camera = *GameManager::Instance()->m_CityCamera;
    const Vec2 middle = ScreenSize() / 2.0f;
    std::vector<Reach> reaches;
    for (const float zoom : {camera.MinZoom(), camera.MaxZoom()})
    {
        camera.ZoomTo(zoom);
        game.RunFor(1);
        const float overhang = std::max(0.0f, CityScreen::CITY_SCREEN_WIDTH - camera.CameraDisplayRect().width) / 2;
        const Vec2 step{overhang > 0 ? overhang * camera.GetCamera().PixelsPerUnit() / 2 + 8 : 0,
                        ScreenSize().y * 0.3f};
        Reach reach;
        for (const float way : {1.0f, -1.0f})
        {
            game.Drag(middle - way * step, middle + way * step);
            game.RunFor(1);
            (way > 0 ? reach.from : reach.to) = PlotPins();
        }
        reaches.push_back(std::move(reach));
    }
    return reaches;
}

void ExpectAllCanComeClear(const std::vector<Reach>& reaches, std::string_view kind, std::size_t atLeast)
{
    EXPECT_GE(reaches.front().from.size(), atLeast) << kind;
    for (const std::string& path : CoveredSigns(reaches, ScreenSize()))
        ADD_FAILURE() << "The " << kind << " " << path << " at " << Corners(reaches.front().from.at(path))
                      << " cannot come out from under the HUD";
}

/// Enters each town of the map in turn and, once it has come to rest, saves its picture as `picture`-TOWN-`screen`
/// where pictures are asked for and hands the town's name to `check`; then goes back to the map. A town that cannot be
/// entered is passed over. Answers how many were entered.
int ForEachTown(PlayTest& game, std::string_view picture, std::string_view screen,
                const std::function<void(const std::string& town)>& check)
{
    int towns = 0;
    for (const Ref<CityMapSprite>& sprite : Scenes::FindAll<CityMapSprite>())
    {
        const std::string town = sprite->GetComponent<CityLogic>()->Name();
        if (!GameManager::Instance()->ShowCityScreen(sprite))
            continue;
        ++towns;
        game.RunFor(2);
        game.ScreenshotIfAsked(fmt::format("{}-{}-{}", picture, town, screen));
        check(town);
        GameManager::Instance()->HideCityScreen();
        game.RunFor(1);
    }
    return towns;
}

/// The screen of a case, as the pictures name it.
std::string ScreenName(const ScreenCase& screen)
{
    return fmt::format("{}x{}", screen.width, screen.height);
}
std::string ScreenName(const BiggerScreenCase& screen)
{
    return fmt::format("{}x{}{}", screen.width, screen.height, screen.bigger ? "Bigger" : "");
}
} // namespace

TEST_P(LayoutTest, MapSignsCanComeClearOfTheHud)
{
    OpenEverything(*this);
    const Camera& map = *MapCameraController::Current()->CameraComponent();
    ScreenshotIfAsked(fmt::format("MapSigns-{}x{}", GetParam().width, GetParam().height));
    ExpectAllCanComeClear(AcrossTheMap(*this, [&] { return ShieldsUnder(map, "Map/"); }), "shield", 20);
    ExpectAllCanComeClear(AcrossTheMap(*this, InterfaceSigns<UIMapObjectShield>), "bridge's shield", 1);

    RouteManager::Instance()->ActivateSelectionMode(RouteManager::Instance()->Routes());
    RunFor(1);
    ScreenshotIfAsked(fmt::format("MapSignsTopLeft-{}x{}", GetParam().width, GetParam().height), [&] {
        MapCameraController::Current()->HardUpdateCameraPosition({-1e6f, 0});
        Frames(3);
    });
    ExpectAllCanComeClear(AcrossTheMap(*this, InterfaceSigns<UIRouteSelectingPanel>), "route's sign", 20);
}

TEST_P(LayoutTest, TownPlotPinsCanComeClearOfTheHud)
{
    // Above 768 lines the town's view neither pans nor zooms, so there the plots' places keep the pins clear of the
    // quest column, whose side quests then show one row at a time however many there are.
    OpenEverything(*this, 3);
    const int towns = ForEachTown(*this, "TownPlotPins", ScreenName(GetParam()), [&](const std::string& town) {
        ExpectAllCanComeClear(AcrossTheTown(*this), fmt::format("pin in {}", town), 3);
    });
    EXPECT_EQ(towns, 5);
}

namespace
{
bool IsUnderAPiece(const Rect& area, const std::vector<Rect>& pieces)
{
    return std::ranges::any_of(pieces, [&](const Rect& piece) { return piece.Overlaps(area); });
}

/// The list of running contracts on the map, and the shown lines, as rectangles of the screen.
struct RunningList
{
    const UIActivContractsHUDPanel& panel = *GUIManager::Instance()->RightHud()->m_ActiveContractsPanel;

    [[nodiscard]] std::vector<Rect> Lines() const
    {
        const Ref<Camera> hud = HudCameraFor(panel.GetSceneObject());
        std::vector<Rect> shown;
        for (const Ref<UIActiveCintractHUDItem>& line : panel.GetComponentsInChildren<UIActiveCintractHUDItem>())
            shown.push_back(OnScreen(line->GetSceneObject(), *hud));
        return shown;
    }
    /// What the shown line `index` is drawn with, the panel's alpha included: the least of its widgets.
    [[nodiscard]] float LineAlpha(std::size_t index) const
    {
        const auto lines = panel.GetComponentsInChildren<UIActiveCintractHUDItem>();
        float least = panel.GetComponent<UIPanel>()->Alpha();
        for (const Ref<UIWidget>& widget : lines.at(index)->GetComponentsInChildren<UIWidget>())
            least = std::min(least, widget->Alpha());
        return least;
    }
    /// The shown lines, and the one that counts those folded away, each with the least alpha of its widgets.
    [[nodiscard]] std::vector<std::pair<Rect, float>> Rows() const
    {
        const Ref<Camera> hud = HudCameraFor(panel.GetSceneObject());
        std::vector<Ref<SceneObject>> rows;
        for (const Ref<UIActiveCintractHUDItem>& line : panel.GetComponentsInChildren<UIActiveCintractHUDItem>())
            rows.emplace_back(&line->GetSceneObject());
        if (const Ref<SceneObject> more = panel.GetSceneObject().FindChild("More"); more->IsActiveInHierarchy())
            rows.push_back(more);
        std::vector<std::pair<Rect, float>> found;
        for (const Ref<SceneObject>& row : rows)
        {
            float least = 1;
            for (const Ref<UIWidget>& widget : row->GetComponentsInChildren<UIWidget>())
                least = std::min(least, widget->Alpha());
            found.emplace_back(OnScreen(*row, *hud), least);
        }
        return found;
    }
    /// The most of any of its widgets.
    [[nodiscard]] float MostOfLine(std::size_t index) const
    {
        const auto lines = panel.GetComponentsInChildren<UIActiveCintractHUDItem>();
        float most = 0;
        for (const Ref<UIWidget>& widget : lines.at(index)->GetComponentsInChildren<UIWidget>())
            most = std::max(most, widget->Alpha());
        return most * panel.GetComponent<UIPanel>()->Alpha();
    }
};

/// The pieces of the HUD but for those of the running contracts' rows.
std::vector<Rect> WithoutTheList(std::vector<Rect> pieces, const RunningList& list)
{
    const auto rows = list.Rows();
    std::erase_if(pieces, [&](const Rect& piece) {
        return std::ranges::any_of(rows, [&](const auto& row) {
            const Rect& line = row.first;
            return piece.x >= line.x - 1 && piece.y >= line.y - 1 && piece.XMax() <= line.XMax() + 1 &&
                   piece.YMax() <= line.YMax() + 1;
        });
    });
    return pieces;
}
} // namespace

// A town's view pans and zooms little or not at all, so a plate that hangs under a quarter at the front would stay
// under the HUD: it rises up the quarter's front instead.
TEST_P(LayoutTest, TownNamePlatesLieClearOfTheHud)
{
    ArrangeLateGame(*this);
    const Camera& camera = GameManager::Instance()->m_CityCamera->GetCamera();
    const Rect screen{0, 0, ScreenSize().x, ScreenSize().y};
    int plates = 0;
    const int towns = ForEachTown(*this, "TownNamePlates", ScreenName(GetParam()), [&](const std::string& town) {
        // A row of the running contracts may lie over a mere edge of a plate, which stays readable then, but over no
        // more of it: even as it makes way, its words and the plate's would be drawn across each other.
        const RunningList list;
        const std::vector<Rect> hud = WithoutTheList(HudPieces(FadedList::AsDrawn), list);
        for (const Ref<QuarterView>& quarter : Scenes::FindAll<QuarterView>())
            if (const std::optional<Bounds> plate = quarter->NamePlateBounds();
                plate && quarter->GetComponentInParents<CityScreen>() == CityScreenManager::Instance()->GetCityScreen())
            {
                const Rect area = camera.WorldToScreen(*plate);
                if (!screen.Overlaps(area))
                    continue;
                ++plates;
                EXPECT_FALSE(IsUnderAPiece(area, hud)) << "the plate of " << quarter->Quarter()->Item()->Name()
                                                       << " in " << town << " lies under the HUD at " << Corners(area);
                for (const auto& [row, alpha] : list.Rows())
                {
                    const Rect under = Intersection(row, area);
                    EXPECT_LT(under.Area(), area.Area() / 4)
                        << "the plate of " << quarter->Quarter()->Item()->Name() << " in " << town
                        << " lies under a row of the running contracts at " << Corners(row);
                }
            }
    });
    EXPECT_EQ(towns, 5);
    EXPECT_GE(plates, 20);
}

namespace
{
/// A shield of the map, and a town's name, each as a rectangle of the screen.
std::vector<std::pair<std::string, std::function<Rect()>>> MapSigns()
{
    const Camera& view = *MapCameraController::Current()->CameraComponent();
    const Ref<MapShield> shield = [] {
        for (const Ref<MapShield>& each : Scenes::FindAll<MapShield>())
            if (each->GetSceneObject().Path().starts_with("Map/"))
                return each;
        return Ref<MapShield>();
    }();
    const Ref<CityMapSprite> town = Scenes::FindAll<CityMapSprite>().front();
    return {
        {"a shield",
         [&view, shield] { return view.WorldToScreen(shield->GetComponent<BoxCollider>()->WorldBounds()); }},
        {"a town's name", [&view, town] { return view.WorldToScreen(*town->NamePlateBounds()); }},
    };
}

/// Zoomed out, with the sign moved by `shift` pixels from the middle of the list's first line.
void PutUnderTheFirstLine(PlayTest& game, const RunningList& list, const std::function<Rect()>& sign, Vec2 shift = {})
{
    MapCameraController& camera = *MapCameraController::Current();
    camera.ZoomTo(camera.MinZoom());
    game.RunFor(2);
    const Vec2 by = list.Lines().front().Center() + shift - sign().Center();
    camera.HardUpdateCameraPosition(Vec2(camera.GetSceneObject().Position()) -
                                    by / camera.CameraComponent()->PixelsPerUnit());
}
} // namespace

// At the top of the map, zoomed out, the view cannot bring a sign out from under the list of running contracts, so the
// line that would cover much of one makes way, and comes back once nothing has lain under it for a while. It fades
// words and all, for words over a town's name leave neither readable, but only so far that its own words still read;
// the lines that cover nothing stay in full, so that the list does not read as switched off.
TEST_P(LayoutTest, TheRunningContractsMakeWayForTheSignsUnderThem)
{
    ArrangeLateGame(*this);
    const RunningList list;
    ASSERT_FALSE(list.Lines().empty());
    for (const auto& [kind, sign] : MapSigns())
    {
        SCOPED_TRACE(kind);
        PutUnderTheFirstLine(*this, list, sign);
        RunFor(1);
        ASSERT_TRUE(list.Lines().front().Overlaps(sign()))
            << "the sign at " << Corners(sign()) << " is not under the list";
        EXPECT_TRUE(list.panel.MakesWay()) << "the list covers " << kind;
        EXPECT_LE(list.MostOfLine(0), 0.45f) << "the line over the sign, words and all, lets it show through";
        EXPECT_GE(list.LineAlpha(0), 0.35f) << "the line's words no longer read";
        // As drawn, the HUD holds the lines in full, which a sign must still keep clear of, and not the faded one.
        const std::vector<Rect> drawn = HudPieces(FadedList::AsDrawn);
        const Rect faded = list.Lines().front();
        EXPECT_FALSE(IsUnderAPiece({faded.x + 4, faded.y + 4, faded.width - 8, faded.height - 8}, drawn))
            << "the faded line counts as drawn in full";
        int full = 0;
        for (std::size_t index = 1; index < list.Lines().size(); ++index)
            if (!list.Lines()[index].Overlaps(sign()))
            {
                ++full;
                EXPECT_EQ(list.LineAlpha(index), 1) << "line " << index << " covers nothing";
                EXPECT_TRUE(IsUnderAPiece(list.Lines()[index], drawn)) << "line " << index << " counts as not drawn";
            }
        EXPECT_GE(full, 1) << "no line stays in full";
        ScreenshotIfAsked(fmt::format("RunningContractsMakeWay-{}-{}x{}", kind.substr(kind.rfind(' ') + 1),
                                      GetParam().width, GetParam().height));
    }
    // With nothing under it, it is back.
    std::vector<Ref<SceneObject>> hidden;
    for (const Ref<MapShield>& each : Scenes::FindAll<MapShield>())
        hidden.push_back(&each->GetSceneObject());
    for (const Ref<CityMapSprite>& city : Scenes::FindAll<CityMapSprite>())
        hidden.push_back(city->NamePlate());
    for (const Ref<SceneObject>& object : hidden)
        object->SetActive(false);
    RunFor(2);
    EXPECT_FALSE(list.panel.MakesWay());
    for (std::size_t index = 0; index < list.Lines().size(); ++index)
        EXPECT_EQ(list.LineAlpha(index), 1) << "line " << index;
}

// A town's name that a window draws over in part, as a carousel's side cards beside the mine window, would read as
// written on the window: it is put away while the window is open, and comes back once it closes. The others stay.
TEST_P(LayoutTest, ATownsNameThatAWindowCoversInPartIsPutAwayTillTheWindowCloses)
{
    RunFor(1);
    std::set<std::string> before;
    for (const Ref<CityMapSprite>& town : Scenes::FindAll<CityMapSprite>())
        if (town->NamePlateBounds())
            before.insert(town->GetSceneObject().Name());
    // The colliery's group.
    OpenWindow("UIMineWindow", &MineOf(5), true);
    RunFor(3);
    const Camera& view = *MapCameraController::Current()->CameraComponent();
    const std::vector<Rect>& window = WindowPiecesOfThisFrame();
    ASSERT_FALSE(window.empty());
    int putAway = 0;
    for (const Ref<CityMapSprite>& town : Scenes::FindAll<CityMapSprite>())
    {
        const std::string name = town->GetSceneObject().Name();
        if (const std::optional<Bounds> plate = town->NamePlateBounds())
            EXPECT_FALSE(IsUnderAPiece(view.WorldToScreen(*plate), window))
                << "the name of " << name << " at " << Corners(view.WorldToScreen(*plate)) << " lies under the window";
        else if (before.contains(name))
            ++putAway;
    }
    ScreenshotIfAsked(fmt::format("NamesBesideAWindow-{}x{}", GetParam().width, GetParam().height));
    // The mine window's cards reach over the names of the towns to either side of the colliery.
    if (GetParam().width == 1280)
        EXPECT_GE(putAway, 1);
    CloseWindows();
    RunFor(1);
    for (const Ref<CityMapSprite>& town : Scenes::FindAll<CityMapSprite>())
        EXPECT_EQ(town->NamePlateBounds().has_value(), before.contains(town->GetSceneObject().Name()))
            << town->GetSceneObject().Name();
}

// A line over a mere edge of a sign hides little of it, and would be hard to read if it faded, as while the player pans
// a sign along the list's edge: it stays in full.
TEST_P(LayoutTest, TheRunningContractsStayInFullOverTheEdgeOfASign)
{
    ArrangeLateGame(*this);
    const RunningList list;
    ASSERT_FALSE(list.Lines().empty());
    for (const auto& [kind, sign] : MapSigns())
    {
        SCOPED_TRACE(kind);
        // Beside the first line's left end, under it by a sixth of the sign's width.
        const float beside = (list.Lines().front().width + sign().width) / 2 - sign().width / 6;
        PutUnderTheFirstLine(*this, list, sign, {-beside, 0});
        RunFor(1);
        const Rect under = Intersection(list.Lines().front(), sign());
        ASSERT_GT(under.Area(), 0) << "the sign at " << Corners(sign()) << " is not under the list";
        ASSERT_LE(under.Area(), 0.2f * sign().Area()) << "the line covers much of it";
        EXPECT_FALSE(list.panel.MakesWay());
        for (std::size_t index = 0; index < list.Lines().size(); ++index)
            EXPECT_EQ(list.LineAlpha(index), 1) << "line " << index;
        ScreenshotIfAsked(fmt::format("RunningContractsOverAnEdge-{}-{}x{}", kind.substr(kind.rfind(' ') + 1),
                                      GetParam().width, GetParam().height));
    }
}

// The list only shows: a tap on a shield that it makes way for reaches the shield.
TEST_P(LayoutTest, ATapOnAShieldUnderTheRunningContractsReachesTheShield)
{
    ArrangeLateGame(*this);
    const RunningList list;
    ASSERT_FALSE(list.Lines().empty());
    const Ref<MapShield> shield = [] {
        for (const Ref<MapShield>& each : Scenes::FindAll<MapShield>())
            if (each->GetSceneObject().Path().starts_with("Map/"))
                return each;
        return Ref<MapShield>();
    }();
    ASSERT_TRUE(shield);
    const Camera& view = *MapCameraController::Current()->CameraComponent();
    const auto sign = [&] { return view.WorldToScreen(shield->GetComponent<BoxCollider>()->WorldBounds()); };
    PutUnderTheFirstLine(*this, list, sign);
    RunFor(1);
    ASSERT_TRUE(list.Lines().front().Contains(sign().Center())) << "the shield is not under the list";
    ASSERT_TRUE(list.panel.MakesWay());
    int taps = 0;
    shield->OnShieldClick.Add(shield.Get(), [&taps] { ++taps; });
    Tap(Spot(sign().Center()));
    EXPECT_EQ(taps, 1) << "the list took the tap";
}

// With several contracts running the list may lie over a whole town, and the list only shows: a tap on the town under
// it enters the town.
TEST_P(LayoutTest, ATapOnATownUnderTheRunningContractsEntersTheTown)
{
    ArrangeLateGame(*this);
    const RunningList list;
    ASSERT_FALSE(list.Lines().empty());
    const Ref<CityMapSprite> town = Scenes::FindAll<CityMapSprite>().front();
    const Camera& view = *MapCameraController::Current()->CameraComponent();
    const auto picture = [&] { return view.WorldToScreen(town->GetComponent<BoxCollider>()->WorldBounds()); };
    PutUnderTheFirstLine(*this, list, picture);
    RunFor(1);
    ASSERT_TRUE(list.Lines().front().Contains(picture().Center())) << "the town is not under the list";
    Tap(Spot(picture().Center()));
    RunFor(2);
    EXPECT_EQ(GameManager::Instance()->GetMainCameraMode(), MainCameraMode::City) << "the list took the tap";
}

// A pan drags the signs under the list and out again, and a player's hand wobbles as it pans, so a sign at the list's
// edge slips under it and out many a time a second. The line makes way the while and does not blink with each slip:
// its alpha moves a little each frame and turns round seldom.
TEST_P(LayoutTest, TheRunningContractsDimSmoothlyWhileThePlayerPans)
{
    ArrangeLateGame(*this);
    const RunningList list;
    ASSERT_FALSE(list.Lines().empty());
    MapCameraController& camera = *MapCameraController::Current();
    for (const auto& [kind, sign] : MapSigns())
    {
        SCOPED_TRACE(kind);
        // From half a screen to the left of the list, the sign passes under it and on to the right, swaying back and
        // forth by most of its width three times a second, so that it slips in and out at either end of the line.
        const float across = ScreenSize().x / 2, perFrame = 8, sway = sign().width * 0.75f;
        const auto swayAt = [&](int frame) {
            return sway * std::sin(static_cast<float>(frame) * 2 * std::numbers::pi_v<float> / 10);
        };
        PutUnderTheFirstLine(*this, list, sign, {-across, 0});
        RunFor(2);
        const float start = list.MostOfLine(0);
        float biggestStep = 0, last = start;
        int turns = 0, direction = 0, covered = 0, slips = 0;
        bool wasCovered = false;
        const int frames = static_cast<int>(2 * across / perFrame);
        for (int frame = 0; frame < frames; ++frame)
        {
            const Vec2 step{perFrame + swayAt(frame + 1) - swayAt(frame), 0};
            camera.HardUpdateCameraPosition(Vec2(camera.GetSceneObject().Position()) -
                                            step / camera.CameraComponent()->PixelsPerUnit());
            Frames(1);
            const bool isCovered =
                std::ranges::any_of(list.Lines(), [&](const Rect& line) { return line.Overlaps(sign()); });
            covered += isCovered;
            slips += wasCovered && !isCovered;
            wasCovered = isCovered;
            const float alpha = list.MostOfLine(0);
            biggestStep = std::max(biggestStep, std::abs(alpha - last));
            if (const int now = alpha > last ? 1 : alpha < last ? -1 : 0; now != 0)
            {
                turns += direction != 0 && now != direction;
                direction = now;
            }
            last = alpha;
        }
        ASSERT_GE(slips, 3) << "the pan slipped the sign out from under the list and back, " << covered
                            << " frames under it";
        EXPECT_LE(biggestStep, 0.1f) << "it fades, it does not blink";
        // Down for the sign and up once it has gone; with each slip, it would turn twice.
        EXPECT_LE(turns, 2) << "with " << slips << " slips over " << frames << " frames";
    }
}

// The guide's arrow at a zone stands at the zone's heart and keeps its size on the screen while the balloon above the
// heart shrinks with the map, so it points up at the balloon from below, where it hides nothing of its sign at any
// zoom.
TEST_P(LayoutTest, AZoneGuidesArrowLeavesItsBalloonsWordsReadable)
{
    ReachLevel(12);
    MapCameraController& camera = *MapCameraController::Current();
    const Camera& view = *camera.CameraComponent();
    int zones = 0;
    for (const Ref<GlobalMapZone>& zone : GlobalMapZoneManager::Instance()->Zones())
        if (const Ref<ZoneBaloon> balloon = ZoneView::Of(*zone)->Baloon();
            balloon && !balloon->IsHidden() && !zone->Opened())
        {
            ZoneView::Of(*zone)->ShowGuide();
            const Ref<GuidePointer> arrow = Scenes::FindAll<GuidePointer>().front();
            EXPECT_EQ(arrow->GetComponent<UIWorldAnchor>()->WorldOffset, zone->Center());
            const Ref<UILabel> words = balloon->GetComponentInChildren<UILabel>();
            for (const float zoom : {camera.MinZoom(), camera.MaxZoom()})
            {
                camera.ZoomTo(zoom);
                RunFor(2);
                camera.HardUpdateCameraPosition(Vec2(balloon->GetSceneObject().Position()));
                // Through the arrow's whole bob.
                for (int frame = 0; frame < 30; ++frame)
                {
                    Frames(1);
                    EXPECT_FALSE(OnScreen(arrow->GetSceneObject(), *HudCameraFor(arrow->GetSceneObject()))
                                     .Overlaps(OnScreen(words->GetSceneObject(), view)))
                        << zone->GetSceneObject().Path() << " at zoom " << zoom;
                }
            }
            if (zones == 0)
                ScreenshotIfAsked(fmt::format("ZoneGuide-{}x{}", GetParam().width, GetParam().height));
            ZoneView::Of(*zone)->HideGuide();
            ++zones;
        }
    EXPECT_GE(zones, 3);
}

namespace
{
/// The places that a guide looks at on the map, as the plot's guides do: the mines, the towns, the map's buildings and
/// quarters, and the middles of the routes.
std::vector<std::pair<std::string, Vec3>> GuidesPlaces()
{
    std::vector<std::pair<std::string, Vec3>> places;
    const auto add = [&](const Component& view) {
        if (view.GetSceneObject().IsActiveInHierarchy())
            places.emplace_back(view.GetSceneObject().Path(), view.GetSceneObject().Position());
    };
    for (const Ref<MineMapSprite>& mine : Scenes::FindAll<MineMapSprite>())
        add(*mine);
    for (const Ref<CityMapSprite>& city : Scenes::FindAll<CityMapSprite>())
        add(*city);
    for (const Ref<MapSiteView>& site : Scenes::FindAll<MapSiteView>())
        add(*site);
    for (const Ref<RouteLogic>& route : RouteManager::Instance()->Routes())
        if (route->State() == RouteState::Working)
            places.emplace_back(fmt::format("the middle of route {}", route->Id()), route->GetPoint(0.5f).m_Position);
    return places;
}

/// Whether the camera stands at the edge of where the map lets it stand, on either axis.
bool IsHeldByTheMapsEdge(const MapCameraController& camera)
{
    const Vec2 half =
        Vec2(camera.CameraComponent()->Aspect(), 1) * camera.Zoom() * MapCameraController::BASE_CAMERA_ORTHO_SIZE;
    const Rect& bounds = camera.HardRestrictionBounds();
    const Vec2 at(camera.GetSceneObject().Position());
    const Vec2 low = bounds.Min() + half, high = bounds.Max() - half;
    return glm::any(glm::lessThan(glm::abs(at - low), Vec2(2))) ||
           glm::any(glm::lessThan(glm::abs(at - high), Vec2(2)));
}
} // namespace

// A guide's look at a place steps aside, where the map lets the camera, so that no town's name lies under the HUD as
// the player sees it. Each look is counted, at the zoom of a new game and at the farthest, which the first view of a
// later launch often has; only where the camera stands at the map's edge may a name stay under the HUD.
TEST_P(LayoutTest, AGuidesLookAtAPlaceLeavesNoTownsNameUnderTheHud)
{
    OpenEverything(*this, 3);
    MapCameraController& camera = *MapCameraController::Current();
    const Camera& view = *camera.CameraComponent();
    const Rect screen{0, 0, ScreenSize().x, ScreenSize().y};
    int looks = 0, covered = 0, held = 0;
    std::vector<std::tuple<float, std::string, Vec3>> table;
    for (const float zoom : {camera.Zoom(), camera.MaxZoom()})
        for (const auto& [what, place] : GuidesPlaces())
            table.emplace_back(zoom, what, place);
    for (const auto& [zoom, what, place] : table)
    {
        // As a player's look at the map ends the one before.
        camera.FinishFocusing();
        camera.ZoomTo(zoom);
        MapLook::FocusOn(place);
        RunFor(2.5f);
        ++looks;
        const std::vector<Rect> hud = HudPieces(FadedList::AsDrawn);
        for (const Ref<CityMapSprite>& city : Scenes::FindAll<CityMapSprite>())
            if (const std::optional<Bounds> plate = city->NamePlateBounds();
                plate && screen.Overlaps(view.WorldToScreen(*plate)) && IsUnderAPiece(view.WorldToScreen(*plate), hud))
            {
                ++covered;
                if (IsHeldByTheMapsEdge(camera))
                    ++held;
                else
                    ADD_FAILURE() << "a look at " << what << " at zoom " << zoom << " leaves the name of "
                                  << city->GetSceneObject().Name() << " under the HUD at "
                                  << Corners(view.WorldToScreen(*plate));
                ScreenshotIfAsked(fmt::format("GuidesLook-{}-{}x{}", looks, GetParam().width, GetParam().height));
            }
    }
    std::cout << fmt::format("{} looks, {} names under the HUD, {} of them with the camera at the map's edge\n", looks,
                             covered, held);
    EXPECT_GE(looks, 60);
}

namespace
{
/// The pin shown over the place that a guide marks, if there is one.
Ref<MapShield> PinOf(const BaseGuide& guide)
{
    // Its own, or the one that stands at its place, as a plot's over the quarter that is built on it.
    const SceneObject& place = guide.GetGuidePosition();
    for (const Ref<MapShield>& pin : place.GetComponentsInChildren<MapShield>())
        if (pin->GetSceneObject().IsActiveInHierarchy())
            return pin;
    for (const Ref<MapShield>& pin : Scenes::FindAll<MapShield>())
        if (pin->GetSceneObject().IsActiveInHierarchy() &&
            glm::distance(Vec2(pin->GetSceneObject().Position()), Vec2(place.Position())) < 10)
            return pin;
    return nullptr;
}

/// Whether the pin stands on the map or in the town on the screen, and is shown.
bool IsSeen(const MapShield& pin)
{
    const Ref<CityScreen> town = pin.GetComponentInParents<CityScreen>();
    const bool inTown = GameManager::Instance()->GetMainCameraMode() == MainCameraMode::City;
    return pin.GetSceneObject().IsActiveInHierarchy() &&
           (inTown ? town && town == CityScreenManager::Instance()->GetCityScreen() : !town);
}

/// The face of a pin, on the screen.
Rect FaceOf(const MapShield& pin, const Camera& camera)
{
    const Affine& placement = pin.GetSceneObject().WorldTransform();
    const float half = MapShield::FACE_HALF_WIDTH;
    return camera.WorldToScreen(
        Bounds{placement.Point({-half, 0, 0}), placement.Point({half, MapShield::FACE_TOP, 0})});
}

Rect Inset(const Rect& rect, float by)
{
    return {rect.x + by, rect.y + by, rect.width - 2 * by, rect.height - 2 * by};
}

/// How far apart two rectangles lie; 0 when they touch or overlap.
float Gap(const Rect& a, const Rect& b)
{
    const Vec2 apart = glm::max(glm::max(a.Min() - b.Max(), b.Min() - a.Max()), Vec2(0));
    return glm::length(apart);
}

/// Shows the guide of each view that has a pin on the screen, brought to its middle if asked, and checks through the
/// arrow's whole bob that it points at the pin from close by, and covers neither the pin nor the view's name plate.
/// Answers how many it checked.
template <class View>
int CheckArrowsBesidePins(PlayTest& game, const Camera& camera, const std::function<std::optional<Rect>(View&)>& words,
                          bool bringToTheMiddle = false)
{
    const Rect screen{0, 0, ScreenSize().x, ScreenSize().y};
    int checked = 0;
    for (const Ref<View>& view : Scenes::FindAll<View>())
    {
        const Ref<BaseGuide> guide = view->template GetComponent<BaseGuide>();
        const Ref<MapShield> pin = guide ? PinOf(*guide) : nullptr;
        const auto pinRect = [&] { return FaceOf(*pin, camera); };
        if (pin && bringToTheMiddle)
        {
            MapCameraController::Current()->HardUpdateCameraPosition(Vec2(pin->GetSceneObject().Position()));
            game.Frames(2);
        }
        if (!pin || !screen.Contains(pinRect().Min()) || !screen.Contains(pinRect().Max()))
            continue;
        guide->ShowGuide();
        const Ref<GuidePointer> arrow = guide->Shield();
        EXPECT_TRUE(arrow) << view->GetSceneObject().Path();
        if (!arrow)
            continue;
        ++checked;
        for (int frame = 0; frame < 30; ++frame)
        {
            game.Frames(1);
            const Rect drawn = OnScreen(arrow->GetSceneObject(), camera);
            // Its tip rests on its pin's edge; the corners of a shield's point and of the arrow's picture are clear.
            constexpr float kEdge = 4;
            for (const Ref<MapShield>& other : Scenes::FindAll<MapShield>())
                if (IsSeen(*other))
                    EXPECT_FALSE(drawn.Overlaps(Inset(FaceOf(*other, camera), kEdge)))
                        << view->GetSceneObject().Path() << ": the arrow hides "
                        << (other == pin ? "its pin" : other->GetSceneObject().Path());
            EXPECT_LE(Gap(drawn, pinRect()), pinRect().width / 2) << view->GetSceneObject().Path() << ": far off";
            if (const std::optional<Rect> plate = words(*view))
                EXPECT_FALSE(drawn.Overlaps(*plate)) << view->GetSceneObject().Path() << ": the arrow hides its name";
        }
        guide->HideGuide();
    }
    return checked;
}
} // namespace

// The guide's arrow at a mine, a site to build, a town, a quarter or a plot stands beside its pin and points at it, so
// that the player still sees what the pin shows and reads the name under it, on the map at any zoom and in the towns.
TEST_P(LayoutTest, AGuidesArrowPointsAtAPinOnTheMapFromItsSide)
{
    MapCameraController& camera = *MapCameraController::Current();
    const Camera& map = *camera.CameraComponent();
    const auto noWords = [](auto&) { return std::optional<Rect>(); };
    const auto cityName = [&](CityMapSprite& city) -> std::optional<Rect> {
        const std::optional<Bounds> plate = city.NamePlateBounds();
        return plate ? std::optional(map.WorldToScreen(*plate)) : std::nullopt;
    };
    int pins = 0;
    for (const float zoom : {camera.MinZoom(), camera.MaxZoom()})
    {
        camera.ZoomTo(zoom);
        RunFor(2);
        pins += CheckArrowsBesidePins<MineMapSprite>(*this, map, noWords, true);
        pins += CheckArrowsBesidePins<MapBuildingView>(*this, map, noWords, true);
        pins += CheckArrowsBesidePins<CityMapSprite>(*this, map, cityName, true);
    }
    EXPECT_GE(pins, 6);
    ScreenshotIfAsked(fmt::format("GuideAtAPin-{}x{}", GetParam().width, GetParam().height), [&] {
        camera.ZoomTo(camera.MinZoom());
        const Ref<MineMapSprite> mine = Scenes::FindAll<MineMapSprite>().front();
        camera.HardUpdateCameraPosition(Vec2(mine->GetSceneObject().Position()));
        for (const Ref<MineMapSprite>& each : Scenes::FindAll<MineMapSprite>())
            each->ShowGuide(5);
        RunFor(1);
    });
}

TEST_P(LayoutTest, AGuidesArrowPointsAtAPinInATownFromItsSide)
{
    ArrangeLateGame(*this);
    int pins = 0;
    const Camera& town = GameManager::Instance()->m_CityCamera->GetCamera();
    for (const Ref<CityMapSprite>& city : Scenes::FindAll<CityMapSprite>())
    {
        ASSERT_TRUE(GameManager::Instance()->ShowCityScreen(city)) << city->GetSceneObject().Path();
        RunFor(2);
        const auto shown = [](const Component& view) {
            return view.GetComponentInParents<CityScreen>() == CityScreenManager::Instance()->GetCityScreen();
        };
        pins += CheckArrowsBesidePins<QuarterView>(*this, town, [&](QuarterView& quarter) -> std::optional<Rect> {
            const std::optional<Bounds> plate = shown(quarter) ? quarter.NamePlateBounds() : std::nullopt;
            return plate ? std::optional(town.WorldToScreen(*plate)) : std::nullopt;
        });
        pins += CheckArrowsBesidePins<BuildingZoneView>(*this, town, [](auto&) { return std::optional<Rect>(); });
        if (city == Scenes::FindAll<CityMapSprite>().front())
            ScreenshotIfAsked(fmt::format("GuideAtATownsPins-{}x{}", GetParam().width, GetParam().height), [&] {
                for (const Ref<QuarterView>& quarter : Scenes::FindAll<QuarterView>())
                    if (shown(*quarter))
                        quarter->ShowGuide(5);
                RunFor(1);
            });
        GameManager::Instance()->HideCityScreen();
        RunFor(1);
    }
    EXPECT_GE(pins, 5);
}

// The guide to a quarter of the map marks its pin with the interface's arrow, which stands beside the pin as well.
TEST_P(LayoutTest, TheInterfacesArrowAtAMapQuartersPinStandsBesideIt)
{
    OpenEverything(*this, 0);
    MapCameraController& camera = *MapCameraController::Current();
    const Camera& map = *camera.CameraComponent();
    int pins = 0;
    for (const Ref<MapQuarterLogic>& quarter : MapQuartersManager::Instance()->Quarters())
    {
        const Ref<MapQuarterView> view = quarter->GetComponent<MapQuarterView>();
        const Ref<MapShield> pin = view ? MapShield::ShownAt(*view->ShieldPosition()) : nullptr;
        if (!pin || !IsSeen(*pin))
            continue;
        Guide::FindMapQuarters({quarter}, {}, false);
        RunFor(3);
        const auto& pointers = GUIManager::Instance()->m_Pointer->Pointers();
        ASSERT_FALSE(pointers.empty()) << quarter->GetSceneObject().Path();
        const SceneObject& arrow = *pointers.front()->m_PointerTransform;
        ++pins;
        for (int frame = 0; frame < 30; ++frame)
        {
            Frames(1);
            const Rect drawn = OnScreen(arrow, *GUIManager::Instance()->m_Pointer->GetComponentInParents<Camera>()),
                       face = FaceOf(*pin, map);
            EXPECT_FALSE(drawn.Overlaps(Inset(face, 4)))
                << quarter->GetSceneObject().Path() << ": the arrow hides the pin";
            EXPECT_LE(Gap(drawn, face), face.width / 2) << quarter->GetSceneObject().Path() << ": far off";
        }
        if (pins == 1)
            ScreenshotIfAsked(fmt::format("InterfaceArrowAtAPin-{}x{}", GetParam().width, GetParam().height));
        Guide::RemoveAllPointers();
        RunFor(1);
    }
    EXPECT_GE(pins, 2);
}

// Panned under a button of the bottom HUD, a shield is drawn under the button's ring, and a tap there presses the
// button rather than the shield.
TEST_P(LayoutTest, AButtonOfTheHudOverAShieldTakesTheTap)
{
    ArrangeLateGame(*this);
    MapCameraController& camera = *MapCameraController::Current();
    const Camera& view = *camera.CameraComponent();
    for (const std::string button : {"Shop", "Craft", "Events", "Depot"})
    {
        SCOPED_TRACE(button);
        const Vec2 spot = OnScreen(Part(button), *HudCameraFor(Part(button))).Center();
        const auto sign = [&](const MapShield& shield) {
            return view.WorldToScreen(shield.GetComponent<BoxCollider>()->WorldBounds());
        };
        Ref<MapShield> under;
        for (const Ref<MapShield>& shield : GUIManager::Instance()->MapShields())
        {
            if (!shield->IsActiveAndEnabled())
                continue;
            camera.HardUpdateCameraPosition(Vec2(camera.GetSceneObject().Position()) -
                                            (spot - sign(*shield).Center()) / view.PixelsPerUnit());
            Frames(2);
            if (shield->IsActiveAndEnabled() && sign(*shield).Contains(spot))
            {
                under = shield;
                break;
            }
        }
        ASSERT_TRUE(under) << "no shield could be brought under " << button;
        int shieldTaps = 0, buttonTaps = 0;
        under->OnShieldClick.Add(under.Get(), [&](auto&&...) { ++shieldTaps; });
        UIBaseButton& pressed = *Part(button).GetComponent<UIBaseButton>();
        pressed.OnButtonClick.Add(under.Get(), [&](auto&&...) { ++buttonTaps; });
        ScreenshotIfAsked(fmt::format("ShieldUnder{}-{}x{}", button, GetParam().width, GetParam().height));
        Tap(Spot(spot));
        RunFor(1);
        EXPECT_EQ(shieldTaps, 0) << "the shield took the tap";
        EXPECT_EQ(buttonTaps, 1) << "the button missed it";
        under->OnShieldClick.RemoveAll(under.Get());
        pressed.OnButtonClick.RemoveAll(under.Get());
        CloseWindows();
    }
}

// A quarter's timer stands between its name plate and its shield, so a plate that rises clear of the HUD stops short
// of the timer or goes over the shield; the two never lie on each other.
TEST_P(LayoutTest, ARisenNamePlateLeavesItsQuartersTimerReadable)
{
    // Building on each free plot at the front of the town, the lowest quarter of the screen, where the HUD lies.
    std::set<std::pair<float, float>> taken;
    for (const Ref<BaseQuarterLogic>& quarter : CityScreenManager::Instance()->Cities().front()->GetQuarters())
        if (const Vec2 at = quarter->Profile().m_Position; quarter->IsPlaced())
            taken.emplace(at.x, at.y);
    for (const Ref<BaseQuarterLogic>& quarter : CityScreenManager::Instance()->Cities().front()->GetQuarters())
        if (const Vec2 at = quarter->Profile().m_Position; taken.emplace(at.x, at.y).second)
            quarter->StartBuilding();
    ASSERT_TRUE(GameManager::Instance()->ShowCityScreen(Scenes::FindAll<CityMapSprite>().front()));
    RunFor(1);
    const Camera& camera = GameManager::Instance()->m_CityCamera->GetCamera();
    for (const Ref<QuarterView>& view :
         CityScreenManager::Instance()->GetCityScreen()->GetComponentsInChildren<QuarterView>())
        if (view->Quarter()->IsUnderConstruction() &&
            camera.WorldToScreen(view->GetSceneObject().Position()).y > ScreenSize().y / 4)
            view->Quarter()->FinishBuilding(true);
    RunFor(1);
    ScreenshotIfAsked(fmt::format("TimersAndPlates-{}x{}", GetParam().width, GetParam().height));
    int timers = 0, passed = 0;
    for (const Ref<QuarterView>& view :
         CityScreenManager::Instance()->GetCityScreen()->GetComponentsInChildren<QuarterView>())
    {
        const Ref<SceneObject> timer = view->GetSceneObject().FindChild("Timer");
        const std::optional<Bounds> plate = view->NamePlateBounds();
        if (!plate || !timer || !timer->IsActiveInHierarchy())
            continue;
        ++timers;
        const Rect dial = camera.WorldToScreen(timer->GetComponentInChildren<Sprite>()->WorldBounds());
        const Rect name = camera.WorldToScreen(*plate);
        passed += name.y > dial.YMax();
        EXPECT_FALSE(name.Overlaps(dial))
            << "the plate of " << view->Quarter()->Item()->Name() << " lies on its timer at " << Corners(dial);
    }
    EXPECT_GE(timers, 3);
    EXPECT_GE(passed, 1) << "no plate had to rise past its timer";
}

namespace
{
using TownSigns = BiggerScreenTest;

/// The names and timers of the quarters of the town on the screen that lie on the screen, as rectangles of it.
std::vector<std::pair<std::string, Rect>> NamesAndTimers()
{
    const Camera& camera = GameManager::Instance()->m_CityCamera->GetCamera();
    const Rect screen{0, 0, ScreenSize().x, ScreenSize().y};
    std::vector<std::pair<std::string, Rect>> found;
    for (const Ref<QuarterView>& view :
         CityScreenManager::Instance()->GetCityScreen()->GetComponentsInChildren<QuarterView>())
    {
        const std::string quarter = fmt::format("{} {}", view->Quarter()->Item()->Name(), view->Quarter()->Id());
        if (const std::optional<Bounds> plate = view->NamePlateBounds())
            found.emplace_back("the name of " + quarter, camera.WorldToScreen(*plate));
        if (const Ref<SceneObject> timer = view->GetSceneObject().FindChild("Timer"); timer->IsActiveInHierarchy())
            found.emplace_back("the timer of " + quarter,
                               camera.WorldToScreen(timer->GetComponentInChildren<Sprite>()->WorldBounds()));
    }
    std::erase_if(found, [&](const auto& sign) { return !screen.Overlaps(sign.second); });
    return found;
}

/// Shows the first town at each zoom that its camera allows, and checks that no name or timer lies under the HUD or
/// on another. Answers how many it checked.
int CheckTheFirstTown(PlayTest& game, const std::string& when)
{
    EXPECT_TRUE(GameManager::Instance()->ShowCityScreen(Scenes::FindAll<CityMapSprite>().front()));
    CityCameraController& camera = *GameManager::Instance()->m_CityCamera;
    std::vector<float> zooms{camera.Zoom(), camera.MinZoom(), camera.MaxZoom()};
    zooms.erase(std::unique(zooms.begin(), zooms.end()), zooms.end());
    int checked = 0;
    for (const float zoom : zooms)
    {
        SCOPED_TRACE(fmt::format("{} at zoom {}", when, zoom));
        camera.ZoomTo(zoom);
        game.RunFor(2);
        game.ScreenshotIfAsked(fmt::format("TownSigns-{}-{:.2f}", when, zoom));
        // A line of the running contracts that lies over much of a sign makes way, and one in full may lie over a
        // mere edge of one.
        const RunningList list;
        const std::vector<Rect> hud = WithoutTheList(HudPieces(FadedList::AsDrawn), list);
        const auto signs = NamesAndTimers();
        checked += static_cast<int>(signs.size());
        for (auto sign = signs.begin(); sign != signs.end(); ++sign)
        {
            EXPECT_FALSE(IsUnderAPiece(sign->second, hud))
                << sign->first << " lies under the HUD at " << Corners(sign->second);
            for (const auto& [row, alpha] : list.Rows())
                EXPECT_TRUE(alpha < 1 || Intersection(row, sign->second).Area() < sign->second.Area() / 4)
                    << sign->first << " at " << Corners(sign->second)
                    << " lies under a row of the running contracts at " << Corners(row);
            for (auto other = std::next(sign); other != signs.end(); ++other)
                EXPECT_FALSE(sign->second.Overlaps(other->second))
                    << sign->first << " at " << Corners(sign->second) << " and " << other->first << " at "
                    << Corners(other->second) << " lie on each other";
        }
    }
    GameManager::Instance()->HideCityScreen();
    game.RunFor(1);
    return checked;
}
} // namespace

// The screens of the players who found a town's names and timers under the HUD or under each other; the first two
// and 1280x720 zoom the town, and so does the bigger interface.
INSTANTIATE_TEST_SUITE_P(, TownSigns,
                         testing::Values(BiggerScreenCase{1024, 576, false}, BiggerScreenCase{1024, 768, false},
                                         BiggerScreenCase{1280, 720, false}, BiggerScreenCase{1600, 900, false},
                                         BiggerScreenCase{1920, 1080, false}, BiggerScreenCase{1920, 1080, true}),
                         BiggerScreenCase::Name);

// A name or timer that the HUD would cover rises up its quarter's front, or on over its shield, and keeps off the
// names and timers of the other quarters, at every zoom that the town allows: in the town of a new game whose first
// plots are being built, and in a late one where some are free, some being built and the rest built.
TEST_P(TownSigns, LieClearOfTheHudAndOfEachOther)
{
    const auto buildOnEveryOtherFreePlot = [] {
        const Ptr<CityScreenLogic> town = CityScreenManager::Instance()->Cities().front();
        int free = 0;
        for (const Ptr<BuildingZoneLogic>& plot : town->BuildingZones())
            if (plot->State() == BuildingZoneState::WaitForBuild && free++ % 2 == 0)
                for (const Ref<BaseQuarterLogic>& quarter : town->GetQuarters())
                    if (quarter->ZoneBuildingId() == plot->ItemId() && town->StartBuildingQuarter(quarter->Id()))
                        break;
    };
    const std::string screen =
        fmt::format("{}x{}{}", GetParam().width, GetParam().height, GetParam().bigger ? "Bigger" : "");
    // A few levels in, when the first plots can be built on.
    ReachLevel(5);
    buildOnEveryOtherFreePlot();
    EXPECT_GE(CheckTheFirstTown(*this, "New-" + screen), 6);
    ArrangeLateGame(*this);
    buildOnEveryOtherFreePlot();
    EXPECT_GE(CheckTheFirstTown(*this, "Late-" + screen), 15);
}

namespace
{
std::vector<std::string> WhereTheSignsLie()
{
    std::vector<std::string> signs;
    for (const auto& [sign, area] : NamesAndTimers())
        signs.push_back(sign + " at " + Corners(area));
    return signs;
}
} // namespace

// Quarters started on the free plots while their town is on the screen have their names and timers, and those of the
// quarters round them, where a fresh look at the whole town puts them.
TEST_F(PlayTest, ATownLaysOutItsSignsAgainAsQuartersAreStartedInIt)
{
    SetScreenSize(1024, 576);
    StartPlaying();
    ReachLevel(10);
    ASSERT_TRUE(GameManager::Instance()->ShowCityScreen(Scenes::FindAll<CityMapSprite>().front()));
    RunFor(2);
    const std::size_t before = NamesAndTimers().size();
    const Ptr<CityScreenLogic> town = CityScreenManager::Instance()->Cities().front();
    for (const Ptr<BuildingZoneLogic>& plot : town->BuildingZones())
        if (plot->State() == BuildingZoneState::WaitForBuild)
            for (const Ref<BaseQuarterLogic>& quarter : town->GetQuarters())
                if (quarter->ZoneBuildingId() == plot->ItemId() && town->StartBuildingQuarter(quarter->Id()))
                    break;
    RunFor(2);
    const std::vector<std::string> laidOut = WhereTheSignsLie();
    EXPECT_GE(laidOut.size(), before + 2) << "too few quarters were started";
    CityScreenManager::Instance()->GetCityScreen()->Signs().ViewsChanged();
    RunFor(1);
    EXPECT_EQ(laidOut, WhereTheSignsLie());
}

namespace
{
using TownSignsBesideTheCards = BiggerScreenTest;

/// What the clouds at the sides of the town on the screen hide of its names, as rectangles of the screen.
std::vector<Rect> CloudsAtTheSides()
{
    const Camera& camera = GameManager::Instance()->m_CityCamera->GetCamera();
    std::vector<Rect> clouds;
    for (const Ref<QuarterView>& view :
         CityScreenManager::Instance()->GetCityScreen()->GetComponentsInChildren<QuarterView>())
        if (const Ref<SceneObject> name = view->GetSceneObject().FindChild("Name"); name && clouds.empty())
            for (const Rect& cloud : CityBorder::CloudsOver(*name))
                clouds.push_back(camera.WorldToScreen(Bounds{Vec3(cloud.Min(), 0), Vec3(cloud.Max(), 0)}));
    return clouds;
}

/// The pins of the quarters and plots of the town on the screen that lie on the screen, by their lot, as rectangles
/// of the screen where they take taps.
std::vector<std::pair<std::string, Rect>> TownPins()
{
    const Ref<CityScreen> town = CityScreenManager::Instance()->GetCityScreen();
    const Camera& camera = GameManager::Instance()->m_CityCamera->GetCamera();
    const Rect screen{0, 0, ScreenSize().x, ScreenSize().y};
    std::vector<std::pair<std::string, Rect>> found;
    for (const Ref<LotView>& lot : town->GetComponentsInChildren<LotView>())
        if (const Ref<MapShield> pin = lot->Shield();
            pin && pin->GetSceneObject().IsActiveInHierarchy() && lot->GetComponentInParents<CityScreen>() == town)
            if (const Rect area = camera.WorldToScreen(pin->GetComponent<BoxCollider>()->WorldBounds());
                screen.Overlaps(area))
                found.emplace_back(fmt::format("the pin of {}", NameOf(lot->GetSceneObject())), area);
    return found;
}
} // namespace

INSTANTIATE_TEST_SUITE_P(, TownSignsBesideTheCards,
                         testing::Values(BiggerScreenCase{1024, 768, false}, BiggerScreenCase{1024, 768, true},
                                         BiggerScreenCase{1280, 720, false}, BiggerScreenCase{1280, 720, true},
                                         BiggerScreenCase{1920, 1080, false}, BiggerScreenCase{1920, 1080, true}),
                         BiggerScreenCase::Name);

// In a late game with the side cards of offers and events shown at the right and many contracts running, every town's
// names and timers keep clear of the cards and the list, as of the rest of the HUD, with a little room between; a line
// that lies over much of one makes way for it.
TEST_P(TownSignsBesideTheCards, LieClearOfThemInEveryTown)
{
    ArrangeLateGame(*this);
    for (int index = 0; index < 4; ++index)
        UIHUDShieldPanel::Current()->CreateShield(MakeOffer());
    UIHUDShieldPanel::Current()->CreateShield(ReputationEventManager::Instance());
    RunFor(2);
    CloseWindows();
    const int towns =
        ForEachTown(*this, "TownSignsBesideTheCards", ScreenName(GetParam()), [&](const std::string& town) {
            const RunningList list;
            const std::vector<Rect> hud = WithoutTheList(HudPieces(FadedList::AsDrawn), list);
            const std::vector<Rect> clouds = CloudsAtTheSides();
            // Nor does one hug an edge of the HUD, where it reads as tucked under it.
            const float gap = 0.007f * ScreenSize().y;
            for (const auto& [sign, area] : NamesAndTimers())
            {
                EXPECT_FALSE(IsUnderAPiece(Grown(area, gap), hud))
                    << "in " << town << " " << sign << " lies under the HUD or against it at " << Corners(area);
                // One that the screen's edge cuts hangs over a quarter that the clouds hide too.
                const bool whole = Intersection(area, {0, 0, ScreenSize().x, ScreenSize().y}) == area;
                EXPECT_FALSE(whole && IsUnderAPiece(area, clouds))
                    << "in " << town << " " << sign << " runs under the clouds at the town's side at " << Corners(area);
                for (const auto& [row, alpha] : list.Rows())
                    EXPECT_TRUE(alpha < 1 || Intersection(row, area).Area() < area.Area() / 4)
                        << "in " << town << " " << sign << " lies under a row of the running contracts at "
                        << Corners(row);
            }
        });
    EXPECT_EQ(towns, 5);
}

namespace
{
using TownPinsBesideTheCards = BiggerScreenTest;
} // namespace

// At 1024x768 with the bigger interface the quarters at the right edge of Kestrel Ridge and Gullhaven stand under the
// friends' card, with no room on their lots for their pins to come out.
INSTANTIATE_TEST_SUITE_P(, TownPinsBesideTheCards,
                         testing::Values(BiggerScreenCase{1024, 768, false}, BiggerScreenCase{1280, 720, false},
                                         BiggerScreenCase{1280, 720, true}, BiggerScreenCase{1920, 1080, false},
                                         BiggerScreenCase{1920, 1080, true}),
                         BiggerScreenCase::Name);

// In a late game with the cards at the right that it shows, four offers in a block two cards high, an event and the
// friends, no pin of a town's quarters and plots lies under a card, its round background included, or against it: one
// that would moves down, up or aside over its lot, as the houses' of Gullhaven did at 1280x720 and the bank's there
// from under the block, to a place clear of the rest of the HUD too, and the names and timers keep off it there. A pin
// that it would lie on makes way in turn, as Kestrel Ridge's market's did for its manufactory's, which stood half
// behind it. A line of the running contracts that lies over much of one makes way for it.
TEST_P(TownPinsBesideTheCards, ComeOutFromUnderThemInEveryTown)
{
    ArrangeLateGame(*this);
    for (int index = 0; index < 4; ++index)
        UIHUDShieldPanel::Current()->CreateShield(MakeOffer());
    UIHUDShieldPanel::Current()->CreateShield(LocationManager::Instance()->FindLocation(LocationIds::kChristmas));
    RunFor(2);
    CloseWindows();
    std::size_t pins = 0, moved = 0;
    const int towns =
        ForEachTown(*this, "TownPinsBesideTheCards", ScreenName(GetParam()), [&](const std::string& town) {
            const RunningList list;
            const std::vector<Rect> hud = WithoutTheList(HudPieces(FadedList::AsDrawn), list), cards = SideCardPieces();
            const float gap = 0.007f * ScreenSize().y;
            const Camera& camera = GameManager::Instance()->m_CityCamera->GetCamera();
            const auto signs = NamesAndTimers();
            const auto shown = TownPins();
            pins += shown.size();
            for (const auto& [pin, area] : shown)
                EXPECT_FALSE(IsUnderAPiece(Grown(area, gap), cards))
                    << "in " << town << " " << pin << " lies under a card or against it at " << Corners(area);
            std::vector<std::pair<std::string, Rect>> faces;
            for (const Ref<LotView>& lot :
                 CityScreenManager::Instance()->GetCityScreen()->GetComponentsInChildren<LotView>())
                if (const Ref<MapShield> pin = lot->Shield(); pin && pin->GetSceneObject().IsActiveInHierarchy())
                {
                    const std::string name = NameOf(lot->GetSceneObject());
                    const Rect face = FaceOf(*pin, camera);
                    for (const auto& [other, area] : faces)
                        EXPECT_EQ(Intersection(face, area).Area(), 0)
                            << "in " << town << " the pin of " << name << " at " << Corners(face) << " and the pin of "
                            << other << " at " << Corners(area) << " lie on each other";
                    faces.emplace_back(name, face);
                }
            for (const Ref<LotView>& lot :
                 CityScreenManager::Instance()->GetCityScreen()->GetComponentsInChildren<LotView>())
                if (const Ref<MapShield> pin = lot->Shield();
                    pin && pin->GetSceneObject().IsActiveInHierarchy() && lot->ShieldShift() != Vec2(0))
                {
                    ++moved;
                    const std::string name = NameOf(lot->GetSceneObject());
                    const Rect area = camera.WorldToScreen(pin->GetComponent<BoxCollider>()->WorldBounds());
                    EXPECT_FALSE(IsUnderAPiece(Grown(area, gap), hud))
                        << "in " << town << " the pin of " << name << " moved under the HUD at " << Corners(area);
                    for (const auto& [row, alpha] : list.Rows())
                        EXPECT_TRUE(alpha < 1 || Intersection(row, area).Area() < area.Area() / 4)
                            << "in " << town << " the pin of " << name << " moved under the running contracts";
                    const Rect face = FaceOf(*pin, camera);
                    for (const auto& [sign, plate] : signs)
                        EXPECT_LT(Intersection(face, plate).Area(), plate.Area() / 4)
                            << "in " << town << " " << sign << " at " << Corners(plate) << " lies under the pin of "
                            << name << ", moved out from under the cards";
                }
        });
    EXPECT_EQ(towns, 5);
    EXPECT_GE(pins, 20u);
    if (GetParam().width == 1280)
        EXPECT_GE(moved, 1u) << "no pin had to move";
}
