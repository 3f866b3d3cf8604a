/*
 * Lists a pay that has already been granted as a grid of icons and stretches the window when they
 * need more than one row. OnOpened() turns the pay into one list of entries, fills the grid from
 * it and hands the number of entries to GrowByRows(), which resizes the frame before the grid is
 * laid out.
 */
#include "game/windows/locations/UIExtraFeeWindow.h"

#include "game/gui/controls/display/UIResizer.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/items/PriceRow.h"
#include "game/gui/windows/WindowChrome.h"
#include "game/gui/windows/WindowKit.h"
#include "game/windows/locations/UIExtraFeeWindowContext.h"

void UIExtraFeeWindow::Describe(Fields<UIExtraFeeWindow>& fields)
{
    fields.Required("m_ActionButton", &UIExtraFeeWindow::m_ActionButton);
    fields.Required("m_CloseButton", &UIExtraFeeWindow::m_CloseButton);
    fields.Required("m_Grid", &UIExtraFeeWindow::m_Grid);
    fields.Required("m_scaleObject", &UIExtraFeeWindow::m_scaleObject);
    fields.Optional("m_resizers", &UIExtraFeeWindow::m_resizers);
    fields.Optional("m_bottomObjects", &UIExtraFeeWindow::m_bottomObjects);
}
REGISTER_CLASS(UIExtraFeeWindow);

void UIExtraFeeWindow::OnOpened(const Any& context)
{
    // Wired before the context is checked, so the window can be closed even when it was opened
    // without a pay.
    CloseOnTap(this, {m_ActionButton, m_CloseButton});
    const auto* data = context.As<UIExtraFeeWindowContext>();
    if (!data)
        return;
    const Pay& pay = data->result;
    // Its towns' reputation is not shown.
    std::vector<ItemPrice> entries{{UIResourceItem::SILVER, pay.m_GameMoney},
                                   {UIResourceItem::GOLD, pay.m_RealMoney},
                                   {UIResourceItem::EXPERIENCE, pay.m_Experience}};
    // Must run before the items are appended, so that only these three sums are filtered. Silver
    // 500, gold 0 and experience 20 with two items make four entries.
    std::erase_if(entries, [](const ItemPrice& part) { return part.m_Amount == 0; });
    entries.insert(entries.end(), pay.m_Items.begin(), pay.m_Items.end());
    // These amounts are received, not charged, so none is marked as something the player lacks.
    FillResourceRow(*m_Grid, entries, {.markLack = false});
    GrowByRows(static_cast<int>(entries.size()));
    m_Grid->Reposition();
}

void UIExtraFeeWindow::GrowByRows(int iconCount)
{
    const int perLine = m_Grid->maxPerLine;
    if (perLine <= 0 || iconCount <= perLine)
        return;
    // Whole rows, rounded up, less the one that the frame already has room for: 9 icons at 4 per
    // line make 3 rows, so the growth is 2 cell heights.
    const float growth = static_cast<float>((iconCount + perLine - 1) / perLine - 1) * m_Grid->cellHeight;
    Vec3 scale = m_scaleObject->LocalScale();
    scale.y += growth;
    m_scaleObject->SetLocalScale(scale);
    for (const Ref<SceneObject>& bottom : m_bottomObjects)
        bottom->SetLocalY(bottom->LocalPosition().y - growth);
    for (const Ref<UIResizer>& resizer : m_resizers)
        resizer->UpdateSize();
    // A tap on the rows that the frame has grown by is no tap outside it.
    if (const Ref<UIBaseWindowFrameCloseButton> outside = GetComponent<UIBaseWindowFrameCloseButton>())
        outside->SetWindowArea(outside->WindowSize() + Vec2(0, growth), {0, -growth / 2});
}
