#include "base/Ranges.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/core/GameManager.h"
#include "game/economy/drops/Drop.h"
#include "game/economy/drops/DropManager.h"
#include "game/gui/UiUtility.h"
#include "game/gui/effects/UIFlyItemView.h"
#include "game/hud/UIDropPopup.h"
#include "game/hud/UIDropView.h"
#include "support/PlayTest.h"
#include "toolkit/widgets/UILabel.h"

#include <cstdlib>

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

// The map's pickups lie under a window as the map does; on their way to the counter they pass over it, as the rewards
// that a window gives do.
TEST_F(Drops, OnTheMapTheyAreUnderAWindowAndOnTheirWayToTheCounterOverIt)
{
    const float window = OpenWindow("UISettingsWindow").WindowCamera()->Depth();
    const Ref<UIDropView> view = DropSilver();
    const Ref<UIFlyItemView> given =
        UiUtility::ShowFlyAnimationForSilver(UiUtility::TopLayerPosition(Part("Close")), 5);
    RunFor(1);
    if (std::getenv("TARNWICK_SCREENSHOTS"))
        Screenshot("Drops-UnderAWindow");
    EXPECT_LT(DrawnAtDepth(*view), window) << "a coin on the map lies on the window";
    EXPECT_GT(DrawnAtDepth(*given), window);
    view->Collect();
    RunFor(0.3f);
    EXPECT_GT(DrawnAtDepth(*view), window);
}
} // namespace
