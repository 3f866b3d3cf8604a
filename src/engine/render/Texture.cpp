#include "engine/render/Texture.h"

#include "base/Log.h"
#include "base/Statics.h"
#include "engine/Frame.h"
#include "engine/assets/Assets.h"
#include "engine/render/DecodingThreads.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Rendering.h"
#include "engine/render/ShownRenderers.h"
#include "engine/render/TexturePages.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>

namespace
{
constexpr int kIdleFramesBeforeFreeing = 90;

struct TargetPool
{
    struct Idle
    {
        Ptr<RenderTexture> target;
        int frames = 0;
    };
    std::vector<Idle> idle;
};

void FreeIdleTargets()
{
    auto& idle = Static<TargetPool>().idle;
    for (TargetPool::Idle& entry : idle)
        ++entry.frames;
    std::erase_if(idle, [](const TargetPool::Idle& entry) { return entry.frames > kIdleFramesBeforeFreeing; });
}

/// Textures holding a picture made ahead of its use, each of which lets go of it once it has counted so many frames
/// with nothing having taken it; the device then makes it again when it needs it.
struct HeldAhead
{
    struct Held
    {
        Ref<Texture> texture;
        int frames = 0;
    };

    int framesKept;
    bool (Texture::*holds)() const;
    /// Whether the frames count yet.
    bool (Texture::*counts)() const;
    /// Returns whether it could let go yet.
    bool (Texture::*letGo)();
    std::vector<Held> held;

    /// One made again counts anew.
    void Add(Texture& texture)
    {
        const auto found = std::ranges::find(held, &texture, [](const Held& entry) { return entry.texture.Get(); });
        if (found == held.end())
            held.push_back({Ref<Texture>(&texture)});
        else
            found->frames = 0;
    }

    void CountAFrame()
    {
        std::erase_if(held, [this](Held& entry) {
            Texture* texture = entry.texture.Get();
            return !texture || !(texture->*holds)() ||
                   ((texture->*counts)() && ++entry.frames > framesKept && (texture->*letGo)());
        });
    }
};

struct AheadOfUse
{
    /// A picture prepared for a sprite that came near the view but was not drawn after all, as one beside the view's
    /// path, goes 150 frames after it was ready.
    HeldAhead preparedUndrawn{150, &Texture::Prepared, &Texture::PreparedIsReady, &Texture::ForgetPrepared};
    /// A picture decoded ahead although the device has it already, as when a tile shown whole is loaded again to be
    /// halved (`Texture::HalfSize`), goes 5 frames after it began: a load in the background hands its picture over
    /// two frames after it began, and one shown whole after all needs the decode no more.
    HeldAhead decodedUntaken{5, &Texture::DecodingAhead, &Texture::DecodingAhead, &Texture::ForgetDecodedAhead};
    /// So does the copy of a picture in bands stored ahead, 150 frames after it was stored whole.
    HeldAhead storedUndrawn{150, &Texture::AheadOfItsDraw, &Texture::StoredAheadUndrawn, &Texture::ForgetStoredAhead};
};

/// Large pictures from files whose copies the device holds, as pages of sprites that the view may leave.
struct DrawnLately
{
    /// Two seconds: a page that a view passing by leaves for a moment is not decoded again.
    static constexpr int kFramesKept = 60;
    std::vector<Ref<Texture>> textures;
};

void LetGoOfWhatWasNotUsed()
{
    auto& ahead = Static<AheadOfUse>();
    ahead.preparedUndrawn.CountAFrame();
    ahead.decodedUntaken.CountAFrame();
    ahead.storedUndrawn.CountAFrame();
}

Ptr<Asset> LoadTexture(std::string bytes)
{
    if (const Ptr<Texture> texture = Texture::FromFile(std::move(bytes)))
        return texture;
    throw std::runtime_error("Not a PNG, JPEG or WebP picture");
}
} // namespace

REGISTER_ASSET_LOADER(".png", LoadTexture);
REGISTER_ASSET_LOADER(".webp", LoadTexture);
REGISTER_ASSET_LOADER(".jpg", LoadTexture);
REGISTER_ASSET_LOADER(".bands", LoadTexture);
REGISTER_FRAME_STEP(FramePhase::Cleanup, FreeIdleTargets);
REGISTER_FRAME_STEP(FramePhase::Cleanup, LetGoOfWhatWasNotUsed);
REGISTER_FRAME_STEP(FramePhase::Cleanup, Texture::LetGoOfUndrawnCopies);
REGISTER_FRAME_STEP(FramePhase::Cleanup, Texture::StoreBandsAhead);

Texture::Texture(Image pixels)
{
    Replace(std::move(pixels));
}

