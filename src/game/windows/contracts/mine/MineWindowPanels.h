#pragma once

#include "engine/scene/Component.h"
#include "game/common/Pay.h"
#include "toolkit/tweens/Tween.h"

class UIBaseButton;
class UIBaseImage;
class UICenteredGrid;
class UILabel;
class UIResourceItem;
class UISlider;
class UISprite;

/// The strip of what lies in a mine's storage.
class UIMineWindowStoragePanel final : public Component
{
public:
    static void Describe(Fields<UIMineWindowStoragePanel>& fields);

    void Display(const std::vector<ItemPrice>& items);
    void SetBackgroundWidth(float width);

private:
    float m_MinWidth = 700;
    float m_BorderWidth = 100;
    float m_ElementWidth = 220;
    Ref<UIResourceItem> m_CellTemplate;
    Ref<UISprite> m_BackgroundSprite;
    Ref<UICenteredGrid> m_ResourcesGrid;
};

/// The head of the mine window: name, resource, what is left of it, and the buttons to upgrade and to recover. A layout
/// may leave out any of these.
class UIMineWindowTopPanel final : public Component
{
public:
    enum class SliderStyle
    {
        Blue = 0,
        Gold = 1
    };

    static void Describe(Fields<UIMineWindowTopPanel>& fields);

    Event<Ref<UIMineWindowTopPanel>> UpgradeButtonClick, RecoverButtonClick;

    void SetCaptionText(std::string_view text);
    void SetResourceImageTextureId(int textureId);
    void PlayResourceImageAnimation();
    void SetSliderValue(float value);
    /// What is left of the mine's resource, in words on the sliders.
    void SetReservesText(std::string_view text);
    void SetSliderStyle(SliderStyle style);
    void SetRecoverButtonVisible(bool visible);
    /// Changes only its look.
    void SetUpgradeButtonEnable(bool enabled);
    void SetStorageContent(const std::vector<ItemPrice>& items);

    [[nodiscard]] Ref<UIBaseButton> UpgradeButton() const { return m_UpgradeButton; }
    [[nodiscard]] Ref<UIBaseButton> RecoverButton() const { return m_RecoverButton; }
    [[nodiscard]] Ref<UIMineWindowStoragePanel> StoragePanel() const { return m_StoragePanel; }

private:
    void WhenCreated() override;

    Ref<SceneObject> m_ResourceImageContainer;
    Ref<UIBaseImage> m_ResourceImage;
    Ref<UISlider> m_BlueSlider, m_GoldSlider;
    std::vector<Ref<UILabel>> m_ReservesLabels;
    Ref<UIBaseButton> m_UpgradeButton, m_RecoverButton;
    Ref<UIMineWindowStoragePanel> m_StoragePanel;
    Ref<UILabel> m_CaptionLabel;

    Tween m_Tweener;
};

/// Beside a collider: asks for the next mine when it is swiped across more than half the screen.
class UIMineSwitcher final : public Component
{
public:
    static void Describe(Fields<UIMineSwitcher>& fields);

    Event<> OnNextMine;

    void OnPress(bool isDown);
    void OnDrag(Vec2 delta) { m_DragDelta += delta; }

private:
    bool m_DragStart = false;
    /// In pixels.
    Vec2 m_DragDelta{0, 0};
};
