// Each script of the test catalogue run to its end by the test runner on the shipped game, from a fresh profile and
// from a late one, with the test log going to a log server on 127.0.0.1. Every run tells its result and its frames.

#include "base/Files.h"
#include "base/Format.h"
#include "base/Ranges.h"
#include "engine/Frame.h"
#include "engine/platform/Application.h"
#include "game/automation/TestScriptLogger.h"
#include "game/automation/TestScriptRunner.h"
#include "game/automation/TestScripts.h"
#include "game/automation/TestServerValues.h"
#include "game/automation/catalogue/CatalogueScripts.h"
#include "game/automation/catalogue/TestScriptContractFactory.h"
#include "game/automation/catalogue/TestScriptInventoryFactory.h"
#include "game/common/ids/TransportIds.h"
#include "game/economy/items/ContractItem.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/transport/TransportLogic.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"
#include "game/gui/GUIManager.h"
#include "game/hud/UILeftHud.h"
#include "game/hud/quests/UIQuestItem.h"
#include "game/hud/quests/UIQuestList.h"
#include "game/hud/quests/UIQuestPanel.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestManager.h"
#include "game/quests/QuestTask.h"
#include "game/tutorial/engine/TutorialBuilder.h"
#include "game/tutorial/engine/TutorialManager.h"
#include "game/world/mines/MineLogic.h"
#include "server/TestLogServer.h"
#include "support/GuideMark.h"
#include "support/LateGame.h"
#include "support/MapObjects.h"
#include "support/PlayTest.h"

#include <cstdio>

using AutoTests::AbstractTestScript;
using testing::Contains;

namespace
{
enum class Profile
{
    Fresh,
    Late
};

/// How many of the script's taps found a mark.
int TapsOf(const AutoTests::TestScript& script)
{
    return static_cast<int>(std::ranges::count_if(script.Steps, [](const auto& step) {
        return step->ToString() == "[ClickTutorialButton]" && step->IsSucceeded;
    }));
}

bool IsRunning()
{
    return static_cast<bool>(TestScriptRunner::FindMainRunner());
}

/// The iron mine, whose first site waits for its foreman once it stands with its line.
constexpr int kIronGroup = 10;
/// Long enough for the longest script, the first tutorial's taps with the trains between them.
constexpr float kLongestRun = 1800;

struct Outcome
{
    bool finished = false;
    std::string message;
    int frames = 0;
};

class CatalogueScripts : public PlayTest, public testing::WithParamInterface<Profile>
{
protected:
    CatalogueScripts() { TestServerValues::SetLogsAddress(m_LogServer.Url()); }

    [[nodiscard]] bool IsLate() const { return GetParam() == Profile::Late; }

    /// A new profile with the first tutorial left out, or the late game.
    void StartTheProfile()
    {
        StartPlaying();
        if (IsLate())
            ArrangeLateGame(*this);
    }

    /// Runs the script alone on a main runner until the runner is gone, and tells how it went.
    Outcome Run(const Ptr<AbstractTestScript>& script)
    {
        Start(script);
        return Finish(script);
    }
    /// The same in two halves, for a test that plays on while the script runs.
    void Start(const Ptr<AbstractTestScript>& script)
    {
        m_StartFrame = Time::FrameCount();
        TestScriptRunner::RunTestScripts({script});
    }
    Outcome Finish(const Ptr<AbstractTestScript>& script)
    {
        WaitUntil([] { return !TestScriptRunner::FindMainRunner(); }, kLongestRun);
        const Outcome outcome{script->IsFinished, script->GetFirstFailedMessage(), Time::FrameCount() - m_StartFrame};
        const std::string line =
            Format("{0} from {1} profile: {2} in {3} frames{4}", script->ToString(), IsLate() ? "the late" : "a fresh",
                   AutoTests::TestScriptLogger::ToSuccessString(outcome.finished), outcome.frames,
                   outcome.finished ? "" : ", with message: " + outcome.message);
        RecordProperty("outcome", line);
        std::printf("%s\n", line.c_str());
        EXPECT_THAT(Posted(),
                    Contains(testing::HasSubstr(Format("< {0} >, Test script {1:d3}: {2}",
                                                       AutoTests::TestScriptLogger::ToSuccessString(outcome.finished),
                                                       script->Id, script->ToString()))));
        return outcome;
    }

