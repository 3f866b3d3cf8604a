#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Image.h"

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct TexturePageSlot;

/// A device's copy of a texture, which goes with the texture.
class DeviceTexture
{
public:
    virtual ~DeviceTexture() = default;
};

/// A picture that a device made ready for its copy off the thread that draws (`GraphicsDevice::PictureForm`).
class DevicePicture
{
public:
    virtual ~DevicePicture() = default;
};

/// A picture to draw with; v is 1 at its top row. One that comes from a file is decoded only when it is first drawn.
class Texture : public Asset
{
public:
    /// A texture whose pixels can be changed.
    explicit Texture(Image pixels);
    Texture(std::string file, ImageSize size);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture() override;
    /// A texture of one channel, clear at first: how much of each pixel is covered, in the colour that it is drawn
    /// with, as for glyphs. It reads as white with that alpha.
    explicit Texture(ImageSize coverageSize);

    /// None when the bytes are neither PNG nor JPEG.
    [[nodiscard]] static Ptr<Texture> FromFile(std::string bytes);

    [[nodiscard]] int Width() const { return m_Size.width; }
    [[nodiscard]] int Height() const { return m_Size.height; }
    [[nodiscard]] Vec2 Size() const { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
    /// The texture coordinates of a rectangle of pixels counted from the top left.
    [[nodiscard]] Rect UvRect(const Rect& pixels) const;

    /// Whether coordinates beyond 0..1 repeat the picture; otherwise they take its edge.
    [[nodiscard]] bool Repeats() const { return m_Repeats; }
    void SetRepeats(bool repeats) { m_Repeats = repeats; }
    /// Whether the texture may be drawn from a larger one that it shares with others of its size, and with them its
    /// draw calls (see TexturePages.h). `smallerCopies` is how many sizes below its own, each half the last, the page
    /// keeps for it, up to three: a picture never drawn below half its size needs one. One that is being decoded ahead
    /// and has no place yet is made ready for its slot on that thread too, framed and with its smaller copies, so that
    /// the device only has to store it.
    [[nodiscard]] bool SharesPage() const { return m_SharesPage; }
    [[nodiscard]] int PageSmallerCopies() const { return m_PageSmallerCopies; }
    void SetSharesPage(bool shares, int smallerCopies = 3);
    /// Its place on a shared page, while it has one.
    [[nodiscard]] std::shared_ptr<TexturePageSlot>& PageSlot() { return m_PageSlot; }

    /// A copy of the picture: decoded, or read back from the device, as the kind of texture requires. A texture that
    /// can read its file again lets go of the bytes once it has decoded them, since what decodes it keeps the result.
    [[nodiscard]] virtual Image ReadPixels();
    void SetRereader(Rereader read) override { m_Reread = std::move(read); }
    /// A texture of half this one's size, rounded down, read from the same file: for a picture that is drawn below
    /// half its size for a while. It takes over a decode that this one has begun, or begins its own on another thread.
    /// None for a texture without a file.
    [[nodiscard]] Ptr<Texture> HalfSize();
    /// Starts decoding the file on another thread, for the next `ReadPixels` or `HalfSize` to take, as for a picture
    /// that will soon be drawn. Does nothing for a texture that has no file or has begun already. What the device has
    /// already is let go of again after a while if neither takes it.
    void DecodeAhead();
    /// Whether a decode ahead waits to be taken.
    [[nodiscard]] bool DecodingAhead() const { return m_Ahead.valid(); }
    /// Lets go of a decode ahead, once it is done. Returns whether it did.
    bool ForgetDecodedAhead();
    /// As `DecodeAhead`, and has the device turn the picture into its own form there too, its smaller copies
    /// included, for a texture that is drawn alone rather than from a shared page. It does nothing while the frames
    /// reach no device, and only decodes ahead for a device that takes pictures as they are. `shrink` is the most
    /// texels a pixel, squared, that a view near it may soon draw it at (`DrawCall::shrink`): a picture in bands is
    /// prepared with the sizes that such a draw reads, and one whose bands or copy, not drawn yet, have fewer is
    /// prepared again with them.
    void PrepareAhead(float shrink = 1);
    /// The most of those since the device last let go of its copy.
    [[nodiscard]] float ForeseenShrink() const { return m_ForeseenShrink; }
    /// For the device: what `PrepareAhead` made, waiting for it if need be; none if it made nothing. Taken once.
    [[nodiscard]] std::unique_ptr<DevicePicture> TakePrepared();
    /// For the device: the picture made ready for its slot on a shared page (`SetSharesPage`), waiting for it if need
    /// be; none if nothing was, or the file was damaged. Taken once.
    [[nodiscard]] std::unique_ptr<DevicePicture> TakePreparedForSlot();
    /// Whether something prepared, or being prepared, waits for the device.
    [[nodiscard]] bool Prepared() const { return m_Preparation != nullptr; }
    /// Whether it is done, so that taking it would not wait.
    [[nodiscard]] bool PreparedIsReady() const;
    /// Lets go of what was prepared, once it is done. Returns whether it did.
    bool ForgetPrepared();
    /// For the device: the next band of a picture in bands to store, in any order, with its smaller copies where
    /// `smaller` (`GraphicsDevice::BandForm`). Ahead of its first draw, `PrepareAhead` has them prepared on another
    /// thread, two at most waiting at a time, which the device stores as they come (`StoreBandsAhead`); otherwise
    /// `PrepareInBands` starts, and `TakePreparedBand` prepares each as it is taken. None when none is ready, or with
    /// `wait`, once every band has been taken; the texture is then no longer prepared in bands.
    [[nodiscard]] bool PrepareInBands(GraphicsDevice::BandPreparer prepare, bool smaller);
    [[nodiscard]] std::unique_ptr<DevicePicture> TakePreparedBand(bool wait);
    /// Whether bands are still to be taken, and with their smaller copies.
    [[nodiscard]] bool PreparedInBands() const { return m_Bands != nullptr; }
    [[nodiscard]] bool BandsHaveSmallerCopies() const;
    /// Lets go of the bands still to be taken, as of bands prepared ahead without the smaller copies that a draw now
    /// reads: the device stores the picture anew.
    void CancelBands();
    /// Whether its bands are prepared ahead, or its copy was stored ahead and not drawn yet; and whether that copy is
    /// whole. One that no frame draws is let go of as a prepared picture is (`ForgetStoredAhead`), to be made again
    /// when it is drawn.
    [[nodiscard]] bool AheadOfItsDraw() const { return m_Bands || (m_OnDevice.copy && m_OnDevice.undrawn); }
    [[nodiscard]] bool StoredAheadUndrawn() const { return !m_Bands && m_OnDevice.copy && m_OnDevice.undrawn; }
    bool ForgetStoredAhead();
    /// A step of each frame: the device stores the bands prepared ahead that are ready, and their preparation goes on
    /// where it waited for the device.
    static void StoreBandsAhead();
    void SetPixels(int x, int y, const Image& pixels);
    /// For a texture of one channel: a rectangle of `width` values to a row.
    void SetCoverage(int x, int y, int width, std::span<const std::uint8_t> values);
    /// Takes another picture, of any size. Materials that show this texture follow.
    void Replace(Image pixels);

    /// For the device: its copy, and the rows of `Pixels()` that the copy still lacks.
    struct DeviceState
    {
        std::unique_ptr<DeviceTexture> copy;
        int firstStaleRow = 0;
        int endStaleRow = 0;
        /// The copy was made ahead of the texture's first draw (`StoreBandsAhead`), which has not come yet.
        bool undrawn = false;
    };
    [[nodiscard]] DeviceState& OnDevice() { return m_OnDevice; }
    /// Empty unless the texture keeps its picture in memory.
    [[nodiscard]] const Image& Pixels() const { return m_Pixels; }
    /// Rows from the top; empty unless the texture has one channel.
    [[nodiscard]] const std::vector<std::uint8_t>& Coverage() const { return m_Coverage; }
    [[nodiscard]] virtual bool IsRenderTarget() const { return false; }
    /// How many sizes of the picture the texture holds: its own, then each half the last. With one, the device makes
    /// the smaller copies when the texture is first drawn small after a change; with more, they are kept as it is
    /// drawn into (`RenderTexture`).
    [[nodiscard]] virtual int Levels() const { return 1; }
    /// The first of those that the device keeps: a texture that no draw reads at its own size or the first few smaller
    /// ones keeps only the smaller copies below them, and is drawn from them exactly as it would be with all.
    [[nodiscard]] virtual int FirstLevelKept() const { return 0; }

    /// For what draws it, in each frame that does. A large picture from a file that is prepared ahead of its draws, as
    /// a page of sprites, and that no frame has drawn for a while lets go of the device's copy, which a preparation
    /// ahead as it comes near the view again (`PrepareAhead`), or its next draw, makes anew.
    void MarkDrawn()
    {
        if (m_UndrawnFrames >= 0)
            m_UndrawnFrames = 0;
        else if (Width() * Height() >= kLargePicture)
            WatchUndrawn();
    }
    /// How many pixels make a large picture.
    static constexpr int kLargePicture = 1 << 20;
    /// After each frame: the large pictures that no frame has drawn for a while let go of their device's copies.
    static void LetGoOfUndrawnCopies();

    /// Changes whenever what the texture shows may have changed, and is never that of another texture, even one that
    /// a freed texture's place is given to: so a frame knows what it can keep of the last (`ScreenDamage`).
    [[nodiscard]] std::uint64_t Version() const { return m_Version; }
    /// For what draws into a render texture, or copies onto it.
    void MarkDrawnInto() { m_Version = NextVersion(); }

private:
    [[nodiscard]] static std::uint64_t NextVersion();
    void MarkStale(int y, int height);
    /// Decodes the file, on any thread: its bytes are read now. None for a texture without a file.
    [[nodiscard]] std::function<Image()> Decoder();
    /// The file's bytes, taken out, for a texture that can read them again.
    [[nodiscard]] std::string TakeFile();
    [[nodiscard]] Image Checked(Image decoded) const;
    void WatchUndrawn();
    /// Has the preparing thread prepare its bands ahead, for the frames to store as they come (`StoreBandsAhead`).
    void QueueBandsAhead();

    ImageSize m_Size;
    std::string m_File;
    Rereader m_Reread;
    std::future<Image> m_Ahead;
    std::future<std::unique_ptr<DevicePicture>> m_AheadForSlot;
    /// Shared with the thread that may do it.
    struct Preparation;
    std::shared_ptr<Preparation> m_Preparation;
    struct Bands;
    std::shared_ptr<Bands> m_Bands;
    std::future<void> m_Preparing;
    /// Its picture is its file's, halved.
    bool m_Halves = false;
    /// Its file keeps the picture in bands (`BandsOfFile`).
    bool m_FileInBands = false;
    Image m_Pixels;
    std::vector<std::uint8_t> m_Coverage;
    DeviceState m_OnDevice;
    std::shared_ptr<TexturePageSlot> m_PageSlot;
    bool m_Repeats = false;
    bool m_SharesPage = false;
    int m_PageSmallerCopies = 3;
    /// Frames since one drew it, for a large picture from a file that the device holds; otherwise -1.
    int m_UndrawnFrames = -1;
    /// Something prepares it ahead of its draws (`PrepareAhead`).
    bool m_Foreseen = false;
    float m_ForeseenShrink = 1;
    std::uint64_t m_Version = NextVersion();
};

/// A texture that cameras and blits draw into. It starts transparent black, unless it is made `Uncleared`.
class RenderTexture final : public Texture
{
public:
    /// For one whose every part is written before it is drawn from, which spares the device clearing it.
    enum class Start : std::uint8_t
    {
        Cleared,
        Uncleared,
    };

