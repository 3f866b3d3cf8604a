/*
 * Draws the tile of one lacking item and carries out the remedy on its button. Init() binds the
 * tile to the item's inventory slot; from then on a gain or loss in that slot runs Refresh(),
 * which redraws the tile and raises OnStateChanged. Using a crate or buying does not redraw
 * anything itself but relies on these slot events. ShowRemedy() and OnBuyButtonClicked() choose
 * the remedy separately, so their order of crate, gold, guide has to stay the same.
 */
#include "game/shop/UITinyShopWindowItem.h"

#include "base/Ranges.h"
#include "game/common/ids/TextureIds.h"
#include "game/content/DynamicContentProvider.h"
#include "game/core/util/DelayedActionController.h"
#include "game/core/util/Extensions.h"
#include "game/economy/ItemManager.h"
#include "game/economy/MiniShopPurchase.h"
#include "game/economy/Tools.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/InventorySlot.h"
#include "game/economy/items/CrateItem.h"
#include "game/gui/UiUtility.h"
#include "game/gui/items/ResourceHolders.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/PaidAction.h"
#include "game/gui/windows/WindowKit.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/quests/guide/Guide.h"
#include "toolkit/widgets/UISprite.h"

namespace
{
constexpr int kLongestName = 17;
constexpr std::string_view kPurchaseSound = "sfx_022";

// Needs a crate with at least one reward, as front() of an empty list is undefined. The filter in
// OwnedCratesWith() ensures that, since it has found a reward in each crate it keeps.
int FirstAmountIn(const CrateItem* crate)
{
    return crate->m_rewardItems.front().m_Amount;
}

std::vector<const CrateItem*> OwnedCratesWith(int itemId)
{
    auto crates = Filtered(ItemManager::Instance()->GetItems<CrateItem>(), [&](const CrateItem* crate) {
        return FindBy(crate->m_rewardItems, &ItemPrice::m_ItemId, itemId) &&
               InventoryManager::Instance()->GetSlot(crate->m_itemId)->Amount() > 0;
    });
    // Crates with equal first amounts keep the item manager's order: 5, 20, 5 becomes 20, 5, 5
    // with the two fives unswapped.
    std::ranges::stable_sort(crates, std::greater(), FirstAmountIn);
    return crates;
}
} // namespace

void UITinyShopWindowItem::Describe(Fields<UITinyShopWindowItem>& fields)
{
    fields.Required("m_priceIcon", &UITinyShopWindowItem::m_priceIcon);
    fields.Required("m_priceLabel", &UITinyShopWindowItem::m_priceLabel);
    fields.Required("m_priceAmountLabel", &UITinyShopWindowItem::m_priceAmountLabel);
    fields.Required("m_disableContainer", &UITinyShopWindowItem::m_disableContainer);
    fields.Required("m_resourcePanelAnchor", &UITinyShopWindowItem::m_resourcePanelAnchor);
    fields.Required("m_buyButton", &UITinyShopWindowItem::m_buyButton);
}
REGISTER_CLASS(UITinyShopWindowItem);

void UITinyShopWindowItem::Init(int resourceId, int requestedAmount, UIBaseWindow& parentWindow, Any searchObject)
{
    const auto panel = DynamicContentProvider::Load<UIUpgradePanelBigResourceItem>(
        "Prefabs/GUI/Windows/GridItems/UpgradePanelTinyResourceItem");
    // Without the prefab the tile stays unbound: m_slot is null, so IsResourceEnough() answers
    // false, and the button gets no handler.
    if (!panel)
        return;
    m_parentWindow = parentWindow;
    m_slot = InventoryManager::Instance()->GetSlot(resourceId);
    m_requestedAmount = requestedAmount;
    m_correspondingCrates = OwnedCratesWith(resourceId);
    m_SearchObject = std::move(searchObject);

    m_requestPanel = Instantiate(panel, m_resourcePanelAnchor);
    m_requestPanel->ResourceIcon()->SetTextureId(resourceId);
    ShowText(m_requestPanel->ResourceNameLabel(), Extensions::Shorten(m_slot->Name(), kLongestName));

    m_slot->OnItemAdd.Add(this, &UITinyShopWindowItem::Refresh);
    m_slot->OnItemRemove.Add(this, &UITinyShopWindowItem::Refresh);
    OnTap(this, m_buyButton, &UITinyShopWindowItem::OnBuyButtonClicked);
    // Needs the panel and the slot from above. It raises OnStateChanged during Init() already, so
    // a listener added later misses this first call.
    Refresh();
}

// Goes below zero on a surplus: 10 requested and 4 owned give 6, 12 owned give -2, which
// IsResourceEnough() counts as enough. The slot must be set.
int UITinyShopWindowItem::RequiredAmount() const
{
    return m_requestedAmount - m_slot->Amount();
}

// Priced for the present lack, so a crate that brings 4 of 6 missing items leaves a price for 2.
std::optional<int> UITinyShopWindowItem::BuyPrice() const
{
    return MiniShopPurchase::GoldFor(*m_slot->Item(), RequiredAmount());
}