    /// The lines that the log server holds, of the one run that a test makes.
    [[nodiscard]] std::vector<std::string> Posted() const
    {
        std::vector<std::string> lines;
        if (std::filesystem::exists(m_LogServer.LogsFolder()))
            for (const auto& file : std::filesystem::directory_iterator(m_LogServer.LogsFolder()))
                for (std::string text = Files::Read(file.path()); const auto line : std::views::split(text, '\n'))
                    lines.emplace_back(line.begin(), line.end());
        return lines;
    }

    /// A lesson of the main map on the screen: the first one on a fresh profile, where the opening leads into it, and
    /// in the late game, whose player has been through every lesson, the depot's again, over the depot.
    void BeginALesson()
    {
        KeepDepotTutorial();
        if (IsLate())
        {
            StartTheProfile();
            OpenWindow("UIDepoWindow");
            TutorialManager::Instance()->StartTutorial(TutorialBuilder::NEW_DEPO_TUTORIAL_ID);
        }
        else
        {
            KeepFirstTutorial();
            LaunchGame();
            Window("UIDialogWindow");
            ReadTheDialog();
        }
        WaitUntil([] { return static_cast<bool>(TutorialManager::Instance()->ActiveTutorial()); }, 20);
    }

    TestLogServer m_LogServer{m_Platform.folder.Path()};
    int m_StartFrame = 0;
};

std::string ProfileName(const testing::TestParamInfo<Profile>& info)
{
    return info.param == Profile::Fresh ? "FromAFreshProfile" : "FromTheLateGame";
}

INSTANTIATE_TEST_SUITE_P(, CatalogueScripts, testing::Values(Profile::Fresh, Profile::Late), ProfileName);

/// The first quest of the HUD's column in that state that is neither a lesson's nor a conversation, plot quests first.
Ref<Quest> ShownQuest(QuestState state)
{
    const Ref<UIQuestPanel> panel = GUIManager::Instance()->LeftHud()->QuestPanel();
    for (const Ref<UIQuestList>& list : {panel->PlotQuestList(), panel->RegularQuestList()})
        for (const Ref<UIQuestItem>& item : list->Items())
            if (const Ref<Quest> quest = item ? item->GetQuest() : nullptr;
                quest && quest->State() == state && quest->Category() == QuestCategory::Regular)
                return quest;
    return nullptr;
}

int GalleryPictures()
{
    const Files::Path folder = Application::DataFolder() / "screenshots";
    return std::filesystem::exists(folder)
               ? static_cast<int>(std::ranges::distance(std::filesystem::directory_iterator(folder)))
               : 0;
}

int OwnedEngines(int itemId)
{
    return static_cast<int>(std::ranges::count(TransportManager::Instance()->Engines(), itemId,
                                               [](const auto& engine) { return engine->ID(); }));
}
} // namespace

TEST_P(CatalogueScripts, SkipDialogReadsTheStoryOnTopToItsEnd)
{
    if (IsLate())
    {
        // A conversation of the plot that the late game has not heard yet.
        StartTheProfile();
        const auto& quests = QuestManager::Instance()->Quests();
        const auto dialog = std::ranges::find_if(quests, [](const Ptr<Quest>& quest) {
            return quest->Category() == QuestCategory::Dialog && !quest->IsClosed();
        });
        ASSERT_NE(dialog, quests.end());
        OpenWindow("UIDialogWindow", Any(Ref<Quest>(*dialog)), true);
    }
    else
    {
        LaunchGame();
        Window("UIDialogWindow"); // The opening that greets a new player.
    }
    const Outcome outcome = Run(Make<TestScriptSkipDialog>());
    EXPECT_TRUE(outcome.finished) << outcome.message;
    EXPECT_FALSE(IsOnTop("UIDialogWindow"));
}

