/*
 * Draws a picture with a name and an amount, and marks the amount when the player owns less. The
 * Init() overloads set the look; those that take a number also subscribe to stock and money
 * events, whose handlers draw m_Amount again through UpdateAmount(). That method compares the
 * amount with Owned(), so both depend on m_ItemId being set first. The Tools functions at the end
 * clone the templates that carry this component, and leave it to the caller to call Init().
 */
#include "game/gui/items/UIResourceItem.h"

#include "base/Format.h"
#include "base/Ranges.h"
#include "engine/scene/Fields.h"
#include "game/common/ToolsFormat.h"
#include "game/common/ids/TextureIds.h"
#include "game/content/DynamicContentProvider.h"
#include "game/content/LocMan.h"
#include "game/content/device/RunOptions.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/InventorySlot.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/items/UIResourceInfo.h"
#include "game/gui/tooltips/UITooltipView.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/quests/guide/Guide.h"
#include "game/world/MapObjectStorage.h"
#include "toolkit/widgets/UILabel.h"

namespace
{
struct Pictogram
{
    int id;
    std::string_view nameKey;
    int textureId;
};

// Searched by id in Init() and by texture in PictogramName(), so both columns have to stay free of
// duplicates.
constexpr std::array<Pictogram, 9> kPictograms{{
    {UIResourceItem::CLOCK, "time_label", TextureIds::kClock},
    {UIResourceItem::GOLD, "money_real_label", TextureIds::kGold},
    {UIResourceItem::SILVER, "money_game_label", TextureIds::kSilver},
    {UIResourceItem::EXPERIENCE, "experience_label", TextureIds::kExperience},
    {UIResourceItem::REPUTATION, "city_reputation", TextureIds::kReputation},
    {UIResourceItem::TRAIN_TRANSPORT, "train_transport_label", TextureIds::kTrain},
    {UIResourceItem::WATER_TRANSPORT, "water_transport_label", TextureIds::kShip},
    {UIResourceItem::AIR_TRANSPORT, "air_transport_label", TextureIds::kAircraft},
    {UIResourceItem::USER_RATING, "user_rating_label", TextureIds::kRating},
}};

int CountEngines(TransportType type)
{
    return CountOf(TransportManager::Instance()->GetEngines(type));
}
} // namespace

void UIResourceItem::Describe(Fields<UIResourceItem>& fields)
{
    fields.Optional("m_resourceIcon", &UIResourceItem::m_resourceIcon);
    fields.Optional("m_resourceLabel", &UIResourceItem::m_resourceLabel);
    fields.Optional("m_resourceNameLabel", &UIResourceItem::m_resourceNameLabel);
    fields.Optional("m_PriceContainer", &UIResourceItem::m_PriceContainer);
    fields.Optional("m_EnableLack", &UIResourceItem::m_EnableLack);
    fields.Optional("m_EnableLackWithPrice", &UIResourceItem::m_EnableLackWithPrice);
    fields.Optional("m_EnablePrice", &UIResourceItem::m_EnablePrice);
    fields.Optional("m_EnableFindButton", &UIResourceItem::m_EnableFindButton);
    fields.Optional("m_EnableAmount", &UIResourceItem::m_EnableAmount);
    fields.Optional("m_MaxAmountStringLenght", &UIResourceItem::m_MaxAmountStringLenght);
    fields.Optional("m_PriceTrimLenght", &UIResourceItem::m_PriceTrimLenght);
    fields.Optional("m_NormalColor", &UIResourceItem::m_NormalColor);
    fields.Optional("m_LackColor", &UIResourceItem::m_LackColor);
    fields.Optional("m_info", &UIResourceItem::m_info);
    fields.Optional("m_infoButton", &UIResourceItem::m_infoButton);
    fields.Optional("m_FindButton", &UIResourceItem::m_FindButton);
    fields.Optional("m_ShowTooltip", &UIResourceItem::m_ShowTooltip);
}
REGISTER_CLASS(UIResourceItem);

std::string UIResourceItem::PictogramName(int textureId)
{
    const Pictogram* pictogram = FindBy(kPictograms, &Pictogram::textureId, textureId);
    return pictogram ? LocMan::GetStr(pictogram->nameKey) : "";
}

