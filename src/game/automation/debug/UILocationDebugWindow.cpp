/*
 * Fills the screen with four columns: the locations' states, buttons that start them, buttons that
 * end them, and buttons that switch to one. Opening the window fixes the sizes of columns and
 * buttons; each frame then draws four child regions side by side, which DrawColumn fills by their
 * number. Each column copies the location list anew, so a click in one can already show in the
 * columns after it.
 */
#include "game/automation/debug/UILocationDebugWindow.h"

#include "base/Format.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "game/automation/debug/DebugGui.h"
#include "game/core/GameManager.h"
#include "game/locations/Location.h"
#include "game/locations/LocationManager.h"

#include <imgui.h>

REGISTER_CLASS(UILocationDebugWindow);

void UILocationDebugWindow::OnOpened(const Any& context)
{
    // Measured once an opening, unlike Area(), which asks for the screen's size at each call. A
    // screen of 1920 by 1080 gives columns 480 wide and buttons of 480 by 108.
    m_ColumnWidth = static_cast<float>(Screen::Width()) / kColumns;
    m_DefaultStyle = {m_ColumnWidth, static_cast<float>(Screen::Height()) / 10};
}

Rect UILocationDebugWindow::Area() const
{
    return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

void UILocationDebugWindow::DrawGui(DebugGui& gui)
{
    for (int column = 0; column < kColumns; ++column)
    {
        // Without this ImGui would put the child below the previous one. The spacing is 0 because
        // four quarters already fill the width; any gap would push the last column over the edge.
        if (column > 0)
            ImGui::SameLine(0, 0);
        // Each column with a margin of its own, so that their buttons stand apart.
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImGui::GetStyle().ItemSpacing);
        // Child ids count from 1, as ImGui does not accept 0 for one. The flag is needed because a
        // child without a border otherwise ignores the padding pushed above.
        ImGui::BeginChild(column + 1, ImVec2(m_ColumnWidth, static_cast<float>(Screen::Height())), false,
                          ImGuiWindowFlags_AlwaysUseWindowPadding);
        DrawColumn(gui, column);
        ImGui::EndChild();
        ImGui::PopStyleVar();
    }
}

void UILocationDebugWindow::DrawColumn(DebugGui& gui, int column)
{
    // A copy, since a start or a switch may change the list.
    const std::vector<Ptr<Location>> locations = LocationManager::Instance()->Locations();
    switch (column)
    {
    case 0:
        for (const Ptr<Location>& location : locations)
            DebugGui::Text(location->ToString());
        break;
    case 1:
        for (const Ptr<Location>& location : locations)
            if (gui.Button(Format("Start location {0}", location->ItemId()), m_DefaultStyle))
                LocationManager::Instance()->StartLocation(location->ItemId());
        break;
    case 2:
        // Two loops over the same copy, so all defeat buttons stand above the first victory
        // button.
        for (const Ptr<Location>& location : locations)
            if (gui.Button(Format("Instant Defeat {0}", location->ItemId()), m_DefaultStyle))
                location->InstantDefeat();
        for (const Ptr<Location>& location : locations)
            if (gui.Button(Format("Instant Victory {0}", location->ItemId()), m_DefaultStyle))
                location->InstantVictory();
        break;
    default:
        CloseButton(gui, "CLOSE", m_DefaultStyle, true);
        // The map is asked first, so on the main map the button is not even drawn. The loop below
        // leaves out the current location in the same way.
        if (!GameManager::IsOnMainMap() && gui.Button("Load Default", m_DefaultStyle))
            GameManager::Instance()->LoadLocation(Location::DEFAULT_ITEM_ID);
        for (const Ptr<Location>& location : locations)
            if (location->ItemId() != GameManager::LocationItemId() &&
                gui.Button(Format("Load {0}", location->ItemId()), m_DefaultStyle))
                GameManager::Instance()->LoadLocation(location->ItemId());
    }
}
