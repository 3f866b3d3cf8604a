#include "support/GuidedPlayer.h"

#include "base/Ranges.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/common/ids/ResourceIds.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/economy/items/QuestTaskItems.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/messages/DialogMessage.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/UILeftHud.h"
#include "game/hud/quests/UIQuestItem.h"
#include "game/hud/quests/UIQuestList.h"
#include "game/hud/quests/UIQuestPanel.h"
#include "game/presentation/fleet/TransportView.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestTask.h"
#include "game/quests/windows/UIQuestBubbleWindow.h"
#include "game/tutorial/engine/TutorialButtonController.h"
#include "game/tutorial/engine/TutorialManager.h"
#include "support/GuideMark.h"
#include "support/TutorialSteps.h"
#include "toolkit/text/TextBlock.h"
#include "toolkit/widgets/UILabel.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace
{
/// The player closes every so many bubbles without reading on.
constexpr int kBubblesBetweenCloses = 6;

/// The rows of a list that show a quest.
std::vector<Ref<UIQuestItem>> ShownRows(const Ref<UIQuestList>& list)
{
    if (!list)
        return {};
    return Filtered(list->Items(), [](const Ref<UIQuestItem>& row) {
        return row && row->GetQuest() && row->GetSceneObject().IsActiveInHierarchy();
    });
}

/// How many rows of the quest column have said their piece.
int SpokenRows()
{
    return static_cast<int>(std::ranges::count_if(QuestColumn(), &UIQuestItem::WasBubbleShown));
}
} // namespace

std::vector<Ref<UIQuestItem>> QuestColumn()
{
    const Ref<UIQuestPanel> panel = GUIManager::Instance()->LeftHud()->QuestPanel();
    std::vector<Ref<UIQuestItem>> rows = ShownRows(panel->PlotQuestList());
    std::ranges::copy(ShownRows(panel->RegularQuestList()), std::back_inserter(rows));
    return rows;
}

std::vector<Ref<UIQuestItem>> SideQuestRows()
{
    return ShownRows(GUIManager::Instance()->LeftHud()->QuestPanel()->RegularQuestList());
}

std::string ProgressOf(const Quest& quest)
{
    std::vector<std::string> tasks;
    for (const Ptr<QuestTask>& task : quest.Tasks())
    {
        tasks.push_back(fmt::format("{}{}", task->ShownValue(), task->IsDone() ? "+" : ""));
        // A city's reputation shows in its bar long before the task counts it.
        if (const auto* wooing = dynamic_cast<const GetMaxCityReputationTaskItem*>(task->ItemData()))
            if (const auto city = CityScreenManager::Instance()->GetCity(wooing->m_TargetCityId))
                tasks.back() += fmt::format("({}:{})", city->Level(), city->Reputation());
    }
    return fmt::format("{}:{}:{}", quest.ItemId(), static_cast<int>(quest.State()), fmt::join(tasks, ","));
}

std::string TaskText(const Quest& quest)
{
    const Ref<QuestTask> task = quest.PrimaryTask();
    return task ? fmt::format("task {}, {} of {}", task->ItemId(), task->ShownValue(), task->TargetValue()) : "no task";
}

bool GuidedPlayer::BubblesWaiting()
{
    const WindowsManager& windows = *WindowsManager::Instance();
    const Ref<UIBaseWindow> top = windows.TopWindow();
    // The bubbles' window is asked for once the player has paused on a clear screen.
    const Ref<UIQuestPanel> column = UIQuestPanel::Current();
    return top ? top->Name() == "UIQuestBubbleWindow"
               : windows.IsWindowExistsOrEqueued("UIQuestBubbleWindow") || (column && column->BubblesAwaitAPause());
}

void GuidedPlayer::WaitUntilStill(const Ref<Component>& part)
{
    std::optional<Vec2> last;
    for (float still = 0, waited = 0; part && still < 0.3f && waited < 5; waited += kFrameTime)
    {
        std::optional<Vec2> now;
        try
        {
            now = Spot(*part).point;
        }
        catch (const std::runtime_error&) // NOLINT(bugprone-empty-catch): a mark that has gone stands nowhere
        {}
        still = now && last && glm::distance(*now, *last) < 0.5f ? still + kFrameTime : 0;
        last = now;
        Frames();
    }
}

