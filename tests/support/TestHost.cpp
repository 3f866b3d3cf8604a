/*
 * Drives the engine inside the test's process. Frames steps the platform's clock and runs an
 * engine frame of the same length, and the waiting methods and gestures are built on it. A gesture
 * posts input events through Send, which runs one frame after each, so a Tap takes three frames:
 * move, press, release. A restart ends the game, then Relaunch moves the clock, mounts the
 * recorded assets again and reloads the first scene if StartGame was used.
 */
#include "support/TestHost.h"

#include "base/Files.h"
#include "base/Json.h"
#include "base/Maths.h"
#include "base/Random.h"
#include "engine/Lifecycle.h"
#include "engine/assets/Archive.h"
#include "engine/assets/Assets.h"
#include "engine/picking/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/TreeBuilder.h"
#include "host/graphics/GameWindow.h"
#include "host/graphics/SdlImageCodec.h"

#include <algorithm>
#include <cstdlib>

namespace
{
/// Starts GL when something is first drawn, and keeps it for the rest of the process.
class OffscreenDevice final : public GraphicsDevice
{
public:
    void Draw(const DrawList& list) override { Real().Draw(list); }
    Image ReadPixels(Texture& target) override { return Real().ReadPixels(target); }
    [[nodiscard]] Preparer PictureForm() const override { return Real().PictureForm(); }
    [[nodiscard]] SlotPreparer SlotForm() const override { return Real().SlotForm(); }
    [[nodiscard]] BandPreparer BandForm() const override { return Real().BandForm(); }
    [[nodiscard]] int SizesRead(float shrink) const override { return Real().SizesRead(shrink); }
    void StoreBandsAhead(Texture& texture) override { Real().StoreBandsAhead(texture); }

private:
    static GraphicsDevice& Real()
    {
        // Made on the first call and never deleted, so no GL teardown runs among the static
        // destructors at exit.
        static auto* const window = new GameWindow({.size = ImageSize{64, 64}, .offscreen = true});
        return window->Device();
    }
};

OffscreenDevice s_Device;
SdlImageCodec s_Codec;

Vec2 ScreenPointOf(const SceneObject& object)
{
    const Ref<BoxCollider> collider = object.GetComponentInChildren<BoxCollider>();
    const SceneObject& target = collider ? collider->GetSceneObject() : object;
    const Vec3 place = collider ? collider->WorldBounds().Center() : object.Position();

    std::vector<Ref<Camera>> cameras = Camera::All();
    // The search starts from the end of Camera::All, and the first camera that shows the place
    // decides the point.
    std::ranges::reverse(cameras);
    for (const Ref<Camera>& camera : cameras)
    {
        const Vec3 point = camera->WorldToScreen(place);
        // Projection alone proves nothing: the place may lie behind the camera or outside its part
        // of the screen. The layer is that of the object with the collider, while activity is
        // asked of the object that the test named.
        if (object.IsActiveInHierarchy() && camera->Sees(target.Layer()) && camera->PixelRect().Contains(point) &&
            Rect::FromCorners({0, 0}, Screen::Size()).Contains(point) && point.z >= camera->Near() &&
            point.z <= camera->Far())
            return point;
    }
    throw std::runtime_error(object.Path() + " is not on the screen");
}
} // namespace

Spot::Spot(const SceneObject& object) : point(ScreenPointOf(object)) {}

TestHost::TestHost()
{
    // A fixed seed gives each host the same run of random numbers, whatever tests ran before it.
    Random::Seed(1);
    SetScreenSize(1600, 900);
    Graphics::Install(&s_Device, &s_Codec, Graphics::Output::None);
}

TestHost::~TestHost()
{
    // Ends the game as a crash would, as in KillAndRestartAfter, without a normal quit.
    Lifecycle::Abandon();
}

void TestHost::SetScreenSize(int width, int height)
{
    Screen::SetSize(width, height);
}

void TestHost::AddAsset(std::string fileName, std::string content)
{
    // Kept in m_Assets as well as mounted, because a restart mounts everything anew from that
    // list.
    m_Assets.emplace_back(std::move(fileName), std::move(content));
    Assets::MountBuiltIn(Archive::FromFiles({m_Assets.back()}));
}

Ref<SceneObject> TestHost::Place(std::string_view json)
{
    return Instantiate(ReadTemplate(Json::Parse(json)));
}

void TestHost::UsePackage()
{
    // Only the first call mounts. Assets added before it are mounted a second time, so that they
    // lie over the package again.
    if (!std::exchange(m_UsesPackage, true))
        MountResources();
}

void TestHost::MountResources() const
{
    // The order matters: the package comes first and the added assets after it, in the order of
    // adding, so that a test's file takes the place of a shipped one.
    if (m_UsesPackage)
        Assets::MountBuiltIn(Archive::OpenFile(Files::PackageFolder() / Lifecycle::kResourcesFile));
    for (const auto& asset : m_Assets)
        Assets::MountBuiltIn(Archive::FromFiles({asset}));
}

void TestHost::StartGame()
{
    UsePackage();
    m_GameStarted = true;
    Scenes::Load(std::string(Lifecycle::kFirstScene));
}

void TestHost::Frames(int count)
{
    for (int frame = 0; frame < count; ++frame)
    {
        // The clock moves first, so the frame already sees the time at its end.
        m_Platform.AdvanceClock(kFrameTime);
        RunFrame(kFrameTime);
    }
}

