/*
 * Times frames of a synthetic scene, so that the costs of sprites and HUD, of the notifier, of
 * reading back and of idle components can be told apart. Three benchmarks build a CrowdedScene,
 * whose constructor registers the pictures, places map and HUD and runs a few frames, all before
 * the timed loop. Two of these then switch the output to a draw list and advance the scene with
 * Step, while the third captures it as it stands. The last benchmark uses a bare host that holds
 * nothing but empty components.
 */
#include "base/Files.h"
#include "base/Random.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Rendering.h"
#include "host/platform/DesktopNotifier.h"
#include "support/PrivateBus.h"
#include "support/TestHost.h"
#include "toolkit/widgets/UILabel.h"

#include <benchmark/benchmark.h>
#include <thread>

namespace
{
constexpr int kObjects = 5000;
constexpr int kVisibleSprites = 2000;
// AddMap tests one index against all three limits, so this must stay below kVisibleSprites:
// sprites 0 to 199 move, those up to 1999 are in view, the rest are not.
constexpr int kMovingSprites = 200;
constexpr int kCollections = 4;
constexpr int kPanels = 10;
constexpr int kWidgetsPerPanel = 30;
constexpr Vec2 kHalfView{1365, 768};

class Mover final : public Component
{
    void EachFrame() override
    {
        // The sign flips before the move, so x goes to x - 1, then back to x: a sprite changes
        // place at each call yet never drifts, however many iterations run.
        m_Step = -m_Step;
        GetSceneObject().SetLocalX(GetSceneObject().LocalPosition().x + m_Step);
    }

    float m_Step = 1;
};

class Idler final : public Component
{};

/// A map crowded with sprites of several collections, all mixed in depth, under a HUD.
class CrowdedScene : public TestHost
{
public:
    CrowdedScene()
    {
        // Comes first because the map's sprites name the Set assets and the HUD's atlas names
        // Page.
        AddPictures();
        m_Camera = Place(R"({"position": [0, 0, -8192], "components": [{"type": "Camera", "clear": "Color"}]})");
        AddMap();
        AddHud();
        Frames(3);
    }

    /// The camera pans, the mouse and a tenth of the sprites move, and one counter changes.
    void Step()
    {
        m_Camera->SetLocalX(static_cast<float>(++m_Steps % 8));
        m_Counter->SetText(std::to_string(m_Steps));
        MoveMouse({static_cast<float>(m_Steps % 1600), 450});
    }

private:
    void AddPictures()
    {
        AddAsset("Page.png", Image(64, 64, Color32(90, 140, 60, 200)).EncodePng());
        for (int i = 0; i < kCollections; ++i)
        {
            // The first channel is 0, 60, 120 and 180 for the four pages; with more than five
            // collections it would pass 255.
            AddAsset(fmt::format("Page{}.png", i), Image(512, 512, Color32(60 * i, 140, 60, 200)).EncodePng());
            AddAsset(fmt::format("Set{}.asset", i),
                     fmt::format(R"({{"type": "SpriteCollection", "platforms": [{{"name": "2x", "pages": ["Page{}"],
                         "sprites": [{{"name": "a", "rect": [0, 0, 64, 64], "bounds": [-32, -32, 64, 64]}}]}}]}})",
                                 i));
        }
    }

    static void AddMap()
    {
        for (int i = 0; i < kObjects; ++i)
        {
            const auto object = Place(
                fmt::format(R"({{"components": [{{"type": "Sprite", "collection": "Set{}"}}]}})", i % kCollections));
            // Just under the full half width, 0.98 * 1365 = 1337.7, which leaves room for the
            // camera's pan of up to 7 units.
            const Vec2 place = Vec2(Random::Range(-0.98f, 0.98f), Random::Range(-1.0f, 1.0f)) * kHalfView;
            // The hidden sprites drop by 2000: even the highest, at 768, lands at -1232, well
            // below the view's lower edge at -768.
            object->SetPosition({place.x, place.y - (i < kVisibleSprites ? 0 : 2000), Random::Range(-32.0f, -10.0f)});
            if (i < kMovingSprites)
                object->AddComponent<Mover>();
            object->AddComponent<Idler>();
        }
    }

    void AddHud()
    {
        AddAsset("Face.ttf", Files::Read("/usr/share/fonts/truetype/paratype/PTS75F.ttf"));
        AddAsset("Font.asset", R"({"type": "UIFont", "faces": ["Face"]})");
        AddAsset("Atlas.asset", R"({"type": "UIAtlas", "texture": "Page",
            "spriteList": [{"name": "a", "outer": [0, 0, 48, 48], "inner": [16, 16, 16, 16]}]})");
        // The HUD stands far from the map, so neither camera has the other's objects in view. The
        // buttons' centres run from x = 18800 to 18800 + 14 * 170 = 21180, within 1365 of this
        // camera.
        Place(
            R"({"position": [20000, 0, -100], "components": [{"type": "Camera", "depth": 1}, {"type": "UICamera"}]})");
        for (int row = 0; row < kPanels; ++row)
        {
            const auto panel = Place(R"({"components": [{"type": "UIPanel"}]})");
            // Each button holds two widgets, a sliced sprite and a label, hence half the count: 15
            // buttons make 30 widgets.
            for (int column = 0; column < kWidgetsPerPanel / 2; ++column)
            {
                const auto button =
                    Place(R"({"components": [{"type": "BoxCollider", "size": [150, 60, 0]}], "children": [
                    {"scale": [150, 60, 1], "components": [{"class": "UISlicedSprite", "atlas": "Atlas", "spriteName": "a"}]},
                    {"scale": [34, 34, 1], "components": [{"type": "UILabel", "font": "Font", "text": "12 345",
                                                           "effectStyle": "Shadow"}]}]})");
                button->SetParent(panel);
                // Set after the parent, so that the offset counts from the panel.
                button->SetLocalXY({column * 170, 0});
                // Overwritten by each button, so Step changes the last label of the last panel.
                m_Counter = button->GetComponentInChildren<UILabel>();
            }
            panel->SetXY({18800, row * 140 - 650});
        }
    }

    Ref<SceneObject> m_Camera;
    Ref<UILabel> m_Counter;
    int m_Steps = 0;
};