void GuidedPlayer::ReadTheBubbles()
{
    // The row whose bubble is up.
    const auto speaker = []() -> Ref<UIQuestItem> {
        const auto window = WindowsManager::Instance()->ActiveWindow().As<UIQuestBubbleWindow>();
        return window ? window->ActiveQuestItem() : nullptr;
    };
    // The bubbles are asked for once new rows have come in.
    const auto atRest = [](const Ref<UIQuestList>& list) {
        return !list || list->State() == UIQuestListState::Opened || list->State() == UIQuestListState::Closed;
    };
    const Ref<UIQuestPanel> panel = GUIManager::Instance()->LeftHud()->QuestPanel();
    WaitUntil([&] { return atRest(panel->PlotQuestList()) && atRest(panel->RegularQuestList()); }, 10);
    Frames(2);
    for (int read = 0; BubblesWaiting(); ++read)
    {
        ASSERT_LT(read, 10) << "the quest bubbles never end; " << WhatIsShown();
        // It may close by itself when it finds nothing to say; else its bubble grows in.
        WaitUntil([&] { return !BubblesWaiting() || (speaker() && speaker()->IsBubbleShowing()); }, 5);
        RunFor(0.6f);
        const Ref<UIQuestItem> row = speaker();
        if (!row)
            continue;
        const Ref<DialogMessage> bubble = row->GetComponentInChildren<DialogMessage>();
        ASSERT_TRUE(bubble && bubble->IsActiveInHierarchy()) << "a bubble says nothing; " << WhatIsShown();
        const Spot spot(*bubble->GetComponentInChildren<UILabel>());
        EXPECT_EQ(bubble->GetComponentInChildren<UILabel>()->Text(), row->GetQuest()->ItemData()->Description());
        EXPECT_TRUE(spot.point.x > 0 && spot.point.y > 0 && spot.point.x < Screen::Width() &&
                    spot.point.y < Screen::Height())
            << "the bubble of quest " << row->GetQuest()->ItemId() << " stands off the screen";
        Picture(fmt::format("{}-bubble", row->GetQuest()->ItemId()));
        if (++m_Tally.bubbles % kBubblesBetweenCloses == 0)
        {
            PressEscape();
            RunFor(1);
            ASSERT_FALSE(IsOnTop("UIQuestBubbleWindow")) << "Escape does not close the quest bubbles";
            ++m_Tally.bubblesClosed;
        }
        else
            Tap(spot);
        RunFor(0.6f);
    }
    RunFor(0.5f);
    // Unless another quest has come meanwhile.
    EXPECT_TRUE(BubblesWaiting() || std::ranges::none_of(QuestColumn(), &UIQuestItem::IsBubbleShowing))
        << "a bubble stays after its window has gone; " << WhatIsShown();
}

void GuidedPlayer::TapInTheColumn(const Ref<UIBaseButton>& button)
{
    for (int tries = 0; tries < 3; ++tries)
    {
        ReadTheBubbles();
        if (HasFatalFailure() || !button)
            return;
        // The row's text slides back once a bubble has gone. A row that changed meanwhile, as that of a quest which a
        // haul has just done, shows the button no more.
        WaitUntilStill(button);
        if (!button || !button->IsActiveInHierarchy())
            return;
        // The bubbles come once he pauses, as he may while the row comes to rest.
        if (BubblesWaiting())
            continue;
        const int spoken = SpokenRows();
        Tap(button);
        Frames(2);
        if (!BubblesWaiting() && SpokenRows() <= spoken)
            return;
    }
    ADD_FAILURE() << "the quest bubbles take every tap on the column; " << WhatIsShown();
}

