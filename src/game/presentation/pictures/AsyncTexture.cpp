/*
 * Shares pictures by path through records that count their users. The first Retain queues a
 * record, EachFrame starts loads while fewer than MAX_THREADS are running, and the loader's
 * callback frees the slot and sets the texture, which tells the listeners. At intervals the
 * textures of records without users are let go. Loaders differ in how they turn a path into a
 * picture: from a web address, or from a player's profile.
 */
#include "game/presentation/pictures/AsyncTexture.h"

#include "base/Log.h"
#include "base/Ranges.h"
#include "base/Text.h"
#include "engine/Frame.h"
#include "engine/platform/WebRequest.h"
#include "engine/render/Texture.h"
#include "game/social/gameservices/GooglePlayServicesManager.h"

namespace
{
bool IsWebAddress(std::string_view address)
{
    const std::string lower = Text::ToLower(address);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

Ptr<Texture> PictureFrom(const WebRequest& request)
{
    const Ptr<Texture> texture =
        request.IsDone() && request.Error().empty() ? Texture::FromFile(request.Response()) : nullptr;
    // A picture whose shorter side does not exceed the stub size counts as no picture.
    const bool isReal =
        texture && std::min(texture->Width(), texture->Height()) > WwwTextureController::STUB_TEXTURE_SIZE;
    return isReal ? texture : nullptr;
}

Routine Download(std::string url, std::function<void(Ptr<Texture>)> callback)
{
    const float started = Time::RealTime();
    const WebRequest request = WebRequest::Get(std::move(url));
    while (!request.IsDone() && Time::RealTime() - started < WwwTextureController::TIMEOUT)
        co_await NextFrame();
    // Runs after success, failure and timeout alike, because the controller frees its loading slot
    // in this callback.
    callback(PictureFrom(request));
}
} // namespace

void AsyncTexture::SetTexture(const Ptr<Texture>& texture)
{
    if (std::exchange(m_Texture, texture) != texture)
        OnTextureChange(this);
}

void AsyncTexture::Retain()
{
    // Counted before the event, because the controller queues the record when it sees exactly 1.
    ++m_UsageCounter;
    OnRetain(this);
}

void AsyncTexture::Release()
{
    if (m_UsageCounter < 1)
        return Log::Error("Async texture usage counter is zero: {0}", m_Path);
    --m_UsageCounter;
    OnRelease(this);
}

Ref<AsyncTexture> AsyncTextureController::GetTexture(const std::string& path)
{
    if (const Ptr<AsyncTexture> known = FindBy(m_Textures, &AsyncTexture::Path, path))
        return known;
    m_Textures.push_back(Make<AsyncTexture>(path));
    m_Textures.back()->OnRetain.Add(this, [this](Ref<AsyncTexture> record) {
        if (record->m_UsageCounter == 1)
            m_DirtyTextures.push_back(record);
    });
    return m_Textures.back();
}

void AsyncTextureController::EachFrame()
{
    while (!m_DirtyTextures.empty() && CountOf(m_ProcessingTextures) < MAX_THREADS)
    {
        const Ref<AsyncTexture> record = m_DirtyTextures.front();
        m_DirtyTextures.pop_front();
        // Since it was queued, a record may have been released, filled or put under way; it is
        // then dropped from the queue.
        if (record->m_UsageCounter > 0 && !record->m_Texture && !Contains(m_ProcessingTextures, record))
            StartLoad(record);
    }

    m_AutoCleanTimer += Time::DeltaTime();
    if (m_AutoCleanTimer < AUTO_CLEAN_INTERVAL)
        return;
    m_AutoCleanTimer = 0;
    // Textures go without an OnTextureChange, and the records stay, so the next first Retain
    // queues them again.
    for (const Ptr<AsyncTexture>& record : m_Textures)
        if (record->m_UsageCounter == 0)
            record->m_Texture = nullptr;
}

void AsyncTextureController::StartLoad(Ref<AsyncTexture> record)
{
    // Must come before LoadTexture, which may call back at once: the erase would then find
    // nothing, and the slot would stay taken.
    m_ProcessingTextures.push_back(record);
    LoadTexture(record->m_Path, Bind(this, [this, record](const Ptr<Texture>& texture) {
                    std::erase(m_ProcessingTextures, record);
                    record->SetTexture(texture);
                }));
}

void WwwTextureController::LoadTexture(const std::string& path, Callback callback)
{
    // The address comes from outside, and must not open a local file.
    if (IsWebAddress(path))
        StartRoutine(Download(path, std::move(callback)));
    else
        callback(nullptr);
}

// The path is a player's id here. Without a player the parent is called all the same, so that the
// callback still runs.
void GooglePlayTextureController::LoadTexture(const std::string& path, Callback callback)
{
    GooglePlayServicesManager::Instance()->GetPlayer(
        path, Bind(this, [this, callback](const GooglePlayServicePlayer* player) {
            WwwTextureController::LoadTexture(player ? player->m_ImageUrl : "", callback);
        }));
}
