/*
 * Runs ImGui on the engine: feeds it the screen size, time and pointer, and turns its draw data
 * into triangles for the overlay canvas. Two frame steps bracket the windows' drawing, BeginFrame
 * in the Services phase and EndFrame in the Panels phase, and they do nothing until something has
 * asked for the Instance. The overlay callback then reads the draw data that EndFrame left behind.
 * The engine counts y up from the bottom and ImGui down from the top, so positions are flipped on
 * the way in and out.
 */
#include "game/automation/debug/DebugGui.h"

#include "base/Ranges.h"
#include "base/Statics.h"
#include "engine/Frame.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "toolkit/text/UIFont.h"
#include "toolkit/widgets/controls/UICamera.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <span>

namespace
{
constexpr std::string_view kFontFile = "Fonts/Faces/Sans";
/// The text's height in pixels is the screen's height over this.
constexpr float kLinesPerScreen = 40;
/// ImGui's own font, and the sizes of its style, are made for this height.
constexpr float kStyleFontSize = 13;

// Empty until Instance fills it. Exists reads the same holder, so the frame steps can ask without
// creating a context.
struct Holder
{
    Ptr<DebugGui> gui;
};

// On a screen 1080 high, a point 80 above the bottom becomes 1000 below the top.
Vec2 ToImGui(Vec2 screenPoint)
{
    return {screenPoint.x, static_cast<float>(Screen::Height()) - screenPoint.y};
}

// ImGui's colours carry straight alpha, so the colour channels are multiplied by it here and alpha
// itself is kept. Adding 127 before the division rounds to the nearest value: 100 at alpha 129 is
// 50.59 and gives 51, where plain division would give 50.
Color32 Premultiplied(ImU32 color)
{
    const auto channel = [&](int shift) { return static_cast<unsigned>((color >> shift) & 0xFF); };
    const unsigned alpha = channel(IM_COL32_A_SHIFT);
    const auto times = [&](unsigned value) { return static_cast<std::uint8_t>((value * alpha + 127) / 255); };
    return {times(channel(IM_COL32_R_SHIFT)), times(channel(IM_COL32_G_SHIFT)), times(channel(IM_COL32_B_SHIFT)),
            static_cast<std::uint8_t>(alpha)};
}

/// The part of the viewport inside a clip rectangle of ImGui's (corners from the top left), in pixels from the bottom
/// left.
IntRect Scissor(const ImVec4& clip, const IntRect& viewport)
{
    // Edges are rounded outwards, so a partly covered pixel stays in, and are clamped to the
    // viewport. In a viewport 600 high at y 0, a clip from 100.5 to 200.2 becomes 100 to 201,
    // which is a rectangle at 600 - 201 = 399 with height 101. A clip wholly outside comes out
    // with no positive size, and Draw skips the empty ones.
    const int left = std::max(0, static_cast<int>(std::floor(clip.x)));
    const int right = std::min(viewport.width, static_cast<int>(std::ceil(clip.z)));
    const int top = std::max(0, static_cast<int>(std::floor(clip.y)));
    const int bottom = std::min(viewport.height, static_cast<int>(std::ceil(clip.w)));
    return {viewport.x + left, viewport.y + viewport.height - bottom, right - left, bottom - top};
}

/// The pointer as ImGui sees it: the mouse, or else the first finger.
void ReadPointer(ImGuiIO& io)
{
    // While a finger is on the screen it decides both position and button, even if there is a
    // mouse.
    const std::span<const Touch> touches = Input::Touches();
    const bool present = Input::MouseIsPresent() || !touches.empty() || Input::MouseHeld();
    const Vec2 at = ToImGui(touches.empty() ? Input::MousePosition() : touches.front().position);
    // -FLT_MAX is ImGui's own mark for no pointer; with it nothing stays hovered after the last
    // finger has gone.
    io.MousePos = present ? ImVec2(at.x, at.y) : ImVec2(-FLT_MAX, -FLT_MAX);
    io.MouseDown[0] = touches.empty() ? Input::MouseHeld() : touches.front().IsDown();
    io.MouseWheel = Input::Wheel();
}

void BeginDebugGuiFrame()
{
    if (DebugGui::Exists())
        DebugGui::Instance().BeginFrame();
}

void EndDebugGuiFrame()
{
    if (DebugGui::Exists())
        DebugGui::Instance().EndFrame();
}
} // namespace

