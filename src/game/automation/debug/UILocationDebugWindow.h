#pragma once

#include "game/automation/debug/UIImmediateModeWindow.h"

/// For developers: the event maps side by side in four columns over the whole screen, their states, buttons that
/// start them, end them at once in defeat or victory and switch to them, and one back to the main map. Drawn only while
/// it is on top. Opened by name only.
class UILocationDebugWindow final : public UIImmediateModeWindow
{
public:
    static void Describe(Fields<UILocationDebugWindow>& fields) {}

private:
    static constexpr int kColumns = 4;

    void OnOpened(const Any& context) override;
    void DrawGui(DebugGui& gui) override;
    [[nodiscard]] bool IsShown() const override { return IsFocused(); }
    [[nodiscard]] Rect Area() const override;
    [[nodiscard]] std::optional<Vec2> Padding() const override { return Vec2(0, 0); }
    void DrawColumn(DebugGui& gui, int column);

    float m_ColumnWidth = 1;
    /// Of a button: a column wide, a tenth of the screen high.
    Vec2 m_DefaultStyle{1, 1};
};
