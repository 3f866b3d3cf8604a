// The strip of messages over the bottom HUD: where it stands, and where a tap on it leads.

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/content/LocMan.h"
#include "game/content/device/RunOptions.h"
#include "game/core/GameManager.h"
#include "game/fleet/contracts/Contract.h"
#include "game/gui/GUIManager.h"
#include "game/gui/messages/MessageManager.h"
#include "game/gui/messages/PushMessage.h"
#include "game/gui/messages/UIMessageItem.h"
#include "game/hud/HudFrame.h"
#include "game/hud/bottom/BottomEnginesPanel.h"
#include "game/hud/bottom/BottomHUDView.h"
#include "game/hud/bottom/BottomLeftPanel.h"
#include "game/hud/bottom/SettingsPanel.h"
#include "game/quests/guide/actions/BaseAction.h"
#include "play/RunningContracts.h"
#include "support/GuideMark.h"
#include "support/LayoutTest.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UIPanel.h"
#include "toolkit/widgets/UIWidget.h"
#include "toolkit/widgets/controls/UICamera.h"

#include <map>
#include <ranges>

namespace
{
UIMessageItem& Strip()
{
    return *Scenes::Find<UIMessageItem>();
}

/// What the strip draws on the screen: its rectangle, cut to the clip area of its panel.
std::optional<Rect> DrawnStrip()
{
    const SceneObject& holder = *Strip().GetSceneObject().Parent();
    const Camera& camera = *HudCameraFor(holder);
    Rect drawn = OnScreen(Strip().GetSceneObject(), camera);
    if (const UIPanel& panel = *holder.GetComponent<UIPanel>(); panel.Clips())
    {
        const Vec4 range = panel.ClipRange();
        const Affine& placement = holder.WorldTransform();
        const Rect clip = camera.WorldToScreen({placement.Point({range.x - range.z / 2, range.y - range.w / 2, 0}),
                                                placement.Point({range.x + range.z / 2, range.y + range.w / 2, 0})});
        const Vec2 low = glm::max(drawn.Min(), clip.Min()), high = glm::min(drawn.Max(), clip.Max());
        if (low.x >= high.x || low.y >= high.y)
            return std::nullopt;
        drawn = Rect::FromCorners(low, high);
    }
    return drawn;
}

/// Where the strip stands on the screen, whole.
Rect WholeStrip()
{
    return OnScreen(Strip().GetSceneObject(), *HudCameraFor(Strip().GetSceneObject()));
}

Rect Counters()
{
    const SceneObject& counters = GUIManager::Instance()->BottomHudPanel()->EnginesPanel()->GetSceneObject();
    return OnScreen(counters, *HudCameraFor(counters));
}
} // namespace

// The strip slides up from below the screen, behind the fleet's counters rather than over them, and stops clear above
// them, whole.
TEST_P(LayoutTest, TheMessageStripRisesFromBehindTheFleetsCountersAndStopsClearOfThem)
{
    QuietenTheMap();
    MessageManager::Instance()->EnqueueMessage(Make<PushMessage>(1, "Contract completed: Timber for Tarnwick station"));
    const auto checkTheSlide = [&](UIMessageItem::MessageState during) {
        int frames = 0;
        for (; Strip().State() == during && frames < 60; ++frames)
        {
            if (const std::optional<Rect> drawn = DrawnStrip())
                EXPECT_FALSE(drawn->Overlaps(Counters())) << "frame " << frames << " of the slide";
            Frames(1);
        }
        EXPECT_GT(frames, 5);
    };
    Frames(1);
    checkTheSlide(UIMessageItem::MessageState::ShowAnimationPlaying);
    ASSERT_EQ(Strip().State(), UIMessageItem::MessageState::Visible);
    const Rect whole = WholeStrip();
    ASSERT_TRUE(DrawnStrip());
    EXPECT_EQ(*DrawnStrip(), whole) << "it stands whole";
    EXPECT_GE(whole.y - Counters().YMax(), 8) << "with a gap above the counters";
    ScreenshotIfAsked(fmt::format("MessageStrip-{}x{}", GetParam().width, GetParam().height));
    MessageManager::Instance()->HideMessage();
    checkTheSlide(UIMessageItem::MessageState::HideAnimationPlaying);
    EXPECT_EQ(Strip().State(), UIMessageItem::MessageState::Hidden);
}

