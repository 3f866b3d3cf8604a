#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

class MapObjectStorage;
class UIBaseButton;
class UIBaseImage;
class UILabel;
class UIResourceInfo;
struct ItemPrice;

/// The picture with an amount from which every price, reward and stock list is built. It can mark what the player
/// lacks of that amount, and keeps the mark up to date.
class UIResourceItem : public Component
{
public:
    // Ids for what is no catalogue item. The clock's amount is in seconds.
    static constexpr int CLOCK = -1;
    static constexpr int GOLD = -2;
    static constexpr int SILVER = -3;
    static constexpr int EXPERIENCE = -4;
    static constexpr int REPUTATION = -5;
    static constexpr int TRAIN_TRANSPORT = -6;
    static constexpr int WATER_TRANSPORT = -7;
    static constexpr int AIR_TRANSPORT = -8;
    static constexpr int USER_RATING = -9;

    static void Describe(Fields<UIResourceItem>& fields);

    /// The name of what one of those ids shows, by its picture; empty for any other picture.
    [[nodiscard]] static std::string PictogramName(int textureId);

    virtual void Init(int itemId, int amount, bool showTooltip = true);
    virtual void Init(const ItemPrice& itemPrice);
    virtual void Init(std::string name, int iconId, int amount);
    /// Alone of the four it leaves the item deaf to taps and to changes of stock.
    virtual void Init(std::string name, int iconId, std::string_view amountText);
    virtual void UpdateAmount(int amount);

    /// What the storage holds counts as the player's. Null unlinks it.
    void LinkMapObjectStorage(Ref<MapObjectStorage> storage);

    [[nodiscard]] int ItemId() const { return m_ItemId; }
    [[nodiscard]] int Amount() const { return m_Amount; }

    [[nodiscard]] bool ShowTooltip() const { return m_ShowTooltip; }
    void SetShowTooltip(bool show) { m_ShowTooltip = show; }
    /// Colours an amount that the player lacks, unless it is gold.
    [[nodiscard]] bool EnableLack() const { return m_EnableLack; }
    void SetEnableLack(bool enable);
    /// Shows a lacking amount as "3/10" where that is short enough.
    [[nodiscard]] bool EnableAmount() const { return m_EnableAmount; }
    void SetEnableAmount(bool enable);
    /// Shows the amount's frame.
    [[nodiscard]] bool EnablePrice() const { return m_EnablePrice; }
    void SetEnablePrice(bool enable);
    /// Changes nothing that is drawn.
    [[nodiscard]] bool EnableLackWithPrice() const { return m_EnableLackWithPrice; }
    void SetEnableLackWithPrice(bool enable);
    [[nodiscard]] bool EnableFindButton() const { return m_EnableFindButton; }
    void SetEnableFindButton(bool enable);

    /// Replaces the guide's search for the item.
    std::function<void(int itemId)> m_OnFindButtonClick;

private:
    void SetLook(std::string name, int iconId);
    void SetAmountText(std::string_view text, const Color& color);
    void Redraw() { UpdateAmount(m_Amount); }
    /// None for what cannot be lacking.
    [[nodiscard]] std::optional<int> Owned() const;
    void Subscribe();
    void ListenToInfoButton();
    void Find();

    Ref<UIBaseImage> m_resourceIcon;
    Ref<UILabel> m_resourceLabel;
    Ref<UILabel> m_resourceNameLabel;
    Ref<SceneObject> m_PriceContainer;
    bool m_EnableLack = false;
    bool m_EnableLackWithPrice = false;
    bool m_EnablePrice = true;
    bool m_EnableFindButton = false;
    bool m_EnableAmount = false;
    int m_MaxAmountStringLenght = 5;
    int m_PriceTrimLenght = 4;
    Color m_NormalColor;
    Color m_LackColor = Colors::kRed;
    Ref<UIResourceInfo> m_info;
    Ref<UIBaseButton> m_infoButton;
    Ref<UIBaseButton> m_FindButton;
    bool m_ShowTooltip = true;

    int m_ItemId = 0;
    Ref<MapObjectStorage> m_MineStorage;
    int m_Amount = 0;
    std::string m_name;
    bool m_Subscrabed = false;
};

// The part of Tools that makes resource items, from the templates in Prefabs/GUI/Windows/GridItems.
namespace Tools
{
Ref<UIResourceItem> CreateResourceItem(Ref<SceneObject> parent, std::string_view templateName = "ResourceItem");
Ref<UIResourceItem> CreateResourceItem(Ref<SceneObject> parent, Ref<SceneObject> original);
Ref<UIResourceItem> CreateBigResourceItem(Ref<SceneObject> parent);
Ref<UIResourceItem> CreateSmallResourceItem(Ref<SceneObject> parent);
Ref<UIResourceItem> CreateTinyResourceItem(Ref<SceneObject> parent);
} // namespace Tools
