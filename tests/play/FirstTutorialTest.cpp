// A new player on the shipped map: the opening dialog, then the whole first tutorial, played only by taps where its
// click catchers stand, at each screen size.
#include "base/Files.h"
#include "base/Json.h"
#include "base/Ranges.h"
#include "engine/input/Input.h"
#include "engine/picking/BoxCollider.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "game/content/device/RunOptions.h"
#include "game/core/GameManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/core/save/JSONStorage.h"
#include "game/economy/drops/Drop.h"
#include "game/economy/drops/DropManager.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/ScreenSize.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/HudFrame.h"
#include "game/hud/UIDropView.h"
#include "game/hud/UILeftHud.h"
#include "game/hud/bottom/BottomHUDView.h"
#include "game/hud/quests/UIQuestList.h"
#include "game/hud/quests/UIQuestPanel.h"
#include "game/hud/top/UITopHud.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/presentation/fleet/TransportSegment.h"
#include "game/presentation/fleet/TransportView.h"
#include "game/presentation/map/containers/MapContainers.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestManager.h"
#include "game/services/statistics/StatisticsBatcher.h"
#include "game/tutorial/TutorialKit.h"
#include "game/tutorial/engine/TutorialArrowController.h"
#include "game/tutorial/engine/TutorialBuilder.h"
#include "game/tutorial/engine/TutorialButtonController.h"
#include "game/tutorial/engine/TutorialFocus.h"
#include "game/tutorial/engine/TutorialManager.h"
#include "game/tutorial/engine/TutorialMessage.h"
#include "game/tutorial/engine/TutorialMessagePanel.h"
#include "game/tutorial/phases/WaitPhases.h"
#include "game/windows/contracts/cards/UIContractContainer.h"
#include "game/windows/contracts/cards/UIContractPanelBig.h"
#include "game/world/mines/MineLogic.h"
#include "support/LayoutTest.h"
#include "support/MapObjects.h"
#include "support/TestServer.h"
#include "support/TutorialSteps.h"
#include "toolkit/sprites/Sprite.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UIPanel.h"
#include "toolkit/widgets/UIWidget.h"
#include "toolkit/widgets/controls/UICamera.h"

#include <fmt/format.h>

#include <cctype>
#include <numbers>
#include <set>

using testing::ElementsAreArray;

namespace
{
using namespace TutorialBuilder;
using namespace TutorialSteps;

/// Every step that a whole run reports, in order.
const std::vector<int> kAllSteps = {100,  200,  300,  700,  800,  900,  1000, 1100, 1200, 1300, 1400, 1500, 1600,  1700,
                                    1800, 1900, 2000, 2100, 2200, 2300, 2400, 2500, 2600, 2700, 2800, 2900, 3000,  3100,
                                    3200, 3300, 3400, 3500, 3600, 3700, 3800, 3900, 4000, 4100, 4200, 4300, 100000};
/// The type under which a tutorial's step goes to the server.
constexpr int kTutorialMetric = 49;
/// The new mine that the tutorial builds.
constexpr int kQuarryGroup = 3;
/// Long enough for the whole tutorial, trains included.
constexpr float kLongestRun = 900;

using TutorialScreen = BiggerScreenCase;

class FirstTutorial : public PlayTest, public testing::WithParamInterface<TutorialScreen>
{
protected:
    void SetUp() override
    {
        SetScreenSize(GetParam().width, GetParam().height);
        if (GetParam().bigger)
            PlatformManager::SetIsBiggerInterfaceTurnedOn(true);
        KeepFirstTutorial();
        LaunchGame();
    }

    /// Reads the conversation that greets a new player to its end, by its Next button.
    void ReadTheOpening()
    {
        Window("UIDialogWindow");
        ReadTheDialog();
    }

    /// The tutorial that the closing of the opening starts.
    Ref<Tutorial> AwaitTheTutorial()
    {
        WaitUntil([] { return Running() != nullptr; }, 5);
        EXPECT_EQ(Running()->Id(), FIRST_TUTORIAL_ID);
        return Running();
    }

    /// Follows the arrows as a player does: waits for a catcher to come to rest over its target, checks that the
    /// player can see that target and reach the catcher, and taps there. Stops after `taps` taps, at the step named
    /// `until`, or at the end.
    void FollowTheTutorial(int taps = std::numeric_limits<int>::max(), std::string_view until = {})
    {
        const Ref<Tutorial> tutorial = Running();
        ASSERT_TRUE(tutorial);
        for (float waited = 0; tutorial && m_Taps < taps; waited += kFrameTime)
        {
            ASSERT_LT(waited, kLongestRun) << "stuck in " << PhaseName();
            Frames();
            if (PhaseName() == until || (m_StopBefore && m_StopBefore()))
                return;
            const std::vector<Ref<UITutorialButton>> catchers = Catchers();
            if (!catchers.empty() && catchers.front())
                TapWhereItPoints(catchers.front());
            if (HasFatalFailure())
                return;
        }
    }

