#include "base/Files.h"
#include "base/Ranges.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/city/CityScreenManager.h"
#include "game/common/ids/CharacterIds.h"
#include "game/core/DeepLinkingManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettingsManager.h"
#include "game/core/rewards/ServerPendingRewardManager.h"
#include "game/core/save/StorageController.h"
#include "game/core/time/LogicTimeManager.h"
#include "game/economy/drops/DropManager.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/workshop/TransportHealController.h"
#include "game/gui/GUIManager.h"
#include "game/gui/dialogs/UISettingsWindow.h"
#include "game/gui/messages/MessageManager.h"
#include "game/gui/messages/PushMessage.h"
#include "game/gui/messages/UIMessageItem.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/UILeftHud.h"
#include "game/hud/quests/UIQuestItem.h"
#include "game/hud/quests/UIQuestList.h"
#include "game/hud/quests/UIQuestPanel.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/quests/windows/UIQuestWindow.h"
#include "game/services/NotificationManager.h"
#include "game/shop/offers/NewOfferManager.h"
#include "game/social/FacebookManager.h"
#include "game/tutorial/TutorialKit.h"
#include "game/tutorial/engine/TutorialManager.h"
#include "game/tutorial/phases/MapClickPhases.h"
#include "game/tutorial/phases/MessagePhases.h"
#include "game/tutorial/phases/PhaseClick.h"
#include "game/tutorial/phases/WaitPhases.h"
#include "game/tutorial/phases/WindowPhases.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"
#include "game/world/routes/RouteManager.h"
#include "support/PlayTest.h"
#include "support/TutorialSteps.h"

#include <functional>

using testing::Each;
using testing::Pair;

namespace
{
constexpr int kMessageId = 987654;

/// Whether the message bar would take a message now.
bool MessagesTaken()
{
    MessageManager& messages = *MessageManager::Instance();
    const Ptr<PushMessage> message = Make<PushMessage>(kMessageId, "A train is due.");
    messages.EnqueueMessage(message);
    const bool taken =
        Contains(messages.MessageQueue(), message) || Scenes::Find<UIMessageItem>()->DisplayingPushMessage == message;
    messages.DiscardMessage(kMessageId);
    return taken;
}

/// Each of a tutorial's locks as its owner holds it: true while it is taken.
std::vector<std::pair<std::string, bool>> Locks()
{
    const GUIManager& gui = *GUIManager::Instance();
    const LogicTimeManager& clock = *LogicTimeManager::Instance();
    return {
        {"profile file", !GameManager::Instance()->GetStorageController()->AllowStoreProfileFlag()},
        {"drops", !DropManager::Instance()->AutocollectEnabled()},
        {"contract timers", !clock.ContractTimerEnabled()},
        {"quarter timers", !clock.QuarterTimerEnabled()},
        {"mine timers", !clock.MineTimerEnabled()},
        {"route timers", !clock.RouteTimerEnabled()},
        {"overlay camera", gui.m_TutorialCamera->IsEnabled()},
        {"interface input", gui.InterfaceInputLock.Active()},
        {"top HUD input", gui.TopHudInputLock.Active()},
        {"map input", gui.MapInputLock.Active()},
        {"window input", gui.WindowsInputLock.Active()},
        {"contract scrolling", gui.m_ContractAutoScrollLock},
        {"quest bubbles", gui.m_QuestBubblesLock},
        {"purchase confirmation", gui.PurchaseConfirmLocked},
        {"messages", !MessagesTaken()},
        {"breakage", !TransportManager::Instance()->BreakageEnabled()},
        {"clocks", GameSettingsManager::Instance()->ShowClockLock()},
        {"reward excess", ContractManager::Instance()->CheckContractRewardExcessDisabled()},
        {"offer windows", NewOfferManager::Instance()->LockOfferWindow()},
        {"route selection", !RouteManager::Instance()->DeactivateSelectionModeOnClickEnabled()},
        {"deep links", DeepLinkingManager::Instance()->DeeplinkProcessingLocked()},
        {"notifications", NotificationManager::Instance()->Locked()},
        {"server rewards", ServerPendingRewardManager::Instance()->ProcessingLockEnabled()},
    };
}

/// The shipped game in a tutorial whose one phase waits until the test ends it. Its tutorials start by id alone, so
/// that no quest of the shipped plot starts them again.
class TutorialLocks : public PlayTest
{
protected:
    void SetUp() override
    {
        StartPlaying();
        if (DiscardShippedTutorial())
            ExpectError("success=False");
    }