void GuidedPlayer::FollowTheTutorial()
{
    Ref<TutorialPhase> escapedAt;
    for (float waited = 0; TutorialManager::Instance()->ActiveTutorial(); waited += kFrameTime)
    {
        ASSERT_LT(waited, 900) << "a tutorial is stuck; " << WhatIsShown();
        if (!m_ChecksTutorialSteps)
        {
            if (const std::optional<Spot> catcher = TutorialSteps::CatcherAtRest(*this))
            {
                if (++m_Tally.tutorialTaps % 5 == 1)
                    Picture(fmt::format("tutorial-tap-{}", m_Tally.tutorialTaps));
                Tap(*catcher);
            }
            else
                Frames();
            continue;
        }
        Frames();
        const std::vector<Ref<UITutorialButton>>& catchers = TutorialSteps::Catchers();
        if (catchers.empty() || !catchers.front())
            continue;
        SCOPED_TRACE(fmt::format("tap {} in {}", m_Tally.tutorialTaps + 1, TutorialSteps::PhaseName()));
        if (const Ref<TutorialPhase> step = TutorialSteps::Running()->CurrentPhase();
            m_EscapesAtEachStep && step != std::exchange(escapedAt, step))
        {
            EscapeAndStay();
            if (HasFatalFailure())
                return;
            continue;
        }
        TutorialSteps::TapWhereItPoints(*this, catchers.front(), [this](const std::string& phase) {
            Picture(fmt::format("{}x{}-tutorial-tap-{}-{}", Screen::Width(), Screen::Height(), ++m_Tally.tutorialTaps,
                                phase));
        });
        if (HasFatalFailure())
            return;
    }
}

void GuidedPlayer::EscapeAndStay()
{
    const Ref<TutorialPhase> step = TutorialSteps::Running()->CurrentPhase();
    const std::string phase = TutorialSteps::PhaseName();
    const bool spoke = TutorialSteps::MessageCard().has_value();
    // As on the desktop, the game asks in a window of its own, and the player clicks Stay there.
    const bool inTheGame = std::exchange(m_Platform.questionsInTheGame, true);
    PressEscape();
    RunFor(1);
    m_Platform.questionsInTheGame = inTheGame;
    ASSERT_TRUE(IsOnTop("UIConfirmationWindow")) << "Escape in " << phase << " did not ask before quitting";
    TapButton("Cancel");
    RunFor(1);
    ASSERT_TRUE(TutorialSteps::Running()) << "Escape in " << phase << " ended the lesson; " << WhatIsShown();
    // A step that has ended by itself meanwhile, as a drop that flies to its counter, has led on once he answered.
    if (TutorialSteps::Running()->CurrentPhase() != step)
        return;
    ASSERT_FALSE(TutorialSteps::Catchers().empty()) << "after Escape in " << phase << " nothing is left to click";
    EXPECT_EQ(TutorialSteps::MessageCard().has_value(), spoke)
        << "Escape in " << phase << " changed the speaker's words";
}

void GuidedPlayer::PlayTheFirstTutorial()
{
    Window("UIDialogWindow");
    ReadTheDialog();
    WaitUntil([] { return TutorialManager::Instance()->ActiveTutorial() != nullptr; }, 5);
    FollowTheTutorial();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(TutorialManager::Instance()->IsFirstTutorialCompleted());
}