void TestHost::RunFor(float seconds)
{
    // Rounds up to whole frames: 0.05 s is one and a half frames and runs two.
    Frames(CeilToInt(seconds / kFrameTime));
}

void TestHost::WaitUntil(const std::function<bool()>& condition, float seconds)
{
    // The condition is tested before the first frame, so one that already holds costs no time.
    // With two frames allowed it is tested three times, the last time after the second frame, and
    // only then does this throw.
    for (int framesLeft = CeilToInt(seconds / kFrameTime); !condition(); Frames())
        if (--framesLeft < 0)
            throw std::runtime_error(fmt::format("Waited {} s in vain", seconds));
}

void TestHost::PauseFor(std::chrono::duration<double> timeAway)
{
    // No frames run for the time away. The clock jumps and Resume is told the same length, then
    // one frame lets the game react.
    Lifecycle::Pause();
    m_Platform.AdvanceClock(timeAway.count());
    Lifecycle::Resume(timeAway.count());
    Frames();
}

void TestHost::RestartAfter(std::chrono::duration<double> timeAway)
{
    Lifecycle::Quit();
    WhenStopped();
    Relaunch(timeAway);
}

void TestHost::KillAndRestartAfter(std::chrono::duration<double> timeAway)
{
    Lifecycle::Abandon();
    WhenStopped();
    Relaunch(timeAway);
}

void TestHost::Relaunch(std::chrono::duration<double> timeAway)
{
    // The clock moves before anything is loaded, so the new game starts at the later time.
    // WhenRestarted comes last, when assets and scene are already asked for.
    m_Platform.AdvanceClock(timeAway.count());
    MountResources();
    if (m_GameStarted)
        StartGame();
    WhenRestarted();
}

void TestHost::Send(Input::HostEvent event)
{
    // One frame for each event keeps a press and its release in separate frames.
    Input::Post(std::move(event));
    Frames();
}

void TestHost::MoveMouse(Spot to)
{
    Send(Input::MouseMoved{to.point});
}

void TestHost::Press(Spot at)
{
    // The pointer arrives a frame before the button goes down, as with a real mouse.
    MoveMouse(at);
    Send(Input::MouseButton{true});
}

void TestHost::Release()
{
    Send(Input::MouseButton{false});
}

void TestHost::Tap(Spot at)
{
    Press(at);
    Release();
}

// Both ends are fixed as screen points before the press, so an object that moves meanwhile is not
// followed. With 8 frames the pointer moves by eighths and the last step lands exactly on the end;
// frames must be at least 1 for it to move at all.
void TestHost::Drag(Spot from, Spot to, int frames)
{
    Press(from);
    for (int frame = 1; frame <= frames; ++frame)
        MoveMouse(Lerp(from.point, to.point, static_cast<float>(frame) / static_cast<float>(frames)));
    Release();
}

void TestHost::TurnWheel(float notches)
{
    Send(Input::WheelTurned{notches});
}

void TestHost::PressKey(Key key)
{
    Send(Input::KeyPressed{key});
}

void TestHost::Type(std::string text)
{
    Send(Input::TextTyped{std::move(text)});
}

void TestHost::TapWithFinger(Spot at)
{
    Send(Input::FingerChanged{0, at.point, TouchPhase::Began});
    Send(Input::FingerChanged{0, at.point, TouchPhase::Ended});
}

void TestHost::Pinch(Spot center, float fromPixels, float toPixels, int frames)
{
    // The first finger is posted without a frame of its own, so that both fingers change in the
    // same frame. A distance of 100 puts them 50 pixels left and right of the center.
    const auto place = [&](float distance, TouchPhase phase) {
        Input::Post(Input::FingerChanged{0, center.point - Vec2(distance / 2, 0), phase});
        Send(Input::FingerChanged{1, center.point + Vec2(distance / 2, 0), phase});
    };
    place(fromPixels, TouchPhase::Began);
    for (int frame = 1; frame <= frames; ++frame)
        place(Lerp(fromPixels, toPixels, static_cast<float>(frame) / static_cast<float>(frames)), TouchPhase::Moved);
    place(toPixels, TouchPhase::Ended);
}

Image TestHost::Capture()
{
    return Rendering::CaptureScreen();
}

// The rectangle must lie within the picture and hold at least one pixel, since its area is the
// divisor.
float NearlyWhiteShare(const Image& picture, int fromX, int toX, int fromY, int toY)
{
    int white = 0;
    for (int y = fromY; y < toY; ++y)
        for (int x = fromX; x < toX; ++x)
        {
            const Color32 pixel = picture.At(x, y);
            // The darkest channel decides, so a light tint does not count: (255, 255, 200) fails,
            // (230, 225, 221) passes.
            white += std::min({pixel.r, pixel.g, pixel.b}) > 220;
        }
    return static_cast<float>(white) / static_cast<float>((toX - fromX) * (toY - fromY));
}

void TestHost::Screenshot(std::string_view name)
{
    const Files::Path folder = Files::PackageFolder().parent_path() / "screenshots";
    std::filesystem::create_directories(folder);
    Files::Write(folder / (std::string(name) + ".png"), Capture().EncodePng());
}

void TestHost::ScreenshotIfAsked(std::string_view name, const std::function<void()>& stage)
{
    if (!std::getenv("TARNWICK_SCREENSHOTS"))
        return;
    if (stage)
        stage();
    Screenshot(name);
}
