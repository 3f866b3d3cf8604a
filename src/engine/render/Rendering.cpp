#include "engine/render/Rendering.h"

#include "base/Log.h"
#include "base/Statics.h"
#include "engine/Frame.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenDamage.h"
#include "engine/render/ShownRenderers.h"
#include "engine/render/Texture.h"
#include "engine/render/TexturePages.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>

namespace
{
struct State
{
    DrawListBuilder builder;
    RenderQueue queue;
    /// Stands in for the screen during a capture.
    Ref<RenderTexture> screen;
    /// All cameras are being drawn, and the list is flushed after the last.
    bool recording = false;
    Rendering::FrameCost cost;
    /// What each mesh of the camera being drawn takes its picture from.
    std::vector<TexturePages::Source> sources;
    /// The pictures on shared pages that a mesh of the camera being drawn may read at their own size, in order.
    std::vector<const Texture*> readAtTheirSize;
    /// Pictures that the list copies onto their pages. Once it is drawn, the device needs their own copies no more.
    std::vector<Ref<Texture>> copied;
    Event<OverlayCanvas> overlay;
    /// What the frames change of the screen, and the device that the last of them went to.
    ScreenDamage damage;
    const GraphicsDevice* damageDevice = nullptr;
    /// A frame's list is being drawn, which tells the device what it changes of the screen.
    bool drawingFrame = false;
};

TexturePages::Source SourceOf(Texture* texture, State& state)
{
    if (!texture)
        return {};
    const TexturePageSlot* placed = texture->PageSlot().get();
    const TexturePages::Source source = TexturePages::Find(
        *texture, state.builder, std::ranges::binary_search(state.readAtTheirSize, texture, std::less{}));
    if (texture->PageSlot() && texture->PageSlot().get() != placed)
        state.copied.emplace_back(texture);
    return source;
}

/// Those of the camera's pictures on shared pages with smaller copies that some mesh may read at their size, so that
/// all its meshes take such a picture from the same page.
void FindReadAtTheirSize(const DrawListBuilder::View& view, std::span<const RenderQueue::Item* const> items,
                         std::vector<const Texture*>& read)
{
    read.clear();
    for (const RenderQueue::Item* item : items)
        if (Texture* texture = item->material->MainTexture().Get();
            texture && texture->SharesPage() && texture->PageSmallerCopies() > 0 &&
            DrawListBuilder::ReadsItsSize(view, *item, *texture))
            read.push_back(texture);
    std::ranges::sort(read, std::less{});
    const auto [end, last] = std::ranges::unique(read);
    read.erase(end, last);
}

RenderTexture* OrScreen(RenderTexture* target)
{
    return target ? target : Static<State>().screen.Get();
}

IntRect WholeOf(const Texture* target)
{
    return {0, 0, target ? target->Width() : Screen::Width(), target ? target->Height() : Screen::Height()};
}

/// The whole pixels of the camera's viewport that lie on its target, and the part of the world that they show.
DrawListBuilder::View ViewOf(const Camera& camera, RenderTexture* target)
{
    const Rect exact = camera.PixelRect();
    const IntRect whole = WholeOf(target);
    const Vec2 limit(whole.width, whole.height);
    const Vec2 low = glm::clamp(glm::round(exact.Min()), Vec2(0), limit);
    const Vec2 size = glm::clamp(glm::round(exact.Max()), Vec2(0), limit) - low;
    if (!(size.x > 0 && size.y > 0 && camera.OrthographicSize() > 0))
        return {};

    const float unitsPerPixel = 1 / camera.PixelsPerUnit();
    const glm::ivec4 pixels(low, size);
    return {target,
            {pixels.x, pixels.y, pixels.z, pixels.w},
            Vec2(camera.GetSceneObject().Position()) + (low + size / 2.0f - exact.Center()) * unitsPerPixel,
            size / 2.0f * unitsPerPixel};
}

void DrawScene(const Camera& camera, RenderTexture* target)
{
    const DrawListBuilder::View view = ViewOf(camera, target);
    if (view.viewport.IsEmpty())
        return;
    State& state = Static<State>();
    if (camera.GetClearMode() == ClearMode::Color)
        state.builder.AddClear(target, view.viewport, camera.BackgroundColor());

    Static<ShownRenderers>().Submit(camera, state.queue);
    const std::vector<const RenderQueue::Item*>& items = state.queue.Sorted();
    // Pictures that are new to a shared page go there before the camera draws from it.
    FindReadAtTheirSize(view, items, state.readAtTheirSize);
    state.sources.clear();
    for (const RenderQueue::Item* item : items)
        state.sources.push_back(SourceOf(item->material->MainTexture().Get(), state));
    state.builder.BeginPass(view);
    for (std::size_t i = 0; i < items.size(); ++i)
        state.builder.Add(*items[i], state.sources[i].texture, state.sources[i].uv);
    state.builder.EndPass();
}

Ref<IPostProcess> PostProcessOf(const Camera& camera)
{
    for (const Ref<IPostProcess>& effect : camera.GetSceneObject().GetComponents<IPostProcess>())
        if (effect.As<Component>()->IsEnabled())
            return effect;
    return nullptr;
}

void DrawCamera(Camera& camera)
{
    camera.OnPreRender.RaiseGuarded();
    RenderTexture* const target = camera.TargetTexture().Get();
    const Ref<IPostProcess> effect = PostProcessOf(camera);
    if (!effect)
        return DrawScene(camera, OrScreen(target));

    const IntRect whole = WholeOf(target);
    const TemporaryTarget picture(whole.width, whole.height);
    Static<State>().builder.AddClear(picture.Get(), whole, Colors::kBlack);
    DrawScene(camera, picture.Get());
    Guarded(*effect.GetObject(), [&] { effect->WhenRendered(*picture, target); });
}

/// Finds out what the cameras see, and lets those who waited for that react before anything is drawn.
void Look(bool willDraw)
{
    std::vector<Camera*> cameras;
    for (const Ref<Camera>& camera : Camera::All())
        cameras.push_back(camera.Get());
    ShownRenderers& renderers = Static<ShownRenderers>();
    renderers.Measure();
    if (renderers.UpdateVisibility(cameras, willDraw) && willDraw)
        renderers.Measure();
}

/// Without those that a later one paints over, as the loading screen does with the level behind it.
std::vector<Ref<Camera>> CamerasWorthDrawing()
{
    std::vector<Ref<Camera>> cameras;
    for (const Ref<Camera>& camera : Camera::All())
    {
        if (camera->GetClearMode() == ClearMode::Color && !camera->TargetTexture() &&
            camera->Viewport() == Rect{0, 0, 1, 1})
            std::erase_if(cameras, [](const Ref<Camera>& earlier) { return !earlier->TargetTexture(); });
        cameras.push_back(camera);
    }
    return cameras;
}

void DrawAllCameras()
{
    State& state = Static<State>();
    state.recording = true;
    for (const Ref<Camera>& camera : CamerasWorthDrawing())
        if (camera)
            Guarded(*camera, [&] { DrawCamera(*camera); });
    if (state.overlay.HasSubscribers())
        state.overlay.RaiseGuarded({&state.builder, OrScreen(nullptr), WholeOf(nullptr)});
    state.recording = false;
    const DrawList& list = state.builder.List();
    state.cost = {static_cast<int>(list.calls.size()), static_cast<int>(list.vertices.size()),
                  static_cast<int>(state.copied.size())};
}

void RenderFrame()
{
    const Graphics::Output output = Graphics::FrameOutput();
    Look(output != Graphics::Output::None);
    if (output == Graphics::Output::None)
        return;
    State& state = Static<State>();
    state.damage.Begin(Screen::Width(), Screen::Height());
    state.builder.TrackScreen(&state.damage);
    DrawAllCameras();
    state.builder.TrackScreen(nullptr);
    std::optional<std::vector<IntRect>> changes = state.damage.Finish();
    if (output == Graphics::Output::Device)
    {
        // Another device has no picture of the last frame.
        GraphicsDevice& device = Graphics::Device();
        if (std::exchange(state.damageDevice, &device) != &device || !device.KeepsScreen())
            changes.reset();
        state.cost.screenRedrawn = 1;
        if (changes)
        {
            double area = 0;
            for (const IntRect& part : *changes)
                area += static_cast<double>(part.width) * part.height;
            state.cost.screenRedrawn =
                static_cast<float>(area / (static_cast<double>(Screen::Width()) * Screen::Height()));
        }
        state.builder.KeepToScreenChanges(std::move(changes));
        state.drawingFrame = true;
        Rendering::Flush();
        state.drawingFrame = false;
    }
    else
        state.damage.Forget();
    state.builder.Clear();
    state.copied.clear();
}

/// The list holds bare pointers to textures, so what is asked for on demand must not wait for the next frame.
void FlushUnlessRecording()
{
    if (!Static<State>().recording)
        Rendering::Flush();
}
} // namespace

