// The panels that fold out of the HUD: the list of resources under the top bar and the settings drawer. The back key
// folds them before it asks to quit, and a window that opens folds the list.
#include "engine/platform/Application.h"
#include "engine/platform/Java.h"
#include "game/content/device/RunOptions.h"
#include "game/economy/inventory/LimitedPurchasesManager.h"
#include "game/gui/GUIManager.h"
#include "game/gui/windows/WindowsStack.h"
#include "game/hud/bottom/BottomHUDView.h"
#include "game/hud/bottom/BottomLeftPanel.h"
#include "game/hud/bottom/SettingsPanel.h"
#include "game/hud/top/UIHudResource.h"
#include "game/hud/top/UITopHud.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"
#include "support/HudWidgets.h"
#include "support/PlayTest.h"

#include <cstdlib>

namespace
{
UIHudResourceDropDownPanel& ResourceList()
{
    return *GUIManager::Instance()->TopHud()->ResourcesPanel()->DropDownPanel();
}

SettingsPanel& SettingsDrawer()
{
    return *GUIManager::Instance()->BottomHudPanel()->LeftPanel()->m_SettingsPanel;
}

class HudPanelsTest : public PlayTest
{
protected:
    void SetUp() override
    {
        // The player says no each time.
        m_Platform.android.Define(Java::kTools, "showAlert", [this](const JavaCall& call) -> JavaValue {
            ++m_QuitQuestions;
            Java::PostMessage(call.Text(3), call.Text(4), "0");
            return {};
        });
        StartPlaying();
    }

    int m_QuitQuestions = 0;
};
} // namespace

TEST_F(HudPanelsTest, TheBackKeyFoldsAnOpenPanelBeforeItAsksToQuit)
{
    const std::pair<std::string, std::function<bool()>> panels[] = {
        {"ResourceToggle", [] { return ResourceList().Opened(); }},
        {"Menu", [] { return SettingsDrawer().IsOpened(); }},
    };
    for (const auto& [button, isOpen] : panels)
    {
        SCOPED_TRACE(button);
        m_QuitQuestions = 0;
        TapButton(button);
        RunFor(1);
        ASSERT_TRUE(isOpen());
        PressEscape();
        RunFor(1);
        EXPECT_FALSE(isOpen());
        EXPECT_EQ(m_QuitQuestions, 0) << "the back key asked to quit over an open panel";
        PressEscape();
        RunFor(1);
        EXPECT_EQ(m_QuitQuestions, 1) << "with nothing left to fold the back key asks to quit";
    }
}

TEST_F(HudPanelsTest, AWindowThatOpensFoldsTheResourceList)
{
    TapButton("ResourceToggle");
    RunFor(1);
    ASSERT_TRUE(ResourceList().Opened());
    const MineLogic& mine = *MineManager::Instance()->Mines().front();
    MapCameraController::Current()->HardUpdateCameraPosition(mine.GetSceneObject().Position());
    Frames(2);
    Tap(mine);
    Window();
    RunFor(1);
    if (std::getenv("TARNWICK_SCREENSHOTS"))
        Screenshot("HudPanels-MineWindowOverTheResourceList");
    EXPECT_FALSE(ResourceList().Opened()) << "the list stands over " << OpenWindows().back();
    CloseWindows();
    RunFor(1);
    EXPECT_FALSE(ResourceList().Opened()) << "nor does it come back by itself";
}

// A free crate waits in the shop from the start, but this game has no shop's window yet: the Shop button calls for
// nothing, so it carries no mark.
TEST_F(HudPanelsTest, TheShopButtonCarriesNoMarkWhileTheShopCannotOpen)
{
    ASSERT_TRUE(LimitedPurchasesManager::Instance()
                    ->GetFreeDetailsCrateTrackingController()
                    ->AnyLimitedDetailsCrateAvailableForPurchase());
    ASSERT_FALSE(WindowsStack::HasLayout("UIShopWindow"));
    RunFor(1);
    EXPECT_FALSE(Shows("ShopMark"));
}

namespace
{
/// As on the desktop, where the system's dialog would be a plain box unlike the game.
class QuitQuestion : public PlayTest
{
protected:
    void SetUp() override
    {
        m_Platform.questionsInTheGame = true;
        StartPlaying();
    }
};
} // namespace

TEST_F(QuitQuestion, IsPutInTheGamesOwnWindowAndQuitsOnlyOnItsYes)
{
    PressEscape();
    Window("UIConfirmationWindow");
    EXPECT_THAT(TextOf(), testing::HasSubstr("Leave Tarnwick for now?"));
    EXPECT_EQ(TextOf("Ok"), "Quit");
    EXPECT_EQ(TextOf("Cancel"), "Stay");
    EXPECT_THAT(m_Platform.questions, testing::IsEmpty()) << "the system's dialog came up too";
    TapButton("Cancel");
    RunFor(1);
    EXPECT_THAT(OpenWindows(), testing::IsEmpty());
    EXPECT_FALSE(Application::IsQuitRequested());

    // Asked again, Escape closes the question as it closes any window, and the next one may still quit.
    PressEscape();
    Window("UIConfirmationWindow");
    PressEscape();
    RunFor(1);
    EXPECT_THAT(OpenWindows(), testing::IsEmpty());
    EXPECT_FALSE(Application::IsQuitRequested());
    PressEscape();
    Window("UIConfirmationWindow");
    TapButton("Ok");
    RunFor(1);
    EXPECT_TRUE(Application::IsQuitRequested());
}

namespace
{
struct ScaledScreen
{
    friend void PrintTo(const ScaledScreen& screen, std::ostream* out) { *out << screen.width << "x" << screen.height; }

    int width, height;
    /// Whether the rows along the top and the bottom have the room to grow.
    bool rowsGrow;
};

class BiggerInterface : public PlayTest, public testing::WithParamInterface<ScaledScreen>
{
protected:
    void SetUp() override
    {
        SetScreenSize(GetParam().width, GetParam().height);
        StartPlaying();
    }

    /// In pixels, the tallest drawn widget whose path holds the part.
    static float HeightOf(std::string_view part)
    {
        float height = 0;
        for (const HudWidget& widget : HudWidgets())
            if (widget.path.find(part) != std::string::npos)
                height = std::max(height, widget.area.Size().y);
        return height;
    }
};

INSTANTIATE_TEST_SUITE_P(, BiggerInterface,
                         testing::Values(ScaledScreen{1600, 900, true}, ScaledScreen{2048, 1536, false}));
} // namespace

// The switch in the settings makes the HUD bigger with the windows: all of it where the screen is wide enough, and the
// columns at its sides also where the rows along the top and the bottom would meet.
TEST_P(BiggerInterface, MakesTheHudBiggerToo)
{
    RunFor(2);
    const float row = HeightOf("/LeftPanel/Shop"), column = HeightOf("/QuestPanel");
    ASSERT_GT(row, 0);
    ASSERT_GT(column, 0);

    OpenWindow("UISettingsWindow");
    TapButton("BiggerInterface");
    Window("UIActionWindow");
    TapButton("Ok");
    WaitForLevel();
    CloseWindows();
    RunFor(2);
    const float scale = RunOptions::Container().HUDScale.GetValue();
    ASSERT_GT(scale, 1);
    EXPECT_NEAR(HeightOf("/QuestPanel") / column, scale, 0.02f);
    if (GetParam().rowsGrow)
        EXPECT_NEAR(HeightOf("/LeftPanel/Shop") / row, scale, 0.02f);
    else
        EXPECT_GE(HeightOf("/LeftPanel/Shop"), row);
}