TEST_P(CatalogueScripts, MakeScreenshotPutsAPostcardInTheGallery)
{
    StartTheProfile();
    const int pictures = GalleryPictures();
    const Outcome outcome = Run(Make<TestScriptMakeScreenshotTask>());
    EXPECT_TRUE(outcome.finished) << outcome.message;
    EXPECT_EQ(GalleryPictures(), pictures + 1);
}

TEST_P(CatalogueScripts, AcceptQuestShowsTheWayToTheActiveQuestsTask)
{
    StartTheProfile();
    // A new player's first quest comes up a moment after his start.
    RunFor(5);
    const Ref<Quest> quest = ShownQuest(QuestState::Active);
    ASSERT_TRUE(quest);
    ASSERT_FALSE(GuideMark().has_value());
    const Outcome outcome = Run(Make<TestScriptAcceptQuest>(quest));
    EXPECT_TRUE(outcome.finished) << outcome.message;
    EXPECT_TRUE(GuideMark().has_value()) << "the quest's task shows the way";
}

TEST_P(CatalogueScripts, CompleteAllQuestsCollectsTheRewardOfACompletedQuest)
{
    StartTheProfile();
    RunFor(5);
    const Ref<Quest> quest = ShownQuest(QuestState::Active);
    ASSERT_TRUE(quest);
    for (const auto& task : quest->Tasks())
        task->RapidComplete();
    WaitUntil([&] { return quest->State() == QuestState::Completed; }, 10);
    const Outcome outcome = Run(Make<TestScriptCompleteAllQuests>());
    EXPECT_TRUE(outcome.finished) << outcome.message;
    EXPECT_TRUE(!quest || quest->State() == QuestState::Closed);
}

TEST_P(CatalogueScripts, AddAdministratorStaffsTheMineThatWaitsForOne)
{
    StartTheProfile();
    MineLogic& mine = MineOf(kIronGroup);
    if (mine.State() == MineState::WaitingForBuilding)
        BuildMineWithItsLine(kIronGroup);
    else if (mine.State() != MineState::WaitAdministrator)
        mine.StartWaitingForAdministrator();
    ASSERT_EQ(mine.State(), MineState::WaitAdministrator);
    const Outcome outcome = Run(Make<TestScriptAddAdministrator>(kIronGroup));
    EXPECT_TRUE(outcome.finished) << outcome.message;
    EXPECT_TRUE(mine.IsStaffed());
    EXPECT_NE(mine.State(), MineState::WaitAdministrator);
    ExpectError("refresshing. "); // the staff window's line for each post that it fills
}

TEST_P(CatalogueScripts, PrepareRepairCaseBuysWhatIsOnSaleAndGivesTheGoldEngines)
{
    StartTheProfile();
    const int engines = CountOf(TransportManager::Instance()->Engines());
    const int wagons = CountOf(TransportManager::Instance()->Wagons());
    const Outcome outcome = Run(Make<TestScriptPrepareRepairCase>());
    EXPECT_TRUE(outcome.finished) << outcome.message;
    EXPECT_GT(CountOf(TransportManager::Instance()->Engines()), engines);
    EXPECT_GT(CountOf(TransportManager::Instance()->Wagons()), wagons);
    for (const int gold : {TransportIds::kBlackBaron, TransportIds::kEmeraldStar, TransportIds::kCopperQueen,
                           TransportIds::kGoldenPheasant})
        EXPECT_GE(OwnedEngines(gold), 1) << gold;
}

TEST_P(CatalogueScripts, PhaseTutorialTwoTapsTheLessonsMarksToItsEnd)
{
    BeginALesson();
    const int lesson = TutorialManager::Instance()->ActiveTutorial()->Id();
    const Outcome outcome = Run(Make<TestScriptPhaseTutorial2>());
    EXPECT_TRUE(outcome.finished) << outcome.message;
    EXPECT_FALSE(TutorialManager::Instance()->ActiveTutorial());
    EXPECT_THAT(TutorialManager::Instance()->CompletedTutorials(), Contains(lesson));
}

