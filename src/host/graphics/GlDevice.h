#pragma once

#include "engine/render/GraphicsDevice.h"
#include "host/graphics/GlPrograms.h"
#include "host/graphics/GlTexture.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

/// Draws lists with OpenGL ES 3. The context must be current for as long as the device lives.
class GlDevice final : public GraphicsDevice
{
public:
    GlDevice();

    /// The part of the window, in its pixels, that shows the game's screen.
    void SetScreenArea(const IntRect& area) { m_ScreenArea = area; }
    /// Blackens the whole window, the bars beside the screen included.
    void ClearWindow();

    void Draw(const DrawList& list) override;
    Image ReadPixels(Texture& target) override;

private:
    void CreateSamplers();
    void BeginPass(const DrawPass& pass);
    void DrawOne(const DrawPass& pass, const DrawCall& call);
    void BindTexture(GLuint unit, Texture* texture, bool repeat, bool minified);
    /// Notes the textures that the list draws, and whether any call samples their full size.
    void NoteUses(const DrawList& list);
    [[nodiscard]] bool NeedsFullSize(const Texture* texture) const;
    [[nodiscard]] IntRect OnTarget(const DrawPass& pass, const IntRect& area) const;

    GlTexture::ContextToken m_Context = std::make_shared<bool>();
    GlPrograms m_Programs;
    IntRect m_ScreenArea;
    GLuint m_White = 0;
    /// By [repeat][minified].
    std::array<std::array<GLuint, 2>, 2> m_Samplers{};
    /// Those of the list being drawn, with whether their full size is sampled.
    std::vector<std::pair<Texture*, bool>> m_Uses;
    std::uint64_t m_Lists = 0;
};