    /// What a run has sent to the server, once the open batch of reports has gone out too.
    std::vector<int> ReportedSteps()
    {
        StatisticsBatcher::StopBatching();
        StatisticsBatcher::FinalizeCurrentBatch();
        StatisticsBatcher::StartBatching();
        const auto steps = [this] {
            std::vector<int> found;
            for (const HttpRequest& request : m_Server.Requests("metric.add"))
            {
                const Value body = Json::Parse(request.body);
                for (const Value& metric : body["metric_list"].AsList())
                    if (metric["metric_type_id"] == kTutorialMetric && metric["tutorial_id"] == STAT_FIRST_TUTORIAL_ID)
                        found.push_back(static_cast<int>(metric["step"].AsInteger()));
            }
            return found;
        };
        // A run that broke off never reports the last step: then the test shows how far it came.
        for (float waited = 0; waited < 120 && (steps().empty() || steps().back() != 100000); waited += kFrameTime)
            Frames();
        return steps();
    }

    /// The profile as it stands on the disk, but for the clocks, which each start writes anew.
    [[nodiscard]] static std::string StoredProfile()
    {
        Dictionary profile = JSONStorage::Restore(Application::DataFolder() / "gameData.json").value();
        profile.Remove("LogicTimeManager");
        profile.Remove("GameSessionManager");
        return Json::Write(profile);
    }

    TestServer m_Server{m_Platform};
    int m_Taps = 0;
    /// Stops a run before the step at which it holds.
    std::function<bool()> m_StopBefore;

private:
    /// The speaker's panel leaves the picture of the mine to build in sight, as it does a window's words.
    static void CheckTheMinesPictureShows()
    {
        const Ref<UIBaseWindow> top = WindowsManager::Instance()->ActiveWindow();
        const auto card = TutorialSteps::MessageCard();
        if (!top || top->Name() != "UIMineBuildWindow" || !card)
            return;
        const Rect picture = OnScreen(*top->GetSceneObject().FindDescendant("Mine"), *top->WindowCamera());
        EXPECT_FALSE(card->second.Overlaps(picture)) << "the message covers the mine's picture";
    }

    /// The arrow at a contract's Start keeps half of its length or more, also under a card's four rewards beside a
    /// locked card's words, rather than stand small against the screen's edge below the button; and so does the arrow
    /// at its train, "Puffin is ready", between the card's words and the carousel's buttons.
    static void CheckTheCardsArrowsAreWhole(const UITutorialButton& catcher)
    {
        if (!catcher.TrackingObject || !catcher.TrackingObject->GetComponentInParents<UIContractPanelBig>() ||
            (catcher.TrackingObject->Name() != "Start" && catcher.TrackingObject->Name() != "Transport"))
            return;
        for (const Ref<UITutorialArrow>& arrow : GUIManager::Instance()->TutorialArrow()->ActiveArrows())
            if (arrow->TrackingObject == catcher.TrackingObject)
                EXPECT_GE(arrow->GetSceneObject().LocalScale().y, 0.5f)
                    << "the arrow at " << catcher.TrackingObject->Name() << " is drawn small";
    }

    static void CheckTheQuests(std::string_view phase)
    {
        constexpr int otherTriggers[] = {MINE_EMPLOYE_TUTORIAL_QUEST_ITEM_ID, AIR_TUTORIAL_QUEST_ITEM_ID,
                                         CRAFT_TUTORIAL_QUEST_ITEM_ID, RESEARCH_TUTORIAL_QUEST_ITEM_ID,
                                         DURABILITY_TUTORIAL_QUEST_ITEM_ID};
        for (const Ref<Quest>& quest : QuestManager::Instance()->ActualQuests())
            if (quest)
            {
                EXPECT_NE(quest->Category(), QuestCategory::Dialog) << "quest " << quest->ItemId() << " is up";
                EXPECT_FALSE(Contains(otherTriggers, quest->ItemId())) << "quest " << quest->ItemId() << " is up";
            }
        if (phase == "PhaseClickHudPlotQuestInfoButton")
            EXPECT_EQ(GUIManager::Instance()->LeftHud()->QuestPanel()->PlotQuestList()->Items().size(), 1u);
    }

