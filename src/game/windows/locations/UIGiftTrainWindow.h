#pragma once

#include "game/gui/windows/UIBaseWindow.h"

#include <memory>

class BaseItem;
class OfferRefreshHold;
class UIBaseButton;
class UILabel;
class UIRatingGold;
class UITexturePlus;

/// Presents the winter event's gift train, with its three ratings and how far the player has come towards it. The
/// context is the train's catalogue item. Like the windows that sell, it holds back the offers' refresh while focused.
class UIGiftTrainWindow final : public UIBaseWindow
{
public:
    static void Describe(Fields<UIGiftTrainWindow>& fields);

    UIGiftTrainWindow();
    ~UIGiftTrainWindow() override;

    /// The item shown.
    const BaseItem* ItemData = nullptr;

    [[nodiscard]] Ref<SceneObject> GiftPanel() const { return m_GiftPanel; }
    [[nodiscard]] Ref<UILabel> GiftAmount() const { return m_GiftAmount; }

private:
    void OnOpened(const Any& context) override;
    void OnFocused() override;
    void OnClosed() override;
    void ShowItem(const BaseItem& item);
    void ShowGiftProgress();

    Ref<UIBaseButton> m_closeButton, m_backButton, m_buyButton;
    Ref<UILabel> m_buyButtonLabel;
    Ref<UITexturePlus> m_texture;
    Ref<UILabel> m_windowLabel, m_DescriptionLabel, m_SpeedLabel, m_WagonLabel, m_ReliabilityLabel;
    Ref<UIRatingGold> m_raiting, m_vagon, m_strong;
    Ref<SceneObject> m_GiftPanel;
    Ref<UILabel> m_GiftAmount;
    /// The shop comes after the windows, so its hold is known only to the .cpp.
    std::unique_ptr<OfferRefreshHold> m_RefreshHold;
};
