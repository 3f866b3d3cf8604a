#pragma once

#include "base/Event.h"
#include "engine/render/Image.h"

class Camera;
class DrawListBuilder;
class Material;
class RenderTexture;
class Texture;

/// Where something drawn over all that the cameras show, as the developers' windows are, adds its triangles
/// (`DrawListBuilder::BeginTriangles`): the screen, or the picture of a capture.
struct OverlayCanvas
{
    DrawListBuilder* builder = nullptr;
    /// None is the screen.
    Texture* target = nullptr;
    IntRect viewport;
};

/// The frame's render step, and drawing on demand.
namespace Rendering
{
/// Covers the destination (none is the screen) with the source, through a material or as it is.
void Blit(Texture& source, RenderTexture* destination, const Material* material = nullptr);
/// What all cameras show at this moment, opaque and of the screen's size.
[[nodiscard]] Image CaptureScreen();

struct FrameCost
{
    int drawCalls = 0;
    int vertices = 0;
    /// Of the calls, those that copy pictures onto their shared pages, as each does once.
    int pageCopies = 0;
    /// The share of the screen that a frame drew anew, the rest being the last frame's (`ScreenDamage`).
    float screenRedrawn = 1;
};
/// Of the latest frame or capture that was turned into a draw list.
[[nodiscard]] FrameCost LastCost();

/// Raised once the cameras have drawn a frame or a capture.
[[nodiscard]] Event<OverlayCanvas>& OverlayDrawing();

/// Behind `Camera::Render` and `Camera::ClearTarget`.
void RenderNow(Camera& camera);
void Clear(const Camera& camera, const Color& color);
/// Has the device draw all that has been asked for so far.
void Flush();
} // namespace Rendering
