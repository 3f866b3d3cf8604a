// The map as the first tutorial hands it over to a new player, and as the next launch shows it, at the screen sizes
// that players have, the small and the odd ones among them: every sign that it shows lies clear of the HUD, whose
// buttons would take a tap on it, and so does the mark of the first quest's guide.

#include "engine/picking/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/hud/quests/UIQuestItem.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/map/objects/MapShield.h"
#include "game/quests/QuestTask.h"
#include "game/quests/windows/UIQuestTaskPanel.h"
#include "game/quests/windows/UIQuestWindow.h"
#include "support/GuideMark.h"
#include "support/GuidedPlayer.h"
#include "support/HudWidgets.h"
#include "support/LayoutTest.h"

#include <fmt/format.h>

namespace
{
class TheFirstView : public GuidedPlayer, public testing::WithParamInterface<ScreenCase>
{
protected:
    void SetUp() override
    {
        SetScreenSize(GetParam().width, GetParam().height);
        KeepFirstTutorial();
        LaunchGame();
    }

    /// No sign on the screen lies under a widget of the HUD, once the view has come to rest.
    void ExpectEverySignClear(std::string_view view)
    {
        SCOPED_TRACE(view);
        RunFor(6);
        ScreenshotIfAsked(fmt::format("TheFirstView-{}-{}x{}", view, GetParam().width, GetParam().height));
        const MapCameraController& camera = *MapCameraController::Current();
        EXPECT_EQ(camera.State(), CameraControllerState::Free);
        const std::vector<ShownSign> signs = ShownMapSigns();
        ExpectSignsClearOf(HudWidgets(), signs);
        // The town's first mines and the windmill.
        EXPECT_GE(signs.size(), 4u);
    }
};
} // namespace

TEST_P(TheFirstView, ShowsEverySignClearOfTheHud)
{
    PlayTheFirstTutorial();
    ASSERT_FALSE(HasFatalFailure());
    // The view glides there from the tutorial's last look.
    ExpectEverySignClear("AfterTheFirstTutorial");

    // The story's row asks for the lumber camp's load, and its guide points at it clear of the quest column.
    const std::vector<Ref<UIQuestItem>> rows = QuestColumn();
    ASSERT_FALSE(rows.empty());
    TapInTheColumn(rows.front()->InfoButton());
    const auto& tasks = Window<UIQuestWindow>("UIQuestWindow").TaskPanels();
    const auto open = std::ranges::find_if(
        tasks, [](const Ref<UIQuestTaskPanel>& task) { return task && task->Task() && !task->Task()->IsDone(); });
    ASSERT_NE(open, tasks.end());
    Tap((*open)->GuideButton());
    RunFor(3);
    const std::optional<Spot> mark = SeenGuideMark();
    ASSERT_TRUE(mark) << "the guide marks nothing on the screen";
    const auto under = [&](const HudWidget& widget) { return widget.area.Contains(mark->point); };
    const std::vector<HudWidget> hud = HudWidgets();
    if (const auto widget = std::ranges::find_if(hud, under); widget != hud.end())
        ADD_FAILURE() << "the guide's mark lies under " << widget->path;
    ScreenshotIfAsked(fmt::format("TheFirstView-FirstGuide-{}x{}", GetParam().width, GetParam().height));

    RestartAfter();
    CloseAnnouncements();
    ExpectEverySignClear("NextLaunch");
}

INSTANTIATE_TEST_SUITE_P(, TheFirstView,
                         testing::Values(ScreenCase{1024, 576}, ScreenCase{1024, 768}, ScreenCase{1280, 720},
                                         ScreenCase{1514, 852}, ScreenCase{1600, 900}, ScreenCase{1920, 1080}),
                         [](const testing::TestParamInfo<ScreenCase>& size) {
                             return fmt::format("{}x{}", size.param.width, size.param.height);
                         });
