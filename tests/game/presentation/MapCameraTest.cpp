/*
 * Checks the map camera, tap and swipe recognition and the sound manager on small levels written
 * here as JSON, not on the shipped game. The map tests set up an input object and a camera, start
 * the level, post gestures and read the camera's position and zoom, with m_Taps counting the
 * clicks reported. The sound tests play silent clips into a recording audio device and read back
 * what sounds and how loud. In both fixtures the assets and level objects are declared before
 * StartLevel.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/core/GameManager.h"
#include "game/presentation/camera/DragController.h"
#include "game/presentation/camera/InputController.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/sound/SoundManager.h"
#include "support/GameTest.h"

namespace
{
class MapCamera : public GameTest
{
protected:
    void Start(std::string_view bounds = "[0, -4592, 6144, 4592]")
    {
        // The text passes through fmt::format, so the JSON's own braces are doubled and the single
        // pair takes the bounds.
        AddAsset("GameData/MapObjectProfiles/LocationProfiles.asset",
                 fmt::format(R"({{"type": "LocationProfileData", "m_LocationProfiles": [
            {{"m_LocationId": 0, "m_CameraBounds": {}, "m_CameraStartPosition": [3000, -2000]}}]}})",
                             bounds));
        LevelObject(R"({"name": "Input", "components": [{"type": "InputController"}]})");
        LevelObject(R"({"name": "Camera", "components": [{"type": "Camera"},
            {"type": "MapCameraController", "m_VelocityDragFactor": 4, "m_HardRestrictionBounds": [0, -4000, 4000, 4000]}]})");
        LevelField("m_inputController", "Input");
        LevelField("m_MapCamera", "Camera");
        StartLevel();
        // The controller comes with the level, so the counter is hooked up only after the start.
        InputController::Instance()->OnClick.Add(&Game(), [this] { ++m_Taps; });
    }

    static MapCameraController& Controller() { return *MapCameraController::Current(); }
    static Vec2 Centre() { return Controller().GetSceneObject().Position(); }

    int m_Taps = 0;
};

// Starts a level with nothing but a SoundManager, an effect, two tunes and two ambiences, so that
// a test can name the exact set of sounds it expects.
class Sound : public GameTest
{
protected:
    Sound()
    {
        for (const char* name : {"sfx_013", "tune_a", "tune_b", "tc_amb_map", "tc_amb_city"})
            AddAsset(std::string(name) + ".wav", RecordingAudio::Silence(4));
        LevelObject(R"({"components": [{"type": "SoundManager", "m_sfxTracks": ["sfx_013"],
            "m_musicTracks": ["tune_a", "tune_b"], "m_ambientTracks": ["tc_amb_city", "tc_amb_map"]}]})");
        StartLevel();
    }

    [[nodiscard]] std::map<std::string, float> Sounding() const
    {
        std::map<std::string, float> volumes;
        for (const auto& sound : m_Platform.audio.sounds)
            if (!sound.stopped)
                volumes[sound.clip.starts_with("tune") ? "tune" : sound.clip] = sound.volume;
        return volumes;
    }
};
} // namespace

TEST_F(MapCamera, AFlingGlidesOnAndStopsInsideTheMap)
{
    Start();
    Drag({1200, 450}, {1160, 450});
    EXPECT_EQ(m_Taps, 1) << "40 pixels are still a tap";

    Drag({1200, 450}, {900, 450}, 3);
    // Taken as the finger lifts; what the camera travels beyond it is the glide alone.
    const float released = Centre().x;
    RunFor(3);
    EXPECT_GT(Centre().x, released + 200);
    // Five long flings are enough to carry the view to the map's right edge, where it must stop at
    // 6144.
    for (int fling = 0; fling < 5; ++fling)
        Drag({1500, 450}, {100, 450}, 2);
    RunFor(3);

    EXPECT_LE(Controller().CameraComponent()->ViewBounds().max.x, 6144);
    EXPECT_EQ(m_Taps, 1);
}

TEST_F(MapCamera, TheCameraAndWhatStandsByItKeepToThePixelGrid)
{
    Start();
    // One pixel covers zoom world units, so value / zoom must be whole. At a zoom of 0.75, 10.5 is
    // 14 pixels and on the grid; 10.7 is 14.27 and off it.
    const auto onGrid = [](float value, float zoom) {
        const float steps = value / zoom;
        return std::abs(steps - std::round(steps)) < 1e-3f;
    };
    Drag({1200, 450}, {917, 333}, 3);
    for (int frame = 0; frame < 20; ++frame)
    {
        Frames();
        const Vec2 centre = Controller().GetSceneObject().LocalPosition();
        // Checked at every frame after the release, because a glide between pixels would not show
        // in the final position.
        ASSERT_TRUE(onGrid(centre.x, Controller().Zoom()) && onGrid(centre.y, Controller().Zoom())) << frame;
    }
    const Vec3 shield = Controller().GetClosestPixelPerfectPosition({1234.567f, -2345.678f, -6000});
    const Vec2 fromCentre = Vec2(shield) - Centre();
    EXPECT_TRUE(onGrid(fromCentre.x, Controller().Zoom()) && onGrid(fromCentre.y, Controller().Zoom()));
    // The point may shift by at most two pixels along each axis; 1.42 is the diagonal of a square
    // of side one, rounded up.
    EXPECT_LE(glm::distance(Vec2(shield), Vec2(1234.567f, -2345.678f)), 2 * 1.42f * Controller().Zoom());
    EXPECT_EQ(shield.z, -6000);
    // Rounds down, not to the nearest: 10.7 / 0.75 = 14.27 gives 14 and 10.5, while -3.2 / 0.75 =
    // -4.27 gives -5 and -3.75.
    EXPECT_EQ(GetPixelPerfectPosition({10.7f, -3.2f}, 0.75f), Vec2(10.5f, -3.75f));
}

TEST_F(MapCamera, TheZoomOvershootsAndSpringsBack)
{
    Start();
    Pinch({800, 450}, 1200, 100, 20);
    EXPECT_GT(Controller().Zoom(), Controller().MaxZoom());
    RunFor(2);
    EXPECT_NEAR(Controller().Zoom(), 1.25f, 0.01f);
    TurnWheel(3);
    RunFor(2);
    // Three notches take 0.3 off the zoom of 1.25, a tenth each.
    EXPECT_NEAR(Controller().Zoom(), 0.95f, 0.01f);
}

TEST_F(MapCamera, ForeseesWhatAZoomOutWillShowOnlyWhileItZoomsOut)
{
    Start();
    RunFor(1);
    const Camera& camera = *Controller().GetSceneObject().GetComponent<Camera>();
    // The width foreseen, as a multiple of the width in view: 1.2 is the view with a tenth added
    // on either side.
    const auto reach = [&] {
        const Bounds foreseen = camera.ForeseenBounds(), view = camera.ViewBounds();
        return (foreseen.max.x - foreseen.min.x) / (view.max.x - view.min.x);
    };
    // At rest, a tenth of the view on each side, for where it moves next.
    EXPECT_NEAR(reach(), 1.2f, 0.01f);
    Controller().ZoomTo(Controller().MaxZoom());
    Frames();
    // Makes sure that the zoom is still under way after one frame; at its end the next check would
    // say no more than the one at rest.
    ASSERT_LT(Controller().Zoom(), Controller().MaxZoom() * 0.9f);
    // The margin applies to the view to come. With a maximum of 1.25 and a zoom of 1 at this
    // moment, the reach is 1.2 * 1.25 = 1.5 of the present view.
    EXPECT_NEAR(reach(), 1.2f * Controller().MaxZoom() / Controller().Zoom(), 0.01f);
    RunFor(3);
    EXPECT_NEAR(reach(), 1.2f, 0.01f);
}

TEST_F(MapCamera, TwoRestingFingersGiveNoTapUnlessTheyLiftOneByOne)
{
    Start();
    const float zoom = Controller().Zoom();
    Pinch({800, 450}, 300, 300, 5);
    Frames(2);
    EXPECT_EQ(m_Taps, 0);
    EXPECT_EQ(Controller().Zoom(), zoom) << "every step of the pinch was nought";

    const auto finger = [&](int id, float x, TouchPhase phase) {
        Input::Post(Input::FingerChanged{id, {x, 450}, phase});
    };
    finger(0, 700, TouchPhase::Began);
    finger(1, 900, TouchPhase::Began);
    Frames(2);
    // Lifted on its own, with frames in between, this finger leaves the other as a single press,
    // which can then end as a tap.
    finger(1, 900, TouchPhase::Ended);
    Frames(2);
    finger(0, 700, TouchPhase::Ended);
    Frames(2);
    EXPECT_EQ(m_Taps, 1) << "the last finger alone made a tap";
}

TEST_F(MapCamera, OnANarrowMapTheZoomComesToRest)
{
    Start("[0, -4000, 2600, 4000]");
    RunFor(2);
    const float settled = Controller().Zoom();
    Frames();
    // Compared exactly: a zoom still creeping towards its limits, or swinging between them, would
    // differ from one frame to the next.
    EXPECT_EQ(Controller().Zoom(), settled);
    EXPECT_EQ(Controller().MinZoom(), Controller().MaxZoom());
}

TEST_F(MapCamera, APressCutOffByTheLockIsNoTap)
{
    Start();
    Press({800, 450});
    // The release falls while input is off. Switching input on again must not complete the tap
    // from the press made before.
    InputController::Instance()->m_isEnabled = false;
    Release();
    InputController::Instance()->m_isEnabled = true;
    Frames(2);
    EXPECT_EQ(m_Taps, 0);
}

TEST_F(MapCamera, ANewFocusReplacesALockedOneAndADragEndsIt)
{
    Start();
    Controller().StartFocusing(nullptr, {2000, -1500}, 0.75f, 1e9f, true, false);
    // The focus is locked, so this drag must not pull the camera off its way to the target.
    Drag({1200, 450}, {900, 450});
    RunFor(3);
    EXPECT_LT(glm::distance(Centre(), Vec2(2000, -1500)), 2);

    Controller().StartFocusing({4000, -3000});
    Drag({1200, 450}, {900, 450});
    EXPECT_EQ(Controller().State(), CameraControllerState::Free);
}

TEST_F(MapCamera, ASwipeCountsFromItsLastTurnAndNamesTheWayTheContentMoves)
{
    // A move counts from 100 across and 50 up or down; the cases below stay clearly above these
    // marks or one short of them.
    const auto widget =
        Place(R"({"components": [{"type": "DragController", "m_HorizontalDelta": 100, "m_VerticalDelta": 50}]})");
    auto& swipe = *widget->GetComponent<DragController>();
    std::string moves;
    swipe.OnMoveLeft.Add(&swipe, [&] { moves += "L"; });
    swipe.OnMoveRight.Add(&swipe, [&] { moves += "R"; });
    swipe.OnMoveUp.Add(&swipe, [&] { moves += "U"; });
    swipe.OnMoveDown.Add(&swipe, [&] { moves += "D"; });
    const auto gesture = [&](std::initializer_list<Vec2> steps) {
        moves.clear();
        widget->SendMessage("OnPress", true);
        for (const Vec2 step : steps)
            widget->SendMessage("OnDrag", step);
        widget->SendMessage("OnPress", false);
        return moves;
    };
    // The total is only -90, but the turn after 60 starts the count afresh: -20 - 130 = -150,
    // which passes 100.
    EXPECT_EQ(gesture({{60, 0}, {-20, 0}, {-130, 0}}), "R") << "-150 since the turn";
    EXPECT_EQ(gesture({{60, 0}, {50, 0}}), "L");
    // Both axes are counted on their own: 90 + 20 = 110 gives L and 30 + 30 = 60 gives D.
    EXPECT_EQ(gesture({{90, 30}, {20, 30}}), "LD");
    EXPECT_EQ(gesture({{0, -40}, {0, -20}}), "U");
    EXPECT_EQ(gesture({{99, 49}}), "");
}

TEST_F(Sound, MusicMutedDuringItsFadeInStaysMutedAlsoAfterARestart)
{
    SoundManager::Instance()->SetMusicVolume(0);
    RunFor(1.5f);
    // at() throws if no tune sounds, so the music must be playing on silently, not stopped. The
    // fade-in must not raise it past the volume set.
    EXPECT_EQ(Sounding().at("tune"), 0);
    RestartAfter();
    RunFor(1.5f);
    EXPECT_EQ(Sounding().at("tune"), 0);
}

TEST_F(Sound, TracksFollowEachOtherAmbiencesSwapAndAnEffectNeverOverlapsItself)
{
    SoundManager::Instance()->PlaySound("sfx_013");
    SoundManager::Instance()->PlaySound("sfx_013");
    SoundManager::Instance()->SetAmbient(SoundManager::AmbientTypes::City);
    RunFor(6);

    EXPECT_EQ(m_Platform.audio.TimesPlayed("sfx_013"), 1);
    // The product of the two counts is 1 only if each tune was played exactly once.
    EXPECT_EQ(m_Platform.audio.TimesPlayed("tune_a") * m_Platform.audio.TimesPlayed("tune_b"), 1);
    // The whole map is compared, so the effect must have ended and the other ambience must have
    // stopped.
    EXPECT_EQ(Sounding(), (std::map<std::string, float>{{"tune", 0.1f}, {"tc_amb_city", 0.5f}}));
}