int GuidedPlayer::FollowTheGuide(const Quest& quest)
{
    int taps = 0;
    std::optional<std::pair<Vec2, std::string>> last;
    int repeats = 0;
    for (; taps < 20; ++taps)
    {
        RunFor(1);
        if (TutorialManager::Instance()->ActiveTutorial())
            FollowTheTutorial();
        BuyWhatIsShort(quest);
        if (BubblesWaiting())
        {
            // A new quest speaks while the player follows the guide: he reads it, and the guide waits for him.
            const bool wasMarked = SeenGuideMark().has_value();
            ++m_Tally.bubblesInGuides;
            ReadTheBubbles();
            EXPECT_TRUE(!wasMarked || SeenGuideMark()) << "the quest bubbles end the guide of quest " << quest.ItemId();
        }
        if (HasFatalFailure())
            break;
        const std::optional<Spot> mark = SeenGuideMark();
        if (!mark)
            break;
        // A player taps a mark twice, perhaps three times, before he gives up on one that changes nothing.
        const auto here = std::pair(mark->point, WhatIsShown());
        repeats = last && glm::distance(last->first, here.first) < 2 && last->second == here.second ? repeats + 1 : 0;
        last = here;
        // Say a train still has to come in: the player leaves it for now.
        if (repeats == 2)
            break;
        if (taps == 0 || !OpenWindows().empty())
            Picture(fmt::format("{}-guide-{}", quest.ItemId(), taps));
        // A load that the guide led him to collect finds no room: the guide marks Sell in the window that says so.
        if (IsOnTop("UIWarehouseFullWindow"))
            m_Tally.sales.push_back(fmt::format("{} [{}]", quest.ItemId(), TextOf("Goods")));
        Tap(*mark);
    }
    RunFor(1);
    return taps;
}

void GuidedPlayer::CloseAnnouncements()
{
    for (int tries = 0; tries < 10; ++tries)
    {
        // A window may go by itself while the player looks.
        const std::vector<std::string> open = OpenWindows();
        if (open.empty())
            return;
        if (IsOnTop("UIDialogWindow"))
        {
            ReadTheDialog();
            continue;
        }
        if (IsOnTop("UIQuestBubbleWindow"))
        {
            ReadTheBubbles();
            continue;
        }
        Picture(fmt::format("announcement-{}", open.back()));
        if (IsOnTop("UIInfoWindow") && Shows("Message"))
            ++m_Tally.messages[TextOf("Message")];
        if (Shows("Close"))
            TapButton("Close");
        else
            PressEscape();
        RunFor(1);
    }
}

std::string GuidedPlayer::WhatIsShown()
{
    std::vector<std::string> rows;
    for (const Ref<UIQuestItem>& row : QuestColumn())
        rows.push_back(ProgressOf(*row->GetQuest()));
    const std::vector<std::string> windows = OpenWindows();
    return fmt::format("windows [{}], quest column [{}], level {}, {} silver, {} gold, {} coal, {} contracts running",
                       fmt::join(windows, ", "), fmt::join(rows, " "), Player().PlayerLevel(), Silver(), Gold(),
                       Stock(ResourceIds::kCoal), ContractManager::Instance()->Contracts().size());
}

void GuidedPlayer::Picture(std::string_view what)
{
    ScreenshotIfAsked(
        fmt::format("{}-{:03}-{}", testing::UnitTest::GetInstance()->current_test_suite()->name(), ++m_Pictures, what));
}

void GuidedPlayer::BuyWhatIsShort(const Quest& quest)
{
    if (!IsOnTop("UITinyShopWindow"))
        return;
    Picture(fmt::format("{}-short", quest.ItemId()));
    // A card that has been bought is ticked off.
    const auto isOpen = [](const SceneObject& card) {
        const Ref<SceneObject> tick = card.FindChild("Covered");
        return card.IsActiveInHierarchy() && !(tick && tick->IsActive());
    };
    for (const Ref<SceneObject>& card : Part("Requests").Children())
    {
        const Ref<SceneObject> buy = card->FindChild("Buy");
        if (!buy || !isOpen(*card) || !IsOnTop("UITinyShopWindow"))
            continue;
        const int gold = Gold();
        std::vector<std::string> offer = Mapped(card->GetComponentsInChildren<TextBlock>(), &TextBlock::Text);
        std::erase(offer, "");
        Tap(*buy);
        RunFor(1);
        ASSERT_LT(Gold(), gold) << "at quest " << quest.ItemId() << " the player runs short and cannot pay with "
                                << gold << " gold; " << WhatIsShown();
        m_Tally.goldForShortages += gold - Gold();
        m_Tally.shortages.push_back(
            fmt::format("{} [{}] {} gold", quest.ItemId(), fmt::join(offer, " "), gold - Gold()));
    }
    RunFor(1);
}
