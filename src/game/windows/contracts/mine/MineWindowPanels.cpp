/*
 * Shows what a mine window hands it and reports the player's input back. The top panel turns taps
 * into events, passes stored items on to the storage panel, and otherwise only displays the values
 * set on it. The storage panel rebuilds its cells on each call and stretches its background to fit
 * them. The switcher works apart from both and turns a long sideways drag into OnNextMine.
 */
#include "game/windows/contracts/mine/MineWindowPanels.h"

#include "engine/render/Screen.h"
#include "game/core/TweenerExtentions.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/items/UIResourceItem.h"
#include "game/gui/windows/WindowKit.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UISprite.h"
#include "toolkit/widgets/controls/UISlider.h"

REGISTER_CLASS(UIMineWindowStoragePanel);
REGISTER_CLASS(UIMineWindowTopPanel);
REGISTER_CLASS(UIMineSwitcher);

namespace
{
// The size at which a pulse begins; it shrinks back to 1 from there.
constexpr float kPulseScale = 1.3f;
constexpr float kPulseSeconds = 0.5f;
} // namespace

void UIMineWindowStoragePanel::Describe(Fields<UIMineWindowStoragePanel>& fields)
{
    fields.Optional("m_MinWidth", &UIMineWindowStoragePanel::m_MinWidth);
    fields.Optional("m_BorderWidth", &UIMineWindowStoragePanel::m_BorderWidth);
    fields.Optional("m_ElementWidth", &UIMineWindowStoragePanel::m_ElementWidth);
    fields.Required("m_CellTemplate", &UIMineWindowStoragePanel::m_CellTemplate);
    fields.Required("m_BackgroundSprite", &UIMineWindowStoragePanel::m_BackgroundSprite);
    fields.Required("m_ResourcesGrid", &UIMineWindowStoragePanel::m_ResourcesGrid);
}

void UIMineWindowStoragePanel::Display(const std::vector<ItemPrice>& items)
{
    // Lack and price displays are switched off before Init gives the cell its item, so it is set
    // up for a plain amount from the start.
    RebuildChildren(m_ResourcesGrid->GetSceneObject(), m_CellTemplate, items, [](UIResourceItem& cell, ItemPrice item) {
        cell.SetEnableLack(false);
        cell.SetEnableLackWithPrice(false);
        cell.SetEnablePrice(false);
        cell.Init(item);
    });
    // With a minimum of 100, a border of 10 and elements of 50, one item needs 50 + 20 = 70 and
    // gets 100, while three get 170. An empty list also falls back on the minimum, unless the
    // borders alone are wider.
    SetBackgroundWidth(std::max(m_MinWidth, m_ElementWidth * static_cast<float>(items.size()) + 2 * m_BorderWidth));
}

void UIMineWindowStoragePanel::SetBackgroundWidth(float width)
{
    SceneObject& background = m_BackgroundSprite->GetSceneObject();
    background.SetLocalScaleXY({width, background.LocalScale().y});
}

// Every part is optional, so a setter that dereferences one has to check it first.
void UIMineWindowTopPanel::Describe(Fields<UIMineWindowTopPanel>& fields)
{
    fields.Optional("m_ResourceImageContainer", &UIMineWindowTopPanel::m_ResourceImageContainer);
    fields.Optional("m_ResourceImage", &UIMineWindowTopPanel::m_ResourceImage);
    fields.Optional("m_BlueSlider", &UIMineWindowTopPanel::m_BlueSlider);
    fields.Optional("m_GoldSlider", &UIMineWindowTopPanel::m_GoldSlider);
    fields.Optional("m_ReservesLabels", &UIMineWindowTopPanel::m_ReservesLabels);
    fields.Optional("m_UpgradeButton", &UIMineWindowTopPanel::m_UpgradeButton);
    fields.Optional("m_RecoverButton", &UIMineWindowTopPanel::m_RecoverButton);
    fields.Optional("m_StoragePanel", &UIMineWindowTopPanel::m_StoragePanel);
    fields.Optional("m_CaptionLabel", &UIMineWindowTopPanel::m_CaptionLabel);
}

void UIMineWindowTopPanel::WhenCreated()
{
    OnTap(this, m_UpgradeButton, [this] { UpgradeButtonClick(this); });
    OnTap(this, m_RecoverButton, [this] { RecoverButtonClick(this); });
}

void UIMineWindowTopPanel::SetCaptionText(std::string_view text)
{
    ShowText(m_CaptionLabel, text);
}

void UIMineWindowTopPanel::SetResourceImageTextureId(int textureId)
{
    if (m_ResourceImage)
        m_ResourceImage->SetTextureId(textureId);
}

void UIMineWindowTopPanel::PlayResourceImageAnimation()
{
    if (!m_ResourceImageContainer)
        return;
    // The old tween has to stop before the scale is reset, or it would go on writing its own
    // values.
    m_Tweener.Kill();
    // A From tween ends at the scale found when it is made. Without this reset, a pulse cut short
    // at 1.1 would leave the image at 1.1 for good.
    m_ResourceImageContainer->SetLocalScale(Vec3(1));
    m_Tweener = TweenerExtentions::SavedDOScale(m_ResourceImageContainer, Vec3(kPulseScale), kPulseSeconds)
                    .From()
                    .SetEase(Ease::InSine);
}

void UIMineWindowTopPanel::SetSliderValue(float value)
{
    // Both sliders get the value, hidden or not, so SetSliderStyle can swap them without setting
    // it again.
    for (const Ref<UISlider>& slider : {m_BlueSlider, m_GoldSlider})
        if (slider)
            slider->SetSliderValue(value);
}

void UIMineWindowTopPanel::SetReservesText(std::string_view text)
{
    for (const Ref<UILabel>& label : m_ReservesLabels)
        ShowText(label, text);
}

void UIMineWindowTopPanel::SetSliderStyle(SliderStyle style)
{
    ShowPart(m_BlueSlider, style == SliderStyle::Blue);
    ShowPart(m_GoldSlider, style == SliderStyle::Gold);
}

void UIMineWindowTopPanel::SetRecoverButtonVisible(bool visible)
{
    ShowPart(m_RecoverButton, visible);
}

// Changes only the face, the first sprite found in the button. Taps still raise
// UpgradeButtonClick, so the listener decides what they do while the button looks inactive.
void UIMineWindowTopPanel::SetUpgradeButtonEnable(bool enabled)
{
    if (const Ref<UISprite> face = m_UpgradeButton ? m_UpgradeButton->GetComponentInChildren<UISprite>() : nullptr)
        face->SetSpriteName(enabled ? "upgrade" : "upgrade_unactive");
}

void UIMineWindowTopPanel::SetStorageContent(const std::vector<ItemPrice>& items)
{
    if (m_StoragePanel)
        m_StoragePanel->Display(items);
}

void UIMineSwitcher::Describe(Fields<UIMineSwitcher>& fields)
{
    fields.Message("OnPress", &UIMineSwitcher::OnPress);
    fields.Message("OnDrag", &UIMineSwitcher::OnDrag);
}

void UIMineSwitcher::OnPress(bool isDown)
{
    // Stores the new state and drops repeats, so a release without a press before it does nothing.
    if (std::exchange(m_DragStart, isDown) == isDown)
        return;
    // Each press starts measuring from zero; otherwise short drags would add up to a switch.
    if (isDown)
        m_DragDelta = {};
    else if (std::abs(m_DragDelta.x) > static_cast<float>(Screen::Width()) / 2)
        OnNextMine();
}
