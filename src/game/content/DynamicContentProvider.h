#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

#include <deque>
#include <optional>

/// The game's way to every asset, wherever it lies. The loading screen makes the one provider of the process; before
/// that, and in tests without a loading screen, loads go straight to the engine.
class DynamicContentProvider : public Component
{
public:
    using LoadCallback = std::function<void(Ptr<Object> asset)>;

    [[nodiscard]] static Ref<DynamicContentProvider> Instance();
    [[nodiscard]] static bool Initialized();

    /// Null when there is no such asset. A template loads as its root SceneObject.
    [[nodiscard]] static Ptr<Object> Load(std::string_view path);
    /// T may also be a component of a template's root. Null when the asset is something else.
    template <class T>
    [[nodiscard]] static Ptr<T> Load(std::string_view path)
    {
        return Assets::Cast<T>(Load(path));
    }

    /// Queues a load, of which one runs every few frames, and answers the request's id. One that can `wait` runs after
    /// every load queued without waiting, also those queued after it.
    static std::string LoadAsync(std::string path, LoadCallback callback, bool wait = false);
    static void CancelLoadAsync(const std::string& requestId, bool unloadIfAlreadyLoaded);
    /// Whether a load of LoadAsync() runs or waits.
    [[nodiscard]] static bool IsLoading();

    /// The loading screen steps it once a frame and then reads Initialized().
    virtual Routine Initialize();
    virtual void Reinitialize() {}

protected:
    void WhenCreated() override;
    [[nodiscard]] virtual Ptr<Object> LoadInternal(std::string_view path) = 0;
    void SetInitialized(bool initialized) { m_Initialized = initialized; }

private:
    struct AsyncLoadingDescriptor
    {
        std::string RequestId;
        std::string AssetPath;
        LoadCallback Callback;
        Ptr<Object> Asset;
        bool Waits = false;
        bool MarkedAsCanceled = false;
    };

    void EachLateFrame() override;

    std::deque<AsyncLoadingDescriptor> m_PendingAsyncOperations;
    std::optional<AsyncLoadingDescriptor> m_RunningAsyncOperation;
    bool m_AsyncLoadingDelayFlag = false;
    bool m_Initialized = false;
};

/// A provider over the built-in resources alone.
class ResourcesContentProvider final : public DynamicContentProvider
{
private:
    Ptr<Object> LoadInternal(std::string_view path) override { return Assets::LoadBuiltIn(path); }
};
