// The event maps' lessons on the shipped maps: each starts on the first entry to its map, which the player reaches by
// the event's card on the main map, and is played only by taps where its click catchers stand, at each screen size.
#include "base/Json.h"
#include "base/Vectors.h"
#include "engine/picking/BoxCollider.h"
#include "engine/platform/Application.h"
#include "engine/platform/Java.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "game/common/ids/LocationIds.h"
#include "game/core/GameManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/core/save/JSONStorage.h"
#include "game/economy/ItemManager.h"
#include "game/economy/Tools.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/items/inventory/UIInventoryItem.h"
#include "game/gui/messages/DialogMessage.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/shields/ShieldViews.h"
#include "game/hud/shields/UIHUDShieldPanel.h"
#include "game/locations/Location.h"
#include "game/locations/LocationManager.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/services/statistics/StatisticsBatcher.h"
#include "game/tutorial/PhaseTest.h"
#include "game/tutorial/engine/TutorialArrowController.h"
#include "game/tutorial/engine/TutorialBuilder.h"
#include "game/tutorial/engine/TutorialButtonController.h"
#include "game/tutorial/engine/TutorialManager.h"
#include "game/tutorial/engine/TutorialMessage.h"
#include "game/tutorial/engine/TutorialMessagePanel.h"
#include "game/tutorial/engine/UITutorialArrow.h"
#include "game/tutorial/engine/UITutorialButton.h"
#include "game/tutorial/phases/WindowPhases.h"
#include "game/tutorial/scripts/CoffeeEventTutorialPhases.h"
#include "game/tutorial/scripts/SnowEventTutorialPhases.h"
#include "game/windows/fleet/engine/UIEngineWindow.h"
#include "game/windows/locations/results/CoffeeLocationWindows.h"
#include "support/GameTest.h"
#include "support/GuidedPlayer.h"
#include "support/LayoutTest.h"
#include "support/TutorialSteps.h"
#include "toolkit/widgets/CameraViews.h"

#include <fmt/format.h>

namespace
{
using namespace TutorialBuilder;

/// The type under which a tutorial's step goes to the server.
constexpr int kTutorialMetric = 49;

/// Statistics steps 100 to `last` in steps of 100, then the finish.
std::vector<int> StepsUpTo(int last)
{
    std::vector<int> steps;
    for (int step = 100; step <= last; step += 100)
        steps.push_back(step);
    steps.push_back(100000);
    return steps;
}

struct Lesson
{
    const char* name;
    int locationItemId;
    int tutorialId;
    int statisticsId;
    int phases;
    std::vector<int> steps;

    friend void PrintTo(const Lesson& lesson, std::ostream* out) { *out << lesson.name; }
};

const Lesson kLessons[] = {
    {"Air", LocationIds::kAirEvent, AIR_EVENT_TUTORIAL_ID, 0, 29, {}},
    {"Snow", LocationIds::kChristmas, SNOW_EVENT_TUTORIAL_ID, STAT_SNOW_EVENT_TUTORIAL_ID, 40, StepsUpTo(1100)},
    {"Coffee", LocationIds::kCoffeeEvent, COFFEE_EVENT_TUTORIAL_ID, STAT_COFFEE_EVENT_TUTORIAL_ID, 50, StepsUpTo(1400)},
};

Ref<Location> EventMap(int locationItemId)
{
    return LocationManager::Instance()->FindLocation(locationItemId);
}

/// The event's card on the main map's left HUD; null while it has none.
Ref<UIHUDShieldView> ShieldOf(int locationItemId)
{
    const Ref<UIHUDShieldPanel> panel = UIHUDShieldPanel::Current();
    return panel ? panel->GetView(EventMap(locationItemId)) : nullptr;
}

Ref<Tutorial> Running()
{
    return TutorialManager::Instance()->ActiveTutorial();
}

bool Encloses(const Rect& outer, const Rect& inner)
{
    return outer.x <= inner.x && outer.y <= inner.y && inner.XMax() <= outer.XMax() && inner.YMax() <= outer.YMax();
}

/// The script's phases as they are asked for, counted.
PhaseSource Counted(PhaseSource script, std::shared_ptr<int> count)
{
    while (std::optional<Ptr<TutorialPhase>> phase = script.Next())
    {
        ++*count;
        co_yield std::move(*phase);
    }
}

using Case = std::tuple<Lesson, ScreenCase>;

/// A player old enough for every event, with the three lessons in the game, against the game's own server, whose rota
/// runs the winter fair on the tests' clock, then the regatta and then the coffee harvest.
class EventTutorials : public GuidedPlayer, public testing::WithParamInterface<Case>
{
protected:
    static const Lesson& TheLesson() { return std::get<0>(GetParam()); }
    static const ScreenCase& TheScreen() { return std::get<1>(GetParam()); }

