/*
 * Shows one catalogue item in a large picture and sells it through a bottom panel chosen by the
 * kind of context. OnOpened lets ChoosePanel settle ItemData, PurchaseItemData and m_Offer, then
 * copies the chosen panel template, initializes it and listens to its buy button. ShowItem draws
 * from ItemData, while a purchase goes by m_Offer if there is one and else by PurchaseItemData. A
 * context that yields no item leaves both pointers null, and OnFocused then closes the window.
 */
#include "game/shop/premium/UIBuyGoldTrainWindow.h"

#include "base/Format.h"
#include "game/common/ids/TransportIds.h"
#include "game/economy/ItemManager.h"
#include "game/economy/Tools.h"
#include "game/economy/items/CrateItem.h"
#include "game/economy/items/FleetItems.h"
#include "game/gui/UiUtility.h"
#include "game/gui/controls/display/UITexturePlus.h"
#include "game/gui/windows/PaidAction.h"
#include "game/gui/windows/WindowKit.h"
#include "game/shop/offers/NewOffer.h"
#include "game/shop/premium/UIGoldTrainWindowBottomPanel.h"
#include "game/windows/locations/UIRatingGold.h"
#include "toolkit/widgets/UISprite.h"

#include <array>

namespace
{
/// The keys of the description and of the top, middle and bottom info lines.
struct ItemTexts
{
    int itemId;
    // The order is fixed: ShowTexts reads the keys by index, 0 for the description and 1 to 3 for
    // the info lines.
    std::array<std::string_view, 4> keys;
};

// Searched from the top by item id, so the first match wins. Entries may share keys with others
// where the same text fits. An item without an entry is still shown, with these four lines empty.
constexpr ItemTexts kTexts[] = {
    {TransportIds::kGoldenPheasant,
     {"buy_gold_window_label_train", "buy_gold_window_info_top_train", "buy_gold_window_info_mid_train",
      "buy_gold_window_info_bot_train"}},
    {UIBuyGoldTrainWindow::SKYWHALE_AIRSHIP_ID,
     {"buy_gold_window_label_airship_skywhale", "buy_gold_window_info_top_train_airship_skywhale",
      "buy_gold_window_info_mid_train_airship_skywhale", "buy_gold_window_info_bot_airship_skywhale"}},
    {TransportIds::kNightMail,
     {"buy_gold_window_label_train_lightning", "buy_gold_window_info_top_train_lightning",
      "buy_gold_window_info_mid_train_lightning", "buy_gold_window_info_bot_train_lightning"}},
    {TransportIds::kRedDuchess,
     {"buy_gold_window_label_train_challenger", "buy_gold_window_info_top_train_challenger",
      "buy_gold_window_info_mid_train_lightning", "buy_gold_window_info_bot_train_lightning"}},
    {TransportIds::kRedDuchessTwin,
     {"buy_gold_window_label_train_challenger", "buy_gold_window_info_top_train_challenger",
      "buy_gold_window_info_mid_train_lightning", "buy_gold_window_info_bot_train_lightning"}},
    {TransportIds::kCopperQueen,
     {"buy_gold_window_label_train_mallet", "buy_gold_window_info_top_train_mallet",
      "polar_train_window_info_mid_train", "buy_gold_window_info_bot_train_mallet"}},
    {TransportIds::kEmeraldStar,
     {"buy_gold_window_label_train_ridding", "buy_gold_window_info_top_train_ridding",
      "buy_gold_window_info_mid_train_lightning", "buy_gold_window_info_bot_train_ridding"}},
    {UIBuyGoldTrainWindow::HARDWICK_TRAIN_ID,
     {"buy_gold_window_label_train_hardwick", "buy_gold_window_info_top_train_hardwick",
      "buy_gold_window_info_mid_train_hardwick", "buy_gold_window_info_bot_train_hardwick"}},
    {UIBuyGoldTrainWindow::HURRICANE_TRAIN_ID,
     {"buy_gold_window_label_train_hurricane", "buy_gold_window_info_top_train_hurricane",
      "buy_gold_window_info_mid_train_hurricane", "buy_gold_window_info_bot_train_hurricane"}},
    {TransportIds::kWhiteHart,
     {"buy_gold_window_label_train_liberation", "buy_gold_window_info_top_train_liberation",
      "buy_gold_window_info_mid_train_liberation", "buy_gold_window_info_bot_train_liberation"}},
    {TransportIds::kBumblebee,
     {"item_desc_3503", "buy_gold_window_info_top_train", "buy_gold_window_info_mid_train_liberation",
      "buy_gold_window_info_bot_train_liberation"}},
};

void ShowKey(const Ref<UILabel>& label, std::string_view key)
{
    // An empty key clears the label instead of being looked up, so that no text from the layout
    // remains for an item without an entry.
    ShowText(label, key.empty() ? std::string() : LocMan::GetStr(key));
}
} // namespace

