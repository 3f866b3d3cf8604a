// A tap does at once what it is aimed at while a camera follows a departing train, and once a plot's speech bubbles
// are gone, each of which takes a tap of its own. A wheel that a panel of the HUD scrolls by leaves the map as it is.
#include "base/Ranges.h"
#include "engine/picking/Picking.h"
#include "engine/scene/Scenes.h"
#include "game/city/CityScreenManager.h"
#include "game/core/GameManager.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/hud/UILeftHud.h"
#include "game/hud/bottom/BottomHUDView.h"
#include "game/hud/quests/UIQuestItem.h"
#include "game/hud/quests/UIQuestList.h"
#include "game/hud/quests/UIQuestPanel.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestManager.h"
#include "game/quests/QuestTask.h"
#include "game/quests/windows/UIQuestBubbleWindow.h"
#include "game/windows/contracts/cards/UIContractContainer.h"
#include "game/windows/contracts/cards/UIContractPanelBig.h"
#include "game/windows/contracts/mine/UIMineWindow.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/routes/RouteManager.h"
#include "play/RunningContracts.h"
#include "support/MapObjects.h"

#include <fmt/format.h>

using testing::ElementsAre;

namespace
{
// Groups of the starting zone: the colliery and the lumber camp work, the quarry waits to be built.
constexpr int kColliery = 5, kQuarry = 3;

UIQuestPanel& QuestColumn()
{
    return *GUIManager::Instance()->LeftHud()->QuestPanel();
}

/// What a tap does, and how to tell that it did it.
struct Aim
{
    std::string what;
    std::function<Spot()> spot;
    std::function<bool()> done;
};

class TapsActAtOnce : public PlayTest
{
protected:
    void SetUp() override
    {
        StartPlaying();
        Give(RunningContracts::kCoal, 20);
        SetMoney(1000, 500);
    }

    static void LookAt(const MineLogic& mine)
    {
        MapCameraController::Current()->HardUpdateCameraPosition(mine.GetSceneObject().Position());
    }
    /// The HUD's own button, also while a window stands over it.
    static Spot HudButton(std::string_view name)
    {
        return *GUIManager::Instance()->BottomHudPanel()->GetSceneObject().FindDescendant(name);
    }
    /// Back to the map at rest.
    void Settle()
    {
        CloseWindows();
        if (RouteManager::Instance()->SelectionModeActive())
            RouteManager::Instance()->DeactivateSelectionMode();
        MapCameraController::Current()->FinishFocusing();
        RunFor(1);
    }

    /// Starts the colliery's haul from its window, so that the camera follows the departing train.
    void StartTheCollieryHaul()
    {
        LookAt(MineOf(kColliery));
        Frames(2);
        Tap(MineOf(kColliery));
        Tap(Window<UIMineWindow>().ContractContainer()->ActivePanel()->DefaultButton());
        RunFor(1);
    }

    /// Brings the colliery's train home and collects, so that the colliery offers the next haul.
    void CollectHaul()
    {
        MineLogic& colliery = MineOf(kColliery);
        ContractManager::Instance()->GetContract(colliery.Routes().front()->Id())->FreeSpeedUp();
        WaitUntil([&] { return colliery.IsAnyCompletedContractExists(); }, 30);
        CloseWindows();
        LookAt(colliery);
        Frames(2);
        Tap(colliery);
        RunFor(1);
        CloseWindows();
    }

    const std::vector<Aim> m_Aims{
        {"the routes button", [] { return HudButton("Build"); },
         [] { return RouteManager::Instance()->SelectionModeActive(); }},
        {"a site on the map",
         [] {
             LookAt(MineOf(kQuarry));
             return Spot(MineOf(kQuarry));
         },
         [this] { return OpenWindows() == std::vector<std::string>{"UIMineBuildWindow"}; }},
    };
};

/// With the plot's speech bubbles, which the other tests leave out.
class TapsWhileThePlotSpeaks : public TapsActAtOnce
{
protected:
    void SetUp() override
    {
        KeepQuestBubbles();
        TapsActAtOnce::SetUp();
    }
};

/// With the research window and the events, on a small screen.
class TapsWhileThePlotSpeaksAtLevel10 : public TapsWhileThePlotSpeaks
{
protected:
    void SetUp() override
    {
        SetScreenSize(1280, 720);
        TapsWhileThePlotSpeaks::SetUp();
        ReachLevel(10);
    }
};
} // namespace

