// The guide's arrow points at what it marks from a side where it hides none of the words round it.

#include "base/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "game/city/quarters/AdministrationQuarterLogic.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/UIHighlightPointer.h"
#include "game/hud/UILeftHud.h"
#include "game/hud/quests/UIQuestItem.h"
#include "game/hud/quests/UIQuestList.h"
#include "game/hud/quests/UIQuestPanel.h"
#include "game/hud/top/UITopHud.h"
#include "game/presentation/city/QuarterView.h"
#include "game/presentation/map/objects/MapShield.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestManager.h"
#include "game/quests/guide/BaseGuide.h"
#include "game/quests/guide/Guide.h"
#include "game/quests/guide/HighlightContractInWindowData.h"
#include "game/quests/windows/UIQuestTaskPanel.h"
#include "game/quests/windows/UIQuestWindow.h"
#include "game/windows/contracts/UIContractResourceItem.h"
#include "game/windows/contracts/cards/UIContractContainer.h"
#include "game/windows/contracts/cards/UIContractPanelBig.h"
#include "game/windows/contracts/mine/UIMineWindow.h"
#include "game/world/zones/GlobalMapZone.h"
#include "game/world/zones/GlobalMapZoneManager.h"
#include "play/EventMaps.h"
#include "play/RunningContracts.h"
#include "support/GuideMark.h"
#include "toolkit/widgets/CameraViews.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UIWidget.h"

namespace
{
/// The meadow run, and its first orchard, which works from the start.
constexpr int kMeadowRun = 41001, kMeadowOrchard = 53011;

class GuideArrows : public BiggerScreenTest
{
protected:
    /// The arrows shown: the window's shields and the pointers of the interface.
    static std::vector<Ref<SceneObject>> Arrows(const UIBaseWindow& window)
    {
        std::vector<Ref<SceneObject>> arrows;
        for (const Ref<GuidePointer>& shield : window.GetComponentsInChildren<GuidePointer>())
            if (shield->GetSceneObject().IsActiveInHierarchy())
                arrows.emplace_back(&shield->GetSceneObject());
        for (const auto& pointer : GUIManager::Instance()->m_Pointer->Pointers())
            arrows.push_back(pointer->m_PointerTransform);
        return arrows;
    }

    /// Through a whole bob of the arrow: its tip is on the control, and it covers neither words of the window but the
    /// control's own, nor the cost and reward of a card, nor another button, at which it would seem to point. A line's
    /// box is a little higher than its letters.
    void ExpectArrowClearOfWords(const SceneObject& control, std::string_view view)
    {
        RunFor(1);
        ScreenshotIfAsked(Format("GuideArrows-{0}-{1}x{2}{3}", view, GetParam().width, GetParam().height,
                                 GetParam().bigger ? "-Bigger" : ""));
        const UIBaseWindow& window = *WindowsManager::Instance()->ActiveWindow();
        const std::vector<Ref<SceneObject>> arrows = Arrows(window);
        ASSERT_EQ(arrows.size(), 1u) << "the guide shows " << arrows.size() << " arrows";
        const SceneObject& arrow = *arrows.front();
        const Rect target = OnScreen(control);
        EXPECT_TRUE(target.Contains(Vec2(CameraViews().NearestTo(arrow)->WorldToScreen(arrow.Position()))))
            << "the arrow's tip is off " << control.Path();
        constexpr float kSlack = 8;
        for (int step = 0; step < 10; ++step)
        {
            const Rect covered = OnScreen(arrow);
            const auto expectClear = [&](const SceneObject& words, std::string_view what) {
                const Rect box = OnScreen(words);
                EXPECT_FALSE(words.IsActiveInHierarchy() && !words.IsChildOf(control) &&
                             Rect::FromCorners(box.Min() + kSlack, box.Max() - kSlack).Overlaps(covered))
                    << "the arrow covers " << what;
            };
            for (const Ref<UILabel>& label : window.GetComponentsInChildren<UILabel>())
                if (label->IsEnabled() && !label->Text().empty() && label->Alpha() > 0)
                    expectClear(label->GetSceneObject(), '"' + label->Text() + '"');
            for (const Ref<UIContractResourceItem>& tile : window.GetComponentsInChildren<UIContractResourceItem>())
                expectClear(tile->GetSceneObject(), "a reward's " + tile->GetSceneObject().Path());
            // Nor the counters of the top bar, which the windows leave in sight, their words or their pictures.
            const UITopHud& top = *GUIManager::Instance()->TopHud();
            for (const Ref<UILabel>& label : top.GetComponentsInChildren<UILabel>())
                if (label->IsEnabled() && !label->Text().empty() && label->Alpha() > 0)
                    expectClear(label->GetSceneObject(), "the top bar's \"" + label->Text() + '"');
            for (const Ref<UIBaseImage>& picture : top.GetComponentsInChildren<UIBaseImage>())
                if (picture->IsEnabled() && picture->TextureId() != 0)
                    expectClear(picture->GetSceneObject(), "the top bar's " + picture->GetSceneObject().Path());
            // A backdrop that takes the taps round the window is no button.
            for (const Ref<UIBaseButton>& button : window.GetComponentsInChildren<UIBaseButton>())
                if (const SceneObject& other = button->GetSceneObject();
                    !control.IsChildOf(other) && OnScreen(other).width * OnScreen(other).height <
                                                     static_cast<float>(Screen::Width() * Screen::Height()) / 4)
                    expectClear(other, other.Path());
            Frames(3);
        }
    }