void UIBuyGoldTrainWindow::Describe(Fields<UIBuyGoldTrainWindow>& fields)
{
    fields.Required("m_closeButton", &UIBuyGoldTrainWindow::m_closeButton);
    // The one part that a layout may leave out; the others are required.
    fields.Optional("m_backButton", &UIBuyGoldTrainWindow::m_backButton);
    fields.Required("m_texture", &UIBuyGoldTrainWindow::m_texture);
    fields.Required("m_windowLabel", &UIBuyGoldTrainWindow::m_windowLabel);
    fields.Required("m_DescriptionLabel", &UIBuyGoldTrainWindow::m_DescriptionLabel);
    fields.Required("m_SpeedLabel", &UIBuyGoldTrainWindow::m_SpeedLabel);
    fields.Required("m_WagonLabel", &UIBuyGoldTrainWindow::m_WagonLabel);
    fields.Required("m_ReliabilityLabel", &UIBuyGoldTrainWindow::m_ReliabilityLabel);
    fields.Required("m_raiting", &UIBuyGoldTrainWindow::m_raiting);
    fields.Required("m_vagon", &UIBuyGoldTrainWindow::m_vagon);
    fields.Required("m_strong", &UIBuyGoldTrainWindow::m_strong);
    fields.Required("m_Sticker", &UIBuyGoldTrainWindow::m_Sticker);
    fields.Required("m_TrainBack", &UIBuyGoldTrainWindow::m_TrainBack);
    fields.Required("m_TrainBackBorder", &UIBuyGoldTrainWindow::m_TrainBackBorder);
    fields.Required("m_TrainRaitingBack", &UIBuyGoldTrainWindow::m_TrainRaitingBack);
    fields.Required("m_GoldTrainBack", &UIBuyGoldTrainWindow::m_GoldTrainBack);
    fields.Required("m_InGameBottomPanelTemplate", &UIBuyGoldTrainWindow::m_InGameBottomPanelTemplate);
    fields.Required("m_CrateBottomPanelTemplate", &UIBuyGoldTrainWindow::m_CrateBottomPanelTemplate);
    fields.Required("m_OfferInGameBottomPanelTemplate", &UIBuyGoldTrainWindow::m_OfferInGameBottomPanelTemplate);
    fields.Required("m_OfferWithAdditionalRewardsBottomPanelTemplate",
                    &UIBuyGoldTrainWindow::m_OfferWithAdditionalRewardsBottomPanelTemplate);
}
REGISTER_CLASS(UIBuyGoldTrainWindow);