TEST_F(TapsWhileThePlotSpeaks, EachBubbleTakesATapOfItsOwnAndThenTapsReachWhatTheyAreAimedAt)
{
    for (const Aim& aim : m_Aims)
    {
        SCOPED_TRACE(aim.what);
        // At a launch the story's row speaks up, once for each quest: each round goes on to the plot's next quest.
        if (&aim != &m_Aims.front())
        {
            for (const Ref<Quest>& quest : std::vector(QuestManager::Instance()->ActualQuests()))
                if (quest->ItemData()->m_Plot)
                    quest->ForceClose();
            ExpectError("ForceClose");
        }
        RestartAfter(std::chrono::minutes(1));
        const Spot at = aim.spot();
        const UIQuestBubbleWindow& window = Window<UIQuestBubbleWindow>();
        WaitUntil([&] { return window.ActiveQuestItem() != nullptr; });
        const std::vector<Ref<UIQuestItem>>& rows = QuestColumn().PlotQuestList()->Items();
        const auto bubbles = std::ranges::count_if(rows, [](const auto& row) { return !row->WasBubbleShown(); });
        ASSERT_GE(bubbles, 1);
        for (auto bubble = 0; bubble < bubbles; ++bubble)
        {
            ASSERT_THAT(OpenWindows(), ElementsAre("UIQuestBubbleWindow"));
            Tap(at);
            RunFor(1);
            EXPECT_FALSE(aim.done()) << "the tap went past bubble " << bubble;
        }
        EXPECT_THAT(OpenWindows(), ElementsAre());
        EXPECT_TRUE(std::ranges::none_of(rows, &UIQuestItem::IsBubbleShowing));
        Tap(at);
        RunFor(1);
        EXPECT_TRUE(aim.done()) << "the tap after the last bubble did nothing";
        Settle();
    }
}

// A bubble that goes by itself, as that of a quest that is done, leaves no tap to take.
TEST_F(TapsWhileThePlotSpeaks, ABubbleThatWentByItselfTakesNoTap)
{
    const Aim& aim = m_Aims.front();
    RestartAfter(std::chrono::minutes(1));
    const UIQuestBubbleWindow& window = Window<UIQuestBubbleWindow>();
    WaitUntil([&] { return window.ActiveQuestItem() != nullptr; });
    const Ref<UIQuestItem> row = window.ActiveQuestItem();
    // Its tasks get done while it speaks.
    for (const Ptr<QuestTask>& task : row->GetQuest()->Tasks())
        task->RapidComplete();
    RunFor(1);
    ASSERT_FALSE(row->IsBubbleShowing());
    EXPECT_THAT(OpenWindows(), ElementsAre());
    Tap(aim.spot());
    RunFor(1);
    EXPECT_TRUE(aim.done()) << "a tap with no bubble on the screen did nothing";
}

