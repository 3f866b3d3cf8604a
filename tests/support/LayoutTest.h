#pragma once

#include "support/PlayTest.h"

#include <array>

class Camera;

/// A screen by its size; a test's name for it is "1024x768".
struct ScreenCase
{
    friend void PrintTo(const ScreenCase& size, std::ostream* out) { *out << size.width << "x" << size.height; }
    static std::string Name(const testing::TestParamInfo<ScreenCase>& info);

    int width;
    int height;
};

/// A rectangle of the screen by its corners, in whole pixels, for a test's messages: "(10, 20)-(110, 60)".
[[nodiscard]] std::string Corners(const Rect& rect);
/// The rectangle of the screen, in pixels, that the widgets at and below an object take as the camera nearest to it
/// draws them.
[[nodiscard]] Rect OnScreen(const SceneObject& widgets);
/// The same, as that camera draws them.
[[nodiscard]] Rect OnScreen(const SceneObject& widgets, const Camera& camera);

/// The quad that the widgets at and below an object draw on the screen as the object is turned, as a slanted arrow's,
/// in pixels, corner by corner; as the camera nearest to it draws them, or as that camera does.
[[nodiscard]] std::array<Vec2, 4> DrawnQuad(const SceneObject& turned);
[[nodiscard]] std::array<Vec2, 4> DrawnQuad(const SceneObject& turned, const Camera& camera);

/// A screen with the bigger interface on or off; a test's name for it is "1024x768" or "1024x768Bigger".
struct BiggerScreenCase
{
    friend void PrintTo(const BiggerScreenCase& screen, std::ostream* out)
    {
        *out << screen.width << "x" << screen.height << (screen.bigger ? " bigger" : "");
    }
    static std::string Name(const testing::TestParamInfo<BiggerScreenCase>& info);

    int width;
    int height;
    bool bigger = false;
};

/// Plays on the screen of its case.
class ScreenTest : public PlayTest, public testing::WithParamInterface<ScreenCase>
{
protected:
    void SetUp() override;
};

/// Plays on the screen of its case, with the bigger interface as the case has it.
class BiggerScreenTest : public PlayTest, public testing::WithParamInterface<BiggerScreenCase>
{
protected:
    void SetUp() override;
};

/// The same, with the quest bubbles held back and the opening windows closed, so only the HUD stands on the map.
class QuietBiggerScreenTest : public BiggerScreenTest
{
protected:
    void SetUp() override;
};

/// Looks at a screen of the shipped game as a fussy player would, at each of three screen sizes. Every window layout
/// has a test here whose name begins with its own; any test file may add one:
///
///     WINDOW_LAYOUT(UIInfoWindow, UIInfoWindowContext{.m_Message = "The line to the colliery is open."});
///
///     TEST_P(LayoutTest, UIDepoWindowWithShips)
///     {
///         OpenWindow("UIDepoWindow");
///         TapButton("Ships");
///         CheckLayout();
///     }
///
/// With TARNWICK_SCREENSHOTS=1 each check leaves its picture in build/screenshots.
class LayoutTest : public ScreenTest
{
protected:
    /// Lets the top window (without one, the HUD) settle, and fails on a raw key, a placeholder or missing picture, a
    /// text that is tiny, cut off, out of its frame or over another, anything off the screen, and a button that a tap
    /// at its centre does not reach. What is scrolled out of sight is left alone. `view` tells apart the pictures of
    /// one test.
    void CheckLayout(std::string_view view = {});
    /// The same for what lies under another object, such as the tutorial's overlay.
    void CheckLayoutOf(const SceneObject& root, std::string_view view = {});

private:
    void Check(const std::function<const SceneObject&()>& root, std::string_view view);
};

/// Opens the window of that name with a context, which may be left out, and checks it.
#define WINDOW_LAYOUT(Name, ...)                                                                                       \
    TEST_P(LayoutTest, Name)                                                                                           \
    {                                                                                                                  \
        OpenWindow(#Name __VA_OPT__(, ) __VA_ARGS__);                                                                  \
        CheckLayout();                                                                                                 \
    }                                                                                                                  \
    static_assert(true)
