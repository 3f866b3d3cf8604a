#pragma once

#include "game/gui/windows/UIBaseWindow.h"

#include <optional>

class DebugGui;

/// Base of the developers' windows that are drawn in immediate mode (`DebugGui`): texts and buttons one under another,
/// drawn anew in every frame while the window shows, over the screen's left side. Its layout holds nothing to see.
class UIImmediateModeWindow : public UIBaseWindow
{
protected:
    /// Lays out the window's contents between ImGui's begin and end of it.
    virtual void DrawGui(DebugGui& gui) = 0;
    /// Whether it is drawn in this frame: while it is open, unless it says otherwise.
    [[nodiscard]] virtual bool IsShown() const { return IsOpen(); }
    /// Where it stands and how large it is, in ImGui's pixels from the top left: the left third of the screen.
    [[nodiscard]] virtual Rect Area() const;
    /// Between its edges and its contents, in pixels; ImGui's own unless it says otherwise.
    [[nodiscard]] virtual std::optional<Vec2> Padding() const { return std::nullopt; }

    /// The size of a button from the fractions of the screen's width and height that it takes.
    [[nodiscard]] static Vec2 ScreenShare(float width, float height);
    /// A button that closes the window.
    void CloseButton(DebugGui& gui, std::string_view label, Vec2 size, bool red = false);

private:
    void EachFrame() override;
};