Texture::Texture(std::string file, ImageSize size)
    : m_Size(size), m_File(std::move(file)), m_FileInBands(m_File.starts_with(kBandsMagic))
{}

/// Done by the preparing thread in its turn, or by the device if it wants the picture first.
struct Texture::Preparation
{
    std::function<Image()> decode;
    GraphicsDevice::Preparer prepare = nullptr;
    ImageSize size;
    std::atomic<bool> claimed = false;
    std::atomic<bool> done = false;
    std::unique_ptr<DevicePicture> picture;
    bool damaged = false;

    /// Whoever claims it first does it.
    void Run()
    {
        if (claimed.exchange(true))
            return;
        // The file's bytes go with the decoder, as the thread's task outlives the work.
        Image image = std::exchange(decode, nullptr)();
        damaged = image.Width() != size.width || image.Height() != size.height;
        picture = prepare(damaged ? Image(size.width, size.height) : std::move(image));
        done = true;
    }
};

Texture::~Texture()
{
    // A preparation that has not begun is left undone, so that its thread moves on at once.
    if (m_Preparation)
        m_Preparation->claimed = true;
    CancelBands();
    Background::Drop(m_Ahead);
    Background::Drop(m_AheadForSlot);
}

Texture::Texture(ImageSize coverageSize)
    : m_Size{std::max(coverageSize.width, 1), std::max(coverageSize.height, 1)},
      m_Coverage(static_cast<std::size_t>(m_Size.width) * m_Size.height)
{}

Ptr<Texture> Texture::FromFile(std::string bytes)
{
    const std::optional<ImageSize> size = ImageSize::OfFile(bytes);
    return size ? Make<Texture>(std::move(bytes), *size) : nullptr;
}

Rect Texture::UvRect(const Rect& pixels) const
{
    const Vec2 size = Size();
    return {pixels.x / size.x, 1 - pixels.YMax() / size.y, pixels.width / size.x, pixels.height / size.y};
}

Image Texture::ReadPixels()
{
    if (!m_Coverage.empty())
    {
        Image image(Width(), Height());
        std::ranges::transform(m_Coverage, image.Row(0),
                               [](std::uint8_t covered) { return Color32{255, 255, 255, covered}; });
        return image;
    }
    if (m_Ahead.valid())
        return Checked(m_Ahead.get());
    const std::function<Image()> decode = Decoder();
    return decode ? Checked(decode()) : m_Pixels;
}

std::function<Image()> Texture::Decoder()
{
    if (!m_Coverage.empty() || (m_File.empty() && !m_Reread))
        return nullptr;
    return [&codec = Graphics::Codec(), bytes = m_Reread ? TakeFile() : m_File, halves = m_Halves] {
        Image image = codec.Decode(bytes);
        // Not a conditional expression, whose result would be a copy of the whole picture.
        if (halves && !image.IsEmpty())
            return image.Halved();
        return image;
    };
}

void Texture::DecodeAhead()
{
    if (m_Ahead.valid() || m_AheadForSlot.valid() || m_Preparation)
        return;
    std::function<Image()> decode = Decoder();
    if (!decode)
        return;
    m_Ahead = Background::Run(std::move(decode));
    // The device needs it no more, but a copy of another size may.
    if (m_OnDevice.copy || m_PageSlot)
        Static<AheadOfUse>().decodedUntaken.Add(*this);
}

