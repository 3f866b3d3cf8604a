/*
 * Plays the phases that use the tutorial overlay in the shipped game: waits for a tap, messages,
 * and the collection of drops from the map. Tests run frames, tap or open a window, then compare
 * the phase's outcome with the active catchers, the message panel, the drops and the player's
 * silver. Many also check that a phase leaves no catcher behind.
 */
#include "PhaseTest.h"

#include "engine/scene/Fields.h"
#include "game/economy/drops/Drop.h"
#include "game/economy/drops/DropManager.h"
#include "game/gui/GUIManager.h"
#include "game/hud/UIDropView.h"
#include "game/tutorial/engine/TutorialButtonController.h"
#include "game/tutorial/engine/TutorialMessage.h"
#include "game/tutorial/engine/TutorialMessagePanel.h"
#include "game/tutorial/phases/FinishWorkPhases.h"
#include "game/tutorial/phases/MessagePhases.h"
#include "support/PlayTest.h"

using testing::IsEmpty;

// An empty window, registered so that the template added by the fixture can name it as a component
// type.
class ScreenPhasesTestWindow final : public UIBaseWindow
{};
REGISTER_CLASS(ScreenPhasesTestWindow);

namespace
{
/// The phases that put something on the overlay, in the shipped game.
class ScreenPhases : public PhaseTest<PlayTest>
{
protected:
    ScreenPhases()
    {
        AddAsset("Prefabs/GUI/Windows/Plain.template", R"({"components": [{"type": "ScreenPhasesTestWindow"}]})");
        StartPlaying();
    }

    static GUIManager& Gui() { return *GUIManager::Instance(); }
    static const std::vector<Ref<UITutorialButton>>& Catchers() { return Gui().TutorialButton()->ActiveButtons(); }
    static bool MessageShown() { return Gui().GetTutorialMessage()->Panel()->GetSceneObject().IsActive(); }

    /// Silver lying on the map, to be picked up.
    static Ptr<TutorialPhase> DropSilver(int drops)
    {
        // The drops are emitted when the step starts, not when it is made, so a test can read the
        // silver beforehand. The count is captured by value because the action runs after this
        // function has returned.
        return Make<PhaseDo>([drops] {
            for (int drop = 0; drop < drops; ++drop)
                DropManager::Instance()->EmitDrop({}, Make<GameMoneyDrop>(10, GameTransactionContextType::contract, 0));
        });
    }
    static std::size_t DropsOnTheMap() { return DropManager::Instance()->DropViewRegistry().size(); }
};
} // namespace

TEST_F(ScreenPhases, ATapAnywhereEndsTheClickWaitAndTakesItsCatcherAway)
{
    const auto& phase = Play<PhaseWaitForClick>(PhaseWaitForClick::LARGE_AUTOSKIP_DELAY);
    ASSERT_EQ(Catchers().size(), 1u);
    RunFor(1);
    Tap(Spot{{100, 100}});
    ExpectSucceeded(phase);
    EXPECT_THAT(Catchers(), IsEmpty());
    // The hold is reached only when the wait has let the tutorial go on.
    EXPECT_TRUE(Holds());
}

// The next wait begins inside the tap that ends the first: that tap must not end it too.
TEST_F(ScreenPhases, OneTapEndsOneClickWaitOfTwoInARow)
{
    // Both are made before Play() so that the test can look at each while the script runs.
    const auto first = Make<PhaseWaitForClick>(PhaseWaitForClick::LARGE_AUTOSKIP_DELAY);
    const auto second = Make<PhaseWaitForClick>(PhaseWaitForClick::LARGE_AUTOSKIP_DELAY);
    Play({first, second});
    RunFor(1);
    Tap(Spot{{100, 100}});
    ExpectSucceeded(*first);
    EXPECT_TRUE(second->IsWorking());
    // The one catcher left belongs to the second wait; the first has taken its own away.
    EXPECT_EQ(Catchers().size(), 1u);
    RunFor(1);
    Tap(Spot{{100, 100}});
    ExpectSucceeded(*second);
}

