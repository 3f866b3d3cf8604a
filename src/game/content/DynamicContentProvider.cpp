/*
 * Loads assets through the one registered provider, or straight from the engine while there is
 * none. Asynchronous loads wait in a queue that EachLateFrame() works off one at a time, on the
 * frame loop itself. Without a provider they become tasks of AsyncTaskManager under the same
 * request id, so cancelling works either way.
 */
#include "game/content/DynamicContentProvider.h"

#include "base/Guid.h"
#include "base/Statics.h"
#include "engine/render/Texture.h"
#include "game/core/util/AsyncTaskManager.h"

Ref<DynamicContentProvider> DynamicContentProvider::Instance()
{
    return Static<Ref<DynamicContentProvider>>();
}

bool DynamicContentProvider::Initialized()
{
    return Instance() && Instance()->m_Initialized;
}

void DynamicContentProvider::WhenCreated()
{
    Static<Ref<DynamicContentProvider>>() = this;
    GetSceneObject().KeepAcrossScenes();
}

Routine DynamicContentProvider::Initialize()
{
    m_Initialized = true;
    co_return;
}

Ptr<Object> DynamicContentProvider::Load(std::string_view path)
{
    return Instance() ? Instance()->LoadInternal(path) : Assets::Load(path);
}

std::string DynamicContentProvider::LoadAsync(std::string path, LoadCallback callback, bool wait)
{
    const std::string requestId = Guid::New();
    if (const auto provider = Instance())
    {
        auto& pending = provider->m_PendingAsyncOperations;
        // A load that can't wait goes before the first one that can. With A and waiting B queued,
        // a new C gives A, C, B, and a new waiting D then goes to the end.
        const auto before = wait ? pending.end() : std::ranges::find(pending, true, &AsyncLoadingDescriptor::Waits);
        pending.insert(
            before,
            {.RequestId = requestId, .AssetPath = std::move(path), .Callback = std::move(callback), .Waits = wait});
    }
    else
        AsyncTaskManager::Instance()->AddTask([path, callback] { Invoke(callback, Load(path)); }, requestId);
    return requestId;
}

bool DynamicContentProvider::IsLoading()
{
    // A finished load counts as running until its callback is due.
    if (const auto provider = Instance())
        return provider->m_RunningAsyncOperation || !provider->m_PendingAsyncOperations.empty();
    return AsyncTaskManager::IsInstantiated() && AsyncTaskManager::Instance()->HasTasks();
}

void DynamicContentProvider::CancelLoadAsync(const std::string& requestId, bool unloadIfAlreadyLoaded)
{
    const auto provider = Instance();
    if (!provider)
    {
        // The check keeps a cancellation from creating the task manager just to find nothing in
        // it.
        if (AsyncTaskManager::IsInstantiated())
            AsyncTaskManager::Instance()->RemoveTask(requestId);
        return;
    }

    std::erase_if(provider->m_PendingAsyncOperations, [&](const auto& load) { return load.RequestId == requestId; });
    auto& running = provider->m_RunningAsyncOperation;
    if (!running || running->RequestId != requestId)
        return;
    // The callback is dropped in both cases. A marked load stays in place so that EachLateFrame()
    // can unload its asset, while reset() forgets the load and leaves the asset loaded.
    if (unloadIfAlreadyLoaded)
        running->MarkedAsCanceled = true;
    else
        running.reset();
}

void DynamicContentProvider::EachLateFrame()
{
    // Skips the frame after a load. A load in frame 1 gets its callback in frame 3, and the next
    // load starts in frame 4 at the earliest.
    if (std::exchange(m_AsyncLoadingDelayFlag, false))
        return;

    // Taken out first, because the callback may queue or cancel loads.
    if (const auto finished = std::exchange(m_RunningAsyncOperation, std::nullopt))
    {
        if (finished->MarkedAsCanceled)
            Assets::Unload(finished->Asset);
        else
            Invoke(finished->Callback, finished->Asset);
    }
    else if (!m_PendingAsyncOperations.empty())
    {
        m_RunningAsyncOperation = std::move(m_PendingAsyncOperations.front());
        m_PendingAsyncOperations.pop_front();
        m_RunningAsyncOperation->Asset = LoadInternal(m_RunningAsyncOperation->AssetPath);
        // A picture is decoded while the load waits for its callback, rather than when it is first drawn.
        if (const auto texture = m_RunningAsyncOperation->Asset.As<Texture>())
            texture->DecodeAhead();
        m_AsyncLoadingDelayFlag = true;
    }
}