    void SetUp() override
    {
        SetScreenSize(TheScreen().width, TheScreen().height);
        // During a lesson Escape asks whether to quit the game, and the player stays.
        m_Platform.android.Define(Java::kTools, "showAlert", [this](const JavaCall& call) -> JavaValue {
            ++m_QuitQuestions;
            Java::PostMessage(call.Text(3), call.Text(4), "0");
            return {};
        });
        UseGameServer();
        for (const Lesson& lesson : kLessons)
            KeepTutorial(lesson.tutorialId);
        m_Script = SetScript(TheLesson().tutorialId,
                             [this](int statisticsId) { return Counted(m_Script(statisticsId), m_Phases); });
        StartPlaying();
        SetMoney(50'000, 500);
        if (const int level = EventMap(TheLesson().locationItemId)->Item()->PlayerLevel();
            level > Player().PlayerLevel())
            ReachLevel(level);
    }

    void TearDown() override { SetScript(TheLesson().tutorialId, m_Script); }

    /// Comes back once the event runs, taps its card and the start window's button, and waits for its map.
    void EnterByItsCard(int locationItemId)
    {
        if (const std::int64_t wait = EventMap(locationItemId)->StartTimestamp() - Tools::GetUnixTimeInSeconds();
            wait > 0)
            RestartAfter(std::chrono::seconds(wait + 3600));
        Give(EventMap(locationItemId)->GetStartPrice().m_Items);
        CloseWindows();
        WaitUntil([&] { return static_cast<bool>(ShieldOf(locationItemId)); }, 10);
        RunFor(1);
        // The day's reward announces itself with the server.
        CloseWindows();
        Tap(ShieldOf(locationItemId));
        Window("UILocationStartWindow");
        TapButton("Accept");
        WaitUntil([&] { return GameManager::LocationItemId() == locationItemId; }, 10);
        WaitForLevel();
    }

    /// What the lesson sent to the server, once the open batch has gone out too.
    std::vector<int> ReportedSteps()
    {
        StatisticsBatcher::StopBatching();
        StatisticsBatcher::FinalizeCurrentBatch();
        StatisticsBatcher::StartBatching();
        const auto steps = [this] {
            std::vector<int> found;
            for (const HttpRequest& request : m_Server->Requests("metric.add"))
            {
                const Value body = Json::Parse(request.body);
                for (const Value& metric : body["metric_list"].AsList())
                    if (metric["metric_type_id"] == kTutorialMetric &&
                        metric["tutorial_id"] == TheLesson().statisticsId)
                        found.push_back(static_cast<int>(metric["step"].AsInteger()));
            }
            return found;
        };
        // The last batch takes a moment to go; a run that broke off never reports its finish.
        RunFor(2);
        for (float waited = 0; waited < 60 && !TheLesson().steps.empty() &&
                               (steps().empty() || steps().back() != TheLesson().steps.back());
             waited += 0.5f)
            RunFor(0.5f);
        return steps();
    }

    /// Follows the lesson by taps on its catchers alone, checking each step before its tap, with a picture of it.
    /// Before each tap the player presses Escape, which changes nothing in a lesson that cannot be skipped. Stops after
    /// that many taps, or at the end.
    void FollowWithChecks(int taps = std::numeric_limits<int>::max())
    {
        for (float waited = 0; Running() && m_Tally.tutorialTaps < taps; waited += kFrameTime)
        {
            ASSERT_LT(waited, 300) << "stuck; " << WhatIsShown();
            const std::optional<Spot> catcher = TutorialSteps::CatcherAtRest(*this);
            if (!catcher)
            {
                Frames();
                continue;
            }
            const std::string phase = Running()->CurrentPhase() ? Running()->CurrentPhase()->ClassName() : "none";
            SCOPED_TRACE(fmt::format("tap {} in {}", m_Tally.tutorialTaps + 1, phase));
            CheckTheStep();
            const Ref<TutorialPhase> step = Running()->CurrentPhase();
            const std::vector<std::string> windows = OpenWindows();
            const int questions = m_QuitQuestions;
            PressEscape();
            Frames(2);
            EXPECT_EQ(m_QuitQuestions, questions + 1) << "Escape did not ask before quitting";
            ASSERT_FALSE(Application::IsQuitRequested());
            ASSERT_TRUE(Running() && Running()->CurrentPhase() == step) << "Escape ended " << phase;
            EXPECT_EQ(OpenWindows(), windows) << "Escape closed a window of the lesson";
            Picture(fmt::format("{}-{}x{}-tap-{}", TheLesson().name, TheScreen().width, TheScreen().height,
                                ++m_Tally.tutorialTaps));
            Tap(*catcher);
        }
    }

    /// The player sees what he is to tap, under its catcher, with no arrow on another button of its window, and the
    /// message leaves the target, the arrows and the open window's buttons clear and stays on the screen.
    static void CheckTheStep()
    {
        const auto& catchers = GUIManager::Instance()->TutorialButton()->ActiveButtons();
        ASSERT_FALSE(catchers.empty());
        const UITutorialButton& catcher = *catchers.front();
        const Rect screen = Rect::FromCorners({0, 0}, Screen::Size());
        const float tolerance = 0.005f * screen.height;
        std::optional<Rect> target;
        if (catcher.TrackingObject && catcher.TrackingCamera && !catcher.TrackingCamera->TargetTexture())
        {
            const Vec2 point(catcher.TrackingCamera->WorldToScreen(catcher.TrackingObject->Position()));
            EXPECT_TRUE(screen.Contains(point)) << catcher.TrackingObject->Path() << " is off the screen";
            const Rect caught =
                catcher.GetComponentInParents<Camera>()->WorldToScreen(catcher.Collider()->WorldBounds());
            EXPECT_TRUE(caught.Contains(point)) << "the catcher is not over " << catcher.TrackingObject->Path();
            const Rect control = OnScreen(*catcher.TrackingObject, *catcher.TrackingCamera);
            const Vec2 half = glm::max(control.Size() / 2.0f, Vec2(0.04f * screen.height));
            target = Rect::FromCorners(control.Center() - half, control.Center() + half);
        }
        const Ref<UIBaseWindow> window = WindowsManager::Instance()->ActiveWindow();
        const auto windowButtons = [&] {
            std::vector<std::pair<Ref<UIBaseButton>, Rect>> buttons;
            if (window && window->WindowCamera())
                for (const Ref<UIBaseButton>& button : window->GetComponentsInChildren<UIBaseButton>())
                    if (const Rect area = OnScreen(button->GetSceneObject(), *window->WindowCamera());
                        button->GetSceneObject().IsActiveInHierarchy() && area.width > 2 && area.height > 2 &&
                        area.width * area.height < screen.width * screen.height / 4)
                        buttons.emplace_back(button, area);
            return buttons;
        }();
        std::vector<Rect> arrows;
        for (const Ref<UITutorialArrow>& arrow : GUIManager::Instance()->TutorialArrow()->ActiveArrows())
        {
            const Camera& overlay = *arrow->GetComponentInParents<Camera>();
            const Rect drawn = Grown(OnScreen(arrow->GetSceneObject(), overlay), -tolerance);
            arrows.push_back(drawn);
            EXPECT_TRUE(Encloses(screen, drawn)) << "an arrow leaves the screen: " << Corners(drawn);
            if (target)
                EXPECT_FALSE(drawn.Overlaps(*target)) << "the arrow covers its target";
            const Vec2 tip(overlay.WorldToScreen(arrow->GetSceneObject().Position()));
            for (const auto& [button, area] : windowButtons)
            {
                const SceneObject& other = button->GetSceneObject();
                if (catcher.TrackingObject &&
                    (other.IsChildOf(*catcher.TrackingObject) || catcher.TrackingObject->IsChildOf(other)))
                    continue;
                EXPECT_FALSE(Grown(area, -tolerance).Contains(tip)) << "the arrow points at " << other.Path();
            }
        }
        const Ref<TutorialMessage> message = GUIManager::Instance()->GetTutorialMessage();
        const Ref<TutorialMessagePanel> card = message ? message->Panel() : nullptr;
        if (!card || !card->GetSceneObject().IsActiveInHierarchy())
            return;
        const Rect words = Grown(OnScreen(*card->Content(), *card->GetComponentInParents<Camera>()), -tolerance);
        EXPECT_TRUE(Encloses(Grown(screen, 2 * tolerance), words)) << "the message leaves the screen";
        if (target)
            EXPECT_FALSE(words.Overlaps(*target)) << "the message covers " << catcher.TrackingObject->Path();
        for (const Rect& arrow : arrows)
            EXPECT_FALSE(words.Overlaps(arrow)) << "the message covers an arrow";
        for (const auto& [button, area] : windowButtons)
            EXPECT_FALSE(words.Overlaps(area)) << "the message covers " << button->GetSceneObject().Path();
    }

    /// The profile as it stands on the disk, but for the clocks, which each start writes anew.
    [[nodiscard]] static std::string StoredProfile()
    {
        Dictionary profile = JSONStorage::Restore(Application::DataFolder() / "gameData.json").value();
        profile.Remove("LogicTimeManager");
        profile.Remove("GameSessionManager");
        return Json::Write(profile);
    }

    [[nodiscard]] static bool HoldsInput()
    {
        const GUIManager& gui = *GUIManager::Instance();
        return gui.MapInputLock.Active() || gui.InterfaceInputLock.Active() || gui.WindowsInputLock.Active();
    }

    TutorialBuilder::Script m_Script;
    int m_QuitQuestions = 0;
    /// How many phases the lesson's runs have asked for.
    std::shared_ptr<int> m_Phases = std::make_shared<int>(0);
};

/// The same, at one size.
class EventTutorialsQuit : public EventTutorials
{};

std::string CaseName(const testing::TestParamInfo<Case>& info)
{
    const auto& [lesson, screen] = info.param;
    return fmt::format("{}_{}x{}", lesson.name, screen.width, screen.height);
}

INSTANTIATE_TEST_SUITE_P(, EventTutorials,
                         testing::Combine(testing::ValuesIn(kLessons),
                                          testing::Values(ScreenCase{1024, 768}, ScreenCase{1600, 900},
                                                          ScreenCase{2048, 1536})),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(, EventTutorialsQuit,
                         testing::Combine(testing::ValuesIn(kLessons), testing::Values(ScreenCase{1600, 900})),
                         CaseName);

TEST_P(EventTutorials, StartOnTheFirstEntryToTheirMapAndArePlayedByTapsAlone)
{
    const Lesson& lesson = TheLesson();
    EnterByItsCard(lesson.locationItemId);
    WaitUntil([] { return Running() != nullptr; }, 5);
    ASSERT_TRUE(Running()) << "no lesson on the first entry; " << WhatIsShown();
    ASSERT_EQ(Running()->Id(), lesson.tutorialId);
    // A race's rival introduces his map as the lesson begins; his words hide no town's name in part, a name under
    // them being put away.
    RunFor(1);
    for (const Ref<DialogMessage>& bubble : DialogMessage::Shown())
        for (const Ref<CityMapSprite>& town : Scenes::FindAll<CityMapSprite>())
            if (const auto plate = town->NamePlateBounds())
                EXPECT_FALSE(OnScreen(bubble->GetSceneObject())
                                 .Overlaps(CameraViews().NearestTo(town->GetSceneObject())->WorldToScreen(*plate)))
                    << "the rival's words lie over " << town->GetSceneObject().Path();

    FollowWithChecks();
    if (HasFatalFailure())
        return;

    EXPECT_EQ(*m_Phases, lesson.phases) << WhatIsShown();
    EXPECT_EQ(ReportedSteps(), lesson.steps);
    EXPECT_THAT(TutorialManager::Instance()->CompletedTutorials(), testing::Contains(lesson.tutorialId));
    // What the last step left open closes as any window does, and then nothing holds the player's taps.
    CloseWindows();
    RunFor(1);
    EXPECT_FALSE(HoldsInput()) << WhatIsShown();
    RecordProperty("phases", *m_Phases);
    RecordProperty("taps", m_Tally.tutorialTaps);

    // After a restart on the main map, the next entry to the event's map brings no lesson.
    RestartAfter();
    EnterByItsCard(lesson.locationItemId);
    RunFor(3);
    EXPECT_FALSE(Running()) << "the lesson came again";
}

TEST_P(EventTutorialsQuit, QuittingHalfwayLeavesTheProfileAsItWasAndTheLessonPlaysAgainOnTheNextEntry)
{
    const Lesson& lesson = TheLesson();
    EnterByItsCard(lesson.locationItemId);
    WaitUntil([] { return Running() != nullptr; }, 5);
    ASSERT_TRUE(Running());
    Frames();
    const std::string profile = StoredProfile();
    FollowWithChecks(4);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Running());
    const int firstTry = *m_Phases;
    RestartAfter();

    EXPECT_EQ(StoredProfile(), profile);
    EXPECT_THAT(TutorialManager::Instance()->CompletedTutorials(), testing::Not(testing::Contains(lesson.tutorialId)));
    EnterByItsCard(lesson.locationItemId);
    WaitUntil([] { return Running() != nullptr; }, 5);
    ASSERT_TRUE(Running()) << "the lesson did not come again; " << WhatIsShown();
    EXPECT_EQ(Running()->Id(), lesson.tutorialId);
    FollowWithChecks();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(*m_Phases - firstTry, lesson.phases) << "the second try starts from the first step";
    EXPECT_THAT(TutorialManager::Instance()->CompletedTutorials(), testing::Contains(lesson.tutorialId));
}

/// The steps of the shipped scripts that open a window, played on their own on the main map.
class EventLessonWindows : public PhaseTest<PlayTest>
{
protected:
    EventLessonWindows() { StartPlaying(); }

