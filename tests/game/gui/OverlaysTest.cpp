/*
 * Checks what the interface lays over the map: the message bar, the order of the info layer, the
 * tooltip and the rewards that fly to a counter. The message tests post through MessageManager,
 * let time run and read the bar with Bar(), whose own waiting is part of their timing. The others
 * place objects or move the mouse, run frames and compare positions in the world or on the screen.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/core/GameSettingsManager.h"
#include "game/economy/items/MapItems.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/gui/GUIManager.h"
#include "game/gui/UiUtility.h"
#include "game/gui/effects/UIFlyItemView.h"
#include "game/gui/messages/MessageManager.h"
#include "game/gui/messages/PushMessage.h"
#include "game/gui/messages/UIMessageItem.h"
#include "game/gui/tooltips/UITooltipView.h"
#include "game/gui/windows/UILayerSplitter.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/presentation/camera/InputController.h"
#include "game/windows/fleet/UIDepoWindowContext.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"
#include "support/PlayTest.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UIPanel.h"

namespace
{
class CountingMessage final : public PushMessage
{
public:
    using PushMessage::PushMessage;
    // Counts the tap and leads nowhere, so a test can tell how often a message was acted on.
    void OnMessageClick() override { ++taps; }

    int taps = 0;
};

class Overlays : public PlayTest
{
protected:
    void SetUp() override { StartPlaying(); }

    static MessageManager& Messages() { return *MessageManager::Instance(); }
    static void Post(int id, const char* text) { Messages().EnqueueMessage(Make<PushMessage>(id, text)); }
    /// What the bar shows a second from now.
    std::string Bar()
    {
        // Each call moves the game on by 1.1 seconds, which callers must add to their own waits:
        // RunFor(2) and then Bar() reads the bar 3.1 seconds later.
        RunFor(1.1f);
        // The text counts only while the bar is fully shown; in another state the result is empty,
        // whatever the label may still hold.
        const bool isUp = Scenes::Find<UIMessageItem>()->State() == UIMessageItem::MessageState::Visible;
        return isUp ? TextOf("MessagePanel") : "";
    }
};
} // namespace

TEST_F(Overlays, MessagesWaitForTheBareMapAndTheNewestOfAnObjectCounts)
{
    OpenWindow("UISettingsWindow");
    Post(1, "old");
    Post(2, "second");
    Post(3, "withdrawn");
    // The same id as "old": the newer message replaces it and queues at the end, so "second" comes
    // first.
    Post(1, "new");
    Messages().DiscardMessage(3);
    // Long enough for several messages to pass if the open window didn't hold them back.
    RunFor(5);
    CloseWindows();
    EXPECT_EQ(Bar(), "second");
    RunFor(2);
    EXPECT_EQ(Bar(), "new");
    RunFor(2);
    EXPECT_EQ(Bar(), "");
}

TEST_F(Overlays, ATapOnAMessageActsOnceAndGivesTheNextItsFullTime)
{
    const auto message = Make<CountingMessage>(1, "The bridge is finished.");
    Messages().EnqueueMessage(message);
    Post(2, "next");
    // Fails the test if the map gets the click as well.
    InputController::Instance()->OnClick.Add(message.Get(), [] { FAIL() << "The tap went through to the map"; });
    RunFor(2);
    TapButton("MessageItem");
    // A second click sent straight to the part, past the pointer, while the first message is still
    // on its way out. It must not count again.
    Part("MessageItem").SendMessage("OnClick");
    EXPECT_EQ(message->taps, 1);
    RunFor(1.5f);
    // Read 2.6 seconds after the tap: "next" has a full time of its own and not the rest of the
    // first one's.
    EXPECT_EQ(Bar(), "next");
}

TEST_F(Overlays, PausingKeepsMessagesAndSwitchingThemOffDoesNot)
{
    Messages().PauseMessages();
    Post(1, "kept");
    Post(2, "dropped");
    EXPECT_EQ(Bar(), "");
    Messages().EnableMessages();
    EXPECT_EQ(Bar(), "kept");
    // Switching off clears what is shown and what waits, and a message posted meanwhile is
    // refused, so nothing is left when messages are switched on again.
    GameSettingsManager::Instance()->SetShowMessages(false);
    Post(3, "refused");
    GameSettingsManager::Instance()->SetShowMessages(true);
    EXPECT_EQ(Bar(), "");
}

TEST_F(Overlays, AMessageNamesItsObjectAndLeadsToIt)
{
    MineLogic& mine = *MineManager::Instance()->Mines().front();
    EXPECT_EQ(Make<PushMessageMine>(mine, PushMessageMineType::Upgrading)->m_message,
              mine.ItemData()->Name() + " has been upgraded.");

    TransportEngine& engine = *TransportManager::Instance()->Engines().at(0);
    const auto message = Make<PushMessageTransport>(engine, PushMessageTransportType::broke);
    EXPECT_EQ(message->m_message, engine.Name() + " has broken down.");
    message->OnMessageClick();
    // Read from the queue of requests before a frame runs, so the context can be checked without
    // the depot window being built.
    const auto& depot = WindowsManager::Instance()->TopWindowQueue().at(0).m_Context.Get<UIDepoWindowContext>();
    EXPECT_EQ(depot.m_DepoSection, DepoSection::Train);
    EXPECT_TRUE(depot.m_HiglitedEngine == &engine);
}

TEST_F(Overlays, WhatIsLowerOnTheInfoLayerComesToTheFront)
{
    const Ref<SceneObject> layer = GUIManager::Instance()->GetLayer(InterfaceLayer::InfoLayer);
    const Ref<SceneObject> upper = SceneObject::Create("Upper", layer), lower = SceneObject::Create("Lower", layer);
    upper->SetLocalXY({-900, 0});
    lower->SetLocalXY({900, -700});
    layer->GetComponent<UILayerSplitter>()->SplitChildren();
    Frames();
    // The smaller z is nearer to the camera, so the lower object is drawn in front.
    EXPECT_LT(lower->Position().z, upper->Position().z);
}

TEST_F(Overlays, ATooltipSurvivesTheFadeOfTheLastAndStaysOnTheScreen)
{
    MoveMouse({800, 450});
    SwitchTooltip(true, "first");
    RunFor(1);
    SwitchTooltip(false, "");
    // Comes while the first tooltip is still fading, and that fade must not take the new one away.
    // The next call finds a tooltip already on and changes nothing.
    SwitchTooltip(true, "Coal for the engines");
    SwitchTooltip(true, "ignored");
    MoveMouse({1590, 10});
    RunFor(1);

    const Ref<UITooltipView> view = Scenes::Find<UITooltipView>();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->GetComponent<UIPanel>()->Alpha(), 1);
    EXPECT_EQ(view->GetComponentInChildren<UILabel>()->Text(), "Coal for the engines");
    const Bounds shown = AbsoluteWidgetBounds(view->GetSceneObject());
    const Ref<Camera> camera = view->GetComponentInParents<Camera>();
    // The mouse is in the right lower corner, so the tooltip has to lie wholly to the left of it
    // and above it.
    EXPECT_LT(camera->WorldToScreen(shown.max).x, 1590);
    EXPECT_GT(camera->WorldToScreen(shown.min).y, 10);
}

TEST_F(Overlays, ARewardFliesFromAButtonToItsCounter)
{
    const Ref<SceneObject> counter = SceneObject::Create("Counter", Part("TopHudLayer"));
    counter->SetLocalXY({600, -60});
    // Gold flies to the point registered under this name, so the test's own counter becomes the
    // target.
    GUIManager::Instance()->RegisterDropCollectionPoint("RealMoney", counter);
    OpenWindow("UIRestoreProfileWindow");

    const Ref<UIFlyItemView> view = UiUtility::ShowFlyAnimationForGold(UiUtility::TopLayerPosition(Part("Restore")), 5);
    EXPECT_EQ(view->GetComponentInChildren<UILabel>()->Text(), "+5");
    Vec2 place = Spot(view).point;
    EXPECT_LT(glm::distance(place, Spot(Part("Restore")).point), 2);
    // The view becomes empty once the flight is over, so it is tested before its place is read,
    // and place keeps the last spot seen. The limit of 60 frames ends the loop if the view never
    // goes.
    for (int frame = 0; view && frame < 60; ++frame, Frames())
        place = Spot(view).point;
    EXPECT_FALSE(view);
    EXPECT_LT(glm::distance(place, Spot(counter).point), 5);
}