void UIBuyGoldTrainWindow::OnOpened(const Any& context)
{
    CloseOnTap(this, {m_closeButton, m_backButton});
    // ChoosePanel also sets the item and offer fields as it chooses, so it has to run before
    // ShowItem and before any tap on the panel.
    if (const Ref<UIGoldTrainWindowBottomPanel> original = ChoosePanel(context))
    {
        // The panel is a copy placed under this window; the template itself stays unchanged.
        m_BottomPanel = Instantiate(original, GetSceneObject());
        m_BottomPanel->GetSceneObject().SetLayerRecursively(GetSceneObject().Layer());
        m_BottomPanel->GetSceneObject().SetLocalPosition({});
        m_BottomPanel->Initialize(context);
        m_BottomPanel->OnBuyButtonClick.Add(this, &UIBuyGoldTrainWindow::OnBuyButtonClick);
    }
    // Null for a context of another kind, a null context or an offer without an engine. Nothing is
    // drawn then.
    if (ItemData)
        ShowItem();
}

Ref<UIGoldTrainWindowBottomPanel> UIBuyGoldTrainWindow::ChoosePanel(const Any& context)
{
    // A crate is a catalogue item too.
    if (const Ref<CrateItem> crate = context.As<CrateItem>())
    {
        const TransportItem* engine = crate->GetContainingTransportItem();
        // A crate that holds an engine is pictured as that engine, while the crate remains what is
        // bought. Without an engine the crate is both.
        ItemData = engine ? static_cast<const BaseItem*>(engine) : crate.Get();
        PurchaseItemData = crate.Get();
        return m_CrateBottomPanelTemplate;
    }
    if (const Ref<BaseItem> item = context.As<BaseItem>())
    {
        // For a plain item, what is shown and what is bought are the same.
        ItemData = PurchaseItemData = item.Get();
        return m_InGameBottomPanelTemplate;
    }
    m_Offer = context.As<NewOffer>();
    if (!m_Offer)
        return nullptr;
    // Stays true for an offer without rewards, but ItemData then stays null and the window closes
    // at focus.
    bool enginesOnly = true;
    for (const ItemPrice& reward : m_Offer->RewardItems())
    {
        const auto* engine = dynamic_cast<const TransportItem*>(FindItem(reward.m_ItemId));
        // The lookup stands before this line and the loop never ends early, so an engine listed
        // after other rewards is still found. A reward missing from the catalogue gives null and
        // counts as no engine.
        enginesOnly = enginesOnly && engine;
        // The first engine is the one shown; later ones do not replace it. Rewards of some coal
        // and then engine 3503 show 3503 and choose the panel for additional rewards, while 3503
        // alone chooses the plain offer panel.
        if (engine && !ItemData)
            ItemData = PurchaseItemData = engine;
    }
    return enginesOnly ? m_OfferInGameBottomPanelTemplate : m_OfferWithAdditionalRewardsBottomPanelTemplate;
}

void UIBuyGoldTrainWindow::ShowItem()
{
    const auto* engine = dynamic_cast<const TransportItem*>(ItemData);
    // The sticker is for engines whose m_SlotSize is 0; an item that is no engine hides it.
    ShowPart(m_Sticker, engine && engine->m_SlotSize == 0);
    // The id is padded to six digits, so item 746 loads "Textures/Dynamic/000746".
    m_texture->SetTextureName(Format("Textures/Dynamic/{0:D6}", ItemData->m_itemId));
    ShowText(m_windowLabel, ItemData->Name());
    const bool gold = ItemData->m_itemId == HURRICANE_TRAIN_ID;
    ShowPart(m_GoldTrainBack, gold);
    // The gold background and the three ordinary sprites exclude each other, so both sides are set
    // whichever item is shown.
    for (const Ref<UISprite>& ordinary : {m_TrainBack, m_TrainBackBorder, m_TrainRaitingBack})
        ShowPart(ordinary, !gold);
    for (const Ref<UILabel>& line : {m_SpeedLabel, m_WagonLabel, m_ReliabilityLabel})
        line->SetColor(gold ? INFO_TEXT_COLOR_GOLD : INFO_TEXT_COLOR);
    // Has to come before the crate's description below, since it writes the same label.
    ShowTexts(*ItemData);
    ShowRatings(*ItemData);
    // For a crate pictured as its engine, the description tells of the crate that is bought, while
    // the info lines and ratings remain those of the engine.
    if (dynamic_cast<const CrateItem*>(PurchaseItemData))
        ShowText(m_DescriptionLabel, PurchaseItemData->Description());
}