    /// The guide to a mine's upgrade, shown in the mine window.
    void ExpectTheUpgradeGuideClearOfWords()
    {
        auto& window = OpenWindow<UIMineWindow>("UIMineWindow",
                                                MineManager::Instance()->GetMine(RunningContracts::kLumberCamp).Get());
        RunFor(1);
        window.GetSceneObject().SendMessage("ShowUpgradeGuidePointer");
        const auto& pointers = GUIManager::Instance()->m_Pointer->Pointers();
        ASSERT_EQ(pointers.size(), 1u) << "the guide points at nothing";
        ExpectArrowClearOfWords(window.DefaultButton()->GetSceneObject(), "mine-upgrade");
    }

    /// The guide to a working quarter's contract, shown in the quarter's window.
    void ExpectContractGuideClearOfWords(QuarterType type, const std::string& windowName, std::string_view view)
    {
        BaseQuarterLogic& quarter = RunningContracts::WorkingQuarter(type);
        Frames(2);
        CloseWindows();
        auto& window = OpenWindow(windowName, &quarter, true);
        window.GetSceneObject().SendMessage("ShowContractGuide", HighlightContractInWindowData{});
        RunFor(0.5f);
        const auto shield = window.GetComponentInChildren<GuidePointer>();
        ASSERT_TRUE(shield) << "the guide marks nothing";
        ExpectArrowClearOfWords(*shield->GetSceneObject().Parent(), view);
    }
};

using namespace RunningContracts;
} // namespace

INSTANTIATE_TEST_SUITE_P(, GuideArrows,
                         testing::Values(BiggerScreenCase{1024, 768}, BiggerScreenCase{1280, 720},
                                         BiggerScreenCase{1600, 900}, BiggerScreenCase{1920, 1080}),
                         BiggerScreenCase::Name);

TEST_P(GuideArrows, OnTheStartOfAMarketsSale)
{
    ExpectContractGuideClearOfWords(QuarterType::Trade, "UIContractQuarterWindow", "market");
}

TEST_P(GuideArrows, OnTheStartOfAJourneyFromTheHouses)
{
    ExpectContractGuideClearOfWords(QuarterType::Residential, "UIResidentialWindow", "houses");
}

// The card beside it, which is locked, says what it waits for.
TEST_P(GuideArrows, OnTheStartOfAMinesHaul)
{
    auto& window = OpenWindow<UIMineWindow>("UIMineWindow", MineManager::Instance()->GetMine(kLumberCamp).Get());
    RunFor(1);
    const Ref<UIContractPanelBig> card = window.ContractContainer()->ActivePanel();
    card->ShowStartButtonGuide();
    ExpectArrowClearOfWords(card->DefaultButton()->GetSceneObject(), "haul");
}