void UITinyShopWindowItem::Refresh()
{
    m_disableContainer->SetActive(IsResourceEnough());
    m_buyButton->SetLocked(IsResourceEnough());
    if (IsResourceEnough())
        ShowCovered();
    else
        ShowRemedy();
    // Raised last, so that listeners find the tile redrawn, and on every refresh, even when enough
    // stays enough.
    OnStateChanged(this);
}

// The missing amount stays on the tile; the price is gone and the button, dead now, says how the lack was covered.
void UITinyShopWindowItem::ShowCovered()
{
    for (const Ref<Component>& part :
         std::initializer_list<Ref<Component>>{m_priceIcon, m_priceLabel, m_priceAmountLabel})
        part->SetActive(false);
    ShowButton(m_Bought ? "tinyshop_bought" : "tinyshop_enough", "grey_button");
}

void UITinyShopWindowItem::ShowRemedy()
{
    ShowText(m_requestPanel->ResourceLabel(), ToText(RequiredAmount()));
    const std::optional<int> gold = BuyPrice();
    // Switched on as well as off, because ShowCovered() may have hidden them before the stock fell
    // again.
    for (const Ref<Component>& part :
         std::initializer_list<Ref<Component>>{m_priceIcon, m_priceLabel, m_priceAmountLabel})
        part->SetActive(gold || !m_correspondingCrates.empty());

    if (!m_correspondingCrates.empty())
    {
        ShowPrice(m_slot->ItemId(), "tinyshop_existing_amount_label",
                  Format("x{0}", FirstAmountIn(m_correspondingCrates.front())));
        ShowButton("inventory_use_item", "green_button");
    }
    else if (gold)
    {
        ShowPrice(TextureIds::kGold, "price_caption_label", ToText(*gold));
        ShowButton("buy_button", "gold_button");
    }
    else
        ShowButton("find_reputation", "green_button");
}

void UITinyShopWindowItem::ShowPrice(int textureId, std::string_view captionKey, std::string_view amount)
{
    m_priceIcon->SetTextureId(textureId);
    ShowTextKey(m_priceLabel, captionKey);
    ShowText(m_priceAmountLabel, amount);
}

void UITinyShopWindowItem::ShowButton(std::string_view captionKey, std::string_view sprite)
{
    ShowTextKey(m_buyButton->CaptionLabel(), captionKey);
    m_buyButton->GetComponentInChildren<UISprite>()->SetSpriteName(sprite);
}

void UITinyShopWindowItem::OnBuyButtonClicked()
{
    // The lack may have been covered or the window closed since the button was drawn; going on
    // would spend a crate or gold needlessly.
    if (IsResourceEnough() || !m_parentWindow->IsOpen())
        return;
    if (!m_correspondingCrates.empty())
        UseCrate();
    else if (const std::optional<int> gold = BuyPrice())
        Buy(*gold);
    else
        AskGuide();
}

void UITinyShopWindowItem::UseCrate()
{
    const int crateId = m_correspondingCrates.front()->m_itemId;
    // Taken off before Use(), since the arriving items can make Refresh() read this list while
    // Use() still runs.
    m_correspondingCrates.erase(m_correspondingCrates.begin());
    // Measured before the items arrive, as listeners of OnStateChanged may then move or hide the
    // tile.
    const Vec3 start = UiUtility::TopLayerPosition(m_resourcePanelAnchor);
    SoundManager::Instance()->PlaySound(kPurchaseSound);
    if (const std::optional<ItemPrice> yield = InventoryManager::Instance()->GetSlot(crateId)->Use())
        UiUtility::ShowFlyAnimationForItem(start, yield->m_Amount, yield->m_ItemId);
}

void UITinyShopWindowItem::Buy(int gold)
{
    const BaseItem& item = *m_slot->Item();
    // Fixed here and captured by value, so the check, the purchase and the animation keep to the
    // amount that the price was computed for.
    const int amount = RequiredAmount();
    PaidAction{
        .price = {.m_RealMoney = gold},
        .check = [&item, amount](OptionalOut<GameError> error) { return MiniShopPurchase::Check(item, amount, error); },
        .act =
            [this, &item, amount] {
                const Vec3 start = UiUtility::TopLayerPosition(m_resourcePanelAnchor);
                // Before the items arrive, since the tile says how its lack was covered as they do.
                m_Bought = true;
                if (!MiniShopPurchase::Buy(item, amount))
                {
                    // Otherwise a lack covered later from elsewhere would be captioned as bought.
                    m_Bought = false;
                    return;
                }
                SoundManager::Instance()->PlaySound(kPurchaseSound);
                UiUtility::ShowFlyAnimationForItem(start, amount, item.m_itemId);
            },
        .keepOpen = true}
        .Run(*m_parentWindow);
}

void UITinyShopWindowItem::AskGuide()
{
    m_parentWindow->Close();
    // The id and the search object are copied into the action, so that it does not depend on the
    // tile after its window has closed.
    DelayedActionController::Instance()->SetDelayedAction(
        [itemId = m_slot->ItemId(), search = m_SearchObject] { Guide::FindItem(itemId, search); });
}
