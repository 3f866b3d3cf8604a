#pragma once

#include "base/Object.h"
#include "base/Vectors.h"
#include "engine/render/Image.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class Texture;

/// The few programs that a device needs. Most shaders differ only in what goes into their vertices, so they share
/// `Textured` and with it their draw calls.
enum class DrawProgram : std::uint8_t
{
    /// texture 0 x colour.
    Textured,
    /// The same, fading at the edges of a box. Parameters: {centre, 1 / half size}, {half size / softness}.
    SoftClipped,
    /// The mean of four taps. Parameters: {their distance in uv}.
    Blur,
    /// Texture 0 (sharp) mixed with texture 1 (blurred) by the alpha of texture 2.
    FocusMix,
    /// Black with a round hole. Parameters: {centre, radius squared, rim}, {darkness, aspect}.
    FocusHole,
};

struct DrawVertex
{
    /// -1 to 1 over the pass's viewport.
    Vec2 position;
    Vec2 uv;
    /// Multiplies red, green and blue, also beyond 1.
    float gain;
    /// Premultiplied.
    Color32 color;
};

/// Everything that must be equal for triangles to share a draw call. A missing texture is white.
struct DrawState
{
    DrawProgram program = DrawProgram::Textured;
    bool blend = true;
    bool repeat = false;
    std::array<Texture*, 3> textures{};
    std::array<Vec4, 2> parameters{Vec4(0), Vec4(0)};
    /// In pixels of the target, from the bottom left.
    IntRect scissor;

    bool operator==(const DrawState&) const = default;
};

struct DrawCall
{
    DrawState state;
    /// Some of the triangles show texture 0 at less than half its size, and need its smaller copies.
    bool minified = false;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    /// The most texels of texture 0 to a pixel among its triangles, squared: how small a copy of it they read.
    float shrink = 0;
};

/// An optional clear, then calls, into one viewport of one target; or a picture copied there.
struct DrawPass
{
    /// None is the screen.
    Texture* target = nullptr;
    IntRect viewport;
    std::optional<Color> clear;
    std::size_t firstCall = 0;
    std::size_t callCount = 0;
    /// A picture that the pass copies into its viewport, in place of calls, pixel for pixel: it fills the middle, and
    /// its edge pixels repeat out to the viewport's edges. The target is a render texture.
    Texture* picture = nullptr;
};

/// A frame as plain data: all that a device needs to draw it. Blending is premultiplied throughout, so the alpha
/// of a render texture accumulates correctly.
struct DrawList
{
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<DrawCall> calls;
    std::vector<DrawPass> passes;
    /// For a frame: the only parts of the screen that differ from the last frame (`ScreenDamage`), in its pixels from
    /// the bottom left; none where the whole screen is drawn.
    std::optional<std::vector<IntRect>> screenChanges;
};
