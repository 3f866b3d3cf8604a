#pragma once

#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <memory>

/// A texture's copy in GL: premultiplied, so that filtering and smaller copies keep their edges clean, and with its
/// bottom row first. The texture owns it.
class GlTexture final : public DeviceTexture
{
public:
    /// Lives as long as the GL context; a texture that outlives it has nothing left to free.
    using ContextToken = std::shared_ptr<void>;

    GlTexture(Texture& texture, const ContextToken& context);
    ~GlTexture() override;

    /// The texture's copy, brought up to date and bound to the active unit.
    static GlTexture& Bind(Texture& texture, const ContextToken& context);

    /// Smaller copies cost memory and time, so they are made only for textures that are drawn small. Must be bound.
    void EnsureMipmaps();
    /// Directs drawing and reading to this texture.
    void BindAsTarget();

private:
    void Upload(const Image& image, int firstRow, int endRow);

    std::weak_ptr<void> m_Context;
    GLuint m_Name = 0;
    GLuint m_Framebuffer = 0;
    bool m_HasMipmaps = false;
};