    /// The script's step that opens the window, and the wait after it.
    static std::vector<Ptr<TutorialPhase>> OpeningOf(PhaseSource script, std::string_view window)
    {
        while (std::optional<Ptr<TutorialPhase>> phase = script.Next())
            if (const auto* opening = dynamic_cast<const PhaseOpenWindow*>(phase->Get());
                opening && opening->WindowName() == window)
                return {*phase, script.Next().value_or(nullptr)};
        return {};
    }

    /// Plays the opening and its wait: the opening succeeds at once, and the wait when the window comes.
    void PlayAndAwait(const std::vector<Ptr<TutorialPhase>>& opening)
    {
        ASSERT_EQ(opening.size(), 2u);
        Play(opening);
        ExpectSucceeded(*opening[0]);
        WaitUntil([&] { return Outcome(*opening[1]).has_value(); }, 10);
    }

    /// Plays an opening whose context the window refuses: nothing opens, and the wait gives up after five seconds.
    template <class Window>
    void ExpectNothingOpens(const Ptr<PhaseOpenWindow>& opening)
    {
        const auto wait = Make<PhaseWaitForWindow<Window>>();
        Play({opening, wait});
        ExpectSucceeded(*opening);
        RunFor(PhaseWaitForWindow<Window>::DEFAULT_WAIT_DURATION - 1);
        EXPECT_TRUE(wait->IsWorking());
        RunFor(1.5f);
        ExpectFailed(*wait);
        EXPECT_THAT(OpenWindows(), testing::IsEmpty());
    }
};

TEST_F(EventLessonWindows, TheSnowdriftShowsInItsWindowAndAnEngineTheCatalogueLacksOpensNothing)
{
    using namespace TutorialBuilder;
    const std::vector<Ptr<TutorialPhase>> opening =
        OpeningOf(SnowEventTutorialPhases(STAT_SNOW_EVENT_TUTORIAL_ID), "UIEngineWindow");
    PlayAndAwait(opening);
    ExpectSucceeded(*opening[1]);
    EXPECT_TRUE(Window<UIEngineWindow>().GetContext().As<UIEngineWindowContext>()->m_Data ==
                Any(ItemManager::Instance()->GetItem(UIInventoryItem::CHRISTMAS_EXCHANGE_ITEM_ID_CHRIST)))
        << "the window shows the catalogue's Snowdrift";
    CloseWindows();

    // The context that the step makes when the catalogue has no such item: the window refuses it.
    constexpr int kUnknownItem = 999'999;
    ExpectNothingOpens<UIEngineWindow>(Make<PhaseOpenWindow>(
        "UIEngineWindow", Make<UIEngineWindowContext>(ItemManager::Instance()->GetItem(kUnknownItem))));
}

TEST_F(EventLessonWindows, TheHarvestsPrizesShowTheHarvestAsTheStepStartsAndARefusedContextOpensNothing)
{
    using namespace TutorialBuilder;
    const std::vector<Ptr<TutorialPhase>> opening =
        OpeningOf(CoffeeEventTutorialPhases(STAT_COFFEE_EVENT_TUTORIAL_ID), "UICoffeeLocationInfoWindow");
    PlayAndAwait(opening);
    ExpectSucceeded(*opening[1]);
    const Ref<Location> harvest = EventMap(LocationIds::kCoffeeEvent);
    const auto* shown = Window<UICoffeeLocationInfoWindow>().GetContext().As<UICoffeeLocationInfoWindowContext>().Get();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->m_Item, harvest->Item());
    EXPECT_EQ(shown->m_Parameters, harvest->CurrentLevelParameters());
    CloseWindows();