// Before the interface's events, which must know whether ImGui holds the pointer, and finished before the drawing.
REGISTER_FRAME_STEP(FramePhase::Services, BeginDebugGuiFrame);
REGISTER_FRAME_STEP(FramePhase::Panels, EndDebugGuiFrame);

DebugGui& DebugGui::Instance()
{
    Holder& holder = Static<Holder>();
    if (!holder.gui)
        holder.gui = Make<DebugGui>();
    return *holder.gui;
}

bool DebugGui::Exists()
{
    return static_cast<bool>(Static<Holder>().gui);
}

DebugGui::DebugGui()
{
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Null names keep ImGui from writing its settings and log files, so window positions are not
    // remembered between runs.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.BackendRendererName = "Tarnwick";
    // Promises ImGui that each command's vertex offset is honoured, which lets a list outgrow the
    // range of 16-bit indices. Draw keeps the promise by adding VtxOffset to the indices.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    io.ConfigWindowsMoveFromTitleBarOnly = true;
    // A height of 1080 gives 27 pixels, and the style's sizes then grow by 27 / 13. A height of
    // 480 would give 12 and is raised to 13, so the style never shrinks. This is worked out once,
    // when the context is made.
    const float pixels = std::max(kStyleFontSize, std::round(static_cast<float>(Screen::Height()) / kLinesPerScreen));
    LoadFont(pixels);

    ImGui::StyleColorsDark();
    ImGuiStyle& style = ImGui::GetStyle();
    style.ScaleAllSizes(pixels / kStyleFontSize);
    style.WindowRounding = 0;
    style.Colors[ImGuiCol_WindowBg].w = 0.92f;
    Rendering::OverlayDrawing().Add(this, &DebugGui::Draw);
}

DebugGui::~DebugGui()
{
    ImGui::DestroyContext();
}

void DebugGui::LoadFont(float pixels)
{
    ImGuiIO& io = ImGui::GetIO();
    m_FontFile = Assets::Load<FontFile>(kFontFile);
    if (m_FontFile)
    {
        ImFontConfig config;
        // The bytes belong to the string inside m_FontFile. If the atlas owned them, it would free
        // memory that isn't its own.
        config.FontDataOwnedByAtlas = false;
        const std::string& bytes = m_FontFile->face.File();
        io.Fonts->AddFontFromMemoryTTF(const_cast<char*>(bytes.data()), static_cast<int>(bytes.size()), pixels,
                                       &config);
    }
    else
    {
        // A bare engine, as in a test, has no font of the game's.
        ImFontConfig config;
        config.SizePixels = pixels;
        io.Fonts->AddFontDefault(&config);
    }

    unsigned char* coverage = nullptr;
    int width = 0;
    int height = 0;
    // The atlas comes as one byte of coverage for each pixel, in memory that ClearTexData frees,
    // so the texture has to take it before that call. The texture's pointer serves as the id,
    // which Draw casts back.
    io.Fonts->GetTexDataAsAlpha8(&coverage, &width, &height);
    m_FontTexture = Make<Texture>(ImageSize{width, height});
    m_FontTexture->SetCoverage(0, 0, width, std::span(coverage, static_cast<std::size_t>(width) * height));
    io.Fonts->SetTexID(m_FontTexture.Get());
    io.Fonts->ClearTexData();
}

void DebugGui::BeginFrame()
{
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    io.DeltaTime = Time::RealDeltaTime();
    ReadPointer(io);
    ImGui::NewFrame();
    m_Buttons.clear();
    m_Drawing = true;
    // Read after NewFrame, which works the flag out from this frame's pointer and the windows as
    // they were last laid out.
    UICamera::SetCovered(io.WantCaptureMouse);
}