    void StartTutorial(int tutorialId = TutorialBuilder::OLD_RESEARCH_TUTORIAL_ID)
    {
        m_Phase = Make<LoggedPhase>("wait", m_Log);
        m_Script.emplace(tutorialId, [this](int) { return PhasesOf({m_Phase}); });
        TutorialManager::Instance()->StartTutorial(tutorialId);
        ASSERT_TRUE(TutorialManager::Instance()->ActiveTutorial());
    }
    void FinishTutorial() { m_Phase->Complete(true); }

    [[nodiscard]] static std::string ProfileFile() { return Files::Read(Application::DataFolder() / "gameData.json"); }

    std::string m_Log;
    Ptr<TutorialPhase> m_Phase;
    std::optional<ScopedScript> m_Script;
};

/// A lesson as the scripts are written, up to a step that the content gives nothing to show: it lets one window open,
/// opens it, speaks, and turns the free repairer on between two steps, as the automatic repair lesson does.
PhaseSource LessonWithABadStep(std::function<Ptr<TutorialPhase>()> badStep)
{
    co_yield Make<PhaseEnableWindowFilter>(std::vector<std::string>{"UISettingsWindow"});
    co_yield Make<PhaseOpenWindow>("UISettingsWindow");
    co_yield Make<PhaseWaitForWindow<UISettingsWindow>>();
    co_yield Make<PhaseShowMessage>(CharacterIds::kAdviser, "Look at this.", TutorialMessageAnchor::BottomLeft);
    co_yield Make<PhaseWaitForSeconds>(1);
    TransportManager::Instance()->HealController().SetInstallHealerFreeModeEnabled(true);
    co_yield badStep();
    ADD_FAILURE() << "a step after the failed one was made";
    co_yield Make<PhaseWaitForSeconds>(1);
}

/// A mine of the shipped map that is being built.
Ref<MineLogic> BuildAMine()
{
    for (const Ref<MineLogic>& mine : MineManager::Instance()->Mines())
        if (mine->CanStartBuilding())
        {
            mine->StartBuilding();
            return mine;
        }
    return nullptr;
}
} // namespace

TEST_F(TutorialLocks, ATutorialHoldsTheGameStillUntilItEnds)
{
    SetMoney(100000, 1000);
    const Ref<MineLogic> mine = BuildAMine();
    ASSERT_TRUE(mine);
    RunFor(4);
    const std::vector before = Locks();
    EXPECT_THAT(before, Each(Pair(testing::_, false)));

    StartTutorial();
    const std::string profile = ProfileFile();
    EXPECT_THAT(Locks(), Each(Pair(testing::_, true)));
    EXPECT_FALSE(FacebookManager::Instance()->AppSharingSwitch());
    for (const Ref<UIQuestItem>& item : GUIManager::Instance()->LeftHud()->QuestPanel()->PlotQuestList()->Items())
        EXPECT_TRUE(item->WasBubbleShown());

    // What the player and the game do meanwhile comes to nothing.
    const float remaining = mine->RemainingTime();
    SetMoney(5, 5);
    GameManager::Instance()->StoreImmediate();
    Tap(Part("Contracts"));
    RunFor(6);
    EXPECT_EQ(mine->RemainingTime(), remaining);
    EXPECT_THAT(OpenWindows(), testing::IsEmpty());
    EXPECT_EQ(ProfileFile(), profile);

    // Phases may have hidden the quests and opened doors; the end puts all back.
    GUIManager::Instance()->LeftHud()->QuestPanel()->Hide();
    WindowsManager::Instance()->OpenFilter().Enabled = true;
    WindowsManager::Instance()->OpenFilter().AddFilter("UIShopWindow");
    TransportManager::Instance()->HealController().SetInstallHealerFreeModeEnabled(true);
    FinishTutorial();
    EXPECT_EQ(Locks(), before);
    EXPECT_FALSE(FacebookManager::Instance()->AppSharingSwitch()) << "sharing stays off until the next level";
    EXPECT_EQ(GUIManager::Instance()->LeftHud()->QuestPanel()->GetSceneObject().LocalPosition(), Vec3(0));
    EXPECT_FALSE(WindowsManager::Instance()->OpenFilter().Enabled);
    WindowsManager::Instance()->OpenFilter().Enabled = true;
    EXPECT_FALSE(WindowsManager::Instance()->OpenFilter().Check("UIShopWindow"));
    WindowsManager::Instance()->OpenFilter().Enabled = false;
    EXPECT_FALSE(TransportManager::Instance()->HealController().InstallHealerFreeModeEnabled());

    RunFor(2);
    EXPECT_LT(mine->RemainingTime(), remaining);
    GameManager::Instance()->StoreImmediate();
    EXPECT_NE(ProfileFile(), profile);
    TapButton("Contracts");
    EXPECT_THAT(OpenWindows(), testing::Not(testing::IsEmpty()));
}

