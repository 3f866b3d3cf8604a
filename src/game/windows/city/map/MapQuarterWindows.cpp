/*
 * Two windows for a map quarter, one to build it and one to raise it to its next item. OnOpened
 * reads the quarter from the context, and the start button runs a check that is also given the way
 * to try again; only when it passes does the quarter start its work and the window close. The
 * build window also shows what the quarter will make and can grow for a long price.
 */
#include "game/windows/city/map/MapQuarterWindows.h"

#include "base/Ranges.h"
#include "game/economy/ItemManager.h"
#include "game/economy/ToolsRules.h"
#include "game/economy/items/MapItems.h"
#include "game/gui/controls/display/UIResizer.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/WindowKit.h"
#include "game/world/buildings/MapQuarterLogic.h"
#include "toolkit/widgets/controls/UICamera.h"

REGISTER_CLASS(UIMapQuarterBuildWindow);
REGISTER_CLASS(UIMapQuarterUpgradeWindow);

// Building

void UIMapQuarterBuildWindow::Describe(Fields<UIMapQuarterBuildWindow>& fields)
{
    fields.Required("m_productionResourceIcon", &UIMapQuarterBuildWindow::m_productionResourceIcon);
    fields.Required("m_productionResourceLabel", &UIMapQuarterBuildWindow::m_productionResourceLabel);
    fields.Optional("m_resources_info_label", &UIMapQuarterBuildWindow::m_resources_info_label);
    fields.Required("m_resizeBackground", &UIMapQuarterBuildWindow::m_resizeBackground);
    fields.Optional("m_resizeLines", &UIMapQuarterBuildWindow::m_resizeLines);
    fields.Message("ShowBuildGuide", &UIMapQuarterBuildWindow::ShowBuildGuide);
}

void UIMapQuarterBuildWindow::OnOpened(const Any& context)
{
    Quarter = context.As<MapQuarterLogic>();
    if (!Quarter)
        return Close();
    // Read before ShowPrice and before any growth, because MakeRoomFor always adds to this first
    // size rather than to the current one.
    m_baseBackgroundSize = m_resizeBackground->LocalScale();
    const MapQuarterItem& item = *Quarter->ItemData();
    ShowText(m_WindowCaption, item.Name());
    ShowTextKey(m_resources_info_label, "build_mine_resources_info_label");
    CancelGuideAndCloseOnTap(this, m_closeButton);
    OnTap(this, m_StartButton, &UIMapQuarterBuildWindow::Build);
    ShowPicture(item.m_itemId);
    // Parts of the price with an amount of 0 get no cell here; the upgrade window does not ask for
    // that.
    ShowPrice(item.GetPrice(), item.m_deliveryTime, {.skipZeroAmounts = true});
    ShowProduction();
    PlaceOver(Quarter->GetSceneObject());
    UICamera::SetFallThrough(GetSceneObject());
}

void UIMapQuarterBuildWindow::MakeRoomFor(int cellCount)
{
    const int perLine = m_resourceList->maxPerLine;
    // One line fits as laid out. The first test also keeps a limit of 0 out of the division below.
    if (perLine <= 0 || cellCount <= perLine)
        return;
    // Rounds up to whole lines and takes off the one already there: 7 cells at 3 per line give 9 /
    // 3 - 1 = 2 extra lines, and 6 cells give 8 / 3 - 1 = 1.
    const int extraLines = (cellCount + perLine - 1) / perLine - 1;
    const float extra = static_cast<float>(extraLines) * m_resourceList->cellHeight;
    m_resizeBackground->SetLocalScale(m_baseBackgroundSize + Vec3(0, extra, 0));
    SceneObject& button = m_StartButton->GetSceneObject();
    button.SetLocalY(button.LocalPosition().y - extra);
    // Comes last, so the lines are resized against the background's new height.
    std::ranges::for_each(m_resizeLines, &UIResizer::UpdateSize);
}

void UIMapQuarterBuildWindow::ShowProduction()
{
    const int resourceId = Quarter->ItemData()->m_resourceItemId;
    m_productionResourceIcon->SetTextureId(resourceId);
    // Some make tools or airships rather than resources.
    const BaseItem* product = FindItem(resourceId);
    // An id that finds no item still leaves the window usable, with this fixed text in place of a
    // name.
    ShowText(m_productionResourceLabel, product ? product->Name() : "wrong resourceId");
    Log::Info("UIMapQuarterBuildWindow: Building quarter for resource type {0}", resourceId);
}

void UIMapQuarterBuildWindow::Build()
{
    // A failed check leaves the window open. It was handed Build as its retry, wrapped in
    // WhileOpen so that it is tied to this window still being there.
    if (!Quarter->CheckStartBuilding(WhileOpen(this, &UIMapQuarterBuildWindow::Build)))
        return;
    Quarter->StartBuilding();
    Close();
}

void UIMapQuarterBuildWindow::ShowBuildGuide(const std::vector<int>& ids)
{
    // Matches by the quarter's own ID, not by the chain of levels as the map building windows do.
    AnswerGuide(ids, Quarter->ID());
}

// Upgrading

void UIMapQuarterUpgradeWindow::Describe(Fields<UIMapQuarterUpgradeWindow>& fields)
{
    fields.Message("ShowUpgradeGuide", &UIMapQuarterUpgradeWindow::ShowUpgradeGuide);
}

void UIMapQuarterUpgradeWindow::OnOpened(const Any& context)
{
    m_quarter = context.As<MapQuarterLogic>();
    // Null for a missing quarter and also at the last level, so both close the window.
    const MapQuarterItem* next = m_quarter ? m_quarter->NextItemData() : nullptr;
    if (!next)
        return Close();
    CancelGuideAndCloseOnTap(this, m_closeButton);
    OnTap(this, m_StartButton, &UIMapQuarterUpgradeWindow::Upgrade);
    ShowPicture(next->m_itemId);
    ShowPrice(next->GetPrice(), next->m_deliveryTime);
    ShowTextKey(m_WindowCaption, "quarter_upgrade_window_caption");
}

void UIMapQuarterUpgradeWindow::Upgrade()
{
    // The rule lives in Tools here and not in the quarter, but it is used the same way: false
    // means stay open, and a retry runs the whole check again.
    if (!Tools::CheckMapQuarterUpgradePossible(*m_quarter, WhileOpen(this, &UIMapQuarterUpgradeWindow::Upgrade)))
        return;
    m_quarter->StartUpgrading();
    Close();
}

void UIMapQuarterUpgradeWindow::ShowUpgradeGuide(const std::vector<int>& ids)
{
    AnswerGuide(ids, m_quarter->ID());
}