// Tries the pictograms first, then the catalogue, where an item's id is also its texture id. An id
// found in neither gets an empty name; its picture is the id itself if positive, else 0, so -20
// asks for texture 0.
void UIResourceItem::Init(int itemId, int amount, bool showTooltip)
{
    m_ItemId = itemId;
    m_ShowTooltip = showTooltip;
    if (const Pictogram* pictogram = FindBy(kPictograms, &Pictogram::id, itemId))
        SetLook(LocMan::GetStr(pictogram->nameKey), pictogram->textureId);
    else if (const BaseItem* item = itemId > 0 ? FindItem(itemId) : nullptr)
    {
        // Sorted grids go by the name.
        GetSceneObject().SetName(Format("Item_{0:D3}_{1:D3}_{2:D6}", item->m_kindId, item->m_sortIndex, itemId));
        SetLook(item->Name(), itemId);
    }
    else
        SetLook("", std::max(itemId, 0));
    // Needs m_ItemId from above: it decides whether the number is a time and what the player's
    // stock is.
    UpdateAmount(amount);
    Subscribe();
}

void UIResourceItem::Init(const ItemPrice& itemPrice)
{
    Init(itemPrice.m_ItemId, itemPrice.m_Amount, true);
}

// Leaves m_ItemId alone. In an item that had no id before, it is 0, for which Owned() has no
// answer, so later redraws mark nothing as lacking.
void UIResourceItem::Init(std::string name, int iconId, int amount)
{
    m_Amount = amount;
    Init(std::move(name), iconId, ToText(amount));
    Subscribe();
}

void UIResourceItem::Init(std::string name, int iconId, std::string_view amountText)
{
    // The text is not stored: a later Redraw() draws m_Amount instead.
    SetLook(std::move(name), iconId);
    SetAmountText(amountText, m_NormalColor);
}

// With 3 owned of 10 and m_EnableAmount on, the texts "3" and "10" make 3 characters, within the
// default limit of 5, so the label reads 3/10 with just the 3 in the lack colour. The slash and
// the colour tags don't count towards the limit. Where the pair is too long or switched off, the
// needed amount stands alone, and m_EnableLack decides its colour.
void UIResourceItem::UpdateAmount(int amount)
{
    m_Amount = amount;
    if (m_ItemId == CLOCK)
        return SetAmountText(Tools::GetHHMMSStime(std::chrono::seconds(amount)), m_NormalColor);

    const std::string need = Tools::IntToShortSymbolString(amount, m_PriceTrimLenght);
    // An id without a stock counts as fully owned, so it is drawn in the normal colour.
    const int owned = Owned().value_or(amount);
    if (owned >= amount)
        return SetAmountText(need, m_NormalColor);

    const std::string have = Tools::IntToShortSymbolString(owned, m_PriceTrimLenght);
    if (m_EnableAmount && CountOf(have) + CountOf(need) <= m_MaxAmountStringLenght)
        SetAmountText(Format("[{0}]{1}[-]/{2}", Tools::ColorToHex(m_LackColor), have, need), m_NormalColor);
    else
        SetAmountText(need, m_EnableLack ? m_LackColor : m_NormalColor);
}

std::optional<int> UIResourceItem::Owned() const
{
    switch (m_ItemId)
    {
    case SILVER: return PlayerProfileManager::Instance()->MoneyGame();
    case TRAIN_TRANSPORT: return CountEngines(TransportType::Train);
    case WATER_TRANSPORT: return CountEngines(TransportType::Water);
    case AIR_TRANSPORT: return CountEngines(TransportType::Air);
    default: break;
    }
    // Gold, experience, reputation, rating and the unset id 0 end here; silver and the engines
    // were answered above.
    if (m_ItemId < 1)
        return std::nullopt;
    // Inventory and linked storage add up: 4 in the slot and 3 in the storage cover a need of 7.
    const int stored = m_MineStorage ? m_MineStorage->GetItemsAmount(m_ItemId) : 0;
    return InventoryManager::Instance()->GetSlot(m_ItemId)->Amount() + stored;
}

void UIResourceItem::LinkMapObjectStorage(Ref<MapObjectStorage> storage)
{
    // Linking the same storage again would otherwise add nothing but a needless redraw, so it ends
    // here.
    if (m_MineStorage == storage)
        return;
    // The old storage must let go of this item, or its changes would go on causing redraws.
    if (const Ref<MapObjectStorage> old = std::exchange(m_MineStorage, storage))
        old->Change.RemoveAll(this);
    if (storage)
        storage->Change.Add(this, &UIResourceItem::Redraw);
    Redraw();
}

void UIResourceItem::SetEnableLack(bool enable)
{
    m_EnableLack = enable;
    Redraw();
}

void UIResourceItem::SetEnableAmount(bool enable)
{
    m_EnableAmount = enable;
    Redraw();
}

