/*
 * Shows the price, building time and product of a mine and starts its construction. Opening fills
 * in the contents, stretches the window to fit the price, and only then moves it towards the mine,
 * because the placement measures the finished bounds. The build button runs the mine's own check
 * before anything starts, and the window closes after a successful start.
 */
#include "game/windows/contracts/mine/UIMineBuildWindow.h"

#include "base/Ranges.h"
#include "engine/render/Camera.h"
#include "game/common/ToolsScene.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/MapItems.h"
#include "game/economy/items/ResourceItem.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/display/UIResizer.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/items/PriceRow.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/WindowKit.h"
#include "game/quests/guide/GuideAnswers.h"
#include "game/world/mines/MineLogic.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UIPanel.h"
#include "toolkit/widgets/UISprite.h"
#include "toolkit/widgets/controls/UICamera.h"

REGISTER_CLASS(UIMineBuildWindow);

void UIMineBuildWindow::Describe(Fields<UIMineBuildWindow>& fields)
{
    fields.Required("m_closeButton", &UIMineBuildWindow::m_closeButton);
    fields.Required("m_buildButton", &UIMineBuildWindow::m_buildButton);
    fields.Required("m_resourceList", &UIMineBuildWindow::m_resourceList);
    fields.Required("m_Time", &UIMineBuildWindow::m_Time);
    fields.Required("m_productionResourceIcon", &UIMineBuildWindow::m_productionResourceIcon);
    fields.Required("m_productionResourceLabel", &UIMineBuildWindow::m_productionResourceLabel);
    fields.Required("m_MinePicture", &UIMineBuildWindow::m_MinePicture);
    fields.Optional("m_windowCaption", &UIMineBuildWindow::m_windowCaption);
    fields.Optional("m_resources_info_label", &UIMineBuildWindow::m_resources_info_label);
    fields.Required("m_resizeBackground", &UIMineBuildWindow::m_resizeBackground);
    fields.Optional("m_resizeObjects", &UIMineBuildWindow::m_resizeObjects);
    fields.Message("ShowBuildGuide", &UIMineBuildWindow::ShowBuildGuide);
}

void UIMineBuildWindow::OnOpened(const Any& context)
{
    m_Mine = &context.Get<MineLogic>();
    ShowText(m_windowCaption, m_Mine->ItemData()->Name());
    ShowTextKey(m_resources_info_label, "build_mine_resources_info_label");
    CancelGuideAndCloseOnTap(this, m_closeButton);
    Listen(this, m_buildButton->OnButtonClick, &UIMineBuildWindow::OnBuildButtonClick);
    CreateResourceList();
    ShowProduction();
    // Needs the final size, so it follows CreateResourceList, which may have lengthened the
    // window.
    PlaceOverMine();
    UICamera::SetFallThrough(GetSceneObject());
}

void UIMineBuildWindow::CreateResourceList()
{
    const MineItem& item = *m_Mine->ItemData();
    ShowDuration(*m_Time, item.m_deliveryTime, "TinyResourceItem");
    // Parts of the price with a zero amount get no cell, so they do not add to the height either.
    const int cells = CountOf(FillPriceRow(*m_resourceList, item.GetPrice(), {.skipZeroAmounts = true}));
    m_buildButton->GetComponentInChildren<UISprite>()->SetSpriteName(std::string(PriceButtonSprite(item.GetPrice())));

    // The first line is already part of the layout. With 4 cells to a line, 4 cells give 3 / 4 = 0
    // further lines and 9 give 8 / 4 = 2. An empty price is held at 0, and a maxPerLine of 0 means
    // no wrapping and avoids a division by zero.
    const int furtherLines = m_resourceList->maxPerLine > 0 ? std::max(cells - 1, 0) / m_resourceList->maxPerLine : 0;
    const float extra = static_cast<float>(furtherLines) * m_resourceList->cellHeight;
    // The background's vertical scale serves as its height: 2 further lines of 50 add 100, and the
    // button goes down by the same 100. Both changes build on the present values, so a second run
    // would stretch the window again.
    m_resizeBackground->SetLocalScale(m_resizeBackground->LocalScale() + Vec3(0, extra, 0));
    SceneObject& button = m_buildButton->GetSceneObject();
    button.SetLocalY(button.LocalPosition().y - extra);
    // Runs after the background has its new scale, so the resizers work from the final size.
    std::ranges::for_each(m_resizeObjects, &UIResizer::UpdateSize);
}

void UIMineBuildWindow::ShowProduction()
{
    const int resourceId = m_Mine->ItemData()->m_resourceItemId;
    Log::Info("UIBuildMineWindow: Building mine for resource type {0}", resourceId);
    m_MinePicture->SetTextureId(m_Mine->ItemData()->m_itemId);
    m_productionResourceIcon->SetTextureId(resourceId);
    const ResourceItem* resource = FindItem<ResourceItem>(resourceId);
    // An unknown resource leaves a visible text instead of a null dereference.
    ShowText(m_productionResourceLabel, resource ? resource->Name() : "wrong resourceId");
}

// As near to the mine as it can be while all of it is on the screen and under the top HUD.
void UIMineBuildWindow::PlaceOverMine()
{
    SceneObject& window = GetSceneObject();
    Camera& camera = *WindowCamera();
    // The mine is seen by the game camera and the window by its own, so the point is converted
    // before the two are compared.
    const Vec2 mine =
        Tools::ConvertFromOneCameraToAnother(*GUIManager::GameCamera(), camera, m_Mine->GetSceneObject().Position());
    const Bounds view = camera.ViewBounds(), own = AbsoluteWidgetBounds(window);
    // The smallest shift that keeps the left and bottom edges half a HUD height inside the view.
    // The largest one below does the same for the right and top, with two more HUD heights kept
    // free above.
    const Vec2 least = Vec2(view.min - own.min) + HUD_HEIGHT / 2;
    const Vec2 most = Vec2(view.max - own.max) - HUD_HEIGHT / 2 - Vec2(0, 2 * HUD_HEIGHT);
    // Each axis is limited separately. If the x range is -250 to 250 and the mine lies 400 to the
    // right, the window moves 250. The lower limit is applied last, so a window too big for the
    // space keeps its left and bottom edges in view.
    const Vec2 shift = glm::max(least, glm::min(mine - Vec2(window.Position()), most));
    // The camera is the window's child, and has to stay.
    const Vec3 cameraPosition = camera.GetSceneObject().Position();
    window.SetXY(Vec2(window.Position()) + shift);
    camera.GetSceneObject().SetPosition(cameraPosition);
}

void UIMineBuildWindow::OnBuildButtonClick()
{
    // A failed check starts nothing. The method is passed along to be tried again, and WhileOpen
    // drops that attempt once the window has closed.
    if (!m_Mine->CheckStartBuilding(WhileOpen(this, &UIMineBuildWindow::OnBuildButtonClick)))
        return;
    m_Mine->StartBuilding();
    Close();
}

void UIMineBuildWindow::ShowBuildGuide(const std::vector<int>& mineIds)
{
    // The guide may name several mines, and the button is marked only if this window's mine is
    // meant.
    if (Guide::IsMeant(mineIds, m_Mine->ID()))
        Guide::ShowShield(m_buildButton);
}

bool UIMineBuildWindow::CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId)
{
    return TestHook::Send(componentIdentifier, eventIdentifier, {{ComponentId::ButtonBuild, m_buildButton}});
}
