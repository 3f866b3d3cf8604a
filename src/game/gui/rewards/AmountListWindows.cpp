/*
 * Fills a window with rows of a picture and an amount, taken from a price or from a list of drops.
 * OnOpened() of either window turns its context into entries and passes them to ShowList(), which
 * connects the buttons and builds the rows. Buttons and presses end in the virtual CloseWindow(),
 * which the requirement window overrides to shrink before it closes.
 */
#include "game/gui/rewards/AmountListWindows.h"

#include "base/Ranges.h"
#include "game/common/ids/TextureIds.h"
#include "game/content/DynamicContentProvider.h"
#include "game/core/TweenerExtentions.h"
#include "game/economy/drops/Drop.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/items/ResourceHolders.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/WindowKit.h"
#include "toolkit/widgets/controls/UICamera.h"

namespace
{
// Scale from which the requirement window grows when it opens.
constexpr float kTinyScale = 0.01f;
} // namespace

void UIAmountListWindow::Describe(Fields<UIAmountListWindow>& fields)
{
    fields.Optional("m_closeButton", &UIAmountListWindow::m_closeButton);
    fields.Optional("m_buildButton", &UIAmountListWindow::m_buildButton);
    fields.Optional("m_backgroundCollider", &UIAmountListWindow::m_backgroundCollider);
    fields.Required("m_resourceList", &UIAmountListWindow::m_resourceList);
    fields.Message("CloseWindow", &UIAmountListWindow::CloseWindow);
}
REGISTER_CLASS(UIAmountListWindow);

void UIAmountListWindow::ShowList(const std::vector<ItemPrice>& entries)
{
    // The pointer names the base method, but the call is virtual, so a tap reaches the override of
    // the requirement window.
    for (const Ref<UIBaseButton>& button : {m_closeButton, m_buildButton, m_backgroundCollider})
        OnTap(this, button, &UIAmountListWindow::CloseWindow);
    const auto original = DynamicContentProvider::Load<UIUpgradePanelResourceItem>(
        "prefabs/GUI/Windows/GridItems/UpgradePanelResourceItem");
    RebuildChildren(m_resourceList->GetSceneObject(), original, entries,
                    [](UIUpgradePanelResourceItem& row, const ItemPrice& entry) {
                        row.ResourceIcon()->SetTextureId(entry.m_ItemId);
                        row.ResourceLabel()->SetText(ToText(entry.m_Amount));
                    });
}

void UIRequirementWindow::Describe(Fields<UIRequirementWindow>& fields)
{
    fields.Optional("m_showTime", &UIRequirementWindow::m_showTime);
    fields.Message("OnPress", &UIRequirementWindow::OnPress);
}
REGISTER_CLASS(UIRequirementWindow);

void UIRequirementWindow::OnOpened(const Any& context)
{
    const Pay& pay = context.Get<Context>().m_pay;
    std::vector<ItemPrice> entries{{TextureIds::kGold, pay.m_RealMoney}, {TextureIds::kSilver, pay.m_GameMoney}};
    // Runs before the items are added, so it filters the money alone. A price of 0 gold, 500
    // silver and two items gives three rows.
    std::erase_if(entries, [](const ItemPrice& money) { return money.m_Amount <= 0; });
    entries.insert(entries.end(), pay.m_Items.begin(), pay.m_Items.end());
    ShowList(entries);

    GetSceneObject().SetLocalScaleXY(Vec2(kTinyScale));
    ScaleTo(1, Ease::OutBack);
    // Sends this object the presses that no other object takes, which is how OnPress() hears of
    // one outside the window.
    UICamera::SetFallThrough(GetSceneObject());
}

void UIRequirementWindow::OnPress(bool isDown)
{
    if (isDown)
        CloseWindow();
}

void UIRequirementWindow::CloseWindow()
{
    // Only the first call starts the shrinking; a press and a tap on a button may both arrive
    // here, and another call would start it afresh.
    if (!std::exchange(m_startHide, true))
        ScaleTo(0, Ease::InBack).OnComplete(this, &UIBaseWindow::Close);
}

Tween UIRequirementWindow::ScaleTo(float scale, Ease ease)
{
    // Ends a pop-in that is still running, so that a press during it shrinks the window from its
    // present size.
    Tweens::Kill(GetSceneObject());
    return TweenerExtentions::SavedDOScale(this, {scale, scale, 1}, m_showTime).SetEase(ease);
}

REGISTER_CLASS(UIRewardWindow);

void UIRewardWindow::OnOpened(const Any& context)
{
    ShowList(Mapped(context.Get<RewardWindowData>().m_drop,
                    [](const Ptr<Drop>& drop) { return ItemPrice{drop->GetTextureId(), drop->Amount()}; }));
}
