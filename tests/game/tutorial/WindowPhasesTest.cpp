/*
 * Plays the tutorial phases that open, close, filter and await windows, show HUD panels or leave a
 * city, and checks the phase's outcome together with what is then on screen. Three empty window
 * classes stand in for real ones: the fixture ties each to a template, so that a test can open it
 * by name while a phase looks for it by class. The last test uses a real city and institute, which
 * it first brings into a working state.
 */
#include "PhaseTest.h"

#include "engine/scene/Fields.h"
#include "game/city/CityLogic.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/core/GameManager.h"
#include "game/gui/GUIManager.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/UILeftHud.h"
#include "game/hud/quests/UIQuestPanel.h"
#include "game/hud/shields/UIHUDShieldPanel.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/tutorial/phases/WindowPhases.h"
#include "game/windows/city/quarters/UIScienceQuarterWindowContext.h"
#include "game/world/zones/GlobalMapZone.h"
#include "support/PlayTest.h"

using testing::ElementsAre;

class TutorialTestWindow : public UIBaseWindow
{};
// The fixture's templates name their component by this class name, so the two must agree.
REGISTER_CLASS(TutorialTestWindow);

class DerivedTutorialTestWindow final : public TutorialTestWindow
{};
REGISTER_CLASS(DerivedTutorialTestWindow);

class OtherTutorialTestWindow final : public UIBaseWindow
{};
REGISTER_CLASS(OtherTutorialTestWindow);

namespace
{
class WindowPhases : public PhaseTest<PlayTest>
{
protected:
    using WaitForPlain = PhaseWaitForWindow<TutorialTestWindow>;

    WindowPhases()
    {
        // Doubled braces come out of fmt as single ones: Plain becomes {"components": [{"type":
        // "TutorialTestWindow"}]}, a window of that one component.
        for (const auto& [name, type] : {std::pair{"Plain", "TutorialTestWindow"},
                                         {"Derived", "DerivedTutorialTestWindow"},
                                         {"Other", "OtherTutorialTestWindow"}})
            AddAsset(fmt::format("Prefabs/GUI/Windows/{}.template", name),
                     fmt::format(R"({{"components": [{{"type": "{}"}}]}})", type));
        StartPlaying();
    }

    static WindowsManager& Windows() { return *WindowsManager::Instance(); }
};
} // namespace

TEST_F(WindowPhases, AWindowOnTopAlreadyOfADerivedClassIsWhatTheWaitWants)
{
    OpenWindow("Derived");
    const auto& phase = Play<WaitForPlain>();
    ExpectSucceeded(phase);
    RunFor(WaitForPlain::DEFAULT_WAIT_DURATION + 1);
    EXPECT_EQ(Outcome(phase), true) << "No timer is left to fail it";
}

TEST_F(WindowPhases, TheWaitIgnoresOtherWindowsAndGivesUpAfterFiveSeconds)
{
    const auto& arriving = Play<WaitForPlain>();
    OpenWindow("Other");
    EXPECT_TRUE(arriving.IsWorking());
    OpenWindow("Plain");
    ExpectSucceeded(arriving);

    CloseWindows();
    const auto& missing = Play<WaitForPlain>();
    OpenWindow("Other");
    // With a limit of 5 s, the wait is still on after 3 and fails when 2 more have passed; the
    // other window on top does not end it.
    RunFor(WaitForPlain::DEFAULT_WAIT_DURATION - 2);
    EXPECT_TRUE(missing.IsWorking());
    RunFor(2);
    ExpectFailed(missing);
}