// The story moves on while the research window is open: the player who closes it, by its button, by Escape or by a
// click outside, and clicks Events at once reaches the list of events, and the story's new row speaks up only once he
// pauses, to take a click of its own.
TEST_F(TapsWhileThePlotSpeaksAtLevel10, AClickRightAfterAWindowClosesReachesTheHudAndTheStoryWaitsForAPause)
{
    RestartAfter(std::chrono::minutes(1));
    for (int bubble = 0; bubble < 5 && !OpenWindows().empty(); ++bubble)
    {
        Tap(Spot(640, 400));
        RunFor(1);
    }
    ASSERT_THAT(OpenWindows(), ElementsAre());
    const Spot events = HudButton("Events");
    const std::pair<std::string_view, std::function<void()>> closes[] = {
        {"its close button", [this] { TapButton("Close"); }},
        {"Escape", [this] { PressEscape(); }},
        {"a click outside", [this] { Tap(Spot(1270, 360)); }},
    };
    for (const auto& [how, close] : closes)
    {
        SCOPED_TRACE(how);
        TapButton("Research");
        Window("UIResearchWindow");
        for (const Ref<Quest>& quest : std::vector(QuestManager::Instance()->ActualQuests()))
            if (quest->ItemData()->m_Plot)
                quest->ForceClose();
        ExpectError("ForceClose");
        RunFor(3);
        close();
        RunFor(0.2f);
        Tap(events);
        RunFor(1);
        ScreenshotIfAsked("EventsRightAfterResearch");
        EXPECT_THAT(OpenWindows(), ElementsAre("UILocationsWindow")) << "the click on Events did nothing";
        PressEscape();
        RunFor(0.5f);
        EXPECT_THAT(OpenWindows(), ElementsAre()) << "the story spoke before the player paused";
        const UIQuestBubbleWindow& window = Window<UIQuestBubbleWindow>();
        WaitUntil([&] { return window.ActiveQuestItem() != nullptr; }, 3);
        ScreenshotIfAsked("TheStorySpeaksAfterAPause", [this] { RunFor(0.5f); });
        Tap(events);
        RunFor(1);
        EXPECT_THAT(OpenWindows(), ElementsAre()) << "the bubble took no click of its own";
    }
}

TEST_F(TapsActAtOnce, ATapWhileTheCameraFollowsADepartingTrainActsAsAtRest)
{
    CloseWindows();
    // The busy colliery offers to finish its haul early.
    const Aim aims[] = {m_Aims.front(),
                        {"the colliery on the map", [] { return Spot(MineOf(kColliery)); },
                         [this] { return OpenWindows() == std::vector<std::string>{"UIRapidContractWindow"}; }}};
    for (const Aim& aim : aims)
        for (const bool finger : {false, true})
        {
            SCOPED_TRACE(aim.what + (finger ? " by finger" : " by mouse"));
            StartTheCollieryHaul();
            ASSERT_EQ(MapCameraController::Current()->State(), CameraControllerState::Focusing);
            const Spot at = aim.spot();
            finger ? TapWithFinger(at) : Tap(at);
            RunFor(1);
            EXPECT_TRUE(aim.done());
            Settle();
            CollectHaul();
        }
}

// In the first seconds after Start the view swoops onto the new train and carries off what stood beside the window:
// a tap where the player saw the town ends the follow and opens the town, where it stood when his pointer set off for
// it, also when the pointer took its time to come there.
TEST_F(TapsActAtOnce, ATapThatEndsTheFollowReachesWhatThePlayerSawThere)
{
    CloseWindows();
    MapCameraController& camera = *MapCameraController::Current();
    const CityMapSprite& tarnwick = *Scenes::FindAll<CityMapSprite>().front();
    for (const float aim : {0.2f, 0.5f, 0.8f, 1.5f, 2.5f})
    {
        SCOPED_TRACE(fmt::format("tapped {} s after Start", aim));
        LookAt(MineOf(kColliery));
        Frames(2);
        Tap(MineOf(kColliery));
        const Ref<UIBaseButton> start = Window<UIMineWindow>().ContractContainer()->ActivePanel()->DefaultButton();
        RunFor(1);
        // Beside the window, where the player sees it as he starts the train.
        const Spot town(tarnwick.GetSceneObject());
        const Vec2 from = Spot(start).point;
        Tap(start);
        // The pointer sets off for the town as the window goes, and comes there as the tap falls.
        for (float travelled = kFrameTime; travelled < aim; travelled += kFrameTime)
            MoveMouse(Spot(glm::mix(from, town.point, travelled / aim)));
        ASSERT_EQ(camera.State(), CameraControllerState::Focusing);
        ASSERT_GT(glm::distance(Spot(tarnwick.GetSceneObject()).point, town.point), 20)
            << "the town stays where it was";
        Tap(town);
        RunFor(1);
        EXPECT_NE(camera.State(), CameraControllerState::Focusing) << "the tap did not end the follow";
        EXPECT_TRUE(CityScreenManager::Instance()->GetCityScreen()) << "the tap did not open the town";
        Game().HideCityScreen();
        Settle();
        CollectHaul();
    }
}

