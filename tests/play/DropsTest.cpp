#include "base/Ranges.h"
#include "engine/picking/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/core/GameManager.h"
#include "game/economy/drops/Drop.h"
#include "game/economy/drops/DropManager.h"
#include "game/gui/GUIManager.h"
#include "game/gui/UiUtility.h"
#include "game/gui/effects/UIFlyItemView.h"
#include "game/hud/HudFrame.h"
#include "game/hud/UIDropPopup.h"
#include "game/hud/UIDropView.h"
#include "support/PlayTest.h"
#include "toolkit/widgets/UILabel.h"

namespace
{
class Drops : public PlayTest
{
protected:
    Drops()
    {
        StartPlaying();
        SetMoney(0, 0);
        MoveMouse({800, 60});
    }

    /// A single piece, in the middle of the view.
    static Ref<UIDropView> DropSilver()
    {
        DropManager::Instance()->EmitDrop(Game().MainCamera()->GetSceneObject().Position(),
                                          Make<GameMoneyDrop>(20, GameTransactionContextType::shop, 0));
        return DropManager::Instance()->DropViewRegistry().back();
    }
    /// Of the camera that draws it; the later one draws over the earlier.
    static float DrawnAtDepth(const Component& view)
    {
        const SceneObject& object = view.GetSceneObject();
        for (const Ref<Camera>& camera : Camera::All())
        {
            const Bounds sight = camera->ViewBounds();
            const Vec3 at = object.Position();
            if (camera->Sees(object.Layer()) && glm::all(glm::greaterThanEqual(at, sight.min)) &&
                glm::all(glm::lessThanEqual(at, sight.max)))
                return camera->Depth();
        }
        throw std::runtime_error(object.Name() + " is drawn by no camera");
    }
};

TEST_F(Drops, ATapSendsALandedDropToItsCounterWhereItPaysOnce)
{
    const Ref<UIDropView> view = DropSilver();
    view->Collect();
    EXPECT_EQ(view->State(), DropViewState::Emiting);
    RunFor(1);
    TapWithFinger(view);
    EXPECT_EQ(Silver(), 0);
    EXPECT_EQ(Scenes::Find<UIDropPopup>()->GetComponentInChildren<UILabel>()->Text(), "+20 Silver");
    RunFor(2);
    EXPECT_EQ(Silver(), 20);
    EXPECT_FALSE(view || Scenes::Find<UIDropPopup>());
}

TEST_F(Drops, TheyCollectThemselvesUnlessATutorialForbidsIt)
{
    DropManager::Instance()->SetAutocollectEnabled(false);
    const Ref<UIDropView> view = DropSilver();
    RunFor(10);
    DropManager::Instance()->SetAutocollectEnabled(true);
    RunFor(4.9f);
    EXPECT_EQ(view->State(), DropViewState::WaitingForCollect);
    RunFor(3);
    EXPECT_EQ(Silver(), 20);
}

TEST_F(Drops, OneThatIsCollectedInFlightPaysOnlyOnce)
{
    const Ref<UIDropView> view = DropSilver();
    RunFor(1);
    MoveMouse(view);
    WaitUntil([&] { return view->State() == DropViewState::Collecting; }, 1);
    DropManager::Instance()->CollectRegisteredDrop();
    RunFor(2);
    EXPECT_EQ(Silver(), 20);
    EXPECT_TRUE(DropManager::Instance()->DropViewRegistry().empty());
}

// A reward that comes out at the foot or the head of the view, as a mine's or a town's there does, lands where it can
// be seen and picked up by itself: on the screen, and off the HUD's counters, buttons and lists.
TEST_F(Drops, TheyLandClearOfTheHudWhereATapPicksEachUp)
{
    const Camera& map = *Game().MainCamera();
    const Vec2 screen = map.PixelRect().Size();
    const Vec2 sources[] = {{screen.x / 2, 20}, {40, 20}, {screen.x - 40, 20}, {screen.x * 0.3f, screen.y - 20}};
    // Where none of them can land, lest it pick them up.
    MoveMouse(screen / 2.0f);
    for (const Vec2 source : sources)
        DropManager::Instance()->EmitDrop(map.ScreenToWorld(source),
                                          Make<GameMoneyDrop>(1111, GameTransactionContextType::shop, 0));
    RunFor(1);
    const Camera& interface = *GUIManager::Instance()->m_InterfaceCamera;
    const std::vector<Rect> pieces = HudPieces();
    const std::vector<Ref<UIDropView>> views = DropManager::Instance()->DropViewRegistry();
    ASSERT_EQ(views.size(), 16u);
    for (const Ref<UIDropView>& view : views)
    {
        ASSERT_EQ(view->State(), DropViewState::WaitingForCollect);
        const Bounds area = view->GetComponent<BoxCollider>()->WorldBounds();
        const Rect box = interface.WorldToScreen(area);
        EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.XMax() <= screen.x && box.YMax() <= screen.y)
            << "off the screen at " << box.x << ", " << box.y;
        for (const Rect& piece : pieces)
            EXPECT_FALSE(piece.Overlaps(box)) << "under the HUD at " << box.x << ", " << box.y;
    }
    ScreenshotIfAsked("Drops-ClearOfTheHud");
    for (const Ref<UIDropView>& view : views)
        TapWithFinger(view);
    RunFor(3);
    EXPECT_EQ(Silver(), 4 * 1111);
}

