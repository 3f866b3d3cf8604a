// A mark of the HUD that pulses in place counts as one steady piece of it, so that the signs of the view behind it,
// which keep clear of the HUD's pieces, are not laid out anew in every frame of the pulse.

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/city/CityScreenManager.h"
#include "game/core/GameManager.h"
#include "game/gui/GUIManager.h"
#include "game/hud/HudFrame.h"
#include "game/hud/UIActivContractsHUDPanel.h"
#include "game/hud/UILeftHud.h"
#include "game/hud/quests/UIQuestItem.h"
#include "game/hud/quests/UIQuestList.h"
#include "game/hud/quests/UIQuestPanel.h"
#include "game/presentation/city/CityCameraController.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/presentation/city/CityScreen.h"
#include "game/presentation/city/QuarterView.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestTask.h"
#include "support/LateGame.h"
#include "support/LayoutTest.h"
#include "toolkit/widgets/UILabel.h"

#include <set>

namespace
{
/// What the list of running contracts reads, whose times count down each second.
std::string Countdowns()
{
    std::string read;
    for (const Ref<UILabel>& label :
         GUIManager::Instance()->RightHud()->m_ActiveContractsPanel->GetComponentsInChildren<UILabel>())
        read += label->Text() + "|";
    return read;
}

/// The pieces that differ from one list to another, for a test's message; empty when none does.
std::string Differences(const std::vector<Rect>& was, const std::vector<Rect>& is)
{
    std::string found = was.size() == is.size() ? "" : fmt::format("{} pieces, were {}; ", is.size(), was.size());
    for (std::size_t piece = 0; piece < std::min(was.size(), is.size()); ++piece)
        if (was[piece] != is[piece])
            found += fmt::format("{} -> {}; ", Corners(was[piece]), Corners(is[piece]));
    return found;
}

/// Where the names and timers of the town's quarters stand on the screen.
std::vector<Rect> TownSigns()
{
    const CityScreen& town = *CityScreenManager::Instance()->GetCityScreen();
    const Camera& camera = GameManager::Instance()->m_CityCamera->GetCamera();
    std::vector<Rect> found;
    for (const Ref<QuarterView>& view : town.GetComponentsInChildren<QuarterView>())
        if (const std::optional<Bounds> plate = view->NamePlateBounds())
            found.push_back(camera.WorldToScreen(*plate));
    return found;
}
} // namespace

// In a town of a late game the tick on the finished story card swells and shrinks; the HUD's pieces stay as they are
// all through its pulse, and cover the tick however far it has swollen.
TEST_F(PlayTest, AFinishedCardsPulsingTickLeavesTheHudsPiecesAsTheyStand)
{
    SetScreenSize(1280, 720);
    StartPlaying();
    ArrangeLateGame(*this);
    ASSERT_TRUE(GameManager::Instance()->ShowCityScreen(Scenes::FindAll<CityMapSprite>().front()));
    const UIQuestItem& card = *GUIManager::Instance()->LeftHud()->QuestPanel()->PlotQuestList()->Items().at(0);
    for (const auto& task : card.GetQuest()->Tasks())
        task->RapidComplete();
    RunFor(3);
    ASSERT_EQ(card.GetQuest()->State(), QuestState::Completed);
    const SceneObject& tick = *card.GetSceneObject().FindChild("Slide/Row/Main/Done");
    ASSERT_TRUE(tick.IsActiveInHierarchy());
    ScreenshotIfAsked("PulsingTickInATown");

    // Just after the countdowns have moved on, so that they stand still for the next second.
    const std::string countdowns = Countdowns();
    WaitUntil([&] { return Countdowns() != countdowns; }, 2);
    // Their labels count once they have been drawn anew.
    Frames(1);
    const std::vector<Rect> pieces = HudPiecesOfThisFrame(), signs = TownSigns();
    std::set<float> sizes;
    // Over most of a second, which takes the tick from small to large and back.
    for (int frame = 0; frame < 24; ++frame)
    {
        Frames(1);
        SCOPED_TRACE(fmt::format("frame {}", frame));
        const Rect drawn = OnScreen(tick, *HudCameraFor(tick));
        sizes.insert(drawn.width);
        EXPECT_EQ(Differences(pieces, HudPiecesOfThisFrame()), "");
        EXPECT_TRUE(std::ranges::any_of(
            pieces, [&](const Rect& piece) { return Intersection(Grown(piece, 1), drawn) == drawn; }))
            << "no piece covers the tick at " << Corners(drawn);
        EXPECT_EQ(TownSigns(), signs);
    }
    EXPECT_GE(sizes.size(), 5) << "the tick does not pulse";
}
