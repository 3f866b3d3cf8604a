#pragma once

#include "game/automation/debug/UIImmediateModeWindow.h"

class TransportEngine;

/// For developers: each of the player's engines with its modification level and what keeps it from the next, and a
/// button that buys the next. Opened by name only.
class UIDebugEngineModWindow final : public UIImmediateModeWindow
{
public:
    static void Describe(Fields<UIDebugEngineModWindow>& fields) {}

private:
    void OnOpened(const Any& context) override;
    void DrawGui(DebugGui& gui) override;
    void DrawEngine(DebugGui& gui, const Ref<TransportEngine>& engine);

    /// As the player had them when the window opened.
    std::vector<Ref<TransportEngine>> m_Engines;
    std::string m_StringBuilder;
};
