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

    /// Where the window's back buffer keeps what is drawn into it, as where it is shown by copies rather than swaps:
    /// the frames then draw the screen straight into it. Otherwise they draw into a picture of its own, which is
    /// copied there whole to be shown.
    void SetWindowKeepsPicture(bool keeps) { m_WindowKeepsPicture = keeps; }
    /// Where its programs are kept between runs (`GlPrograms::KeepIn`).
    void KeepProgramsIn(std::filesystem::path folder) { m_Programs.KeepIn(std::move(folder)); }
    /// The window's size, and the part of it, in its pixels, that shows the game's screen.
    void SetScreenArea(const IntRect& area, ImageSize window)
    {
        m_ScreenArea = area;
        m_WindowSize = window;
    }
    /// The next list is a frame, which starts on black wherever it draws the screen.
    void BeginFrame() { m_FrameBegun = true; }
    /// Readies the window's back buffer to show what has changed of the screen since the last call, and returns
    /// those parts of the window, in its pixels from the bottom left: none when nothing has, and the whole window when
    /// it was `uncovered`, or when the back buffer is swapped and so keeps nothing.
    [[nodiscard]] std::vector<IntRect> ShowScreen(bool uncovered);
    /// The screen's picture, as frames and other draws have left it.
    [[nodiscard]] Image ReadScreen();

    void Draw(const DrawList& list) override;
    [[nodiscard]] bool KeepsScreen() const override;
    Image ReadPixels(Texture& target) override;
    [[nodiscard]] Preparer PictureForm() const override { return &GlTexture::Prepare; }
    [[nodiscard]] SlotPreparer SlotForm() const override { return &GlTexture::PrepareForSlot; }
    [[nodiscard]] BandPreparer BandForm() const override { return &GlTexture::PrepareBand; }
    [[nodiscard]] int SizesRead(float shrink) const override;
    void StoreBandsAhead(Texture& texture) override;

private:
    void CreateSamplers();
    /// Whether the screen's picture is no longer that of the last frame, as after a resize.
    [[nodiscard]] bool PictureIsLost() const;
    /// Makes the screen's picture anew where it is lost. Returns whether it did.
    bool PrepareScreen();
    /// The parts of the screen's picture that the list draws, which a frame blackens first.
    [[nodiscard]] std::vector<IntRect> PartsToDraw(const DrawList& list);
    void BeginPass(const DrawPass& pass);
    /// Draws a pass for the screen into its picture, only within those parts.
    void DrawOnScreen(const DrawList& list, const DrawPass& pass, const std::vector<IntRect>& parts);
    void Copy(Texture& picture, Texture& page, const IntRect& area);
    void Prepare(const DrawCall& call);
    void DrawWithin(const DrawCall& call, const IntRect& scissor);
    /// For a draw that reads so many of its sizes (`GlTexture::Bind`).
    void BindTexture(GLuint unit, Texture* texture, bool repeat, int sizes);
    /// From the screen's pixels to the picture's, or to a render texture's, which are the same.
    [[nodiscard]] IntRect OnTarget(const DrawPass& pass, const IntRect& area) const;

    GlTexture::ContextToken m_Context;
    GlPrograms m_Programs;
    IntRect m_ScreenArea;
    ImageSize m_WindowSize;
    bool m_WindowKeepsPicture = false;
    /// Where the screen's picture lies: in the window's back buffer, or in a texture of its own (`m_Screen`), of the
    /// screen's part's size either way. The frames draw into it only what they change.
    GLuint m_Screen = 0;
    GLuint m_ScreenBuffer = 0;
    IntRect m_Picture;
    ImageSize m_PictureWindow;
    bool m_HasPicture = false;
    bool m_FrameBegun = false;
    /// The parts of the picture that have changed since it was last shown, in its framebuffer's pixels.
    std::vector<IntRect> m_Changed;
    GLuint m_White = 0;
    /// Of the vertices' buffer and the indices'.
    std::array<std::size_t, 2> m_BufferBytes{};
    /// Each pixel of a shrunk picture reads the one size nearest its own, rather than blending two.
    bool m_NearestSize = false;
    /// By [repeat][minified].
    std::array<std::array<GLuint, 2>, 2> m_Samplers{};
};