void DebugGui::EndFrame()
{
    // The context may first be made by a window that draws between the two frame steps. No frame
    // has been begun then, and the cleared flag keeps Render from being called without NewFrame.
    if (!std::exchange(m_Drawing, false))
        return;
    ImGui::Render();
}

void DebugGui::Text(std::string_view text)
{
    ImGui::PushTextWrapPos(0);
    // Passing both ends means that the view needs no terminator, and percent signs are printed as
    // they are.
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopTextWrapPos();
}

bool DebugGui::Button(std::string_view label, Vec2 size, bool red)
{
    if (red)
    {
        ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.75f, 0.12f, 0.1f, 1));
        ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ImVec4(0.88f, 0.2f, 0.16f, 1));
        ImGui::PushStyleColor(ImGuiCol_ButtonActive, ImVec4(0.6f, 0.08f, 0.06f, 1));
    }
    const std::string text(label);
    // Never wider than the room that its window leaves it, beside a scroll bar.
    const float width = std::min(size.x, ImGui::GetContentRegionAvail().x);
    const bool clicked = ImGui::Button(text.c_str(), ImVec2(width, size.y));
    if (red)
        ImGui::PopStyleColor(3);
    // The area is noted whether or not the button was clicked. On a screen 1080 high, a button
    // from 100 to 140 below the top has its lower edge at 1080 - 140 = 940.
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    const float height = static_cast<float>(Screen::Height());
    m_Buttons.emplace_back(text, Rect{min.x, height - max.y, max.x - min.x, max.y - min.y});
    return clicked;
}

std::optional<Rect> DebugGui::ButtonArea(std::string_view label) const
{
    // Labels are compared whole, including any "##" ending. If two buttons share one, the first
    // drawn wins.
    for (const auto& [name, area] : m_Buttons)
        if (name == label)
            return area;
    return std::nullopt;
}

std::vector<std::string> DebugGui::Buttons() const
{
    return Mapped(m_Buttons, &std::pair<std::string, Rect>::first);
}

void DebugGui::Draw(const OverlayCanvas& canvas)
{
    // The data is valid only from a Render until the next NewFrame, so there may be nothing to
    // draw yet.
    const ImDrawData* data = ImGui::GetDrawData();
    if (!data || !data->Valid || data->CmdListsCount == 0)
        return;
    const IntRect& viewport = canvas.viewport;
    // Maps pixels to the range -1 to 1: in a viewport 800 wide, x = 200 becomes 200 * 2 / 800 - 1
    // = -0.5. Vertically the result is taken from 1, because ImGui's y runs downwards.
    const Vec2 scale = 2.0f / Vec2(viewport.width, viewport.height);
    canvas.builder->BeginTriangles(canvas.target, viewport);
    for (const ImDrawList* list : std::span(data->CmdLists, data->CmdListsCount))
    {
        m_Vertices.clear();
        for (const ImDrawVert& vertex : list->VtxBuffer)
            m_Vertices.push_back({{vertex.pos.x * scale.x - 1, 1 - vertex.pos.y * scale.y},
                                  {vertex.uv.x, 1 - vertex.uv.y},
                                  1,
                                  Premultiplied(vertex.col)});
        const std::uint32_t first = canvas.builder->AddVertices(m_Vertices);
        for (const ImDrawCmd& command : list->CmdBuffer)
        {
            if (command.UserCallback || command.ElemCount == 0)
                continue;
            DrawState state;
            state.textures[0] = static_cast<Texture*>(command.TextureId);
            state.scissor = Scissor(command.ClipRect, viewport);
            if (state.scissor.IsEmpty())
                continue;
            m_Indices.clear();
            // ImGui's indices count from the command's own offset within its list, while the
            // builder's vertices are shared by the lists. With `first` at 300 and an offset of 0,
            // index 5 becomes 305.
            for (const ImDrawIdx index : std::span(list->IdxBuffer.Data + command.IdxOffset, command.ElemCount))
                m_Indices.push_back(first + command.VtxOffset + index);
            canvas.builder->AddTriangles(state, m_Indices);
        }
    }
}
