// A guide's arrows in a town leave the plot that they mark free to see and tap.

#include "base/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/city/BuildingZoneLogic.h"
#include "game/city/CityLogic.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/quarters/AdministrationQuarterLogic.h"
#include "game/core/GameManager.h"
#include "game/hud/HudFrame.h"
#include "game/presentation/city/BuildingZoneView.h"
#include "game/presentation/city/CityCameraController.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/presentation/city/CityScreen.h"
#include "game/presentation/city/QuarterView.h"
#include "game/presentation/map/objects/MapShield.h"
#include "game/quests/guide/BaseGuide.h"
#include "game/quests/guide/Guide.h"
#include "play/RunningContracts.h"
#include "support/LayoutTest.h"
#include "toolkit/widgets/UIWidget.h"

#include <cstdlib>

using namespace RunningContracts;

namespace
{
std::string Corners(const Rect& rect)
{
    return Format("({0}, {1})-({2}, {3})", rect.x, rect.y, rect.XMax(), rect.YMax());
}

class PlotArrows : public PlayTest, public testing::WithParamInterface<ScreenCase>
{
protected:
    void SetUp() override
    {
        SetScreenSize(GetParam().width, GetParam().height);
        StartPlaying();
    }
};
} // namespace

INSTANTIATE_TEST_SUITE_P(, PlotArrows, testing::Values(ScreenCase{1600, 900}, ScreenCase{1024, 576}),
                         [](const auto& info) { return Format("{0}x{1}", info.param.width, info.param.height); });

// A few levels in, with some of the free plots of the town taken, some of them still being built, and hauls under
// way: at every zoom of the town, the arrow at each free plot lies clear of the names of the quarters, of the town's
// name panel, of the running contracts and the rest of the HUD, and within the screen, and so does the plot's sign.
TEST_P(PlotArrows, LeaveTheFreePlotInSight)
{
    ReachLevel(8);
    CityScreenLogic& town = FirstCity();
    AdministrationQuarterLogic& hall = *town.AdministartionQuarter();
    hall.ForcingStartUpgrading();
    hall.FinishUpgrading(true);
    int free = 0;
    for (const Ptr<BuildingZoneLogic>& plot : town.BuildingZones())
        if (plot->State() == BuildingZoneState::WaitForBuild && free++ % 3 == 0)
            for (const Ref<BaseQuarterLogic>& quarter : town.GetQuarters())
                if (quarter->ZoneBuildingId() == plot->ItemId() && town.StartBuildingQuarter(quarter->Id()))
                {
                    if (free % 2 == 1)
                        quarter->FinishBuilding(true);
                    break;
                }
    ASSERT_TRUE(StartHaul(kLumberCamp));
    ASSERT_TRUE(StartHaul(kColliery));
    Frames(2);
    CloseWindows();
    ASSERT_TRUE(GameManager::Instance()->ShowCityScreen(town.GetCityLogic()->GetComponent<CityMapSprite>()));
    RunFor(2);

    CityCameraController& view = *GameManager::Instance()->m_CityCamera;
    const Camera& camera = view.GetCamera();
    const auto onScreen = [&](Vec3 a, Vec3 b) {
        const Vec2 first(camera.WorldToScreen(a)), second(camera.WorldToScreen(b));
        return Rect::FromCorners(glm::min(first, second), glm::max(first, second));
    };
    const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    int arrows = 0;
    for (const float zoom : {view.MinZoom(), view.Zoom(), view.MaxZoom()})
        for (const Ptr<BuildingZoneLogic>& plot : town.BuildingZones())
        {
            const auto quarter = FindFirst(town.GetQuarters(), [&](const Ref<BaseQuarterLogic>& each) {
                return each->ZoneBuildingId() == plot->ItemId() && !each->IsPlaced();
            });
            if (plot->State() != BuildingZoneState::WaitForBuild || !quarter)
                continue;
            SCOPED_TRACE(Format("plot {0} at zoom {1}", plot->ItemId(), zoom));
            view.ZoomTo(zoom);
            RunFor(1);
            Guide::BuildQuarter(quarter);
            RunFor(1.5f);
            const Ref<BaseGuide> guide = CityScreenManager::Instance()
                                             ->GetCityScreen()
                                             ->GetBuildingZoneView(plot->ItemId())
                                             ->GetComponent<BaseGuide>();
            ASSERT_TRUE(guide && guide->Shield()) << "the guide does not mark the plot";
            const Ref<MapShield> pin = MapShield::ShownAt(guide->GetGuidePosition());
            ASSERT_TRUE(pin) << "the plot shows no sign";
            ++arrows;
            if (std::getenv("TARNWICK_SCREENSHOTS"))
                Screenshot(
                    Format("PlotArrows-{0}-{1}-{2}x{3}", plot->ItemId(), zoom, GetParam().width, GetParam().height));
            const Affine& face = pin->GetSceneObject().WorldTransform();
            const Rect sign = onScreen(face.Point({-MapShield::FACE_HALF_WIDTH, 0, 0}),
                                       face.Point({MapShield::FACE_HALF_WIDTH, MapShield::FACE_TOP, 0}));
            const Bounds drawn = AbsoluteWidgetBounds(guide->Shield()->GetSceneObject());
            const Rect arrow = onScreen(drawn.min, drawn.max);
            EXPECT_TRUE(screen.Contains(arrow.Min()) && screen.Contains(arrow.Max()))
                << "the arrow at " << Corners(arrow) << " is off the screen";
            std::vector<std::pair<std::string, Rect>> covers;
            for (const Rect& piece : HudPieces(FadedList::Counts))
                covers.emplace_back("the HUD", piece);
            for (const Ref<QuarterView>& other :
                 CityScreenManager::Instance()->GetCityScreen()->GetComponentsInChildren<QuarterView>())
                if (const auto plate = other->NamePlateBounds(); plate && other->GetSceneObject().IsActiveInHierarchy())
                    covers.emplace_back("the name of " + other->Quarter()->Item()->Name(),
                                        onScreen(plate->min, plate->max));
            for (const auto& [what, area] : covers)
            {
                constexpr float kSlack = 2;
                const Rect inner = Rect::FromCorners(area.Min() + kSlack, area.Max() - kSlack);
                EXPECT_FALSE(inner.Overlaps(arrow)) << "the arrow at " << Corners(arrow) << " lies on " << what;
                EXPECT_FALSE(inner.Overlaps(sign)) << "the plot's sign at " << Corners(sign) << " lies under " << what;
            }
        }
    EXPECT_GE(arrows, 9);
}