// When the follow of a departing train runs out, the zoom flies back to the player's own; a tap that comes as it
// begins was aimed at the view that the player saw, and lands there.
TEST_F(TapsActAtOnce, ATapAsTheFollowRunsOutLandsOnTheFollowedView)
{
    CloseWindows();
    MapCameraController& camera = *MapCameraController::Current();
    StartTheCollieryHaul();
    ASSERT_EQ(camera.State(), CameraControllerState::Focusing);
    const float followZoom = camera.Zoom();
    // The first frame of the flight back.
    WaitUntil([&] { return camera.Zoom() > followZoom + 0.005f; }, 10);
    const Spot colliery(MineOf(kColliery));
    RunFor(0.2);
    ASSERT_GT(std::abs(camera.Zoom() - followZoom), 0.05f) << "the zoom does not fly back";
    ASSERT_GT(glm::distance(Spot(MineOf(kColliery)).point, colliery.point), 40) << "the colliery stays where it was";
    Tap(colliery);
    RunFor(1);
    EXPECT_THAT(OpenWindows(), ElementsAre("UIRapidContractWindow"));
}

// A pointer that rested where it was while the view glided off was aimed at nothing that the glide carried from under
// it: the tap ends the glide where it is, and opens nothing.
TEST_F(TapsActAtOnce, ATapWhereThePointerRestedThroughAGlideStaysInTheViewOfTheTap)
{
    CloseWindows();
    MapCameraController& camera = *MapCameraController::Current();
    LookAt(MineOf(kColliery));
    Frames(2);
    const Spot rest(MineOf(kColliery));
    MoveMouse(rest);
    camera.StartFocusing(Vec2(MineOf(kColliery).GetSceneObject().Position()) + Vec2(1500, -600));
    WaitUntil([&] { return !Picking::Raycast(*camera.CameraComponent(), rest.point); }, 3);
    RunFor(0.5);
    ASSERT_EQ(camera.State(), CameraControllerState::Focusing);
    Tap(rest);
    RunFor(1);
    EXPECT_THAT(OpenWindows(), testing::IsEmpty());
    EXPECT_NE(camera.State(), CameraControllerState::Focusing) << "the tap did not end the glide";
    EXPECT_FALSE(Picking::Raycast(*camera.CameraComponent(), rest.point)) << "the view went back to the colliery";
}

TEST_F(TapsActAtOnce, TheWheelOverTheQuestColumnScrollsItAndLeavesTheMapAlone)
{
    CloseWindows();
    // Side quests enough to fill the column's scrolling part.
    int sideQuests = 8;
    for (const Ptr<Quest>& quest : QuestManager::Instance()->Quests())
        if (quest->State() == QuestState::Inactive && quest->Category() == QuestCategory::Regular &&
            !quest->ItemData()->m_Plot && sideQuests-- > 0)
            quest->SetParentQuests({});
    QuestManager::Instance()->RefreshActualQuests();
    RunFor(3);
    CloseWindows();
    const std::vector<Ref<UIQuestItem>>& rows = QuestColumn().RegularQuestList()->Items();
    ASSERT_GE(rows.size(), 5u);

    const MapCameraController& camera = *MapCameraController::Current();
    const UIQuestItem& row = *rows.at(1);
    const float zoom = camera.Zoom();
    const Vec2 before = Spot(row).point;
    MoveMouse(before);
    TurnWheel(-2);
    RunFor(1);
    EXPECT_NE(Spot(row).point, before) << "the column did not scroll";
    EXPECT_EQ(camera.Zoom(), zoom) << "the map zoomed too";

    MoveMouse(Spot(MineOf(kColliery)));
    TurnWheel(-2);
    RunFor(1);
    EXPECT_NE(camera.Zoom(), zoom) << "the wheel over the map zooms it";
}
