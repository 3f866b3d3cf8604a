/*
 * Opens an SDL window with an OpenGL ES context and carries input one way and pictures the other.
 * Polling drains SDL's queue into flags and Input posts, with pointer positions converted to the
 * game's screen, whose origin is at the bottom left. A frame runs from BeginFrame, which tells the
 * device where the screen lies in the window, through the drawing to Present, which shows the
 * parts that the device reports as changed. Events and resizes meet that path in m_Uncovered,
 * which makes the next Present show everything.
 */
#include "host/graphics/GameWindow.h"

#include "engine/input/Input.h"
#include "host/graphics/GlDevice.h"

#include <SDL.h>

#include <algorithm>
#include <malloc.h>
#include <stdexcept>
#include <string>
#include <string_view>

namespace
{
constexpr ImageSize kDefaultSize{1600, 900};
/// Left free for the window's frame.
constexpr int kFrameAllowance = 48;

[[noreturn]] void Fail(const std::string& what)
{
    // SDL_GetError tells of the latest failure, so this has to be called before any further SDL
    // call.
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

/// The largest size of the same shape that fits the room.
ImageSize Fitted(ImageSize size, ImageSize room)
{
    // Cross-multiplying compares the shapes without fractions. 1600 x 900 in a room of 1366 x 720
    // gives 1152000 against 1229400, so the height limits it and the result is 1280 x 720. The
    // limiting side is taken from the room as it is, and the other is kept at 1 or more.
    if (size.width * room.height > room.width * size.height)
        return {room.width, std::max(1, size.height * room.width / size.width)};
    return {std::max(1, size.width * room.height / size.height), room.height};
}

bool IsDriver(std::string_view name)
{
    return name == SDL_GetCurrentVideoDriver();
}

ImageSize ChooseSize(const GameWindow::Settings& settings)
{
    SDL_Rect display{};
    // The order matters: a size that was asked for wins even in full screen, and the display is
    // queried only when its bounds are needed. If that query fails, the default size is used.
    if (settings.size || IsDriver("offscreen") || SDL_GetDisplayBounds(0, &display) != 0)
        return settings.size.value_or(kDefaultSize);
    if (settings.fullscreen)
        return {display.w, display.h};
    SDL_GetDisplayUsableBounds(0, &display);
    // The default size also caps the room, so a large display does not enlarge the window. A
    // usable area of 1366 x 768 leaves 720 in height and gives 1280 x 720.
    return Fitted(kDefaultSize, {std::min(display.w, kDefaultSize.width),
                                 std::min(display.h - kFrameAllowance, kDefaultSize.height)});
}

SDL_Window* CreateWindow(ImageSize size, bool fullscreen)
{
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // No depth buffer is asked for, which saves its memory.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    if (fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window =
        SDL_CreateWindow("Tarnwick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
    if (!window)
        Fail("Cannot open a window with OpenGL ES 3");
    return window;
}

/// Where the context is GLX's and can copy parts of the back buffer to the window, which then keeps what it drew.
std::optional<GameWindow::SubBuffers> SubBuffersOfCurrentContext()
{
    if (!IsDriver("x11"))
        return std::nullopt;
    using Display = void* (*)();
    using Drawable = unsigned long (*)();
    using Extensions = const char* (*)(void*, int);
    // These calls answer for the current context, so one has to be current. A context made through
    // EGL has no GLX display, and the test below then turns to whole swaps.
    const auto display = reinterpret_cast<Display>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
    const auto drawable = reinterpret_cast<Drawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
    const auto extensions = reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    const auto copy = reinterpret_cast<GameWindow::SubBuffers::Copy>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    if (!display || !drawable || !extensions || !copy || !display() || drawable() == 0)
        return std::nullopt;
    // Only the screen's number is asked for, which the default screen's will do for the extension's name.
    const char* names = extensions(display(), 0);
    // A function's address alone proves nothing, since GLX may hand one out for an extension that
    // it lacks; the extension's name has to be listed as well.
    if (!names || std::string_view(names).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos)
        return std::nullopt;
    return GameWindow::SubBuffers{display(), drawable(), copy};
}

void PostKey(const SDL_KeyboardEvent& event)
{
    const SDL_Keycode code = event.keysym.sym;
    // Backspace alone lets key repeats through, so holding it goes on deleting, while a held
    // Escape or Return counts once.
    if (code == SDLK_BACKSPACE)
        Input::Post(Input::KeyPressed{Key::Backspace});
    else if (!event.repeat && (code == SDLK_ESCAPE || code == SDLK_AC_BACK))
        Input::Post(Input::KeyPressed{Key::Escape});
    else if (!event.repeat && (code == SDLK_RETURN || code == SDLK_KP_ENTER))
        Input::Post(Input::KeyPressed{Key::Return});
}
} // namespace

GameWindow::FreePagesHandedBack::~FreePagesHandedBack()
{
    // Runs last of the members' destructors, because its member is declared first, so what the
    // context and SDL freed can be handed back too.
    malloc_trim(0);
}

GameWindow::Video::Video(bool offscreen)
{
    // The last argument keeps a value that the user has already set in the environment.
    SDL_setenv("EGL_LOG_LEVEL", "fatal", 0);
    // SDL would otherwise turn SIGINT and SIGTERM into quit events through handlers of its own,
    // where MainLoop installs its own.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Without this a touch would arrive twice, as a finger and as a made-up mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window into focus also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Left to itself SDL falls back on drawing off screen, and the game would run unseen.
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("Cannot open the display");
}

GameWindow::Video::~Video()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GameWindow::GameWindow(const Settings& settings)
    : m_Video(settings.offscreen), m_ScreenSize(ChooseSize(settings)),
      m_Window(CreateWindow(m_ScreenSize, settings.fullscreen), SDL_DestroyWindow),
      m_Context(SDL_GL_CreateContext(m_Window.get()), SDL_GL_DeleteContext)
{
    if (!m_Context)
        Fail("Cannot start OpenGL ES 3");
    SDL_SetWindowMinimumSize(m_Window.get(), 160, 90);
    SDL_StopTextInput();
    // The raw pointers stay valid for the device's whole life, since m_Device is declared after
    // the window and the context and so goes before them.
    m_Device = std::make_unique<GlDevice>([window = m_Window.get(), context = m_Context.get()] {
        // SDL returns at once where they are current already.
        SDL_GL_MakeCurrent(window, context);
    });
    m_Device->KeepProgramsIn(settings.programs);
    // The context that was just created is current here, which the GLX queries rely on.
    m_SubBuffers = SubBuffersOfCurrentContext();
    // Off screen the window is a buffer of its own, which no swap changes.
    m_Device->SetWindowKeepsPicture(m_SubBuffers || IsDriver("offscreen"));
}

GameWindow::~GameWindow() = default;

void GameWindow::Show()
{
    SDL_ShowWindow(m_Window.get());
}

void GameWindow::Restore()
{
    SDL_RestoreWindow(m_Window.get());
    SDL_RaiseWindow(m_Window.get());
}

GraphicsDevice& GameWindow::Device()
{
    return *m_Device;
}

void GameWindow::PollEvents(int milliseconds)
{
    // SDL sends typed text only while its text input is on, so its state is brought in line with
    // the game's before waiting for events.
    if (Input::IsTextInputActive() && !SDL_IsTextInputActive())
        SDL_StartTextInput();
    else if (!Input::IsTextInputActive() && SDL_IsTextInputActive())
        SDL_StopTextInput();

    SDL_Event event;
    // Only the first event is waited for; the rest of the queue is then emptied without waiting.
    // With 0 milliseconds an empty queue returns at once.
    for (bool more = SDL_WaitEventTimeout(&event, milliseconds); more; more = SDL_PollEvent(&event))
        Handle(event);
}

void GameWindow::Handle(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_QUIT: m_Closed = true; break;
    case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event); break;
    case SDL_MOUSEMOTION: PostMousePosition(event.motion.x, event.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // The position goes first, so that the press or release lands where the pointer is now.
        // Other buttons than the left only move it.
        PostMousePosition(event.button.x, event.button.y);
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::Post(Input::MouseButton{event.type == SDL_MOUSEBUTTONDOWN});
        break;
    case SDL_MOUSEWHEEL: Input::Post(Input::WheelTurned{event.wheel.preciseY}); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: PostFinger(event); break;
    case SDL_KEYDOWN: PostKey(event.key); break;
    case SDL_TEXTINPUT: Input::Post(Input::TextTyped{event.text.text}); break;
    default: break;
    }
}

void GameWindow::HandleWindowEvent(int kind)
{
    if (kind == SDL_WINDOWEVENT_MINIMIZED)
        m_Minimised = true;
    else if (kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED || kind == SDL_WINDOWEVENT_SHOWN)
        m_Minimised = false;
    else if (kind == SDL_WINDOWEVENT_EXPOSED || kind == SDL_WINDOWEVENT_SIZE_CHANGED)
        m_Uncovered = true;
    else if (kind == SDL_WINDOWEVENT_LEAVE)
        Input::Post(Input::MouseLeft{});
}

void GameWindow::PostFinger(const SDL_Event& event) const
{
    // A touch pad reports fingers too, but moves the mouse.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                             : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
    // SDL gives a finger's place as a share of the window from 0 to 1, which is what ToScreen
    // takes.
    Input::Post(Input::FingerChanged{event.tfinger.fingerId, ToScreen({event.tfinger.x, event.tfinger.y}), phase});
}

void GameWindow::PostMousePosition(int x, int y) const
{
    ImageSize window;
    SDL_GetWindowSize(m_Window.get(), &window.width, &window.height);
    // The half moves the point to the middle of its pixel. Dividing by the window's size in SDL's
    // own units gives a share that also holds where the drawable has more pixels, as on
    // high-density displays.
    Input::Post(Input::MouseMoved{ToScreen((Vec2(x, y) + 0.5f) / Vec2(window.width, window.height))});
}

IntRect GameWindow::ScreenArea() const
{
    ImageSize window;
    SDL_GL_GetDrawableSize(m_Window.get(), &window.width, &window.height);
    const ImageSize shown = Fitted(m_ScreenSize, window);
    // A 1600 x 900 screen in a window of 1600 x 1000 lies at (0, 50), with bars of 50 pixels above
    // and below.
    return {(window.width - shown.width) / 2, (window.height - shown.height) / 2, shown.width, shown.height};
}

Vec2 GameWindow::ToScreen(Vec2 share) const
{
    ImageSize window;
    SDL_GL_GetDrawableSize(m_Window.get(), &window.width, &window.height);
    const IntRect area = ScreenArea();
    // The share counts down from the top, while the game's screen and GL count up from the bottom,
    // so y is turned over. In a window of 1600 x 1000 with a 1600 x 900 screen, the share (0.5,
    // 0.5) is pixel (800, 500) and becomes (800, 450). Points on the bars fall outside the
    // screen's range and are not clamped.
    const Vec2 pixel = Vec2(share.x, 1 - share.y) * Vec2(window.width, window.height);
    return (pixel - Vec2(area.x, area.y)) / Vec2(area.width, area.height) *
           Vec2(m_ScreenSize.width, m_ScreenSize.height);
}

void GameWindow::BeginFrame()
{
    ImageSize window;
    SDL_GL_GetDrawableSize(m_Window.get(), &window.width, &window.height);
    // Only a swap has the driver take the window's new size for its back buffer, which is drawn anew whole then.
    if (m_SubBuffers && std::exchange(m_BufferSize, window) != window)
    {
        SDL_GL_MakeCurrent(m_Window.get(), m_Context.get());
        SDL_GL_SwapWindow(m_Window.get());
        m_Uncovered = true;
    }
    m_Device->SetScreenArea(ScreenArea(), window);
    m_Device->BeginFrame();
}

Image GameWindow::ReadScreen()
{
    return m_Device->ReadScreen();
}

void GameWindow::Present(bool waitForDisplay)
{
    SDL_GL_MakeCurrent(m_Window.get(), m_Context.get());
    // The optional starts empty and so differs from either value: the first call sets the
    // interval, and later ones only when the wish changes.
    if (std::exchange(m_WaitsForDisplay, waitForDisplay) != waitForDisplay)
        SDL_GL_SetSwapInterval(waitForDisplay ? 1 : 0);
    // A frame that changed nothing leaves the window as it is, unless the system has lost what it showed.
    const std::vector<IntRect> shown = m_Device->ShowScreen(std::exchange(m_Uncovered, false));
    if (shown.empty())
        return;
    if (m_SubBuffers)
        for (const IntRect& part : shown)
            m_SubBuffers->copy(m_SubBuffers->display, m_SubBuffers->window, part.x, part.y, part.width, part.height);
    else if (!IsDriver("offscreen"))
        SDL_GL_SwapWindow(m_Window.get());
    // Off screen nothing waits for the picture, and undrawn frames would pile up in the driver.
    if (IsDriver("offscreen"))
        glFinish();
}
