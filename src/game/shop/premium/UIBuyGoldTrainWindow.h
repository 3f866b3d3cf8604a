#pragma once

#include "game/common/ids/TransportIds.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/shop/offers/OfferSale.h"

class BaseItem;
class NewOffer;
class UIBaseButton;
class UIGoldTrainWindowBottomPanel;
class UILabel;
class UIRatingGold;
class UISprite;
class UITexturePlus;

/// Presents one premium engine, or another catalogue item, in a large picture with its ratings, and sells it by a
/// bottom panel that suits the context: a crate whose preview the shop shows, an item at its catalogue price, or an
/// offer.
class UIBuyGoldTrainWindow final : public UIBaseWindow
{
public:
    static constexpr int HARDWICK_TRAIN_ID = TransportIds::kBlackBaron;
    /// Drawn in gold.
    static constexpr int HURRICANE_TRAIN_ID = TransportIds::kSovereign;
    static constexpr int SKYWHALE_AIRSHIP_ID = TransportIds::kAurora;
    static constexpr Color INFO_TEXT_COLOR{0.23921569f, 0.1764706f, 0.050980393f, 1};
    static constexpr Color INFO_TEXT_COLOR_GOLD{1, 1, 1, 1};

    static void Describe(Fields<UIBuyGoldTrainWindow>& fields);

    /// The item shown.
    const BaseItem* ItemData = nullptr;
    /// What is bought outside offers: the crate for a crate, else the item itself.
    const BaseItem* PurchaseItemData = nullptr;

    /// None unless it sells an offer.
    [[nodiscard]] const Ptr<NewOffer>& Offer() const { return m_Offer; }

    [[nodiscard]] Ref<UIGoldTrainWindowBottomPanel> BottomPanel() const { return m_BottomPanel; }

private:
    void OnOpened(const Any& context) override;
    void OnFocused() override;
    void OnClosed() override;
    /// The template of the panel that sells it; none for a context of another kind.
    Ref<UIGoldTrainWindowBottomPanel> ChoosePanel(const Any& context);
    void ShowItem();
    void ShowTexts(const BaseItem& item);
    void ShowRatings(const BaseItem& item);
    void OnBuyButtonClick();
    void BuyItem();
    void FlyToTheHud(int itemId);

    Ref<UIBaseButton> m_closeButton, m_backButton;
    Ref<UITexturePlus> m_texture, m_GoldTrainBack;
    Ref<UILabel> m_windowLabel, m_DescriptionLabel, m_SpeedLabel, m_WagonLabel, m_ReliabilityLabel;
    Ref<UIRatingGold> m_raiting, m_vagon, m_strong;
    Ref<SceneObject> m_Sticker;
    Ref<UISprite> m_TrainBack, m_TrainBackBorder, m_TrainRaitingBack;
    Ref<UIGoldTrainWindowBottomPanel> m_InGameBottomPanelTemplate, m_CrateBottomPanelTemplate;
    Ref<UIGoldTrainWindowBottomPanel> m_OfferInGameBottomPanelTemplate, m_OfferWithAdditionalRewardsBottomPanelTemplate;
    Ref<UIGoldTrainWindowBottomPanel> m_BottomPanel;
    /// The manager's own object, which a refresh may drop from its list meanwhile.
    Ptr<NewOffer> m_Offer;
    OfferRefreshHold m_RefreshHold;
};