TEST_F(ScreenPhases, AMessageIsShownAfterItsDelayButNotAfterADiscard)
{
    const auto& shown = Play<PhaseShowMessage>(381, "Welcome", TutorialMessageAnchor::Right);
    // Half the delay shows nothing yet; the full delay added below brings the total to one and a
    // half, well past it.
    RunFor(PhaseShowMessage::SHOW_DELAY / 2);
    EXPECT_FALSE(MessageShown());
    RunFor(PhaseShowMessage::SHOW_DELAY);
    ExpectSucceeded(shown);
    EXPECT_TRUE(MessageShown());
    EXPECT_EQ(Gui().GetTutorialMessage()->CurrentAnchor(), TutorialMessageAnchor::Right);
    ExpectSucceeded(Play<PhaseHideMessage>());
    EXPECT_FALSE(MessageShown());

    const auto& discarded = Play<PhaseShowMessage>(381, "Too late");
    // The message is still pending when the tutorial is discarded, and the second that follows
    // would be enough to show it.
    RunFor(PhaseShowMessage::SHOW_DELAY / 2);
    m_Tutorial->Discard();
    RunFor(1);
    ExpectFailed(discarded);
    EXPECT_FALSE(MessageShown()) << "The next tutorial would open with these words";
}

TEST_F(ScreenPhases, DropsOnTheMapAreCollectedAfterThreeSeconds)
{
    const auto collect = Make<PhaseCollectMapDrop>();
    const int silver = Silver();
    // The wait between the two steps gives the drops a second on the map before the collection
    // begins. At 1.1 seconds it has just begun, with all three drops still there and its catcher
    // up.
    Play({DropSilver(3), Make<PhaseWaitForSeconds>(1.f), collect});
    RunFor(1.1f);
    ASSERT_EQ(DropsOnTheMap(), 3u);
    ASSERT_EQ(Catchers().size(), 1u);
    // Stops short of the automatic collection, so the phase must be working and no drop may have
    // gone.
    RunFor(PhaseCollectMapDrop::AUTOCOLLECT_DELAY - 0.5f);
    EXPECT_TRUE(collect->IsWorking());
    EXPECT_EQ(DropsOnTheMap(), 3u);
    // The drops take some time to be collected once the delay is over, hence a wait with a limit
    // instead of an exact time.
    WaitUntil([&] { return !collect->IsWorking(); }, 5);
    ExpectSucceeded(*collect);
    EXPECT_EQ(DropsOnTheMap(), 0u);
    EXPECT_THAT(Catchers(), IsEmpty());
    // Three drops of 10 each.
    EXPECT_EQ(Silver(), silver + 30);
}

TEST_F(ScreenPhases, ATapCollectsTheDropsAtOnce)
{
    const int silver = Silver();
    const auto tapped = Make<PhaseCollectMapDrop>();
    Play({DropSilver(2), Make<PhaseWaitForSeconds>(1.f), tapped});
    RunFor(1.1f);
    Tap(Spot{100, 100});
    // The tap only starts the collection: the drops still on the map must be on their way, and the
    // phase ends later.
    for (const Ref<UIDropView>& view : DropManager::Instance()->DropViewRegistry())
        EXPECT_EQ(view->State(), DropViewState::Collecting);
    WaitUntil([&] { return !tapped->IsWorking(); }, 5);
    ExpectSucceeded(*tapped);
    EXPECT_EQ(Silver(), silver + 20);
}

TEST_F(ScreenPhases, AWindowThatIsShownEndsTheDropCollectionAndTakesTheRest)
{
    const auto collect = Make<PhaseCollectMapDrop>();
    const int silver = Silver();
    Play({DropSilver(2), Make<PhaseWaitForSeconds>(1.f), collect});
    RunFor(1.1f);
    ASSERT_TRUE(collect->IsWorking());
    OpenWindow("Plain");
    // The window ends the phase before the drops are counted; their silver, 2 times 10, is looked
    // for after two more seconds.
    ExpectSucceeded(*collect);
    EXPECT_THAT(Catchers(), IsEmpty());
    RunFor(2);
    EXPECT_EQ(Silver(), silver + 20);
}