    void TapWhereItPoints(const Ref<UITutorialButton>& catcher)
    {
        SCOPED_TRACE(fmt::format("tap {} in {}", m_Taps + 1, PhaseName()));
        TutorialSteps::TapWhereItPoints(*this, catcher, [this, catcher](const std::string& phase) {
            CheckTheQuests(phase);
            CheckTheCardsArrowsAreWhole(*catcher);
            CheckTheMinesPictureShows();
            ++m_Taps;
            ScreenshotIfAsked(
                fmt::format("FirstTutorial-{}x{}-{:02}-{}", GetParam().width, GetParam().height, m_Taps, phase));
        });
    }
};
} // namespace

TEST_P(FirstTutorial, ANewPlayerIsTakenThroughItByTapsOnItsCatchersAlone)
{
    // The tutorial closes the quests that it completes with the quest column hidden, so their rewards would come in
    // unannounced, as if from the haul on the screen.
    std::vector<std::string> unannounced;
    const auto watch = [&](std::string_view what) {
        return [&, what](int amount) {
            if (PhaseName() == "PhaseCloseCompletedQuests")
                unannounced.push_back(fmt::format("{} {}", amount, what));
        };
    };
    Player().OnSilverChange.Add(&Game(), watch("silver"));
    Player().OnGoldChange.Add(&Game(), watch("gold"));

    ReadTheOpening();
    AwaitTheTutorial();
    FollowTheTutorial();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_THAT(unannounced, testing::IsEmpty());

    EXPECT_THAT(ReportedSteps(), ElementsAreArray(kAllSteps)) << "a step failed, or one was not reported";
    EXPECT_TRUE(TutorialManager::Instance()->IsFirstTutorialCompleted());
    EXPECT_EQ(Player().PlayerLevel(), 2);
    EXPECT_TRUE(MineOf(kQuarryGroup).IsBuilt());
    // The game is the player's again.
    EXPECT_THAT(OpenWindows(), testing::IsEmpty());
    OpenWindow("UISettingsWindow");
}

TEST_P(FirstTutorial, QuittingHalfWayLeavesTheProfileAsItWasAndTheTutorialPlaysAgain)
{
    ReadTheOpening();
    AwaitTheTutorial();
    Frames();
    const std::string profile = StoredProfile();
    const int silver = Silver(), gold = Gold(), experience = Player().Experience();

    // Far enough for two hauls, a new mine and its railway.
    FollowTheTutorial(15);
    RunFor(1);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Running());
    EXPECT_TRUE(MineOf(kQuarryGroup).IsBuilt());
    RestartAfter();

    EXPECT_EQ(StoredProfile(), profile);
    EXPECT_FALSE(TutorialManager::Instance()->IsFirstTutorialCompleted());
    EXPECT_FALSE(MineOf(kQuarryGroup).IsBuilt());
    EXPECT_EQ(QuestManager::Instance()->GetQuest(FIRST_TUTORIAL_QUEST_ITEM_ID)->State(), QuestState::Active);
    EXPECT_EQ(std::tuple(Silver(), Gold(), Player().Experience()), std::tuple(silver, gold, experience));

    m_Taps = 0;
    AwaitTheTutorial();
    FollowTheTutorial();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(TutorialManager::Instance()->IsFirstTutorialCompleted());
    EXPECT_EQ(Player().PlayerLevel(), 2);
    // The steps of the first try went out as well; the second reports every step again.
    const std::vector<int> steps = ReportedSteps();
    ASSERT_GT(steps.size(), kAllSteps.size());
    EXPECT_THAT(std::vector(steps.end() - std::ssize(kAllSteps), steps.end()), ElementsAreArray(kAllSteps));
}

TEST_P(FirstTutorial, TapsBetweenTheOpeningAndTheTutorialLeaveItsMineToIt)
{
    ReadTheOpening();
    // The quest that brings the tutorial comes up to a second after the conversation; a quick player has tapped the
    // quarry and its Build by then, on a small screen after a glance along the map.
    ASSERT_FALSE(Running());
    MapCameraController::Current()->HardUpdateCameraPosition(MineOf(kQuarryGroup).GetSceneObject().Position());
    Frames();
    Tap(MineOf(kQuarryGroup));
    Frames(6);
    if (IsOnTop("UIMineBuildWindow"))
        TapButton("Build");
    AwaitTheTutorial();
    EXPECT_EQ(MineOf(kQuarryGroup).State(), MineState::WaitingForBuilding) << "the quarry is under way already";
    FollowTheTutorial(std::numeric_limits<int>::max(), "PhaseClickHudRoute");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(PhaseName(), "PhaseClickHudRoute") << "the tutorial broke off before the quarry's railway";
    EXPECT_TRUE(MineOf(kQuarryGroup).IsBuilt());
}

