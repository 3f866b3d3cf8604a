#pragma once

#include "game/automation/debug/UIImmediateModeWindow.h"

class Research;

/// For developers: every research with its state and times, buttons that start it and finish it at once, and buttons
/// that add research points. Opened by name only.
class UIDebugResearchWindow final : public UIImmediateModeWindow
{
public:
    static void Describe(Fields<UIDebugResearchWindow>& fields) {}

private:
    void OnOpened(const Any& context) override { m_StringBuilder.reserve(256); }
    void DrawGui(DebugGui& gui) override;
    void DrawResearch(DebugGui& gui, const Ref<Research>& research);

    std::string m_StringBuilder;
    /// Of a button: an eighth of the screen's width, a sixteenth of its height.
    Vec2 m_LayoutOptions = ScreenShare(1.0f / 8, 1.0f / 16);
};
