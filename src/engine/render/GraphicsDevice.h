#pragma once

#include <memory>

class DevicePicture;
class Image;
class ImageCodec;
class Texture;
struct DrawList;

/// Draws lists. The host owns it.
class GraphicsDevice
{
public:
    virtual ~GraphicsDevice() = default;

    virtual void Draw(const DrawList& list) = 0;
    /// Whether the screen still holds the last frame's picture, so that the next frame may draw only what it changes
    /// (`DrawList::screenChanges`).
    [[nodiscard]] virtual bool KeepsScreen() const { return false; }
    /// What has been drawn into a render texture, with premultiplied colours.
    [[nodiscard]] virtual Image ReadPixels(Texture& target) = 0;

    /// Turns a decoded picture into the device's own form, its smaller copies included, on any thread and without
    /// the device itself, so that the frame that first draws the picture only hands it over.
    using Preparer = std::unique_ptr<DevicePicture> (*)(Image picture);
    /// None for a device that takes pictures as they are.
    [[nodiscard]] virtual Preparer PictureForm() const { return nullptr; }
    /// The same for a picture bound for a slot of a shared page: framed by `frame` copies of its edge pixels, with
    /// `levels` sizes in all, its own and each half the last (TexturePages.h).
    using SlotPreparer = std::unique_ptr<DevicePicture> (*)(Image picture, int frame, int levels);
    [[nodiscard]] virtual SlotPreparer SlotForm() const { return nullptr; }
    /// The same for a band of a picture kept in bands (`BandsOfFile`): its rows from `top` on, of a picture of
    /// `height` rows, with as many of their smaller copies as the band makes exactly where `smaller`.
    using BandPreparer = std::unique_ptr<DevicePicture> (*)(Image band, int top, int height, bool smaller);
    [[nodiscard]] virtual BandPreparer BandForm() const { return nullptr; }
    /// How many sizes of a picture, its own and each half the last, a draw reads that shows it at up to `shrink`
    /// texels a pixel, squared (`DrawCall::shrink`).
    [[nodiscard]] virtual int SizesRead(float /*shrink*/) const { return 1; }
    /// Stores the bands of a picture prepared ahead in bands that are ready (`Texture::TakePreparedBand`) into its
    /// copy, made now if need be, without waiting for more: so that a large picture is never held whole beside it.
    virtual void StoreBandsAhead(Texture& /*texture*/) {}
};

namespace Graphics
{
/// What becomes of the frames that the cameras see. Drawing on demand reaches the device in any case.
enum class Output
{
    /// Only find out what is in view: for tests.
    None,
    /// Build the draw list and stop there: for measuring.
    DrawList,
    Device,
};

/// Both must live until the next call. Either may be none.
void Install(GraphicsDevice* device, ImageCodec* codec, Output output);
[[nodiscard]] Output FrameOutput();
/// These throw when the host has installed none.
[[nodiscard]] GraphicsDevice& Device();
[[nodiscard]] ImageCodec& Codec();
} // namespace Graphics