/// Where the lit hole stands, and its radius, in pixels.
std::pair<Vec2, float> TheHole()
{
    const Ref<TutorialFocus> focus = GUIManager::Instance()->GetTutorialFocus();
    EXPECT_TRUE(focus->IsShown());
    const Material& shader = *focus->GetMaterial();
    const float height = static_cast<float>(Screen::Height());
    return {Vec2(shader.GetVector("_position")) * Screen::Size(), std::sqrt(shader.GetFloat("_sqrRadius")) * height};
}

/// The train under way, tapped where the player saw the lit hole a moment before: in its middle, or near its rim on
/// any side.
class TheTrainUnderWay : public FirstTutorial
{
protected:
    /// Through the tutorial to its step at the train.
    void OnToTheTrain()
    {
        ReadTheOpening();
        AwaitTheTutorial();
        FollowTheTutorial(std::numeric_limits<int>::max(), "PhaseClickMapTransport");
        ASSERT_EQ(PhaseName(), "PhaseClickMapTransport");
    }
};

TEST_P(TheTrainUnderWay, IsCaughtByOneTapWhereThePlayerSawTheLitHole)
{
    ASSERT_NO_FATAL_FAILURE(OnToTheTrain());
    // He reads the message while the view follows the train away, then takes aim at the hole.
    RunFor(4);
    const auto [middle, radius] = TheHole();
    RunFor(0.5f);
    const Ref<UITutorialButton> catcher = GUIManager::Instance()->TutorialButton()->ActiveButtons().front();
    std::vector<Vec2> spots = {middle};
    for (const int quarter : {0, 1, 2, 3})
    {
        const float angle = static_cast<float>(quarter) * std::numbers::pi_v<float> / 2;
        spots.push_back(middle + 0.9f * radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    for (const Vec2 spot : spots)
    {
        const Ref<SceneObject> hit = UICamera::Raycast(spot).object;
        EXPECT_TRUE(hit && hit->IsChildOf(catcher->GetSceneObject()))
            << "a tap at " << spot.x << ", " << spot.y << " reaches " << (hit ? hit->Path() : "nothing");
    }
    ScreenshotIfAsked(fmt::format("TheTrainUnderWay-{}x{}", GetParam().width, GetParam().height));
    // The rim farthest from the train.
    const Vec2 train = TheHole().first;
    Tap(*std::ranges::max_element(spots, {}, [&](Vec2 spot) { return glm::distance(spot, train); }));
    Frames(3);
    EXPECT_NE(PhaseName(), "PhaseClickMapTransport");
    EXPECT_NO_THROW(Window("UIRapidContractWindow"));
}

// A player takes his time: he aims where he saw the train as the step began, by when the follow of its departure would
// have run out and zoomed away, and his first click opens it.
TEST_P(TheTrainUnderWay, StaysWhereThePlayerSawItUntilHisClick)
{
    ASSERT_NO_FATAL_FAILURE(OnToTheTrain());
    RunFor(0.5f);
    const Vec2 seen = TheHole().first;
    const float zoom = MapCameraController::Current()->Zoom();
    RunFor(5);
    EXPECT_EQ(MapCameraController::Current()->Zoom(), zoom);
    Tap(seen);
    Frames(3);
    EXPECT_NE(PhaseName(), "PhaseClickMapTransport");
    EXPECT_NO_THROW(Window("UIRapidContractWindow"));
}

/// A player who presses Escape halfway through, on a desktop whose system cannot show its own dialog (a bare display
/// server, or a desktop without the helper that draws the box): the game asks in its own window.
class EscapeHalfway : public FirstTutorial
{
protected:
    void SetUp() override
    {
        m_Platform.dialogFails = true;
        FirstTutorial::SetUp();
        ReadTheOpening();
        AwaitTheTutorial();
    }

    /// On to a step that points at a contract in its window.
    void OnToAContract()
    {
        FollowTheTutorial(std::numeric_limits<int>::max(), "PhaseClickMapTransport");
        FollowTheTutorial(m_Taps + 1);
        WaitUntil([] { return !Catchers().empty(); }, kLongestSettling);
    }

    /// The message card once it has come to rest.
    std::pair<Ref<TutorialMessagePanel>, Rect> RestingMessage()
    {
        WaitUntil([] { return MessageCard().has_value(); }, kLongestSettling);
        RunFor(1);
        const auto card = MessageCard();
        EXPECT_TRUE(card);
        return card.value_or(std::pair(nullptr, Rect{}));
    }

    /// The message is back in its place and shape, not in the strip that it took beside the question.
    static void ExpectTheMessageAt(const std::pair<Ref<TutorialMessagePanel>, Rect>& was)
    {
        const auto card = MessageCard();
        ASSERT_TRUE(card && was.first);
        EXPECT_EQ(card->first->IsUpright(), was.first->IsUpright());
        EXPECT_NEAR(glm::distance(card->second.Center(), was.second.Center()), 0, 1);
        EXPECT_NEAR(card->second.width, was.second.width, 1);
    }

    /// The question, once the player has pressed Escape three times: it comes once and takes his taps.
    void Ask()
    {
        for (int press = 0; press < 3; ++press)
            PressEscape();
        RunFor(1);
        Window("UIConfirmationWindow");
        EXPECT_THAT(TextOf(), testing::HasSubstr("Leave Tarnwick for now?"));
        EXPECT_EQ(std::ranges::count(OpenWindows(), "UIConfirmationWindow"), 1);
    }
};

TEST_P(EscapeHalfway, StayAtTheFirstWordsGivesTheMessageBackItsPlace)
{
    const auto card = RestingMessage();
    Ask();
    TapButton("Cancel");
    RunFor(1);
    EXPECT_FALSE(Application::IsQuitRequested());
    ExpectTheMessageAt(card);
}

// The lesson waits for the answer: its timed step stands still beneath the question, and a step that ends meanwhile
// leads on only once the player has answered, so that nothing opens or moves under the question.
TEST_P(EscapeHalfway, TheLessonWaitsWhileTheQuestionIsUp)
{
    RestingMessage();
    const Ref<TutorialPhase> timed = Running()->CurrentPhase();
    const std::string phase = PhaseName();
    std::vector<std::string> windows = OpenWindows();
    Ask();
    windows.emplace_back("UIConfirmationWindow");
    RunFor(2 * PhaseWaitForClick::LARGE_AUTOSKIP_DELAY);
    EXPECT_EQ(Running()->CurrentPhase(), timed);
    EXPECT_TRUE(timed->IsWorking()) << phase << " ran on beneath the question";
    TapButton("Cancel");
    RunFor(1);
    EXPECT_TRUE(timed->IsWorking()) << "the rest of its wait";
    WaitUntil([&] { return !timed || !timed->IsWorking(); }, PhaseWaitForClick::LARGE_AUTOSKIP_DELAY);

    WaitUntil([] { return Running()->CurrentPhase()->IsWorking(); }, kLongestSettling);
    const Ref<TutorialPhase> next = Running()->CurrentPhase();
    windows = OpenWindows();
    Ask();
    windows.emplace_back("UIConfirmationWindow");
    next->Complete(true);
    RunFor(5);
    EXPECT_EQ(Running()->CurrentPhase(), next) << "the lesson went on beneath the question";
    EXPECT_EQ(OpenWindows(), windows);
    TapButton("Cancel");
    Frames(3);
    EXPECT_NE(Running()->CurrentPhase(), next);
    FollowTheTutorial();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(TutorialManager::Instance()->IsFirstTutorialCompleted());
}

TEST_P(EscapeHalfway, StayLeavesTheTutorialWhereItWasAndItsNextTapWorks)
{
    OnToAContract();
    const std::string phase = PhaseName();
    const std::vector<std::string> windows = OpenWindows();
    const Ref<TutorialFocus> focus = GUIManager::Instance()->GetTutorialFocus();
    const std::vector<Ref<UITutorialButton>> catchers = Catchers();
    const std::vector<Ref<SceneObject>> targets = Mapped(catchers, &UITutorialButton::TrackingObject);
    ASSERT_TRUE(focus && focus->IsShown());
    const auto card = RestingMessage();

    Ask();
    ScreenshotIfAsked(fmt::format("EscapeHalfway-{}x{}-question", GetParam().width, GetParam().height));
    // The windows lock is off for the question, yet the tutorial's window beneath it takes no tap.
    const Ref<SceneObject> beside = UICamera::Raycast({GetParam().width * 0.1f, GetParam().height * 0.1f}).object;
    EXPECT_TRUE(beside && beside->IsChildOf(Window("UIConfirmationWindow").GetSceneObject()))
        << (beside ? beside->Path() : "nothing");
    TapButton("Cancel");
    RunFor(1);

    EXPECT_FALSE(Application::IsQuitRequested());
    EXPECT_EQ(PhaseName(), phase);
    EXPECT_EQ(OpenWindows(), windows);
    EXPECT_TRUE(focus->IsShown());
    EXPECT_EQ(Catchers(), catchers);
    EXPECT_EQ(Mapped(Catchers(), &UITutorialButton::TrackingObject), targets);
    EXPECT_TRUE(WindowsManager::Instance()->OpenFilter().Enabled);
    EXPECT_FALSE(WindowsManager::Instance()->OpenFilter().Check("UIConfirmationWindow"));
    ExpectTheMessageAt(card);
    const int taps = m_Taps;
    FollowTheTutorial(taps + 1);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(m_Taps, taps + 1);
    Frames(3);
    EXPECT_NE(PhaseName(), phase);

    // Asked again later, the question still comes, and Escape on it stays as its button does.
    Ask();
    PressEscape();
    RunFor(1);
    EXPECT_FALSE(Application::IsQuitRequested());
    EXPECT_FALSE(IsOnTop("UIConfirmationWindow")) << "Escape on the question did not answer it";
    FollowTheTutorial();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(TutorialManager::Instance()->IsFirstTutorialCompleted());
}

/// A new player who presses Escape while the opening conversation plays, on a desktop that asks in the game's window.
class EscapeInTheOpening : public FirstTutorial
{
protected:
    void SetUp() override
    {
        m_Platform.dialogFails = true;
        FirstTutorial::SetUp();
    }
};

// Escape in the story asks whether to quit, as it does in the tutorial, rather than skip the story: Escape on the
// question stays, the conversation goes on from the words that it showed, and the tutorial begins once it is read.
TEST_P(EscapeInTheOpening, AsksAndStayGoesOnWithTheStory)
{
    Window("UIDialogWindow");
    WaitUntil([] { return Shows("Next"); }, 10);
    const std::string words = TextOf();
    for (const bool byEscape : {false, true})
    {
        SCOPED_TRACE(byEscape ? "stay by Escape" : "stay by its button");
        PressEscape();
        RunFor(1);
        Window("UIConfirmationWindow");
        EXPECT_THAT(TextOf(), testing::HasSubstr("Leave Tarnwick for now?"));
        byEscape ? PressEscape() : TapButton("Cancel");
        RunFor(1);
        EXPECT_FALSE(Application::IsQuitRequested());
        EXPECT_THAT(OpenWindows(), ElementsAreArray({"UIDialogWindow"}));
        EXPECT_FALSE(Running()) << "Escape skipped the story";
        EXPECT_EQ(TextOf(), words);
    }
    ReadTheDialog();
    AwaitTheTutorial();
}

// On a desktop that can show its dialog, the question is put in the game's window all the same.
TEST_P(EscapeHalfway, QuitInTheGamesWindowQuits)
{
    OnToAContract();
    m_Platform.dialogFails = false;
    m_Platform.questionsInTheGame = true;
    Ask();
    EXPECT_THAT(m_Platform.questions, testing::IsEmpty());
    TapButton("Ok");
    Frames(2);
    EXPECT_TRUE(Application::IsQuitRequested());
}

// The tutorial ends while the question stands, as on a step that gives up, and the next may begin at once: Stay gives
// the locks and the overlay to whichever tutorial runs then, and leaves none of them on once none runs.
TEST_P(EscapeHalfway, StayAfterTheTutorialEndedGivesTheLocksToWhicheverRunsThen)
{
    OnToAContract();
    const GUIManager& gui = *GUIManager::Instance();
    std::string log;
    const ScopedScript next(NEW_RESIDENT_QUARTER_TUTORIAL_ID,
                            [&](int) { return PhasesOf({Make<LoggedPhase>("wait", log)}); });
    // First the first tutorial gives way to the next, then that one ends with none after it.
    for (const bool nextBegins : {true, false})
    {
        SCOPED_TRACE(nextBegins ? "the next tutorial has begun" : "no tutorial runs");
        Ask();
        TutorialManager::Instance()->DiscardActiveTutorial();
        ExpectError("success=False");
        if (nextBegins)
            TutorialManager::Instance()->StartTutorial(NEW_RESIDENT_QUARTER_TUTORIAL_ID);
        RunFor(1);
        TapButton("Cancel");
        RunFor(1);

        EXPECT_FALSE(Application::IsQuitRequested());
        EXPECT_EQ(Running() != nullptr, nextBegins);
        EXPECT_EQ(gui.WindowsInputLock.Counter(), nextBegins ? 1 : 0);
        EXPECT_EQ(gui.m_TutorialCamera->IsEnabled(), nextBegins);
        EXPECT_FALSE(WindowsManager::Instance()->OpenFilter().Enabled);
    }
}

/// A player who tapped the quest button before the tutorial came, so that it folded the story's rows.
class WithTheQuestRowsFolded : public FirstTutorial
{};

TEST_P(WithTheQuestRowsFolded, ItsQuestStepUnfoldsTheRowThatItPointsAt)
{
    ReadTheOpening();
    AwaitTheTutorial();
    GUIManager::Instance()->LeftHud()->QuestPanel()->PlotQuestList()->ShowQuestInfo(false);
    FollowTheTutorial();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(TutorialManager::Instance()->IsFirstTutorialCompleted());
}

namespace
{
/// The tutorial's last message, which a click anywhere ends, clicked on its card within the five seconds before it goes
/// by itself: the map then glides to its first view under the mouse, Tarnwick's shield among it, but the click was the
/// catcher's, its release as well as its press, whether the mouse's release comes a frame later or with the press.
class TheLastClick : public FirstTutorial
{
protected:
    void OnToTheLastMessage()
    {
        ReadTheOpening();
        AwaitTheTutorial();
        m_StopBefore = [] {
            const auto card = MessageCard();
            return PhaseName() == "PhaseWaitForClick" && card &&
                   card->first->MessageLabel()->Text().ends_with("Good luck!") && !Catchers().empty();
        };
        FollowTheTutorial();
        ASSERT_TRUE(Running()) << "the tutorial ended before its last message";
        RunFor(1);
        m_Card = MessageCard()->second.Center();
        ScreenshotIfAsked(fmt::format("TheLastClick-{}x{}-before", GetParam().width, GetParam().height));
        MoveMouse(m_Card);
        RunFor(0.3f);
    }

    void CheckTheMapStaysBare()
    {
        RunFor(2);
        ScreenshotIfAsked(fmt::format("TheLastClick-{}x{}-after", GetParam().width, GetParam().height));
        EXPECT_FALSE(Running());
        EXPECT_EQ(Game().GetMainCameraMode(), MainCameraMode::Map)
            << "the click that ended the tutorial went into the town";
        EXPECT_THAT(OpenWindows(), testing::IsEmpty());
    }

    Vec2 m_Card{0, 0};
};
} // namespace

TEST_P(TheLastClick, ReleasedAFrameLaterEndsTheTutorialAlone)
{
    OnToTheLastMessage();
    ASSERT_FALSE(HasFatalFailure());
    Press(m_Card);
    Release();
    CheckTheMapStaysBare();
}

TEST_P(TheLastClick, ReleasedWithinTheSameFrameEndsTheTutorialAlone)
{
    OnToTheLastMessage();
    ASSERT_FALSE(HasFatalFailure());
    Input::Post(Input::MouseButton{true});
    Input::Post(Input::MouseButton{false});
    Frames();
    CheckTheMapStaysBare();
}

namespace
{
/// The first haul's drops, swept up while the speaker tells what they are.
using TheFirstHaulsDrops = FirstTutorial;
} // namespace

// They come to rest clear of the speaker's panel, and each flies to its counter over it, which may stand in its way,
// as on a 4:3 screen with the bigger interface, where the star flew under it.
TEST_P(TheFirstHaulsDrops, LandBesideTheSpeakersPanelAndFlyToTheirCountersOverIt)
{
    ReadTheOpening();
    AwaitTheTutorial();
    FollowTheTutorial(std::numeric_limits<int>::max(), "PhaseCollectMapDrop");
    ASSERT_EQ(PhaseName(), "PhaseCollectMapDrop");
    const auto landed = [] {
        return std::ranges::all_of(DropManager::Instance()->DropViewRegistry(), [](const Ref<UIDropView>& drop) {
            return !drop || drop->State() == DropViewState::WaitingForCollect;
        });
    };
    WaitUntil(landed, 2);
    const auto card = MessageCard();
    ASSERT_TRUE(card);
    const Camera& interface = *GUIManager::Instance()->m_InterfaceCamera;
    for (const Ref<UIDropView>& drop : DropManager::Instance()->DropViewRegistry())
        if (drop)
        {
            const Rect picture = OnScreen(drop->Picture()->GetSceneObject(), interface);
            EXPECT_FALSE(card->second.Overlaps(picture))
                << drop->GetSceneObject().Path() << " at " << Corners(picture) << " lies under the speaker's panel at "
                << Corners(card->second);
        }
    ScreenshotIfAsked("TheFirstHaulsDrops");
    FollowTheTutorial(m_Taps + 1);
    const float speaker = GUIManager::Instance()->m_TutorialCamera->Depth();
    int flights = 0;
    for (float waited = 0; waited < 3; waited += kFrameTime)
    {
        Frames();
        for (const Ref<UIDropView>& drop : DropManager::Instance()->DropViewRegistry())
            if (drop && drop->State() == DropViewState::Collecting && !drop->GetDrop()->IsCollectPointInWorldSpace())
            {
                ++flights;
                EXPECT_GT(drop->GetComponentInParents<Camera>()->Depth(), speaker)
                    << drop->GetSceneObject().Path() << " flies under the speaker's panel";
            }
    }
    EXPECT_GT(flights, 0) << "no drop flew to its counter";
}

INSTANTIATE_TEST_SUITE_P(, TheFirstHaulsDrops, testing::Values(TutorialScreen{1024, 768, true}),
                         BiggerScreenCase::Name);

INSTANTIATE_TEST_SUITE_P(, WithTheQuestRowsFolded, testing::Values(TutorialScreen{1600, 900}), BiggerScreenCase::Name);

INSTANTIATE_TEST_SUITE_P(, TheLastClick, testing::Values(TutorialScreen{1024, 768, true}, TutorialScreen{1280, 720}),
                         BiggerScreenCase::Name);
INSTANTIATE_TEST_SUITE_P(, EscapeHalfway, testing::Values(TutorialScreen{1024, 768}), BiggerScreenCase::Name);
INSTANTIATE_TEST_SUITE_P(, EscapeInTheOpening, testing::Values(TutorialScreen{1280, 720}), BiggerScreenCase::Name);

INSTANTIATE_TEST_SUITE_P(, TheTrainUnderWay,
                         testing::Values(TutorialScreen{1280, 720}, TutorialScreen{1600, 900},
                                         TutorialScreen{1920, 1080}, TutorialScreen{1024, 768}),
                         BiggerScreenCase::Name);

INSTANTIATE_TEST_SUITE_P(, FirstTutorial,
                         testing::Values(TutorialScreen{1600, 900}, TutorialScreen{1280, 720},
                                         TutorialScreen{1024, 768}, TutorialScreen{2048, 1536},
                                         TutorialScreen{1024, 576}, TutorialScreen{1514, 852}),
                         BiggerScreenCase::Name);

namespace
{
/// The speaker's panel on more screens of 4:3, 5:4 and 16:9, with and without the bigger interface.
using SpeakerPanel = FirstTutorial;
} // namespace

INSTANTIATE_TEST_SUITE_P(, SpeakerPanel,
                         testing::Values(TutorialScreen{1280, 1024}, TutorialScreen{1600, 1200},
                                         TutorialScreen{1920, 1080}, TutorialScreen{1920, 1080, true},
                                         TutorialScreen{1024, 768, true}, TutorialScreen{1280, 1024, true},
                                         TutorialScreen{1600, 1200, true}),
                         BiggerScreenCase::Name);

// At every step its words read at the look's floor or larger, and it covers neither the control that the step points
// at nor the words of its card. FirstTutorial walks the other screens, 1024x768 and 1280x720 among them.
TEST_P(SpeakerPanel, ReadsWellAndHidesNothingOfTheStepThroughTheTutorial)
{
    ReadTheOpening();
    AwaitTheTutorial();
    FollowTheTutorial();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(TutorialManager::Instance()->IsFirstTutorialCompleted());
}

// The map shows a few seconds before the game serves windows. A new player who clicks the depot then opens nothing, as
// before the map: his depot would come up over the opening conversation, and its lesson before the story and the
// first tutorial.
TEST_F(PlayTest, ClicksBeforeWindowsAreServedOpenNothingOverTheOpening)
{
    SetScreenSize(1280, 720);
    KeepIntro();
    KeepFirstTutorial();
    KeepDepotTutorial();
    StartGame();
    WaitUntil([] { return GameManager::Instance() && Game().IsInitialized() && Shows("Depot"); }, 120);
    int taps = 0;
    for (; !WindowsManager::Instance()->IsProcessingWindows(); ++taps)
        Tap(Part("Depot"));
    EXPECT_GT(taps, 10);
    RunFor(2);
    EXPECT_THAT(OpenWindows(), ElementsAreArray({"UIDialogWindow"}));
    EXPECT_FALSE(Running());
}