// A store that fails is told in the strip's error style, a red plate with a warning sign, with its reason as large as
// an ordinary message and without the arrow, as a tap on it leads nowhere. The next message has the strip's own face
// and its arrow again.
TEST_P(LayoutTest, AFailedStoreIsToldInTheStripsErrorStyle)
{
    QuietenTheMap();
    const auto show = [this](Ptr<PushMessage> message) {
        MessageManager::Instance()->EnqueueMessage(std::move(message));
        WaitUntil([] { return Strip().State() == UIMessageItem::MessageState::Visible; }, 5);
        return Part("MessagePanel/Label").GetComponent<UILabel>()->FontSize();
    };
    const float errorSize = show(PushMessage::Error(LocMan::GetStrFormat("storing_failed", "No space left on device")));
    const SceneObject& errorFace = Part("MessagePanel/Error");
    EXPECT_FALSE(Shows("MessagePanel/Arrow")) << "an error leads nowhere";
    ScreenshotIfAsked(fmt::format("MessageStripError-{}x{}", GetParam().width, GetParam().height));

    MessageManager::Instance()->HideMessage();
    WaitUntil([] { return Strip().State() == UIMessageItem::MessageState::Hidden; }, 5);
    EXPECT_EQ(show(Make<PushMessage>(1, "Contract completed: Timber for Tarnwick station")), errorSize);
    EXPECT_FALSE(errorFace.IsActiveInHierarchy());
    EXPECT_TRUE(Shows("MessagePanel/Arrow"));
}

// A message that names what has finished gives the name a line of its own, so that a short name such as a contract's
// "Short haul" and the mine's name are never split over the strip's two lines.
TEST_P(LayoutTest, AMessageKeepsTheNameOfWhatFinishedWhole)
{
    QuietenTheMap();
    UILabel& label = *Part("MessagePanel/Label").GetComponent<UILabel>();
    const auto width = [&](const std::string& text) {
        label.SetText(text);
        return label.PrintedSize().x;
    };
    for (const std::string& text :
         {LocMan::GetStrFormat("Message_Contract_Complete", "Short haul", "Old Tarn colliery"),
          LocMan::GetStrFormat("Message_Quarter_Building", "Market"),
          LocMan::GetStrFormat("Message_Quarter_Upgrading", "Town hall")})
    {
        SCOPED_TRACE(text);
        float widest = 0;
        for (const auto line : std::views::split(text, '\n'))
            widest = std::max(widest, width(std::string(line.begin(), line.end())));
        EXPECT_FLOAT_EQ(width(text), widest) << "a line is broken";
    }
}

// A regular run from the colliery and one from the lumber camp have one name: the message of each that completes says
// which mine it served.
TEST_F(PlayTest, TwoContractsOfAKindThatCompleteSayWhichMineEachServed)
{
    using namespace RunningContracts;
    SetScreenSize(1280, 720);
    StartPlaying();
    CloseWindows();
    const Ptr<Contract> coal = StartHaul(kColliery, 1), wood = StartHaul(kLumberCamp, 1);
    ASSERT_EQ(coal->ItemData()->Name(), wood->ItemData()->Name());
    // A window holds the messages back, so that both wait in the queue.
    OpenWindow("UISettingsWindow");
    PauseFor(std::chrono::seconds(static_cast<int>(std::max(coal->Duration(), wood->Duration())) + 60));
    WaitUntil([&] {
        return coal->State() == ContractState::WaitingForClose && wood->State() == ContractState::WaitingForClose;
    });
    std::map<int, std::string> texts;
    for (const Ptr<PushMessage>& message : MessageManager::Instance()->MessageQueue())
        texts[message->m_itemID] = message->m_message;
    ASSERT_TRUE(texts.contains(coal->Id()) && texts.contains(wood->Id()));
    EXPECT_NE(texts[coal->Id()], texts[wood->Id()]);
    for (const auto& [contract, mine] : {std::pair{coal, kColliery}, {wood, kLumberCamp}})
    {
        EXPECT_THAT(texts[contract->Id()], testing::HasSubstr(contract->ItemData()->Name()));
        EXPECT_THAT(texts[contract->Id()], testing::HasSubstr(MineManager::Instance()->GetMine(mine)->Name()));
    }
    CloseWindows();
    WaitUntil([] { return Strip().State() == UIMessageItem::MessageState::Visible; }, 2);
    ScreenshotIfAsked("MessageOfACompletedHaul");
}

