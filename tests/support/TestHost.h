#pragma once

#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/scene/Component.h"
#include "support/TestPlatform.h"

#include <chrono>
#include <functional>

/// Where a gesture aims: a point of the screen, or the middle of an object's collider (its own or its first
/// descendant's; without one, its origin) as the foremost camera shows it. Throws for an object that none shows.
struct Spot
{
    Spot(Vec2 screenPoint) : point(screenPoint) {}
    Spot(float x, float y) : point(x, y) {}
    Spot(const SceneObject& object);
    Spot(const Component& component) : Spot(component.GetSceneObject()) {}
    template <class T>
    Spot(const Ref<T>& target) : Spot(*target)
    {}

    Vec2 point;
};

/// Runs the engine with no window: a clock that is stepped, a temporary data folder and a scripted player, whose
/// gestures go through `Input` and picking as real ones do. Nothing is decoded or drawn until a picture is asked for.
/// Only one may exist at a time.
class TestHost
{
public:
    static constexpr float kFrameTime = 1.0f / 30;

    TestHost();
    virtual ~TestHost();

    // Setting up

    /// 1600 x 900 at first. Call it before anything is placed.
    static void SetScreenSize(int width, int height);
    /// Adds a built-in resource that outlasts restarts, as in `AddAsset("Prefabs/Lamp.template", R"({...})")`.
    void AddAsset(std::string fileName, std::string content);
    /// A copy in the scene of a template given as JSON.
    static Ref<SceneObject> Place(std::string_view json);
    /// Puts the baked package under the added assets, also after restarts.
    void UsePackage();
    /// Starts the shipped game at its loading screen, as the program does. A restart then does the same.
    void StartGame();

    // Time. The wall clock keeps step with the frames.

    void Frames(int count = 1);
    void RunFor(float seconds);
    /// Runs frames until the condition holds; throws when it still does not after so many game seconds.
    void WaitUntil(const std::function<bool()>& condition, float seconds = 60);
    /// Minimises the game for that long.
    void PauseFor(std::chrono::duration<double> timeAway);
    /// Quits normally and launches again later. Only the data folder and the platform's records remain.
    void RestartAfter(std::chrono::duration<double> timeAway = {});
    /// The same after a crash: the game gets no chance to store anything.
    void KillAndRestartAfter(std::chrono::duration<double> timeAway = {});

    // The player. Each gesture runs the frames that it takes.

    void MoveMouse(Spot to);
    void Press(Spot at);
    void Release();
    void Tap(Spot at);
    void Drag(Spot from, Spot to, int frames = 8);
    void TurnWheel(float notches);
    void PressKey(Key key);
    void PressEscape() { PressKey(Key::Escape); }
    void Type(std::string text);
    void TapWithFinger(Spot at);
    /// Two fingers, side by side about a point, that move from one distance to another.
    void Pinch(Spot center, float fromPixels, float toPixels, int frames = 8);

    // Pictures, drawn off screen. `Rendering::LastCost()` then tells the draw calls.

    [[nodiscard]] static Image Capture();
    /// Saves build/screenshots/NAME.png.
    static void Screenshot(std::string_view name);
    /// The same where TARNWICK_SCREENSHOTS is set, for a person to look at; elsewhere nothing. `stage`, where there is
    /// one, first brings into the view what the picture is to show, and runs only where the picture is taken.
    static void ScreenshotIfAsked(std::string_view name, const std::function<void()>& stage = {});

    TestPlatform m_Platform;

protected:
    /// Runs after a restart, for a fixture that has more to set up again.
    virtual void WhenRestarted() {}
    /// Runs when the game of a restart has ended and the next has not begun.
    virtual void WhenStopped() {}

private:
    void Relaunch(std::chrono::duration<double> timeAway);
    void MountResources() const;
    void Send(Input::HostEvent event);

    std::vector<std::pair<std::string, std::string>> m_Assets;
    bool m_UsesPackage = false;
    bool m_GameStarted = false;
};

/// The share of the pixels of `picture` in columns [`fromX`, `toX`) and rows [`fromY`, `toY`) that are nearly white.
[[nodiscard]] float NearlyWhiteShare(const Image& picture, int fromX, int toX, int fromY, int toY);