TEST_F(WindowPhases, OnlyTheWindowsOfTheFilterOpenAndTheContextIsBuiltAtTheStart)
{
    int built = 0;
    // The builder's context replaces the Any(1) beside it. It counts its calls, so built stays 0
    // while the phase is merely made, and the one call at the start gives 1 + 10 = 11.
    const auto plain = Make<PhaseOpenWindow>("Plain", Any(1), [&built] { return Any(++built + 10); });
    const auto other = Make<PhaseOpenWindow>("Other");
    EXPECT_EQ(built, 0);
    // The filter is first in the script, so it holds when the others start. A window it keeps back
    // does not fail its phase, and plain still gets its turn.
    Play({Make<PhaseEnableWindowFilter>(std::vector<std::string>{"Plain"}), other, plain});
    ExpectSucceeded(*other);
    ExpectSucceeded(*plain);
    EXPECT_EQ(built, 1);
    EXPECT_THAT(OpenWindows(), ElementsAre("Plain"));
    EXPECT_EQ(Window("Plain").GetContext().Get<int>(), 11);
}

TEST_F(WindowPhases, AWindowIsClosedOnlyWhenItIsOnTop)
{
    OpenWindow("Plain");
    OpenWindow("Other");
    // Plain lies under Other, so its phase fails and leaves both windows open.
    ExpectFailed(Play<PhaseCloseWindow<TutorialTestWindow>>());
    EXPECT_THAT(OpenWindows(), ElementsAre("Plain", "Other"));

    ExpectSucceeded(Play<PhaseCloseWindow<OtherTutorialTestWindow>>());
    EXPECT_THAT(OpenWindows(), ElementsAre("Plain"));

    Windows().OpenWindow("Other");
    ExpectSucceeded(Play<PhaseCloseAllWindows>());
    EXPECT_THAT(OpenWindows(), testing::IsEmpty()) << "The waiting request is dropped too";
}

TEST_F(WindowPhases, TheQuestAndShieldPanelsAreShownAndHiddenApart)
{
    const UILeftHud& hud = *GUIManager::Instance()->LeftHud();
    // A panel counts as shown when its local position is exactly zero. The lambda reads the
    // positions afresh when called, and the two opposite settings show that the first flag belongs
    // to the quest panel and the second to the shields.
    const auto shown = [&] {
        return std::pair{hud.QuestPanel()->GetSceneObject().LocalPosition() == Vec3(0),
                         hud.ShieldPanel()->GetSceneObject().LocalPosition() == Vec3(0)};
    };
    ExpectSucceeded(Play<PhaseSetQuestAndSocialPanelsVisibility>(false, true));
    EXPECT_EQ(shown(), std::pair(false, true));
    ExpectSucceeded(Play<PhaseSetQuestAndSocialPanelsVisibility>(true, false));
    EXPECT_EQ(shown(), std::pair(true, false));
}

TEST_F(WindowPhases, AnInstituteWindowOpensOnlyForAWorkingInstituteOfTheCityOnScreen)
{
    // No city is on screen.
    ExpectFailed(Play<PhaseOpenScienceQuarterWindow>(0));

    const Ref<BaseQuarterLogic> institute =
        CityScreenManager::Instance()->GetAllQuarterList(QuarterType::Science).at(0);
    CityScreenLogic& city = *institute->GetCityScreenLogic();
    city.GetCityLogic()->MapZone()->OpenInstant();
    if (!institute->IsPlaced())
    {
        institute->StartBuilding();
        institute->FinishBuilding(true);
    }
    ASSERT_TRUE(institute->IsWorking());
    CloseWindows();
    ASSERT_TRUE(Game().ShowCityScreen(city.GetCityLogic()->GetComponent<CityMapSprite>()));
    RunFor(1);

    // The city is on screen now, so this failure is down to the id alone.
    ExpectFailed(Play<PhaseOpenScienceQuarterWindow>(institute->ItemId() + 1));
    ExpectSucceeded(Play<PhaseOpenScienceQuarterWindow>(institute->ItemId()));
    const auto& window = Window("UIScienceQuarterWindow");
    EXPECT_EQ(window.GetContext().As<UIScienceQuarterWindowContext>()->m_Quarter, institute);

    CloseWindows();
    ExpectSucceeded(Play<PhaseCloseCityScreen>());
    RunFor(1);
    EXPECT_FALSE(CityScreenManager::Instance()->ShownCity());
}