// On the meadow run, where the orchard's cards pay in apples: the arrow once lay over the apples that a short haul
// pays.
TEST_P(GuideArrows, OnTheStartOfEachOfTheOrchardsHaulsOnTheMeadowRun)
{
    EventMaps::StartTheRace(*this, kMeadowRun);
    auto& window = OpenWindow<UIMineWindow>("UIMineWindow", MineManager::Instance()->GetMine(kMeadowOrchard).Get());
    RunFor(1);
    const std::vector<Ref<UIContractPanelBig>> cards = window.ContractContainer()->ContractPanels();
    ASSERT_GE(cards.size(), 2u);
    for (std::size_t index = 0; index < cards.size(); ++index)
    {
        SCOPED_TRACE(index);
        cards[index]->ShowStartButtonGuide();
        ExpectArrowClearOfWords(cards[index]->DefaultButton()->GetSceneObject(), Format("orchard-{0}", index));
        Guide::RemoveAllPointers();
        for (const Ref<GuidePointer>& shield : window.GetComponentsInChildren<GuidePointer>())
            shield->GetSceneObject().SetActive(false);
        RunFor(0.5f);
    }
}

TEST_P(GuideArrows, OnTheUpgradeOfAMine)
{
    ExpectTheUpgradeGuideClearOfWords();
}

namespace
{
/// The mine window's header stands close under the top bar's second line with the bigger interface on a 4:3 screen.
using GuideArrowsBigger = GuideArrows;
} // namespace

INSTANTIATE_TEST_SUITE_P(, GuideArrowsBigger, testing::Values(BiggerScreenCase{1024, 768, true}),
                         BiggerScreenCase::Name);

// The arrow at the Upgrade lay over the picture of the coal counter.
TEST_P(GuideArrowsBigger, OnTheUpgradeOfAMineKeepOffTheTopBarsCounters)
{
    ExpectTheUpgradeGuideClearOfWords();
}

// The guide to the line to Ashcombe points at the sign of the line, whose caption says "Build", from a side where it
// hides none of the words on the map.
TEST_P(GuideArrows, AtTheSignOfALineToBuild)
{
    constexpr int kAshcombeDowns = 15002, kTheLineToAshcombe = 20190;
    ReachLevel(4);
    GlobalMapZoneManager::Instance()->GetGlobalMapZone(kAshcombeDowns)->OpenInstant();
    Frames(2);
    CloseWindows();
    const Ref<Quest> quest = QuestManager::Instance()->GetQuest(kTheLineToAshcombe);
    quest->Activate();
    RunFor(3);
    Tap(OpenWindow<UIQuestWindow>("UIQuestWindow", quest, true).TaskPanels().at(0)->GuideButton());
    RunFor(1);
    const std::optional<Spot> routes = GuideMark();
    ASSERT_TRUE(routes) << "the guide marks nothing";
    Tap(*routes);
    RunFor(1.5f);
    const auto& pointers = GUIManager::Instance()->m_Pointer->Pointers();
    ASSERT_EQ(pointers.size(), 1u) << "the guide points at no sign";
    ScreenshotIfAsked(Format("GuideArrows-sign-{0}x{1}", GetParam().width, GetParam().height));
    const SceneObject& arrow = *pointers.front()->m_PointerTransform;
    const Ref<Camera> camera = CameraViews().NearestTo(arrow);
    for (int step = 0; step < 10; ++step)
    {
        const Rect covered = OnScreen(arrow);
        for (const Ref<UILabel>& label : Scenes::FindAll<UILabel>())
            if (const SceneObject& words = label->GetSceneObject(); label->IsEnabled() && !label->Text().empty() &&
                                                                    label->Alpha() > 0 && words.IsActiveInHierarchy() &&
                                                                    camera->Sees(words.Layer()))
            {
                const Rect box = OnScreen(words);
                EXPECT_FALSE(Rect::FromCorners(box.Min() + 8.0f, box.Max() - 8.0f).Overlaps(covered))
                    << "the arrow covers \"" << label->Text() << '"';
            }
        Frames(3);
    }
}

