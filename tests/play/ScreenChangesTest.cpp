// A frame draws only the parts of the screen that it changes, and keeps the rest of the last frame's picture: what it
// leaves on the screen is, pixel for pixel, what the same frame drawn whole shows, as the map stands still, its trains
// and ships move, the camera pans and zooms, a town is entered, quarters are pulled down and upgraded, a window comes
// and goes, and a zone opens.

#include "base/Ranges.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/core/GameManager.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/presentation/city/CityScreen.h"
#include "game/presentation/map/ZoneView.h"
#include "game/world/zones/GlobalMapZone.h"
#include "game/world/zones/GlobalMapZoneManager.h"
#include "host/graphics/GameWindow.h"
#include "host/graphics/GlDevice.h"
#include "support/LateGame.h"
#include "support/PlayTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace
{
class ScreenChangesTest : public PlayTest
{
protected:
    ScreenChangesTest() { SetScreenSize(1280, 720); }

    /// Frames drawn as the game draws them, each then compared with itself drawn whole.
    void DrawnFrames(std::string_view step, int count)
    {
        for (int frame = 0; frame < count; ++frame)
        {
            Window().BeginFrame();
            Frames();
            Window().Present(false);
            const float redrawn = Rendering::LastCost().screenRedrawn;
            m_Partial += redrawn < 1 ? 1 : 0;
            ++m_Frames;
            const Image kept = Window().ReadScreen();
            const Image whole = Rendering::CaptureScreen();
            ASSERT_EQ(kept.Width(), whole.Width());
            ASSERT_EQ(kept.Height(), whole.Height());
            int differing = 0;
            for (int y = 0; y < kept.Height(); ++y)
                for (int x = 0; x < kept.Width(); ++x)
                {
                    const Color32 a = kept.At(x, y), b = whole.At(x, y);
                    differing += a.r != b.r || a.g != b.g || a.b != b.b ? 1 : 0;
                }
            if (differing > 0)
            {
                // TARNWICK_SCREENSHOTS=1 keeps both pictures, to look at.
                if (std::getenv("TARNWICK_SCREENSHOTS"))
                {
                    std::filesystem::create_directories("build/screenshots");
                    std::ofstream("build/screenshots/ScreenChanges-kept.png", std::ios::binary) << kept.EncodePng();
                    std::ofstream("build/screenshots/ScreenChanges-whole.png", std::ios::binary) << whole.EncodePng();
                }
                FAIL() << step << ", frame " << frame << ": " << differing << " pixels differ, " << redrawn
                       << " of the screen drawn anew";
            }
        }
    }

    /// The game's own window, unseen, of the screen's size: it draws and keeps the frames as a player's does, in a
    /// picture of the screen's own, which has the channels of a capture's: the window's have no alpha, and a pixel
    /// blended there may round otherwise.
    static GameWindow& Window()
    {
        static auto* const window = [] {
            auto* const made = new GameWindow({.size = ImageSize{1280, 720}, .offscreen = true});
            dynamic_cast<GlDevice&>(made->Device()).SetWindowKeepsPicture(false);
            return made;
        }();
        return *window;
    }

    void TearDown() override
    {
        Graphics::Install(&Window().Device(), &Graphics::Codec(), Graphics::Output::None);
        PlayTest::TearDown();
    }

    void DrawOnWindow() { Graphics::Install(&Window().Device(), &Graphics::Codec(), Graphics::Output::Device); }

    /// The frames drawn, and those of them that drew only part of the screen.
    int m_Frames = 0;
    int m_Partial = 0;
};

TEST_F(ScreenChangesTest, TheLateGameDrawnPartByPartLooksAsDrawnWhole)
{
    StartPlaying();
    ArrangeLateGame(*this);
    DrawOnWindow();
    // Trains, ships and their smoke under way, the water flowing, the labels' times running.
    DrawnFrames("standing", 60);
    ASSERT_GT(m_Partial, 30) << "the frames drew the whole screen";

    MapCameraController& camera = *MapCameraController::Current();
    const Vec2 start(camera.GetSceneObject().Position());
    for (int step = 1; step <= 8; ++step)
    {
        camera.HardUpdateCameraPosition(start +
                                        Vec2(37.3f * static_cast<float>(step), -21.7f * static_cast<float>(step)));
        DrawnFrames("panning", 1);
    }
    DrawnFrames("after the pan", 10);
    camera.ZoomTo(camera.MaxZoom());
    DrawnFrames("zooming out", 30);
    camera.ZoomTo(camera.MinZoom());
    DrawnFrames("zooming in", 30);

    const Ref<CityScreen> town = GameManager::Instance()->ShowCityScreen(Scenes::FindAll<CityMapSprite>().front());
    ASSERT_TRUE(town);
    DrawnFrames("entering a town", 40);
    CityScreenLogic& city = *town->City();
    const auto placed = Filtered(city.Quarters(), &BaseQuarterLogic::IsPlaced);
    const Ptr<BaseQuarterLogic> pulledDown = FindFirst(placed, &BaseQuarterLogic::Destroyable);
    ASSERT_TRUE(pulledDown);
    city.DestroyQuarter(*pulledDown);
    DrawnFrames("a quarter pulled down", 20);
    const Ptr<BaseQuarterLogic> upgraded = FindFirst(placed, [&](const auto& quarter) {
        return quarter != pulledDown && quarter->IsWorking() && quarter->HasUpgrade();
    });
    ASSERT_TRUE(upgraded);
    upgraded->ForcingStartUpgrading();
    DrawnFrames("a quarter upgraded", 20);
    CloseWindows();
    DrawnFrames("its window closed", 20);
    EXPECT_GT(m_Partial, 100) << m_Frames;
}

TEST_F(ScreenChangesTest, AZoneOpeningDrawnPartByPartLooksAsDrawnWhole)
{
    StartPlaying();
    QuietenTheMap();
    DrawOnWindow();
    const auto& zones = GlobalMapZoneManager::Instance()->Zones();
    const auto closed = std::ranges::find_if(zones, [](const auto& zone) { return !zone->Opened(); });
    ASSERT_NE(closed, zones.end());
    MapCameraController::Current()->HardUpdateCameraPosition(Vec2(ZoneView::Of(**closed)->GetSceneObject().Position()));
    DrawnFrames("before the zone opens", 20);
    (*closed)->Open();
    DrawnFrames("the zone opening", 90);
    EXPECT_GT(m_Partial, 60) << m_Frames;
}
} // namespace
