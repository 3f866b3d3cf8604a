/*
 * Lists engines with their modification level and the error that stands against an upgrade, and
 * upgrades one on a click. The list is copied at the opening, so an engine added later is missing
 * until the window opens again. In each frame the modification controller checks an engine before
 * its text is drawn, and the same controller carries out the upgrade.
 */
#include "game/automation/debug/UIDebugEngineModWindow.h"

#include "base/Format.h"
#include "base/Log.h"
#include "engine/scene/Fields.h"
#include "game/automation/debug/DebugGui.h"
#include "game/common/GameError.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/workshop/TransportModificationController.h"

#include <imgui.h>

REGISTER_CLASS(UIDebugEngineModWindow);

namespace
{
// Follows the current font, so it is worked out at each drawing: a font size of 16 gives a width
// of 128.
Vec2 ButtonSize()
{
    return {ImGui::GetFontSize() * 8, ImGui::GetFrameHeight()};
}
} // namespace

void UIDebugEngineModWindow::OnOpened(const Any& context)
{
    m_StringBuilder.reserve(256);
    m_Engines.assign(TransportManager::Instance()->Engines().begin(), TransportManager::Instance()->Engines().end());
}

void UIDebugEngineModWindow::DrawGui(DebugGui& gui)
{
    DebugGui::Text("DEBUG ENGINE MOD WINDOW");
    CloseButton(gui, "Close", ButtonSize());
    for (const Ref<TransportEngine>& engine : m_Engines)
    {
        ImGui::NewLine();
        if (engine)
            DrawEngine(gui, engine);
    }
}

void UIDebugEngineModWindow::DrawEngine(DebugGui& gui, const Ref<TransportEngine>& engine)
{
    TransportModificationController& modifications = TransportManager::Instance()->ModificationController();
    Ptr<GameError> error;
    // Only the error is used; nothing after "error:" in the text means that the check left none.
    modifications.CheckUpgradeEngine(engine, &error);
    m_StringBuilder =
        Format("Engine\nEngine (item_id:{0})\n- name: {1}\n- level: {2}/{3}\nerror: {4}\n",
               engine->ItemData()->m_itemId, engine->ItemData()->m_itemDev2DevKey, engine->Modification().Level(),
               engine->Modification().MaxLevel(), error ? error->ToString() : "");
    DebugGui::Text(m_StringBuilder);

    // The id after ## is the engine's own and not its item's, so that engines of the same item can
    // have separate buttons.
    if (!gui.Button(Format("Upgrade##{0}", engine->Id()), ButtonSize()))
        return;
    // Drops the check's error, so that the log cannot show it as the outcome of the upgrade.
    error = nullptr;
    if (modifications.UpgradeEngine(engine, &error))
        Log::Info("UpgradeEngine SUCCEEDED");
    else
        Log::Error(Format("UpgradeEngine ERROR:{0}", error ? error->ToString() : "none"));
}
