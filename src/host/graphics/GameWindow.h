#pragma once

#include "engine/render/Image.h"

#include <filesystem>
#include <memory>
#include <optional>

class GlDevice;
class GraphicsDevice;
struct SDL_Window;
union SDL_Event;

/// The desktop window with its GL context. It shows the game's screen, scaled and letterboxed, and posts the
/// player's mouse, fingers and keys to `Input`.
class GameWindow
{
public:
    struct Settings
    {
        /// None is 1600 x 900 or what fits the display; in full screen, the display's size.
        std::optional<ImageSize> size;
        bool fullscreen = false;
        /// No display is needed, and nothing is shown: for drawing into render textures.
        bool offscreen = false;
        /// Where the GL programs are kept between runs, as the driver built them; none keeps none.
        std::filesystem::path programs;
    };

    /// Throws a one-line reason when there is no display or no OpenGL ES 3. The window stays hidden until `Show`.
    explicit GameWindow(const Settings& settings);
    ~GameWindow();

    void Show();
    [[nodiscard]] ImageSize ScreenSize() const { return m_ScreenSize; }
    [[nodiscard]] GraphicsDevice& Device();

    /// Handles what has happened since the last call, after waiting up to `milliseconds` for something to happen.
    void PollEvents(int milliseconds = 0);
    [[nodiscard]] bool WasClosed() const { return m_Closed; }
    [[nodiscard]] bool IsMinimised() const { return m_Minimised; }
    /// Brings the window back from the task bar, to the front.
    void Restore();

    void BeginFrame();
    /// The game's screen as the frames have drawn it, before it is scaled to the window.
    [[nodiscard]] Image ReadScreen();
    /// Shows what the frame changed, if anything. Waiting for the display avoids tearing, but holds the frame rate down
    /// to its own.
    void Present(bool waitForDisplay);

    /// GLX's means to show parts of the back buffer without a swap, which would leave it undefined.
    struct SubBuffers
    {
        using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
        void* display;
        unsigned long window;
        Copy copy;
    };

private:
    /// Hands the heap's free pages back to the system as the window goes, after its GL context: software GL kept its
    /// textures and state in the heap, and the holes that they leave would stay resident, where the blocks of the next
    /// window and game would be placed rather than mapped on their own, as in a fresh process.
    struct FreePagesHandedBack
    {
        FreePagesHandedBack() = default;
        FreePagesHandedBack(const FreePagesHandedBack&) = delete;
        ~FreePagesHandedBack();
    };
    struct Video
    {
        explicit Video(bool offscreen);
        ~Video();
    };

    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void PostFinger(const SDL_Event& event) const;
    /// Where the game's screen lies in the window, in the window's pixels.
    [[nodiscard]] IntRect ScreenArea() const;
    /// From a share of the window's size, counted from its top left.
    [[nodiscard]] Vec2 ToScreen(Vec2 share) const;
    void PostMousePosition(int x, int y) const;

    FreePagesHandedBack m_FreePagesHandedBack;
    Video m_Video;
    ImageSize m_ScreenSize;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_Window;
    std::unique_ptr<void, void (*)(void*)> m_Context;
    std::unique_ptr<GlDevice> m_Device;
    std::optional<bool> m_WaitsForDisplay;
    bool m_Closed = false;
    bool m_Minimised = false;
    /// The window has to be shown again whole, as after it was uncovered or resized.
    bool m_Uncovered = true;
    /// None where every frame that changes something is swapped to the window whole.
    std::optional<SubBuffers> m_SubBuffers;
    /// The size that the back buffer was last drawn at.
    ImageSize m_BufferSize;
};
