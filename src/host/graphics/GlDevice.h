#pragma once

#include "engine/render/GraphicsDevice.h"
#include "host/graphics/GlPrograms.h"
#include "host/graphics/GlTexture.h"

#include <array>
#include <functional>

/// Draws lists with OpenGL ES 3 in a context of its own, which must live as long as the device. Another device's
/// context may be current meanwhile: the device makes its own current before it draws or reads.
class GlDevice final : public GraphicsDevice
{
public:
    /// With the context current. `makeCurrent` makes it current again on the calling thread.
    explicit GlDevice(std::function<void()> makeCurrent);

    /// The part of the window, in its pixels, that shows the game's screen.
    void SetScreenArea(const IntRect& area) { m_ScreenArea = area; }
    /// Blackens the whole window, the bars beside the screen included.
    void ClearWindow();

    void Draw(const DrawList& list) override;
    Image ReadPixels(Texture& target) override;
    [[nodiscard]] Preparer PictureForm() const override { return &GlTexture::Prepare; }
    [[nodiscard]] SlotPreparer SlotForm() const override { return &GlTexture::PrepareForSlot; }

private:
    void CreateSamplers();
    void BeginPass(const DrawPass& pass);
    void Copy(Texture& picture, Texture& page, const IntRect& area);
    void DrawOne(const DrawPass& pass, const DrawCall& call);
    void BindTexture(GLuint unit, Texture* texture, bool repeat, bool minified);
    [[nodiscard]] IntRect OnTarget(const DrawPass& pass, const IntRect& area) const;

    GlTexture::ContextToken m_Context;
    GlPrograms m_Programs;
    IntRect m_ScreenArea;
    GLuint m_White = 0;
    /// By [repeat][minified].
    std::array<std::array<GLuint, 2>, 2> m_Samplers{};
};
