// The guide's arrow beside a sign of the map or a town, or beside a card's Start, leaves the other signs, the names of
// the towns and their quarters, the words of the cards round it and the HUD to be read, and lies under no cloud.

#include "base/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/scene/Scenes.h"
#include "game/city/BuildingZoneLogic.h"
#include "game/city/CityLogic.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/content/device/RunOptions.h"
#include "game/core/GameManager.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/ArrowBesideControl.h"
#include "game/hud/HudFrame.h"
#include "game/hud/UIHighlightPointer.h"
#include "game/hud/UIRouteSelectingPanel.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/city/BuildingZoneView.h"
#include "game/presentation/city/CityBorder.h"
#include "game/presentation/city/CityCameraController.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/presentation/city/CityScreen.h"
#include "game/presentation/city/QuarterView.h"
#include "game/presentation/map/MapLook.h"
#include "game/presentation/map/objects/MapShield.h"
#include "game/presentation/map/objects/MineMapSprite.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestManager.h"
#include "game/quests/guide/BaseGuide.h"
#include "game/quests/guide/Guide.h"
#include "game/quests/windows/UIQuestTaskPanel.h"
#include "game/quests/windows/UIQuestWindow.h"
#include "game/windows/contracts/UIContractResourceItem.h"
#include "game/windows/contracts/cards/UIContractContainer.h"
#include "game/windows/contracts/cards/UIContractPanelBig.h"
#include "game/windows/contracts/mine/UIMineWindow.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"
#include "game/world/zones/GlobalMapZone.h"
#include "game/world/zones/GlobalMapZoneManager.h"
#include "play/RunningContracts.h"
#include "support/CrowdedTown.h"
#include "support/GuideMark.h"
#include "support/LayoutTest.h"
#include "support/TestHost.h"
#include "toolkit/widgets/CameraViews.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UIPanel.h"
#include "toolkit/widgets/UISprite.h"
#include "toolkit/widgets/UIWidget.h"

using namespace RunningContracts;