// In a town whose every plot holds houses, with no pin shown, as over quarters at work: an arrow at a quarter stands
// clear of its name and of the names round it.
TEST_P(GuideArrows, AtAQuarterWithoutAPin)
{
    ReachLevel(5);
    CityScreenLogic& town = FirstCity();
    for (const auto& houses : town.GetQuarters({QuarterType::Residential}))
        if (!houses->IsPlaced())
        {
            if (!town.StartBuildingQuarter(houses->Id()))
                houses->StartBuilding();
            houses->FinishBuilding(true);
        }
    Frames(2);
    CloseWindows();
    Guide::HighlightQuarter(town.AdministartionQuarter());
    RunFor(1);
    for (const Ref<MapShield>& pin : Scenes::FindAll<MapShield>())
        pin->ForceHide(true);
    Frames(2);

    std::vector<std::pair<Ref<QuarterView>, Rect>> plates;
    for (const Ref<QuarterView>& view : Scenes::FindAll<QuarterView>())
        if (const auto plate = view->NamePlateBounds(); plate && view->GetSceneObject().IsActiveInHierarchy())
            plates.emplace_back(view, plate->ToRect());
    ASSERT_GT(plates.size(), 10u);
    for (const auto& [view, own] : plates)
    {
        const Ref<BaseGuide> guide = BaseGuide::ShowOn(*view);
        ASSERT_TRUE(guide && guide->Shield());
        const SceneObject& arrow = guide->Shield()->GetSceneObject();
        for (int step = 0; step < 10; ++step)
        {
            Frames(3);
            const Rect covered = AbsoluteWidgetBounds(arrow).ToRect();
            for (const auto& [other, plate] : plates)
                EXPECT_FALSE(plate.Overlaps(covered))
                    << "the arrow at " << view->Quarter()->Item()->m_itemId << " #" << view->Quarter()->Id()
                    << " meets the name of " << (other == view ? "its own quarter" : "another");
        }
        if (arrow.LocalPosition().y != 0)
            ScreenshotIfAsked(
                Format("GuideArrows-quarter-{0}-{1}x{2}", view->Quarter()->Id(), GetParam().width, GetParam().height));
        guide->HideGuide();
    }
}

// The guide at the story's row of the quest column points at its portrait from beside it: pointing down from above,
// the arrow lay over the top bar's level and experience.
TEST_P(GuideArrows, AtTheStorysRowKeepsOffTheTopBar)
{
    CloseWindows();
    RunFor(2);
    const auto& rows = GUIManager::Instance()->LeftHud()->QuestPanel()->PlotQuestList()->Items();
    ASSERT_FALSE(rows.empty()) << "the story has no row";
    rows.front()->ShowGuide();
    RunFor(1);
    ScreenshotIfAsked(Format("GuideArrows-story-{0}x{1}", GetParam().width, GetParam().height));
    const Ref<GuidePointer> shield = rows.front()->GetComponentInChildren<GuidePointer>();
    ASSERT_TRUE(shield) << "the guide marks nothing";
    for (int step = 0; step < 10; ++step)
    {
        const Rect covered = OnScreen(shield->GetSceneObject());
        for (const Ref<UIWidget>& widget : GUIManager::Instance()->TopHud()->GetComponentsInChildren<UIWidget>())
            if (const SceneObject& part = widget->GetSceneObject();
                part.IsActiveInHierarchy() && widget->IsEnabled() && widget->Alpha() > 0 &&
                (widget->GetComponent<UILabel>() || part.GetComponent<UIBaseButton>()))
                EXPECT_FALSE(OnScreen(part).Overlaps(covered))
                    << "the arrow at " << Corners(covered) << " lies over the top bar's " << part.Path();
        Frames(3);
    }
}