void UIResourceItem::SetEnablePrice(bool enable)
{
    m_EnablePrice = enable;
    ShowPart(m_PriceContainer, enable);
}

void UIResourceItem::SetEnableLackWithPrice(bool enable)
{
    m_EnableLackWithPrice = enable;
    Redraw();
    ShowPart(m_PriceContainer, m_EnablePrice);
}

void UIResourceItem::SetEnableFindButton(bool enable)
{
    m_EnableFindButton = enable;
    ShowPart(m_FindButton, enable);
}

void UIResourceItem::SetLook(std::string name, int iconId)
{
    // Kept even if the layout has no name label, because the tooltip and the info bubble read it
    // from here.
    m_name = std::move(name);
    if (m_resourceNameLabel)
        m_resourceNameLabel->SetText(m_name);
    if (m_resourceIcon)
        m_resourceIcon->SetTextureId(iconId);
}

void UIResourceItem::SetAmountText(std::string_view text, const Color& color)
{
    if (!m_resourceLabel)
        return;
    m_resourceLabel->SetColor(color);
    m_resourceLabel->SetText(text);
}

void UIResourceItem::Subscribe()
{
    // An item may be given new content by another Init(); without this guard each call would add
    // the handlers once more. The handlers read the members when they fire, so the new content
    // needs no new subscription.
    if (std::exchange(m_Subscrabed, true))
        return;
    InventoryManager::Instance()->OnItemAdd.Add(this, &UIResourceItem::Redraw);
    InventoryManager::Instance()->OnItemRemove.Add(this, &UIResourceItem::Redraw);
    // This event concerns money alone, so items showing anything else skip the redraw.
    PlayerProfileManager::Instance()->OnUpdateMoney.Add(this, [this] {
        if (m_ItemId == GOLD || m_ItemId == SILVER)
            Redraw();
    });
    if (m_infoButton)
        ListenToInfoButton();
    if (m_FindButton)
        m_FindButton->OnButtonClick.Add(this, &UIResourceItem::Find);
    ShowPart(m_FindButton, m_EnableFindButton);
}

// Picks one of two ways when the item subscribes: a tooltip on hover, or a bubble on tap if the
// layout has one. Both read m_name when the event arrives, so they show the name of the latest
// Init().
void UIResourceItem::ListenToInfoButton()
{
    if (RunOptions::Container().UseHover.GetValue())
        m_infoButton->OnTooltipShow.Add(this, [this](Ref<UIBaseControl>, bool show) { SwitchTooltip(show, m_name); });
    else if (m_info)
    {
        m_infoButton->OnButtonClick.Add(this, [this] {
            // Checked at each tap, so SetShowTooltip() also works after the handlers are in place.
            if (m_ShowTooltip)
                m_info->Init(m_name);
        });
        // Fades whichever bubble is current, even one that another item opened.
        m_infoButton->OnButtonDrag.Add(this, &UIResourceInfo::HideCurrent);
    }
}

void UIResourceItem::Find()
{
    // With a handler set, the windows stay open and the guide is not asked.
    if (m_OnFindButtonClick)
        return Invoke(m_OnFindButtonClick, m_ItemId);
    WindowsManager::Instance()->CloseAllWindows();
    Guide::FindItem(m_ItemId);
}

Ref<UIResourceItem> Tools::CreateResourceItem(Ref<SceneObject> parent, std::string_view templateName)
{
    const std::string path = Format("Prefabs/GUI/Windows/GridItems/{0}", templateName);
    return CreateResourceItem(parent, DynamicContentProvider::Load<SceneObject>(path));
}

Ref<UIResourceItem> Tools::CreateResourceItem(Ref<SceneObject> parent, Ref<SceneObject> original)
{
    const Ref<SceneObject> copy = ::Instantiate(original, parent);
    // The copy takes over the parent's layer in its whole subtree, whatever layer the template was
    // made on.
    copy->SetLayerRecursively(parent->Layer());
    // A template may be switched off itself; its copy has to show.
    copy->SetActive(true);
    return copy->GetComponent<UIResourceItem>();
}

Ref<UIResourceItem> Tools::CreateBigResourceItem(Ref<SceneObject> parent)
{
    return CreateResourceItem(parent, "BigResourceItem");
}

Ref<UIResourceItem> Tools::CreateSmallResourceItem(Ref<SceneObject> parent)
{
    return CreateResourceItem(parent, "SmallResourceItem");
}

Ref<UIResourceItem> Tools::CreateTinyResourceItem(Ref<SceneObject> parent)
{
    return CreateResourceItem(parent, "TinyResourceItem");
}