namespace
{
bool ShowsWords(const UILabel& label)
{
    return label.IsEnabled() && !label.Text().empty() && label.Alpha() > 0 &&
           label.GetSceneObject().IsActiveInHierarchy();
}

/// An arrow that the guide shows, and what it stands beside, whose own words and face it may cover.
struct Arrow
{
    Ref<SceneObject> drawn;
    Ref<SceneObject> target;
    std::string what;
};

/// What a player reads or taps on the map or in a town, as drawn: the other signs, the names, the words that the
/// cameras of the world and the interface show, and the HUD.
std::vector<std::pair<std::string, Rect>> ReadOnTheMap(const SceneObject& target)
{
    const CameraViews views;
    std::vector<std::pair<std::string, Rect>> read;
    const auto add = [&](std::string what, const SceneObject& object, const Bounds& box) {
        const Ref<Camera> camera = views.NearestTo(object);
        if (camera && camera->IsActiveAndEnabled() && object.IsActiveInHierarchy() && !object.IsChildOf(target) &&
            !target.IsChildOf(object))
            read.emplace_back(std::move(what), camera->WorldToScreen(box));
    };
    for (const Ref<MapShield>& pin : Scenes::FindAll<MapShield>())
    {
        const Affine& face = pin->GetSceneObject().WorldTransform();
        const Vec3 a = face.Point({-MapShield::FACE_HALF_WIDTH, 0, 0}),
                   b = face.Point({MapShield::FACE_HALF_WIDTH, MapShield::FACE_TOP, 0});
        add("the sign " + pin->GetSceneObject().Path(), pin->GetSceneObject(), {glm::min(a, b), glm::max(a, b)});
    }
    for (const Ref<UIRouteSelectingPanel>& sign : Scenes::FindAll<UIRouteSelectingPanel>())
        add("the sign " + sign->GetSceneObject().Path(), sign->Face()->GetSceneObject(),
            AbsoluteWidgetBounds(sign->Face()->GetSceneObject()));
    for (const Ref<CityMapSprite>& town : Scenes::FindAll<CityMapSprite>())
        if (const auto plate = town->NamePlateBounds())
            add("the name of a town", town->GetSceneObject(), *plate);
    for (const Ref<QuarterView>& quarter : Scenes::FindAll<QuarterView>())
        if (const auto plate = quarter->NamePlateBounds())
            add("the name of a quarter", quarter->GetSceneObject(), *plate);
    for (const Ref<UILabel>& label : Scenes::FindAll<UILabel>())
        if (ShowsWords(*label) && !label->GetComponentInParents<UIBaseWindow>())
            add('"' + label->Text() + '"', label->GetSceneObject(), AbsoluteWidgetBounds(label->GetSceneObject()));
    for (const Rect& piece : HudPieces(FadedList::Counts))
        read.emplace_back("the HUD", piece);
    return read;
}

/// The words and price tiles of the window on top, but the control's own.
std::vector<std::pair<std::string, Rect>> ReadInTheWindow(const SceneObject& control)
{
    const UIBaseWindow& window = *WindowsManager::Instance()->ActiveWindow();
    std::vector<std::pair<std::string, Rect>> read;
    for (const Ref<UILabel>& label : window.GetComponentsInChildren<UILabel>())
        if (ShowsWords(*label) && !label->GetSceneObject().IsChildOf(control))
            read.emplace_back('"' + label->Text() + '"', OnScreen(label->GetSceneObject()));
    for (const Ref<UIContractResourceItem>& tile : window.GetComponentsInChildren<UIContractResourceItem>())
        if (tile->GetSceneObject().IsActiveInHierarchy())
            read.emplace_back("a reward's tile", OnScreen(tile->GetSceneObject()));
    return read;
}

/// The share of the arrow that the player sees on the screen: its pixels that change as it is hidden, against those
/// that change once the town's clouds, which may lie over it, are hidden as well.
float ShareInSight(const SceneObject& arrow)
{
    const auto drawnPixels = [&] {
        const Image shown = TestHost::Capture();
        const std::vector<Ref<SceneObject>> parts = arrow.Children();
        for (const Ref<SceneObject>& part : parts)
            part->SetActive(false);
        UIPanel::UpdateAll();
        const Image hidden = TestHost::Capture();
        for (const Ref<SceneObject>& part : parts)
            part->SetActive(true);
        UIPanel::UpdateAll();
        int changed = 0;
        for (int y = 0; y < shown.Height(); ++y)
            for (int x = 0; x < shown.Width(); ++x)
                changed += shown.At(x, y) != hidden.At(x, y);
        return changed;
    };
    const int seen = drawnPixels();
    const std::vector<Ref<CityBorder>> borders = Scenes::FindAll<CityBorder>();
    for (const Ref<CityBorder>& border : borders)
        border->GetSceneObject().SetActive(false);
    const int whole = drawnPixels();
    for (const Ref<CityBorder>& border : borders)
        border->GetSceneObject().SetActive(true);
    return whole == 0 ? 0 : static_cast<float>(seen) / static_cast<float>(whole);
}

using Check = std::function<void(const Arrow&)>;

/// A guide whose arrow must leave what is round it to be read: how the game gets there and shows its arrows, each of
/// which it hands to the check while it is shown.
struct ArrowCase
{
    std::string name;
    std::function<void(PlayTest&, const Check&)> show;
};

void PrintTo(const ArrowCase& arrows, std::ostream* out)
{
    *out << arrows.name;
}

/// The sign over a line that a quest's guide leads to: from its button in the quest's window to the HUD's button that
/// shows the lines, and on to the sign.
void AtTheBuildSignOfALine(PlayTest& game, int questId, const Check& check)
{
    game.Frames(2);
    game.CloseWindows();
    const Ref<Quest> quest = QuestManager::Instance()->GetQuest(questId);
    quest->Activate();
    game.RunFor(3);
    // The button of the task that is still to do.
    for (const auto& task : game.OpenWindow<UIQuestWindow>("UIQuestWindow", quest, true).TaskPanels())
        if (task->GuideButton()->IsActiveInHierarchy())
        {
            game.Tap(task->GuideButton());
            break;
        }
    game.RunFor(1);
    const std::optional<Spot> button = GuideMark();
    ASSERT_TRUE(button) << "the guide marks nothing";
    // From the far end of the map, whence the view glides to the line.
    MapCameraController& view = *MapCameraController::Current();
    view.HardUpdateCameraPosition(view.HardRestrictionBounds().Max());
    game.Frames(2);
    game.Tap(*button);
    game.WaitUntil([] { return MapLook::IsViewAtRest(); }, 10);
    game.RunFor(1);
    // It points at the face of the sign.
    for (const auto& pointer : GUIManager::Instance()->m_Pointer->Pointers())
        for (const Ref<UIRouteSelectingPanel>& sign : Scenes::FindAll<UIRouteSelectingPanel>())
            if (const SceneObject& face = sign->Face()->GetSceneObject();
                face.IsActiveInHierarchy() &&
                OnScreen(face).Contains(Vec2(CameraViews()
                                                 .NearestTo(*pointer->m_PointerTransform)
                                                 ->WorldToScreen(pointer->m_PointerTransform->Position()))))
                return check({pointer->m_PointerTransform, &sign->GetSceneObject(), "the line's sign"});
    ADD_FAILURE() << "the guide points at no sign";
}

/// The line to Ashcombe, once its land is open.
void AtTheSignOfTheLineToAshcombe(PlayTest& game, const Check& check)
{
    constexpr int kAshcombeDowns = 15002, kTheLineToAshcombe = 20190;
    game.ReachLevel(4);
    GlobalMapZoneManager::Instance()->GetGlobalMapZone(kAshcombeDowns)->OpenInstant();
    AtTheBuildSignOfALine(game, kTheLineToAshcombe, check);
}

/// The line to the quarry, just south of Tarnwick, once the quarry is built.
void AtTheSignOfTheLineToTheQuarry(PlayTest& game, const Check& check)
{
    constexpr int kSolidGround = 20020, kQuarry = 3;
    MineLogic& quarry = *FindBy(MineManager::Instance()->Mines(), &MineLogic::GroupId, kQuarry);
    PlayTest::GiveWhatItCosts(quarry.GetStartBuildingPrice());
    quarry.StartBuilding();
    quarry.Tick(quarry.RemainingTime() + 1);
    AtTheBuildSignOfALine(game, kSolidGround, check);
}

/// The Start of the lumber camp's first card, beside which the locked card says what it waits for.
void AtTheStartOfAMinesHaul(PlayTest& game, const Check& check)
{
    auto& window = game.OpenWindow<UIMineWindow>("UIMineWindow", MineManager::Instance()->GetMine(kLumberCamp).Get());
    game.RunFor(1);
    const Ref<UIContractPanelBig> card = window.ContractContainer()->ActivePanel();
    card->ShowStartButtonGuide();
    game.RunFor(1);
    const Ref<GuidePointer> shield = card->GetComponentInChildren<GuidePointer>();
    ASSERT_TRUE(shield) << "the guide marks nothing";
    check({&shield->GetSceneObject(), &card->DefaultButton()->GetSceneObject(), "the card's Start"});
}

/// Each free plot of a town that is crowded with quarters, some of them being built, at its nearest and farthest zoom.
void AtThePlotsOfACrowdedTown(PlayTest& game, const Check& check)
{
    CityScreenLogic& town = CrowdTheFirstTown(game);
    game.Frames(2);
    game.CloseWindows();
    GameManager::Instance()->ShowCityScreen(town.GetCityLogic()->GetComponent<CityMapSprite>());
    game.RunFor(2);
    int arrows = 0;
    CityCameraController& view = *GameManager::Instance()->m_CityCamera;
    for (const float zoom : {view.MinZoom(), view.MaxZoom()})
        for (const Ptr<BuildingZoneLogic>& plot : town.BuildingZones())
        {
            const auto quarter = FindFirst(town.GetQuarters(), [&](const Ref<BaseQuarterLogic>& each) {
                return each->ZoneBuildingId() == plot->ItemId() && !each->IsPlaced();
            });
            if (plot->State() != BuildingZoneState::WaitForBuild || !quarter)
                continue;
            view.ZoomTo(zoom);
            game.RunFor(1);
            Guide::BuildQuarter(quarter);
            game.RunFor(1.5f);
            const Ref<BaseGuide> guide = CityScreenManager::Instance()
                                             ->GetCityScreen()
                                             ->GetBuildingZoneView(plot->ItemId())
                                             ->GetComponent<BaseGuide>();
            ASSERT_TRUE(guide && guide->Shield()) << "the guide does not mark plot " << plot->ItemId();
            // A side of each of these plots lies clear of the others and of the HUD, where the arrow keeps its size;
            // not with the bigger interface on a 4:3 screen, where the pins and names stand close at the nearest zoom.
            EXPECT_TRUE(PlatformManager::IsBiggerInterfaceTurnedOn() ||
                        guide->Shield()->GetSceneObject().LocalScale().x == kBesidePinScale)
                << "the arrow at plot " << plot->ItemId() << " at zoom " << zoom << " is shorter than it need be";
            check({&guide->Shield()->GetSceneObject(), &guide->GetGuidePosition(),
                   Format("plot {0} zoom {1}", plot->ItemId(), zoom)});
            ++arrows;
        }
    EXPECT_GE(arrows, 6);
}

/// The free plots of Tarnwick that the market's guide leads to from the map, in a new game: the names of the quarters
/// round them are laid out once the town shows, after the arrows have taken their sides.
void AtThePlotsThatTheMarketsGuideShows(PlayTest& game, const Check& check)
{
    constexpr int kMarketDay = 20070;
    game.Frames(2);
    game.CloseWindows();
    const Ref<Quest> quest = QuestManager::Instance()->GetQuest(kMarketDay);
    quest->Activate();
    game.RunFor(3);
    game.Tap(game.OpenWindow<UIQuestWindow>("UIQuestWindow", quest, true).TaskPanels().at(0)->GuideButton());
    game.RunFor(1);
    const std::optional<Spot> town = GuideMark();
    ASSERT_TRUE(town) << "the guide marks nothing";
    game.Tap(*town);
    game.RunFor(1);
    int arrows = 0;
    for (const Ref<BuildingZoneView>& plot : Scenes::FindAll<BuildingZoneView>())
        if (const Ref<BaseGuide> guide = plot->GetComponent<BaseGuide>(); guide && guide->Shield())
        {
            check({&guide->Shield()->GetSceneObject(), &guide->GetGuidePosition(), Format("plot {0}", arrows + 1)});
            ++arrows;
        }
    EXPECT_GE(arrows, 1) << "the guide marks no plot";
}

/// Each mine of the open land as the guide shows it from the far end of the map, once the view has glided there.
void AtMinesThatTheViewGlidesTo(PlayTest& game, const Check& check)
{
    game.ReachLevel(8);
    game.Frames(2);
    game.CloseWindows();
    MapCameraController& view = *MapCameraController::Current();
    int arrows = 0;
    for (const Ref<MineLogic>& mine : MineManager::Instance()->Mines())
    {
        const auto sprite = mine->GetComponent<MineMapSprite>();
        if (!mine->IsAvailable() || !sprite || !MapShield::ShownAt(sprite->GetSceneObject()))
            continue;
        const Rect map = view.HardRestrictionBounds();
        const Vec2 place = sprite->GetSceneObject().Position();
        view.HardUpdateCameraPosition({place.x < map.x + map.width / 2 ? map.XMax() : map.x,
                                       place.y < map.y + map.height / 2 ? map.YMax() : map.y});
        game.Frames(2);
        Guide::HiglightMines({mine});
        game.Frames(1);
        const Ref<BaseGuide> guide = sprite->GetComponent<BaseGuide>();
        ASSERT_TRUE(guide && guide->Shield()) << "the guide does not mark mine " << mine->Id();
        // The side that it takes while the view is still on its way is the one that it keeps.
        const SceneObject& shield = guide->Shield()->GetSceneObject();
        const float turn = shield.LocalRotation();
        game.WaitUntil([] { return MapLook::IsViewAtRest(); }, 10);
        game.Frames(2);
        ASSERT_TRUE(guide->Shield()) << "the mark at mine " << mine->Id() << " went before the view came to rest";
        EXPECT_EQ(shield.LocalRotation(), turn)
            << "the arrow at mine " << mine->Id() << " turned once the view had come to rest";
        check({&guide->Shield()->GetSceneObject(), &guide->GetGuidePosition(), Format("mine {0}", mine->Id())});
        ++arrows;
    }
    EXPECT_GE(arrows, 3);
}

const std::vector<ArrowCase>& ArrowCases()
{
    static const std::vector<ArrowCase> cases{
        {"SignOfTheLineToAshcombe", AtTheSignOfTheLineToAshcombe},
        {"SignOfTheLineToTheQuarry", AtTheSignOfTheLineToTheQuarry},
        {"StartOfAMinesHaul", AtTheStartOfAMinesHaul},
        {"PlotsOfACrowdedTown", AtThePlotsOfACrowdedTown},
        {"PlotsThatTheMarketsGuideShows", AtThePlotsThatTheMarketsGuideShows},
        {"MinesThatTheViewGlidesTo", AtMinesThatTheViewGlidesTo},
    };
    return cases;
}

class ArrowsClearOfSigns : public PlayTest, public testing::WithParamInterface<std::tuple<ArrowCase, BiggerScreenCase>>
{
protected:
    void SetUp() override
    {
        const BiggerScreenCase& screen = std::get<1>(GetParam());
        SetScreenSize(screen.width, screen.height);
        PlatformManager::SetIsBiggerInterfaceTurnedOn(screen.bigger);
        StartPlaying();
    }
};
} // namespace