// Content that lacks what a step shows never leaves the game locked: the step fails, the tutorial ends on record, and
// all that it held or changed comes back, also the window filter, the message and the free repairer.
TEST_F(TutorialLocks, AStepWithoutItsTargetWindowOrTagEndsTheTutorialOnRecordAndLetsAllGo)
{
    static constexpr int kNoMineGroup = 99'999;
    const std::vector<std::pair<std::string, std::function<Ptr<TutorialPhase>()>>> badSteps{
        {"a mine group that the map lacks", [] { return Make<PhaseClickMapMine>(kNoMineGroup, false); }},
        {"a window that never comes", [] { return Make<PhaseWaitForWindow<UIQuestWindow>>(); }},
        {"a tag that the window lacks", [] { return Make<PhaseClickWindowWidget>("NO_SUCH_WIDGET"); }},
    };
    constexpr int kLesson = TutorialBuilder::OLD_RESEARCH_TUTORIAL_ID;
    TutorialManager& manager = *TutorialManager::Instance();
    for (const auto& [what, badStep] : badSteps)
    {
        SCOPED_TRACE(what);
        const std::vector before = Locks();
        const std::size_t finished = std::ranges::count(manager.CompletedTutorials(), kLesson);
        ScopedScript script(kLesson, [badStep](int) { return LessonWithABadStep(badStep); });
        manager.StartTutorial(kLesson);
        ASSERT_TRUE(manager.ActiveTutorial());
        WaitUntil([&] { return !manager.ActiveTutorial(); }, 10);
        ASSERT_FALSE(manager.ActiveTutorial());
        ExpectError("success=False");

        EXPECT_EQ(std::ranges::count(manager.CompletedTutorials(), kLesson), finished + 1);
        EXPECT_FALSE(WindowsManager::Instance()->OpenFilter().Enabled);
        EXPECT_FALSE(TransportManager::Instance()->HealController().InstallHealerFreeModeEnabled());
        EXPECT_FALSE(TutorialSteps::MessageCard());
        EXPECT_THAT(TutorialSteps::Catchers(), testing::IsEmpty());
        // The window that the lesson opened holds the map, as any window does, until it is closed.
        CloseWindows();
        EXPECT_EQ(Locks(), before);
        TapButton("Contracts");
        EXPECT_THAT(OpenWindows(), testing::Not(testing::IsEmpty())) << "the player's taps work again";
        CloseWindows();
    }
}

TEST_F(TutorialLocks, ATutorialClearsTheScreenUnlessItsRowSaysNot)
{
    for (const int tutorialId :
         {TutorialBuilder::OLD_RESEARCH_TUTORIAL_ID, TutorialBuilder::NEW_RESIDENT_QUARTER_TUTORIAL_ID})
    {
        SCOPED_TRACE(tutorialId);
        OpenWindow("UISettingsWindow");
        for (const auto& city : Scenes::FindAll<CityMapSprite>())
            if (!CityScreenManager::Instance()->Visible())
                GameManager::Instance()->ShowCityScreen(city);
        StartTutorial(tutorialId);
        const bool clears = tutorialId == TutorialBuilder::OLD_RESEARCH_TUTORIAL_ID;
        EXPECT_EQ(OpenWindows().empty(), clears);
        EXPECT_EQ(GameManager::Instance()->GetMainCameraMode(), clears ? MainCameraMode::Map : MainCameraMode::City);
        FinishTutorial();
        CloseWindows();
        GameManager::Instance()->HideCityScreen();
    }
}

// A player who has just tapped the HUD's build button is in the route selection mode, in which a mine ignores the tap
// that the first tutorial passes on to it: a tutorial that clears the screen leaves the mode.
TEST_F(TutorialLocks, ATutorialThatClearsTheScreenLeavesTheRouteSelection)
{
    RouteManager& routes = *RouteManager::Instance();
    for (const int tutorialId :
         {TutorialBuilder::OLD_RESEARCH_TUTORIAL_ID, TutorialBuilder::NEW_RESIDENT_QUARTER_TUTORIAL_ID})
    {
        SCOPED_TRACE(tutorialId);
        TapButton("Build");
        ASSERT_TRUE(routes.SelectionModeActive());
        StartTutorial(tutorialId);
        EXPECT_EQ(routes.SelectionModeActive(), tutorialId != TutorialBuilder::OLD_RESEARCH_TUTORIAL_ID);
        FinishTutorial();
        routes.DeactivateSelectionMode();
    }
}