/// The budget is 1.5 ms.
void FrameUpToTheDrawList(benchmark::State& state)
{
    CrowdedScene scene;
    Graphics::Install(&Graphics::Device(), &Graphics::Codec(), Graphics::Output::DrawList);
    for (auto _ : state)
        scene.Step();
    state.counters["calls"] = Rendering::LastCost().drawCalls;
    state.counters["vertices"] = Rendering::LastCost().vertices;
}
BENCHMARK(FrameUpToTheDrawList)->Unit(benchmark::kMillisecond);

/// The same frame while the desktop shows one of the game's notifications (1) or none (0), as between a click on one
/// and the game's return, which withdraws it: the notifier looks at the bus each frame, and must not move the time.
void FrameWithANotificationShown(benchmark::State& state)
{
    CrowdedScene scene;
    Graphics::Install(&Graphics::Device(), &Graphics::Codec(), Graphics::Output::DrawList);
    const PrivateBus bus(scene.m_Platform.folder / "bus");
    DesktopNotifier notifier(bus.address);
    if (state.range(0) != 0)
    {
        notifier.Schedule("Your first train is in. Its load is waiting at the station.", "Back to the railway", 0, 0);
        // Waits at most about a second, 200 tries of 5 ms, pumping both ends by hand, since the
        // notifier and the bus run on this thread.
        for (int tries = 0; tries < 200 && bus.shown.empty(); ++tries)
        {
            notifier.Poll(true);
            bus.Process();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // After an error is set the timed loop below runs no iteration, so no time is reported for
        // a notification that is not there.
        if (bus.shown.empty())
            state.SkipWithError("no notification could be shown on a private bus");
    }
    for (auto _ : state)
    {
        scene.Step();
        notifier.Poll(false);
    }
}
BENCHMARK(FrameWithANotificationShown)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

/// The same frame drawn at 1600 x 900 and read back, with whatever GL the machine has.
void FrameDrawnAndReadBack(benchmark::State& state)
{
    const CrowdedScene scene;
    // The first capture stays outside the loop, so that what is set up only once is not timed.
    benchmark::DoNotOptimize(TestHost::Capture());
    for (auto _ : state)
        benchmark::DoNotOptimize(TestHost::Capture());
}
// Wall time, because work done by the GPU or by a driver's threads does not show in this thread's
// CPU time.
BENCHMARK(FrameDrawnAndReadBack)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The time must not grow with the number of components.
void FrameOfComponentsWithoutHooks(benchmark::State& state)
{
    TestHost host;
    // Each component gets an object of its own, so the larger run also has 50,000 more objects
    // than the run with none.
    for (auto i = state.range(); i > 0; --i)
        SceneObject::Create()->AddComponent<Idler>();
    host.Frames(3);
    for (auto _ : state)
        host.Frames();
}
BENCHMARK(FrameOfComponentsWithoutHooks)->Arg(0)->Arg(50'000)->Unit(benchmark::kMicrosecond);
} // namespace