// Each collected piece raises its own words; pieces picked up together stand one above the other, all readable.
TEST_F(Drops, TheWordsOfPiecesPickedUpTogetherDoNotCoverEachOther)
{
    std::vector<Ref<UIDropView>> views;
    for (int piece = 0; piece < 5; ++piece)
        views.push_back(DropSilver());
    RunFor(1);
    for (const Ref<UIDropView>& view : views)
        view->Collect();
    for (const float seconds : {0.1f, 0.7f})
    {
        RunFor(seconds);
        const std::vector<Ref<UIDropPopup>> popups = Scenes::FindAll<UIDropPopup>();
        ASSERT_EQ(popups.size(), views.size());
        const std::vector<Rect> words = Mapped(popups, [](const Ref<UIDropPopup>& popup) {
            const Rect box = AbsoluteWidgetBounds(popup->GetComponentInChildren<UILabel>()->GetSceneObject()).ToRect();
            return Rect{box.x + 1, box.y + 1, box.width - 2, box.height - 2};
        });
        for (std::size_t first = 0; first < words.size(); ++first)
            for (std::size_t second = first + 1; second < words.size(); ++second)
                EXPECT_FALSE(words[first].Overlaps(words[second]))
                    << first << " and " << second << " after " << seconds;
    }
}

// Rewards that fly off together from one button, as a haul's experience and silver do, keep their amounts readable all
// the way to their counters.
TEST_F(Drops, TheAmountsOfRewardsThatFlyOffTogetherDoNotCoverEachOther)
{
    const Vec3 button = UiUtility::TopLayerPosition(OpenWindow("UISettingsWindow").GetSceneObject());
    const std::vector<Ref<UIFlyItemView>> flights = {UiUtility::ShowFlyAnimationForExp(button, 6),
                                                     UiUtility::ShowFlyAnimationForExp(button, 10),
                                                     UiUtility::ShowFlyAnimationForSilver(button, 120)};
    const auto amount = [](const UIFlyItemView& flight) {
        return AbsoluteWidgetBounds(flight.GetComponentInChildren<UILabel>()->GetSceneObject()).ToRect();
    };
    // One that waits for its turn is not shown.
    const auto isShown = [](const Ref<UIFlyItemView>& flight) {
        return flight && flight->GetSceneObject().LocalScale().x > 0;
    };
    int frames = 0;
    for (; std::ranges::any_of(flights, [](const auto& flight) { return flight != nullptr; }); ++frames)
    {
        ASSERT_LT(frames, 120) << "they never arrive";
        for (std::size_t first = 0; first < flights.size(); ++first)
            for (std::size_t second = first + 1; second < flights.size(); ++second)
                if (isShown(flights[first]) && isShown(flights[second]))
                    EXPECT_FALSE(amount(*flights[first]).Overlaps(amount(*flights[second])))
                        << first << " and " << second << " at frame " << frames;
        Frames();
    }
}

// The map's pickups lie under a window as the map does; on their way to the counter they pass over it, as the rewards
// that a window gives do.
TEST_F(Drops, OnTheMapTheyAreUnderAWindowAndOnTheirWayToTheCounterOverIt)
{
    const float window = OpenWindow("UISettingsWindow").WindowCamera()->Depth();
    const Ref<UIDropView> view = DropSilver();
    const Ref<UIFlyItemView> given =
        UiUtility::ShowFlyAnimationForSilver(UiUtility::TopLayerPosition(Part("Close")), 5);
    RunFor(1);
    ScreenshotIfAsked("Drops-UnderAWindow");
    EXPECT_LT(DrawnAtDepth(*view), window) << "a coin on the map lies on the window";
    EXPECT_GT(DrawnAtDepth(*given), window);
    view->Collect();
    RunFor(0.3f);
    EXPECT_GT(DrawnAtDepth(*view), window);
}
} // namespace