// A tap on the message that a contract has completed leads to where it is collected: to its mine, or into its town to
// its quarter. An order of a quarter of the map has no such way, and the tap only puts the message away.
TEST_F(PlayTest, AContractsMessageLeadsToWhereItIsCollected)
{
    using namespace RunningContracts;
    StartPlaying();
    ReachLevel(12);
    CloseWindows();
    struct Kind
    {
        std::string what;
        Ptr<Contract> contract;
        bool leads;
        MainCameraMode leadsTo;
    };
    const std::vector<Kind> kinds{
        {"a haul", StartHaul(kColliery), true, MainCameraMode::Map},
        {"a town's order", StartOrder(WorkingQuarter(QuarterType::Trade)), true, MainCameraMode::City},
        {"an order on the map", StartOrder(WorkingMapQuarter(kSmithy)), false, MainCameraMode::Map},
    };
    for (const auto& [kind, contract, leads, leadsTo] : kinds)
    {
        SCOPED_TRACE(kind);
        // Once the mark of the last has gone.
        GameManager::Instance()->HideCityScreen();
        RunFor(BaseAction::kStepTime + 1);
        CloseWindows();
        ASSERT_FALSE(GuideMark());
        MessageManager::Instance()->EnqueueMessage(
            Make<PushMessageContract>(*contract, PushMessageContractType::Complete));
        WaitUntil([] { return Strip().State() == UIMessageItem::MessageState::Visible; }, 2);
        Tap(Part("MessagePanel/Arrow"));
        RunFor(1);
        EXPECT_EQ(GuideMark().has_value(), leads);
        EXPECT_EQ(GameManager::Instance()->GetMainCameraMode(), leadsTo);
        EXPECT_NE(Strip().State(), UIMessageItem::MessageState::Visible) << "the message stays";
    }
}

namespace
{
/// The screens of the players who saw the strip half hidden, with the bigger interface and without, and a 4:3 one on
/// which the bigger interface puts the counters over the bottom corners.
using MessageStripOnALargeScreen = QuietBiggerScreenTest;
} // namespace

INSTANTIATE_TEST_SUITE_P(, MessageStripOnALargeScreen,
                         testing::Values(BiggerScreenCase{1920, 1080, false}, BiggerScreenCase{1920, 1080, true},
                                         BiggerScreenCase{1024, 768, true}),
                         BiggerScreenCase::Name);

// The bigger interface makes the counters taller but not the strip, which still stops whole above them, also where
// the counters stand over the corners of the bottom HUD.
TEST_P(MessageStripOnALargeScreen, StandsWholeAboveTheCounters)
{
    MessageManager::Instance()->EnqueueMessage(Make<PushMessage>(1, "Old Tarn colliery has been upgraded."));
    WaitUntil([] { return Strip().State() == UIMessageItem::MessageState::Visible; }, 2);
    const Rect whole = WholeStrip();
    ScreenshotIfAsked(
        fmt::format("MessageStrip-{}x{}{}", GetParam().width, GetParam().height, GetParam().bigger ? "-Bigger" : ""));
    ASSERT_TRUE(DrawnStrip());
    EXPECT_EQ(*DrawnStrip(), whole) << "it stands whole";
    EXPECT_GE(whole.y - Counters().YMax(), 8) << "with a gap above the counters";
}

namespace
{
/// The screens that players have, with the bigger interface and without.
using MessageStripOnEveryScreen = QuietBiggerScreenTest;
} // namespace

INSTANTIATE_TEST_SUITE_P(, MessageStripOnEveryScreen,
                         testing::Values(BiggerScreenCase{1024, 576, false}, BiggerScreenCase{1024, 768, false},
                                         BiggerScreenCase{1024, 768, true}, BiggerScreenCase{1280, 720, false},
                                         BiggerScreenCase{1280, 1024, true}, BiggerScreenCase{1600, 900, false},
                                         BiggerScreenCase{1920, 1080, false}, BiggerScreenCase{1920, 1080, true},
                                         BiggerScreenCase{2048, 1536, false}),
                         BiggerScreenCase::Name);

// Where a contract's message comes to rest, in two lines, it lies on no panel of the HUD, the fleet's counters and the
// bottom buttons among them.
TEST_P(MessageStripOnEveryScreen, ComesToRestClearOfTheHud)
{
    const Ptr<Contract> contract = RunningContracts::StartHaul(RunningContracts::kColliery);
    MessageManager::Instance()->EnqueueMessage(Make<PushMessageContract>(*contract, PushMessageContractType::Complete));
    WaitUntil([] { return Strip().State() == UIMessageItem::MessageState::Visible; }, 2);
    ScreenshotIfAsked(fmt::format("MessageStripAtRest-{}x{}{}", GetParam().width, GetParam().height,
                                  GetParam().bigger ? "-Bigger" : ""));
    const Rect strip = WholeStrip();
    for (const Rect& piece : HudPieces())
        EXPECT_FALSE(piece.Overlaps(strip)) << "the strip at " << Corners(strip) << " lies on " << Corners(piece);
}