INSTANTIATE_TEST_SUITE_P(, ArrowsClearOfSigns,
                         testing::Combine(testing::ValuesIn(ArrowCases()),
                                          testing::Values(BiggerScreenCase{1280, 720}, BiggerScreenCase{1600, 900},
                                                          BiggerScreenCase{1024, 576}, BiggerScreenCase{1024, 768},
                                                          BiggerScreenCase{1024, 768, true},
                                                          BiggerScreenCase{1920, 1080})),
                         [](const auto& info) {
                             const BiggerScreenCase& screen = std::get<1>(info.param);
                             return Format("{0}_{1}x{2}{3}", std::get<0>(info.param).name, screen.width, screen.height,
                                           screen.bigger ? "Bigger" : "");
                         });

// Through a whole bob of each arrow its drawn quad lies on no other sign, name or words and on no piece of the HUD.
TEST_P(ArrowsClearOfSigns, LeaveWhatIsRoundThemToBeRead)
{
    const auto& [arrowCase, screen] = GetParam();
    int shown = 0;
    arrowCase.show(*this, [&](const Arrow& arrow) {
        SCOPED_TRACE(arrow.what);
        ScreenshotIfAsked(Format("ArrowsClearOfSigns-{0}-{1}-{2}x{3}{4}", arrowCase.name, arrow.what, screen.width,
                                 screen.height, screen.bigger ? "-Bigger" : ""));
        ++shown;
        const bool inAWindow = arrow.target->GetComponentInParents<UIBaseWindow>() != nullptr;
        const Ref<MapShield> pin = MapShield::ShownAt(*arrow.target);
        const SceneObject& own = pin ? pin->GetSceneObject() : *arrow.target;
        // Nothing drawn over it hides it, as a town's clouds might at the town's edge.
        if (!inAWindow && arrow.drawn)
            EXPECT_GT(ShareInSight(*arrow.drawn), 0.95f) << "the arrow lies partly under what is drawn over it";
        for (int step = 0; step < 6 && arrow.drawn; ++step)
        {
            const std::array<Vec2, 4> drawn = DrawnQuad(*arrow.drawn);
            Rect covered = Rect::FromCorners(drawn[0], drawn[0]);
            for (const Vec2 corner : drawn)
                covered = Rect::FromCorners(glm::min(covered.Min(), corner), glm::max(covered.Max(), corner));
            for (const auto& [what, area] : inAWindow ? ReadInTheWindow(own) : ReadOnTheMap(own))
            {
                constexpr float kSlack = 4;
                EXPECT_EQ(CoverOf(drawn, Rect::FromCorners(area.Min() + kSlack, area.Max() - kSlack)), 0)
                    << "the arrow at " << Corners(covered) << " lies on " << what << " at " << Corners(area);
            }
            Frames(4);
        }
    });
}