REGISTER_FRAME_STEP(FramePhase::Render, RenderFrame);

void Rendering::Blit(Texture& source, RenderTexture* destination, const Material* material)
{
    Mesh quad;
    quad.AddQuad({-1, -1, 2, 2});
    const Ptr<Material> plain = material ? nullptr : Make<Material>(Shader::Opaque);

    DrawListBuilder& builder = Static<State>().builder;
    destination = OrScreen(destination);
    builder.BeginPass({destination, WholeOf(destination)});
    builder.Add({&quad, material ? material : plain.Get()}, &source);
    builder.EndPass();
    FlushUnlessRecording();
}

Image Rendering::CaptureScreen()
{
    State& state = Static<State>();
    const TemporaryTarget picture(Screen::Width(), Screen::Height());
    Look(true);
    state.screen = picture.Get();
    state.builder.AddClear(picture.Get(), WholeOf(nullptr), Colors::kBlack);
    DrawAllCameras();
    state.screen = nullptr;
    Flush();

    Image image = Graphics::Device().ReadPixels(*picture);
    for (Color32& pixel : std::span(image.Row(0), image.Row(image.Height())))
        pixel.a = 255;
    return image;
}

Event<OverlayCanvas>& Rendering::OverlayDrawing()
{
    return Static<State>().overlay;
}

Rendering::FrameCost Rendering::LastCost()
{
    return Static<State>().cost;
}

void Rendering::RenderNow(Camera& camera)
{
    Static<ShownRenderers>().Measure();
    DrawCamera(camera);
    FlushUnlessRecording();
}

void Rendering::Clear(const Camera& camera, const Color& color)
{
    RenderTexture* const target = OrScreen(camera.TargetTexture().Get());
    if (const IntRect viewport = ViewOf(camera, target).viewport; !viewport.IsEmpty())
        Static<State>().builder.AddClear(target, viewport, color);
    FlushUnlessRecording();
}

void Rendering::Flush()
{
    State& state = Static<State>();
    // What is drawn on the screen outside a frame leaves the device's picture unlike the last frame.
    if (!state.drawingFrame &&
        std::ranges::any_of(state.builder.List().passes, [](const DrawPass& pass) { return !pass.target; }))
        state.damage.Forget();
    if (!state.builder.List().passes.empty())
        Guarded("Rendering", [&] { Graphics::Device().Draw(state.builder.List()); });
    state.builder.Clear();
    for (const Ref<Texture>& texture : state.copied)
        if (texture)
            texture->OnDevice().copy.reset();
    state.copied.clear();
}
