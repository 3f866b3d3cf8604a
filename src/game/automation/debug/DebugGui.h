#pragma once

#include "base/Object.h"
#include "engine/render/DrawList.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class FontFile;
struct OverlayCanvas;

/// The developers' immediate-mode interface, drawn through the graphics device over all cameras. One context serves
/// the process: it is made when the first developer window draws, and lives in a Static, so that a test can start the
/// game afresh. Each frame it reads the engine's input before the interface does, lets the windows draw in their
/// frame hooks, and finishes before the frame is drawn. Where it lies under the pointer, or holds a press that began
/// on it, neither the interface nor the map gets the pointer.
class DebugGui final : public Object
{
public:
    DebugGui();
    ~DebugGui() override;
    DebugGui(const DebugGui&) = delete;
    DebugGui& operator=(const DebugGui&) = delete;

    /// Makes the context on first use.
    [[nodiscard]] static DebugGui& Instance();
    /// Whether the context has been made, without making it.
    [[nodiscard]] static bool Exists();

    /// Whether windows may draw now: between the frame's input and its drawing.
    [[nodiscard]] bool IsDrawing() const { return m_Drawing; }
    /// A text of one or more lines, wrapped at its window's edge.
    static void Text(std::string_view text);
    /// A button of that size in pixels, red or in the plain colours; true in the frame in which it is clicked. A
    /// label may end in "##" and something that tells apart buttons of the same text.
    bool Button(std::string_view label, Vec2 size, bool red = false);
    /// Where the latest frame drew the button of that label, in screen pixels from the bottom left.
    [[nodiscard]] std::optional<Rect> ButtonArea(std::string_view label) const;
    /// The labels of the buttons that the latest frame drew, in their order.
    [[nodiscard]] std::vector<std::string> Buttons() const;

    // For its frame steps.
    void BeginFrame();
    void EndFrame();

private:
    void LoadFont(float pixels);
    void Draw(const OverlayCanvas& canvas);

    /// The font file's bytes stay with it; the atlas only reads them.
    Ptr<FontFile> m_FontFile;
    Ptr<Texture> m_FontTexture;
    bool m_Drawing = false;
    std::vector<std::pair<std::string, Rect>> m_Buttons;
    std::vector<DrawVertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
};
