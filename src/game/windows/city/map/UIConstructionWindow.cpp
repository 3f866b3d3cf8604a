/*
 * Fills and places the shared frame of the building windows. A derived window calls ShowPrice once
 * it knows its subject; that lays out the time and the cells, then calls the virtual MakeRoomFor,
 * where a subclass may grow the frame in its own way. PlaceOver works on the window's bounds as
 * they are when it is called, so it belongs after whatever changes the size.
 */
#include "game/windows/city/map/UIConstructionWindow.h"

#include "base/Ranges.h"
#include "engine/render/Camera.h"
#include "game/common/ToolsScene.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/display/UIResizer.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/WindowKit.h"
#include "game/hud/bottom/BottomHUDView.h"
#include "game/hud/bottom/BottomRightPanel.h"
#include "game/quests/guide/GuideAnswers.h"
#include "toolkit/widgets/UISprite.h"

#include <optional>

REGISTER_CLASS(UIConstructionWindow);

namespace
{
/// The top of the lower HUD's row of buttons as the camera sees it, which depends on the device's HUD scale.
std::optional<float> LowerHudTop(const Camera& camera)
{
    // Without the HUD, its right panel, the depot button or the interface camera there is nothing
    // to measure, and the caller keeps its fixed margin.
    const GUIManager& gui = *GUIManager::Instance();
    const Ref<BottomHUDView> hud = gui.BottomHudPanel();
    const Ref<BottomRightPanel> buttons = hud ? hud->RightPanel() : nullptr;
    if (!buttons || !buttons->m_DepoButton || !gui.m_InterfaceCamera)
        return std::nullopt;
    const Bounds button = AbsoluteWidgetBounds(buttons->m_DepoButton->GetSceneObject());
    return Tools::ConvertFromOneCameraToAnother(*gui.m_InterfaceCamera, camera, button.max).y;
}
} // namespace

void UIConstructionWindow::Describe(Fields<UIConstructionWindow>& fields)
{
    fields.Required("m_closeButton", &UIConstructionWindow::m_closeButton);
    fields.Required("m_StartButton", &UIConstructionWindow::m_StartButton);
    fields.Optional("m_WindowCaption", &UIConstructionWindow::m_WindowCaption);
    fields.Required("m_resourceList", &UIConstructionWindow::m_resourceList);
    fields.Required("m_Time", &UIConstructionWindow::m_Time);
    fields.Optional("m_Image", &UIConstructionWindow::m_Image);
    fields.Optional("m_resizeBackgrounds", &UIConstructionWindow::m_resizeBackgrounds);
    fields.Optional("m_resizeObjects", &UIConstructionWindow::m_resizeObjects);
}

// The order matters: cells are named before Reposition sorts them, and room is made last, when
// their number is known. The cells are returned so that a subclass can adjust them one by one.
std::vector<Ref<UIResourceItem>> UIConstructionWindow::ShowPrice(const Pay& price, int seconds,
                                                                 const PriceRowStyle& style)
{
    ShowDuration(*m_Time, seconds, "TinyResourceItem");
    auto cells = FillPriceRow(*m_resourceList, price, style);
    // The grid goes by name: money first, then the items in the price's order.
    for (int index = 0; const Ref<UIResourceItem>& cell : cells)
        cell->GetSceneObject().SetName(Format("{0:D3}", index++));
    m_resourceList->Reposition();
    if (const Ref<UISprite> face = m_StartButton->GetComponentInChildren<UISprite>())
        face->SetSpriteName(std::string(PriceButtonSprite(price)));
    MakeRoomFor(CountOf(cells));
    return cells;
}

void UIConstructionWindow::MakeRoomFor(int cellCount)
{
    // Zero or less means that the row fits, and the frame keeps its size.
    const float extra = PriceRowOverhang(*m_resourceList, cellCount);
    if (extra <= 0)
        return;
    WidenFrame(m_resizeBackgrounds, m_resizeObjects, extra);
    std::ranges::for_each(GetComponentsInChildren<UIResizer>(), &UIResizer::UpdateSize);
}

void UIConstructionWindow::ShowPicture(int itemId)
{
    if (m_Image)
        m_Image->SetTextureId(itemId);
}

void UIConstructionWindow::AnswerGuide(const std::vector<int>& ids, int ownId)
{
    if (Guide::IsMeant(ids, ownId))
        Guide::ShowShield(m_StartButton);
}

// Works out how far to move the window, then clamps that shift on both axes. Say HUD_HEIGHT were
// 100, the view ran from -500 to 500 across and the window from -100 to 100: the shift across is
// then held between -350 and 350, and an object 600 away moves the window by 350.
void UIConstructionWindow::PlaceOver(const SceneObject& target)
{
    SceneObject& window = GetSceneObject();
    Camera& camera = *WindowCamera();
    const Vec2 spot = Tools::ConvertFromOneCameraToAnother(*GUIManager::GameCamera(), camera, target.Position());
    const Bounds view = camera.ViewBounds(), own = AbsoluteWidgetBounds(window);
    // Clear of the buttons of the lower HUD, too.
    Vec2 least = Vec2(view.min - own.min) + HUD_HEIGHT / 2 + Vec2(0, 2 * HUD_HEIGHT);
    // Raises the lower limit if the buttons reach higher than the fixed margin, leaving a gap of a
    // quarter of HUD_HEIGHT above them.
    if (const std::optional<float> hudTop = LowerHudTop(camera))
        least.y = std::max(least.y, *hudTop + HUD_HEIGHT / 4 - own.min.y);
    const Vec2 most = Vec2(view.max - own.max) - HUD_HEIGHT / 2 - Vec2(0, 2 * HUD_HEIGHT);
    // If the window is too big for the space, least exceeds most; the outer max then lets least
    // win, so the lower limit on each axis is the one kept.
    const Vec2 shift = glm::max(least, glm::min(spot - Vec2(window.Position()), most));
    // The camera is the window's child, and has to stay.
    const Vec3 cameraPosition = camera.GetSceneObject().Position();
    window.SetXY(Vec2(window.Position()) + shift);
    camera.GetSceneObject().SetPosition(cameraPosition);
}
