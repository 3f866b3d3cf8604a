// The tutorial's arrow at a card's Start in a carousel of contracts leaves the words of the cards beside it to be read,
// as a locked card's, where it can, and stays on its button.

#include "base/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/tutorial/TutorialKit.h"
#include "game/tutorial/engine/TutorialArrowController.h"
#include "game/tutorial/engine/UITutorialArrow.h"
#include "game/windows/contracts/cards/UIContractContainer.h"
#include "game/windows/contracts/cards/UIContractPanelBig.h"
#include "game/windows/contracts/mine/UIMineWindow.h"
#include "game/world/mines/MineManager.h"
#include "play/RunningContracts.h"
#include "support/LayoutTest.h"
#include "toolkit/widgets/CameraViews.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UIWidget.h"

#include <cstdlib>

using namespace RunningContracts;

namespace
{
Rect OnScreen(const SceneObject& object)
{
    return CameraViews().NearestTo(object)->WorldToScreen(AbsoluteWidgetBounds(object));
}

class TutorialArrowBesideACard : public PlayTest, public testing::WithParamInterface<ScreenCase>
{
protected:
    void SetUp() override
    {
        SetScreenSize(GetParam().width, GetParam().height);
        StartPlaying();
        // The overlay shows its arrows while a tutorial runs: one of the test's own, which waits.
        if (DiscardShippedTutorial())
            ExpectError("success=False");
        m_Script.emplace(TutorialBuilder::NEW_RESIDENT_QUARTER_TUTORIAL_ID,
                         [this](int) { return PhasesOf({Make<LoggedPhase>("wait", m_Log)}); });
        TutorialManager::Instance()->StartTutorial(TutorialBuilder::NEW_RESIDENT_QUARTER_TUTORIAL_ID);
    }

    std::string m_Log;
    std::optional<ScopedScript> m_Script;
};
} // namespace

INSTANTIATE_TEST_SUITE_P(, TutorialArrowBesideACard,
                         testing::Values(ScreenCase{1600, 900}, ScreenCase{1280, 720}, ScreenCase{1024, 576}),
                         [](const auto& info) { return Format("{0}x{1}", info.param.width, info.param.height); });

// As the first tutorial asks the player to start the colliery's first contract, from the right of its Start, where the
// next card, still locked, says what it waits for.
TEST_P(TutorialArrowBesideACard, LeavesTheWordsOfTheOtherCardsToBeRead)
{
    auto& window = OpenWindow<UIMineWindow>("UIMineWindow", MineManager::Instance()->GetMine(kColliery).Get());
    RunFor(1);
    const auto& cards = window.ContractContainer()->ContractPanels();
    ASSERT_GE(cards.size(), 2U);
    const Ref<SceneObject> start = &cards.front()->DefaultButton()->GetSceneObject();
    TutorialArrowController& arrows = *GUIManager::Instance()->TutorialArrow();
    arrows.Show(start, window.WindowCamera(), {}, TutorialArrowStyle::Left);
    Frames(2);
    if (std::getenv("TARNWICK_SCREENSHOTS"))
        Screenshot(Format("TutorialArrowBesideACard-{0}x{1}", GetParam().width, GetParam().height));
    const Ref<UITutorialArrow> arrow = arrows.ActiveArrows().back();
    const Rect drawn = OnScreen(arrow->GetSceneObject());
    // Its tip rests on its button.
    const Camera& overlay = *CameraViews().NearestTo(arrow->GetSceneObject());
    const Vec2 tip(overlay.WorldToScreen(arrow->GetSceneObject().Position()));
    constexpr float kSlack = 4;
    EXPECT_LT(glm::distance(tip, glm::clamp(tip, OnScreen(*start).Min(), OnScreen(*start).Max())), kSlack)
        << "the arrow's tip is off the Start";
    int words = 0;
    for (const Ref<UIContractPanelBig>& card : cards)
        for (const Ref<UILabel>& label :
             card == cards.front() ? std::vector<Ref<UILabel>>{} : card->GetComponentsInChildren<UILabel>())
            if (const Rect area = OnScreen(label->GetSceneObject());
                !label->Text().empty() && label->Alpha() > 0 && area.Overlaps(Rect::FromCorners({}, Screen::Size())))
            {
                ++words;
                EXPECT_FALSE(drawn.Overlaps(Rect::FromCorners(area.Min() + kSlack, area.Max() - kSlack)))
                    << "the arrow covers \"" << label->Text() << '"';
            }
    EXPECT_GT(words, 0) << "no other card shows words";
}
