#include "game/automation/debug/UIImmediateModeWindow.h"

#include "base/Log.h"
#include "engine/render/Screen.h"
#include "game/automation/debug/DebugGui.h"

#include <imgui.h>

namespace
{
constexpr ImGuiWindowFlags kFlags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                                    ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings;
} // namespace

Rect UIImmediateModeWindow::Area() const
{
    return {0, 0, static_cast<float>(Screen::Width()) / 3, static_cast<float>(Screen::Height())};
}

Vec2 UIImmediateModeWindow::ScreenShare(float width, float height)
{
    return {static_cast<float>(Screen::Width()) * width, static_cast<float>(Screen::Height()) * height};
}

void UIImmediateModeWindow::CloseButton(DebugGui& gui, std::string_view label, Vec2 size, bool red)
{
    if (gui.Button(label, size, red))
        Close();
}

void UIImmediateModeWindow::EachFrame()
{
    DebugGui& gui = DebugGui::Instance();
    if (!IsShown() || !gui.IsDrawing())
        return;
    const Rect area = Area();
    ImGui::SetNextWindowPos(ImVec2(area.x, area.y));
    ImGui::SetNextWindowSize(ImVec2(area.width, area.height));
    const std::optional<Vec2> padding = Padding();
    if (padding)
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(padding->x, padding->y));
    // Named after the window, so that each keeps its own scrolling.
    // ImGui's own checks abort on a window that is begun and not ended, so what the contents throw stops here.
    const bool shown = ImGui::Begin(Name().c_str(), nullptr, kFlags);
    if (padding)
        ImGui::PopStyleVar();
    if (shown)
        Guarded(*this, [&] { DrawGui(gui); });
    ImGui::End();
}
