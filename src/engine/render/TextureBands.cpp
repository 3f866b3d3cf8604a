#include "engine/render/Texture.h"

#include "base/Log.h"
#include "base/Statics.h"
#include "engine/render/DecodingThreads.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

// Pictures in bands (`BandsOfFile`): decoded and made ready a band at a time, ahead of their first draw on the
// preparing thread, or as the device takes them.

namespace
{
/// The textures whose bands are prepared ahead, for the device to store as they come.
struct StoringInBands
{
    std::vector<Ref<Texture>> textures;
};

/// How many bands of a picture prepared ahead may wait for the device at a time.
constexpr std::size_t kBandsAhead = 2;
} // namespace

/// A picture in bands being prepared, a band at a time, by whoever comes first: the preparing thread in its turn, two
/// bands at most ahead of the device, or the device as it waits for one.
struct Texture::Bands
{
    ImageCodec& codec;
    /// The file, which `files` lie in.
    std::string bytes;
    std::vector<PictureBand> files;
    GraphicsDevice::BandPreparer prepare;
    ImageSize size;
    bool smaller;
    std::atomic<bool> cancelled = false;

    std::mutex mutex;
    std::condition_variable bandReady;
    std::size_t begun = 0;
    std::size_t taken = 0;
    std::vector<std::unique_ptr<DevicePicture>> ready;
    /// Whether the preparing thread has it in hand or in its queue.
    bool queued = false;
    bool damaged = false;

    /// Prepares the next band that nobody has begun; `ahead`, only while fewer than `kBandsAhead` wait for the device.
    /// Returns whether it did.
    bool PrepareNext(bool ahead)
    {
        std::size_t index = 0;
        {
            const std::scoped_lock lock(mutex);
            if (begun == files.size() || (ahead && (cancelled || begun - taken >= kBandsAhead)))
                return false;
            index = begun++;
        }
        const PictureBand& file = files[index];
        Image band = codec.Decode(file.bytes);
        const bool intact = band.Width() == size.width && band.Height() == file.rows;
        std::unique_ptr<DevicePicture> picture =
            prepare(intact ? std::move(band) : Image(size.width, file.rows), file.top, size.height, smaller);
        {
            const std::scoped_lock lock(mutex);
            damaged = damaged || !intact;
            ready.push_back(std::move(picture));
        }
        bandReady.notify_all();
        return true;
    }

    /// In the preparing thread's turn, as `Texture::PrepareAhead` has it.
    void Queue(const std::shared_ptr<Bands>& self)
    {
        {
            const std::scoped_lock lock(mutex);
            if (queued || begun == files.size() || begun - taken >= kBandsAhead)
                return;
            queued = true;
        }
        Background::Run<PreparingLane>([self] {
            while (!PreparingTurn().try_acquire_for(std::chrono::milliseconds(5)))
                if (self->cancelled)
                    return;
            while (self->PrepareNext(true))
            {
            }
            PreparingTurn().release();
            const std::scoped_lock lock(self->mutex);
            self->queued = false;
        });
    }

    /// Whether every band has been taken.
    [[nodiscard]] bool AllTaken()
    {
        const std::scoped_lock lock(mutex);
        return taken == files.size();
    }

    std::unique_ptr<DevicePicture> Take(bool wait)
    {
        std::unique_lock lock(mutex);
        for (;;)
        {
            if (!ready.empty())
            {
                ++taken;
                std::unique_ptr<DevicePicture> picture = std::move(ready.back());
                ready.pop_back();
                return picture;
            }
            if (!wait || taken == files.size())
                return nullptr;
            if (begun < files.size())
            {
                lock.unlock();
                PrepareNext(false);
                lock.lock();
            }
            else
                bandReady.wait(lock);
        }
    }
};

bool Texture::PrepareInBands(GraphicsDevice::BandPreparer prepare, bool smaller)
{
    if (!m_FileInBands || m_Halves || (m_File.empty() && !m_Reread) || m_Bands)
        return false;
    std::string bytes = m_Reread ? TakeFile() : m_File;
    std::vector<PictureBand> files = BandsOfFile(bytes);
    if (files.empty() || ImageSize::OfFile(bytes) != m_Size)
    {
        // Damaged, as when read again: decoded whole, it is reported so.
        if (m_Reread)
            m_File = std::move(bytes);
        return false;
    }
    // The bands lie in the string's own buffer, which a move keeps.
    m_Bands = std::make_shared<Bands>(Graphics::Codec(), std::move(bytes), std::move(files), prepare, m_Size, smaller);
    return true;
}

bool Texture::BandsHaveSmallerCopies() const
{
    return m_Bands && m_Bands->smaller;
}

void Texture::CancelBands()
{
    if (m_Bands)
        std::exchange(m_Bands, nullptr)->cancelled = true;
}

std::unique_ptr<DevicePicture> Texture::TakePreparedBand(bool wait)
{
    if (!m_Bands)
        return nullptr;
    std::unique_ptr<DevicePicture> band = m_Bands->Take(wait);
    if (!band && m_Bands->AllTaken())
    {
        if (std::exchange(m_Bands, nullptr)->damaged)
            Log::Error("The picture \"{}\" is damaged", Name());
    }
    return band;
}

void Texture::QueueBandsAhead()
{
    m_Bands->Queue(m_Bands);
    Static<StoringInBands>().textures.emplace_back(this);
}

void Texture::StoreBandsAhead()
{
    std::erase_if(Static<StoringInBands>().textures, [](const Ref<Texture>& entry) {
        Texture* texture = entry.Get();
        if (!texture || !texture->m_Bands)
            return true;
        if (Graphics::FrameOutput() == Graphics::Output::Device)
            Graphics::Device().StoreBandsAhead(*texture);
        if (!texture->m_Bands)
            return true;
        texture->m_Bands->Queue(texture->m_Bands);
        return false;
    });
}
