#include "engine/render/Camera.h"
#include "game/common/ids/CharacterIds.h"
#include "game/gui/GUIManager.h"
#include "game/tutorial/TutorialKit.h"
#include "game/tutorial/engine/SkipTutorialButton.h"
#include "game/tutorial/engine/TutorialArrowController.h"
#include "game/tutorial/engine/TutorialButtonController.h"
#include "game/tutorial/engine/TutorialFocus.h"
#include "game/tutorial/engine/TutorialManager.h"
#include "game/tutorial/engine/TutorialMessage.h"
#include "support/PlayTest.h"

namespace
{
/// The shipped game, in a tutorial of one phase that waits until it is told.
class Overlay : public PlayTest
{
protected:
    void SetUp() override { StartPlaying(); }

    void RunTutorial(Action onStart = {})
    {
        m_Script.emplace(TutorialBuilder::NEW_RESIDENT_QUARTER_TUTORIAL_ID, [this, onStart](int) {
            return PhasesOf({Make<LoggedPhase>("wait", m_Log, std::nullopt, onStart)});
        });
        TutorialManager::Instance()->StartTutorial(TutorialBuilder::NEW_RESIDENT_QUARTER_TUTORIAL_ID);
    }

    static GUIManager& Gui() { return *GUIManager::Instance(); }
    static Ref<Camera> HudCamera() { return Gui().m_InterfaceCamera; }

    std::string m_Log;
    std::optional<ScopedScript> m_Script;
};
} // namespace

TEST_F(Overlay, LooksLikeThePartOfTheGameThatItIs)
{
    RunTutorial([] {
        const Ref<SceneObject> depot = &Part("Depot");
        Gui().GetTutorialFocus()->Show(depot, HudCamera(), 0.1f);
        Gui().TutorialArrow()->Show(depot, HudCamera(), {}, TutorialArrowStyle::Down);
        Gui().TutorialButton()->Show(depot, HudCamera(), 0.05f);
        Gui().GetTutorialMessage()->Show(CharacterIds::kAdviser,
                                         "This is the depot. Your engines and wagons wait here for work.",
                                         TutorialMessageAnchor::Left);
    });
    Gui().TutorialButton()->SetSkipButtonVisibile(true);
    RunFor(2);
    Screenshot("TutorialOverlay");
}