    // A harvest without level parameters: the window refuses it, and the wait gives up after five seconds.
    ExpectNothingOpens<UICoffeeLocationInfoWindow>(Make<PhaseOpenWindow>("UICoffeeLocationInfoWindow", Any{}, [&] {
        return Any(Make<UICoffeeLocationInfoWindowContext>(harvest->Item(), nullptr, 0));
    }));
}

/// The scripts on their own, over a small catalogue of the test's own.
class EventLessonScripts : public GameTest
{
protected:
    EventLessonScripts() { StartLevel(); }

    /// The class of every phase that the script makes, until it ends.
    static std::vector<std::string> Walk(PhaseSource& script)
    {
        std::vector<std::string> kinds;
        while (const std::optional<Ptr<TutorialPhase>> phase = script.Next())
        {
            kinds.push_back(*phase ? (*phase)->ClassName() : "none");
            if (kinds.size() > 100)
                break;
        }
        return kinds;
    }
};

TEST_F(EventLessonScripts, EachMakesExactlyItsStepsAndStaysEnded)
{
    for (const Lesson& lesson : kLessons)
    {
        SCOPED_TRACE(lesson.name);
        ASSERT_TRUE(HasScript(lesson.tutorialId));
        const TutorialInfo* row = FindTutorial(lesson.tutorialId);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->m_StatisticsId, lesson.statisticsId);
        EXPECT_FALSE(row->m_Skipable);
        const Ptr<Tutorial> tutorial = CreateTutorial(lesson.tutorialId);
        ASSERT_TRUE(tutorial);

        // Each run is a run of its own.
        const Script script = SetScript(lesson.tutorialId, {});
        SetScript(lesson.tutorialId, script);
        PhaseSource first = script(lesson.statisticsId);
        PhaseSource second = script(lesson.statisticsId);
        ASSERT_TRUE(second.Next().has_value());
        const std::vector<std::string> kinds = Walk(first);
        EXPECT_EQ(std::ssize(kinds), lesson.phases);
        EXPECT_EQ(std::ranges::count(kinds, "PhaseSendTutorialStatistic"), std::ssize(lesson.steps));
        EXPECT_EQ(std::ranges::count(kinds, "none"), 0);
        EXPECT_FALSE(first.Next());
        EXPECT_FALSE(first.Next());
        EXPECT_EQ(std::ssize(Walk(second)), lesson.phases - 1);
    }
}

TEST_F(EventLessonScripts, WithoutTheSnowdriftInTheCatalogueTheSnowStepAsksForAWindowThatRefusesIt)
{
    ASSERT_FALSE(ItemManager::Instance()->GetItem(UIInventoryItem::CHRISTMAS_EXCHANGE_ITEM_ID_CHRIST));
    PhaseSource script = SnowEventTutorialPhases(TutorialBuilder::STAT_SNOW_EVENT_TUTORIAL_ID);
    while (const std::optional<Ptr<TutorialPhase>> phase = script.Next())
        if (const auto* opening = dynamic_cast<const PhaseOpenWindow*>(phase->Get()))
        {
            ASSERT_EQ(opening->WindowName(), "UIEngineWindow");
            const Ref<UIEngineWindowContext> context = opening->WindowContext().As<UIEngineWindowContext>();
            ASSERT_TRUE(context);
            EXPECT_FALSE(context->IsValid());
            return;
        }
    FAIL() << "the script opens no window";
}
} // namespace
