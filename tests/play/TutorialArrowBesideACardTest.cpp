// The tutorial's arrow at a card's Start in a carousel of contracts leaves the words of the cards beside it to be read,
// as a locked card's, where it can, and stays on its button; at a sign on the map, it leaves the towns' names.

#include "base/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/hud/UIRouteSelectingPanel.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/presentation/map/MapLook.h"
#include "game/presentation/map/routes/RouteView.h"
#include "game/tutorial/TutorialKit.h"
#include "game/tutorial/engine/TutorialArrowController.h"
#include "game/tutorial/engine/UITutorialArrow.h"
#include "game/tutorial/phases/PhaseTargets.h"
#include "game/windows/contracts/cards/UIContractContainer.h"
#include "game/windows/contracts/cards/UIContractPanelBig.h"
#include "game/windows/contracts/mine/UIMineWindow.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/routes/RouteManager.h"
#include "play/RunningContracts.h"
#include "support/LayoutTest.h"
#include "toolkit/widgets/CameraViews.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UISprite.h"
#include "toolkit/widgets/UIWidget.h"

using namespace RunningContracts;

namespace
{
class TutorialArrowBesideACard : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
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
                         ScreenCase::Name);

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
    ScreenshotIfAsked(Format("TutorialArrowBesideACard-{0}x{1}", GetParam().width, GetParam().height));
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

// As the first tutorial asks for the new quarry's line, at the sign of the line just under Tarnwick's name, from a side
// clear of the name.
TEST_P(TutorialArrowBesideACard, AtTheSignOfANewLineLeavesTheTownsNameToBeRead)
{
    constexpr int kQuarry = 3;
    MineLogic& quarry = *FindBy(MineManager::Instance()->Mines(), &MineLogic::GroupId, kQuarry);
    GiveWhatItCosts(quarry.GetStartBuildingPrice());
    quarry.StartBuilding();
    quarry.Tick(quarry.RemainingTime() + 1);
    const auto routes = quarry.Routes();
    const auto line = FindFirst(routes, [](const Ref<RouteLogic>& route) {
        return route && route->AreEndsAvailable() && route->State() != RouteState::Working;
    });
    ASSERT_TRUE(line && RouteView::Of(*line));
    RouteManager::Instance()->ActivateSelectionMode({line});
    PhaseTargets::FocusMapCamera(line->GetPoint(0.5f, false).m_Position);
    WaitUntil([] { return MapLook::IsViewAtRest(); }, 10);
    RunFor(1);
    const Ref<SceneObject> face = &RouteView::Of(*line)->SelectingPanel()->Face()->GetSceneObject();
    ASSERT_TRUE(face->IsActiveInHierarchy()) << "the line shows no sign";
    TutorialArrowController& arrows = *GUIManager::Instance()->TutorialArrow();
    arrows.Show(face, PhaseTargets::InterfaceCamera(), {}, TutorialArrowStyle::Down);
    Frames(2);
    ScreenshotIfAsked(Format("TutorialArrowAtTheSignOfANewLine-{0}x{1}", GetParam().width, GetParam().height));
    const Ref<UITutorialArrow> arrow = arrows.ActiveArrows().back();
    const Rect screen = Rect::FromCorners({}, Screen::Size());
    int names = 0;
    // Through a whole bob.
    for (int step = 0; step < 6; ++step)
    {
        const Rect drawn = OnScreen(arrow->GetSceneObject());
        for (const Ref<CityMapSprite>& town : Scenes::FindAll<CityMapSprite>())
            if (const auto plate = town->NamePlateBounds())
                if (const Rect name = CameraViews().NearestTo(town->GetSceneObject())->WorldToScreen(*plate);
                    name.Overlaps(screen))
                {
                    ++names;
                    EXPECT_FALSE(drawn.Overlaps(name))
                        << "the arrow at " << Corners(drawn) << " covers a town's name at " << Corners(name);
                }
        Frames(4);
    }
    EXPECT_GT(names, 0) << "no town's name is in sight";
}