// A message stands three seconds in view, then hides. One put by below the screen while the settings drawer is open
// over its place, as on a 5:4 screen, stands its three seconds in full once the drawer has closed, and the next message
// waits for it meanwhile.
TEST_F(PlayTest, AMessageStandsThreeSecondsInViewAlsoWhereTheSettingsDrawerPutsItBy)
{
    using enum UIMessageItem::MessageState;
    SetScreenSize(1280, 1024);
    StartPlaying();
    QuietenTheMap();
    MessageManager& messages = *MessageManager::Instance();
    messages.EnqueueMessage(Make<PushMessage>(1, "Old Tarn colliery has been upgraded."));
    RunFor(2.8f);
    EXPECT_EQ(Strip().State(), Visible);
    RunFor(0.4f);
    EXPECT_EQ(Strip().State(), HideAnimationPlaying);
    WaitUntil([] { return Strip().State() == Hidden; }, 2);

    messages.EnqueueMessage(Make<PushMessage>(2, "Tarnwick has grown."));
    messages.EnqueueMessage(Make<PushMessage>(3, "The line to Brackmoor is built."));
    RunFor(1);
    TapButton("Menu");
    RunFor(6);
    EXPECT_TRUE(Strip().IsHeldBack());
    EXPECT_EQ(messages.MessageQueue().size(), 1u);
    TapButton("Menu");
    RunFor(2.8f);
    EXPECT_EQ(Strip().State(), Visible);
    EXPECT_FALSE(Strip().IsHeldBack());
    EXPECT_EQ(Strip().DisplayingPushMessage->m_itemID, 2);
    RunFor(0.4f);
    EXPECT_EQ(Strip().State(), HideAnimationPlaying);
}

namespace
{
/// Screens on which the open settings drawer reaches over the strip's place, and screens on which it stops short.
class MessageStripUnderTheDrawer : public QuietBiggerScreenTest
{
protected:
    /// Puts a message up and opens the drawer; where the strip stood, on the screen.
    Rect OpenTheDrawerOverAMessage()
    {
        MessageManager::Instance()->EnqueueMessage(Make<PushMessage>(1, "Old Tarn colliery has been upgraded."));
        WaitUntil([] { return Strip().State() == UIMessageItem::MessageState::Visible; }, 2);
        EXPECT_TRUE(DrawnStrip());
        const Rect place = DrawnStrip().value_or(Rect{});
        TapButton("Menu");
        RunFor(0.8f);
        ScreenshotIfAsked(fmt::format("MessageStripAndDrawer-{}x{}{}", GetParam().width, GetParam().height,
                                      GetParam().bigger ? "-Bigger" : ""));
        return place;
    }

    static Rect DrawnDrawer()
    {
        const SceneObject& drawer =
            GUIManager::Instance()->BottomHudPanel()->LeftPanel()->m_SettingsPanel->GetSceneObject();
        return OnScreen(drawer, *HudCameraFor(drawer));
    }
};
using MessageStripBesideTheDrawer = MessageStripUnderTheDrawer;
} // namespace

INSTANTIATE_TEST_SUITE_P(, MessageStripUnderTheDrawer,
                         testing::Values(BiggerScreenCase{1024, 768, false}, BiggerScreenCase{1024, 768, true},
                                         BiggerScreenCase{1280, 1024, true}),
                         BiggerScreenCase::Name);
INSTANTIATE_TEST_SUITE_P(, MessageStripBesideTheDrawer,
                         testing::Values(BiggerScreenCase{1280, 720, true}, BiggerScreenCase{1600, 900, false},
                                         BiggerScreenCase{1920, 1080, true}),
                         BiggerScreenCase::Name);

// Where the open drawer lies over the strip's place, the strip makes way, and it comes back to the very place it left
// once the drawer has closed, also where the counters rose over the open drawer and ease back down.
TEST_P(MessageStripUnderTheDrawer, MakesWayAndComesBackToItsPlace)
{
    const Rect place = OpenTheDrawerOverAMessage();
    ASSERT_TRUE(DrawnDrawer().Overlaps(place)) << "the screen is no such case";
    EXPECT_TRUE(Strip().IsHeldBack());
    TapButton("Menu");
    RunFor(1);
    EXPECT_EQ(Strip().State(), UIMessageItem::MessageState::Visible);
    ASSERT_TRUE(DrawnStrip());
    EXPECT_EQ(*DrawnStrip(), place);
}

// Where the open drawer stops short of the strip's place, the strip stays in view, where a tap reaches it, and hides
// after its three seconds as ever.
TEST_P(MessageStripBesideTheDrawer, StaysInView)
{
    const Rect place = OpenTheDrawerOverAMessage();
    ASSERT_FALSE(DrawnDrawer().Overlaps(place)) << "the screen is no such case";
    EXPECT_FALSE(Strip().IsHeldBack());
    EXPECT_EQ(Strip().State(), UIMessageItem::MessageState::Visible);
    ASSERT_TRUE(DrawnStrip());
    EXPECT_EQ(*DrawnStrip(), place);
    const Ref<SceneObject> hit = UICamera::Raycast(place.Center()).object;
    EXPECT_TRUE(hit && hit->IsChildOf(Strip().GetSceneObject())) << "a tap reaches " << (hit ? hit->Path() : "nothing");
    RunFor(2);
    EXPECT_NE(Strip().State(), UIMessageItem::MessageState::Visible) << "it stood longer than its three seconds";
}