bool Texture::ForgetDecodedAhead()
{
    if (!m_Ahead.valid() || m_Ahead.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return false;
    Background::Drop(m_Ahead);
    return true;
}

void Texture::PrepareAhead(float shrink)
{
    m_Foreseen = true;
    if (Graphics::FrameOutput() != Graphics::Output::Device)
        return;
    const GraphicsDevice& device = Graphics::Device();
    const GraphicsDevice::Preparer prepare = device.PictureForm();
    if (!prepare || m_SharesPage)
        return DecodeAhead();
    const bool smaller = device.SizesRead(shrink) > 1;
    const bool fewer = smaller && device.SizesRead(m_ForeseenShrink) == 1;
    m_ForeseenShrink = std::max(m_ForeseenShrink, shrink);
    // Bands, or a copy, made ahead for a view that drew it at its size are made again for one that draws it small,
    // so that its first draw small neither decodes it nor stores it anew. Nothing draws them yet.
    if (fewer && AheadOfItsDraw() && !BandsHaveSmallerCopies())
    {
        CancelBands();
        m_OnDevice = {};
    }
    if (m_Ahead.valid() || m_Preparation || m_Bands || m_OnDevice.copy)
        return;
    // A prepared picture, and one in bands for a view that draws it at its size, have their smaller copies made once
    // they are drawn small, if ever.
    if (const GraphicsDevice::BandPreparer inBands = device.BandForm(); inBands && PrepareInBands(inBands, smaller))
    {
        QueueBandsAhead();
        Static<AheadOfUse>().storedUndrawn.Add(*this);
        return;
    }
    std::function<Image()> decode = Decoder();
    if (!decode)
        return;
    m_Preparation = std::make_shared<Preparation>();
    m_Preparation->decode = std::move(decode);
    m_Preparation->prepare = prepare;
    m_Preparation->size = m_Size;
    m_Preparing = Background::Run<PreparingLane>([preparation = m_Preparation] {
        while (!PreparingTurn().try_acquire_for(std::chrono::milliseconds(5)))
            if (preparation->claimed)
                return;
        preparation->Run();
        PreparingTurn().release();
    });
    Static<AheadOfUse>().preparedUndrawn.Add(*this);
}

bool Texture::PreparedIsReady() const
{
    return m_Preparation && m_Preparation->done;
}

bool Texture::ForgetPrepared()
{
    if (!PreparedIsReady())
        return false;
    // The thread's task holds on to the preparation for as long as the texture lives, but not to its picture.
    std::exchange(m_Preparation, nullptr)->picture.reset();
    return true;
}

std::unique_ptr<DevicePicture> Texture::TakePrepared()
{
    if (!m_Preparation)
        return nullptr;
    // Not begun, it is done here and now, in its turn; begun, the thread finishes it.
    if (!m_Preparation->claimed)
    {
        PreparingTurn().acquire();
        m_Preparation->Run();
        PreparingTurn().release();
    }
    if (!m_Preparation->done)
        m_Preparing.wait();
    const std::shared_ptr<Preparation> preparation = std::exchange(m_Preparation, nullptr);
    if (preparation->damaged)
        Log::Error("The picture \"{}\" is damaged", Name());
    return std::move(preparation->picture);
}

bool Texture::ForgetStoredAhead()
{
    if (!StoredAheadUndrawn())
        return false;
    m_OnDevice = {};
    m_ForeseenShrink = 1;
    return true;
}

std::string Texture::TakeFile()
{
    // Bytes that can be read again are not kept once decoded.
    std::string bytes = std::exchange(m_File, {});
    if (bytes.empty())
        Guarded(Name(), [&] { bytes = m_Reread(); });
    return bytes;
}

void Texture::SetSharesPage(bool shares, int smallerCopies)
{
    m_SharesPage = shares;
    m_PageSmallerCopies = smallerCopies;
    if (!shares || m_PageSlot || !m_Ahead.valid() || Graphics::FrameOutput() != Graphics::Output::Device)
        return;
    const GraphicsDevice::SlotPreparer prepare = Graphics::Device().SlotForm();
    const std::optional<TexturePages::Layout> layout = TexturePages::LayoutOf(*this);
    if (!prepare || !layout)
        return;
    auto work = [ahead = std::move(m_Ahead), prepare, layout = *layout, size = m_Size]() mutable {
        Image image = ahead.get();
        // A damaged one is left to the device, which decodes it again and says so.
        return image.Width() == size.width && image.Height() == size.height
                   ? prepare(std::move(image), layout.frame, layout.levels)
                   : nullptr;
    };
    m_AheadForSlot = Background::Run(std::move(work));
}

std::unique_ptr<DevicePicture> Texture::TakePreparedForSlot()
{
    return m_AheadForSlot.valid() ? m_AheadForSlot.get() : nullptr;
}

Ptr<Texture> Texture::HalfSize()
{
    if (m_File.empty() && !m_Reread)
        return nullptr;
    const ImageSize size{std::max(Width() / 2, 1), std::max(Height() / 2, 1)};
    const Ptr<Texture> half = Make<Texture>(m_Reread ? std::exchange(m_File, {}) : m_File, size);
    half->m_Reread = m_Reread;
    if (m_Ahead.valid())
        half->m_Ahead = Background::Run([full = std::move(m_Ahead)]() mutable {
            Image image = full.get();
            return image.IsEmpty() ? image : image.Halved();
        });
    half->m_Halves = true;
    half->SetName(Name());
    half->DecodeAhead();
    return half;
}

void Texture::WatchUndrawn()
{
    // One that can be decoded again, once the device holds it, and that is prepared again ahead of its next draw: one
    // that nothing prepares, as the HUD's page, would be decoded in the frame that shows it again.
    if (!m_OnDevice.copy || !m_Foreseen || (m_File.empty() && !m_Reread) || !m_Coverage.empty() || IsRenderTarget())
        return;
    m_UndrawnFrames = 0;
    Static<DrawnLately>().textures.emplace_back(this);
}

void Texture::LetGoOfUndrawnCopies()
{
    std::erase_if(Static<DrawnLately>().textures, [](const Ref<Texture>& each) {
        Texture* texture = each.Get();
        if (!texture)
            return true;
        // One whose bands are still being stored is kept whole.
        if (texture->m_OnDevice.copy && (texture->m_Bands || ++texture->m_UndrawnFrames <= DrawnLately::kFramesKept))
            return false;
        if (std::exchange(texture->m_OnDevice, {}).copy)
            Static<ShownRenderers>().ForeseeAgain();
        texture->m_UndrawnFrames = -1;
        texture->m_ForeseenShrink = 1;
        return true;
    });
}

Image Texture::Checked(Image decoded) const
{
    if (decoded.Width() == Width() && decoded.Height() == Height())
        return decoded;
    Log::Error("The picture \"{}\" is damaged", Name());
    return {Width(), Height()};
}

void Texture::SetPixels(int x, int y, const Image& pixels)
{
    if (m_Pixels.IsEmpty())
        throw std::logic_error("Only a texture that was made from pixels can be changed");
    m_Pixels.Paste(x, y, pixels);
    MarkStale(y, pixels.Height());
}

void Texture::SetCoverage(int x, int y, int width, std::span<const std::uint8_t> values)
{
    if (m_Coverage.empty())
        throw std::logic_error("Only a texture of one channel takes coverage");
    const int height = width > 0 ? static_cast<int>(values.size()) / width : 0;
    const int from = std::max(0, -x);
    const int to = std::min(width, Width() - x);
    for (int row = std::max(0, -y); row < std::min(height, Height() - y) && from < to; ++row)
    {
        const auto source = values.begin() + static_cast<std::ptrdiff_t>(row) * width;
        std::copy(source + from, source + to,
                  m_Coverage.begin() + (static_cast<std::ptrdiff_t>(y + row) * Width() + x + from));
    }
    MarkStale(y, height);
}

std::uint64_t Texture::NextVersion()
{
    // Textures are made on the decoding threads too.
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

void Texture::MarkStale(int y, int height)
{
    m_Version = NextVersion();
    m_PageSlot.reset();
    const int first = std::clamp(y, 0, Height());
    const int end = std::clamp(y + height, 0, Height());
    const bool wasCurrent = m_OnDevice.firstStaleRow == m_OnDevice.endStaleRow;
    m_OnDevice.firstStaleRow = wasCurrent ? first : std::min(first, m_OnDevice.firstStaleRow);
    m_OnDevice.endStaleRow = wasCurrent ? end : std::max(end, m_OnDevice.endStaleRow);
}

void Texture::Replace(Image pixels)
{
    m_Pixels = pixels.IsEmpty() ? Image(1, 1) : std::move(pixels);
    m_Size = {m_Pixels.Width(), m_Pixels.Height()};
    m_File.clear();
    m_Reread = nullptr;
    m_Ahead = {};
    m_AheadForSlot = {};
    if (m_Preparation)
        m_Preparation->claimed = true;
    m_Preparation.reset();
    CancelBands();
    m_Halves = false;
    m_FileInBands = false;
    m_Coverage = {};
    m_OnDevice = {};
    m_PageSlot.reset();
    m_Version = NextVersion();
}

RenderTexture::RenderTexture(int width, int height, int levels, Start start, int firstLevelKept)
    : Texture({}, {std::max(width, 1), std::max(height, 1)}), m_Levels(std::max(levels, 1)), m_Start(start),
      m_FirstLevelKept(std::clamp(firstLevelKept, 0, m_Levels - 1))
{}

Image RenderTexture::ReadPixels()
{
    Rendering::Flush();
    Image image = Graphics::Device().ReadPixels(*this);
    for (Color32& pixel : std::span(image.Row(0), image.Row(image.Height())))
        if (pixel.a != 0 && pixel.a != 255)
            for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
                *channel = static_cast<std::uint8_t>(std::min(255, *channel * 255 / pixel.a));
    return image;
}

TemporaryTarget::TemporaryTarget(int width, int height)
{
    auto& idle = Static<TargetPool>().idle;
    const auto found = std::ranges::find_if(idle, [&](const TargetPool::Idle& entry) {
        return entry.target->Width() == width && entry.target->Height() == height;
    });
    if (found == idle.end())
        m_Target = Make<RenderTexture>(width, height);
    else
    {
        m_Target = found->target;
        idle.erase(found);
    }
}

TemporaryTarget::~TemporaryTarget()
{
    if (m_Target)
        Static<TargetPool>().idle.push_back({m_Target});
}
