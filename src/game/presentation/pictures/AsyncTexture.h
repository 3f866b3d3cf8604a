#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

#include <deque>

class Texture;

/// A picture from outside the game, shared by all who show it. Its controller owns it and loads it while it has users.
class AsyncTexture final : public Object
{
public:
    explicit AsyncTexture(std::string path) : m_Path(std::move(path)) {}

    Event<Ref<AsyncTexture>> OnTextureChange, OnRetain, OnRelease;

    /// An address or a player's id.
    [[nodiscard]] const std::string& Path() const { return m_Path; }
    /// Null until it has arrived.
    [[nodiscard]] const Ptr<Texture>& GetTexture() const { return m_Texture; }
    void SetTexture(const Ptr<Texture>& texture);

    void Retain();
    void Release();

private:
    friend class AsyncTextureController;

    std::string m_Path;
    Ptr<Texture> m_Texture;
    int m_UsageCounter = 0;
};

/// Loads the pictures that are in use, a few at a time, and drops those that nobody shows. GUIManager has one for
/// each source.
class AsyncTextureController : public Component
{
public:
    static constexpr int MAX_THREADS = 5;
    static constexpr float AUTO_CLEAN_INTERVAL = 3;

    [[nodiscard]] Ref<AsyncTexture> GetTexture(const std::string& path);

protected:
    using Callback = std::function<void(Ptr<Texture> texture)>;

    /// Must call back exactly once, with null on failure.
    virtual void LoadTexture(const std::string& path, Callback callback) = 0;

private:
    void EachFrame() override;
    void StartLoad(Ref<AsyncTexture> record);

    std::vector<Ptr<AsyncTexture>> m_Textures;
    std::deque<Ref<AsyncTexture>> m_DirtyTextures;
    std::vector<Ref<AsyncTexture>> m_ProcessingTextures;
    float m_AutoCleanTimer = 0;
};

/// Pictures by their http or https address.
class WwwTextureController : public AsyncTextureController
{
public:
    /// Real seconds.
    static constexpr float TIMEOUT = 10;
    /// Pixels; what is no larger is a stand-in rather than a picture.
    static constexpr int STUB_TEXTURE_SIZE = 8;

protected:
    void LoadTexture(const std::string& path, Callback callback) override;
};

/// Pictures by a player's id at the game service.
class GooglePlayTextureController final : public WwwTextureController
{
private:
    void LoadTexture(const std::string& path, Callback callback) override;
};

/// This service has no pictures.
class GameCenterTextureController final : public AsyncTextureController
{
private:
    void LoadTexture(const std::string&, Callback callback) override { callback(nullptr); }
};

/// Nor has this one.
class WinStoreTextureController final : public AsyncTextureController
{
private:
    void LoadTexture(const std::string&, Callback callback) override { callback(nullptr); }
};