// The older script taps 57 marks, more than any one lesson of this map has (the first has 44, the depot's 5), and
// waits for a mark as long as it takes: the depot's lesson comes again each time one ends until it is through.
TEST_P(CatalogueScripts, PhaseTutorialTapsFiftySevenMarksOverAsManyLessonsAsItTakes)
{
    BeginALesson();
    const auto script = Make<TestScriptPhaseTutorial>();
    Start(script);
    std::vector<int> tapsAtEachEnd;
    while (IsRunning())
    {
        WaitUntil([] { return !TutorialManager::Instance()->ActiveTutorial() || !IsRunning(); }, kLongestRun);
        tapsAtEachEnd.push_back(TapsOf(*script));
        if (!IsRunning())
            break;
        ASSERT_LT(tapsAtEachEnd.size(), 20u) << "a lesson gave no tap";
        CloseWindows();
        OpenWindow("UIDepoWindow");
        TutorialManager::Instance()->StartTutorial(TutorialBuilder::NEW_DEPO_TUTORIAL_ID);
        WaitUntil([] { return static_cast<bool>(TutorialManager::Instance()->ActiveTutorial()); }, 20);
    }
    const Outcome outcome = Finish(script);
    EXPECT_TRUE(outcome.finished) << outcome.message;
    EXPECT_EQ(TapsOf(*script), TestScriptPhaseTutorial::kTaps);
    EXPECT_EQ(tapsAtEachEnd.front(), IsLate() ? 5 : 44) << "the lesson on the screen at the start";
}

// The repair's focusing step brings the first broken engine of the item into the depot's view; without a depot on
// top or without a broken engine it leaves everything as it was, where it once read what was missing.
TEST_F(PlayTest, TheRepairsFocusWantsNeitherADepotNorABrokenEngine)
{
    StartPlaying();
    TestLogServer logServer{m_Platform.folder.Path()};
    TestServerValues::SetLogsAddress(logServer.Url());
    const Ref<TransportEngine> engine = TransportManager::Instance()->Engines().front();
    ASSERT_FALSE(engine->Broken());
    const auto focus = [&] {
        AutoTests::ScriptSteps steps = TestScriptInventoryFactory::StepsRepairTransport(*engine->ItemData(), false);
        std::erase_if(steps, [](const auto& step) { return step->ToString() != "[ActionScriptStep]"; });
        const auto script = Make<AutoTests::TestScript>("Focus", steps);
        TestScriptRunner::RunTestScripts({script});
        WaitUntil([] { return !TestScriptRunner::FindMainRunner(); }, 20);
        return script->IsFinished;
    };

    EXPECT_TRUE(focus()) << "no window";
    OpenWindow("UIDepoWindow");
    EXPECT_TRUE(focus()) << "no broken engine";
    engine->Break();
    ASSERT_TRUE(engine->Broken());
    EXPECT_TRUE(focus()) << "a broken engine in the depot";
    EXPECT_TRUE(IsOnTop("UIDepoWindow"));
}

// The factories' lists run as scripts too: in the late game every train and ship on its way is finished early for
// gold, one after another, each awaited until it is back.
TEST_F(PlayTest, TheLateGamesRunningContractsAreAllFinishedEarlyByTheirTransports)
{
    StartPlaying();
    ArrangeLateGame(*this);
    TestLogServer logServer{m_Platform.folder.Path()};
    TestServerValues::SetLogsAddress(logServer.Url());
    std::vector<Ref<Contract>> running;
    for (const auto& transport : TransportManager::Instance()->Transport())
        if (transport->GetContract()->State() == ContractState::Executing)
            running.push_back(transport->GetContract());
    ASSERT_GE(running.size(), 3u);
    const auto script = Make<AutoTests::TestScript>("Rapid", TestScriptContractFactory::StepsForRapidAllContracts());
    TestScriptRunner::RunTestScripts({script});
    WaitUntil([] { return !TestScriptRunner::FindMainRunner(); }, kLongestRun);
    EXPECT_TRUE(script->IsFinished) << script->GetFirstFailedMessage();
    for (const Ref<Contract>& contract : running)
        EXPECT_TRUE(!contract || contract->State() == ContractState::WaitingForClose) << contract->ItemData()->m_itemId;
}