void UIBuyGoldTrainWindow::ShowTexts(const BaseItem& item)
{
    const ItemTexts* texts = std::ranges::find(kTexts, item.m_itemId, &ItemTexts::itemId);
    // The end of the table means no entry and must not be read, so four empty keys take its place.
    const std::array<std::string_view, 4> keys =
        texts == std::end(kTexts) ? std::array<std::string_view, 4>{} : texts->keys;
    ShowKey(m_DescriptionLabel, keys[0]);
    ShowKey(m_SpeedLabel, keys[1]);
    ShowKey(m_WagonLabel, keys[2]);
    ShowKey(m_ReliabilityLabel, keys[3]);
}

void UIBuyGoldTrainWindow::ShowRatings(const BaseItem& item)
{
    m_raiting->ChangeSprite("tooltip_raiting1");
    FillRaitingsTable(item, *m_raiting, *m_vagon, *m_strong);
    // Chosen by the same item id as the gold background in ShowItem, so that the rating rows match
    // the rest of the window.
    const std::string_view background = item.m_itemId == HURRICANE_TRAIN_ID ? "gold_slot" : "tooltip_icon_base";
    for (const Ref<UIRatingGold>& row : {m_raiting, m_vagon, m_strong})
        row->ChangeBackgroundSprite(background);
}

void UIBuyGoldTrainWindow::OnFocused()
{
    // Taken for every context, also when no offer is sold; a further focus replaces the hold and
    // does not add to it.
    m_RefreshHold = OfferRefreshHold::Take();
    // Either pointer missing means there is nothing to show or to sell. The test waits for focus,
    // as OnOpened only leaves the window unfilled.
    if (!ItemData || !PurchaseItemData)
        Close();
}

void UIBuyGoldTrainWindow::OnClosed()
{
    m_RefreshHold.Release();
}

void UIBuyGoldTrainWindow::OnBuyButtonClick()
{
    // The offer has to be tested first: PurchaseItemData is set for an offer too, and BuyItem
    // would sell that engine alone at its catalogue price. Gold always asks here, and a refusal
    // closes the window.
    if (m_Offer)
        BuyOffer(*this, m_Offer, true, AfterOfferPurchase::CloseWhatever);
    else
        BuyItem();
}

void UIBuyGoldTrainWindow::BuyItem()
{
    // The pointer is copied so that the check and the action work on the same item; a retry starts
    // again from the field.
    const BaseItem* item = PurchaseItemData;
    if (!item)
        return;
    // The catalogue's own purchase, so that the item's availability and cooldown hold here as in the shop. The window
    // stays open for another.
    PaidAction{.price = item->GetPrice(),
               .shopPurpose = {"shop_purpose_buy_item", item->m_itemNameKey},
               .retry = [this] { BuyItem(); },
               .confirmGold = true,
               .check = [item](OptionalOut<GameError> error) { return Tools::CheckPurchaseItem(item, error); },
               .act =
                   [this, item] {
                       // The picture flies only when the purchase went through; a failed one
                       // leaves the window as it was.
                       if (Tools::PurchaseItem(item, GameTransactionContextType::shop, "shop"))
                           FlyToTheHud(item->m_itemId);
                   },
               .keepOpen = true}
        .Run(*this);
}

void UIBuyGoldTrainWindow::FlyToTheHud(int itemId)
{
    // BuyItem is reached from the bottom panel's own button, so the panel exists by now. The
    // button itself may be absent, and then the animation is left out, as it has no place to start
    // from.
    if (const Ref<UIBaseButton> button = m_BottomPanel->BuyButton())
        UiUtility::ShowFlyAnimationForItem(UiUtility::TopLayerPosition(button), 1, itemId);
}