    /// With more than one level, each pass also brings the smaller copies of the part that it drew up to date, so
    /// that a texture drawn into piece by piece never has them remade whole. Every level must then halve its size
    /// evenly, and so must the passes' viewports. One that keeps its levels only from `firstLevelKept` on is only
    /// copied onto (`DrawListBuilder::AddCopy`), never drawn into or read back.
    RenderTexture(int width, int height, int levels = 1, Start start = Start::Cleared, int firstLevelKept = 0);

    [[nodiscard]] Image ReadPixels() override;
    [[nodiscard]] bool IsRenderTarget() const override { return true; }
    [[nodiscard]] int Levels() const override { return m_Levels; }
    [[nodiscard]] int FirstLevelKept() const override { return m_FirstLevelKept; }
    [[nodiscard]] bool StartsCleared() const { return m_Start == Start::Cleared; }

private:
    int m_Levels;
    Start m_Start;
    int m_FirstLevelKept;
};

/// Borrows a render texture, with arbitrary contents, for a scope. The pool frees what it has not lent for a while.
class TemporaryTarget
{
public:
    TemporaryTarget(int width, int height);
    TemporaryTarget(const TemporaryTarget&) = delete;
    TemporaryTarget& operator=(const TemporaryTarget&) = delete;
    ~TemporaryTarget();

    [[nodiscard]] RenderTexture* Get() const { return m_Target.Get(); }
    RenderTexture& operator*() const { return *m_Target; }

private:
    Ptr<RenderTexture> m_Target;
};
