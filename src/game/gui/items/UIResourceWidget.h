#pragma once

#include "game/common/Pay.h"
#include "game/gui/controls/UIBaseControl.h"

class ContractItem;
class UIBaseImage;
class UILabel;
struct LocationLevelReward;

/// One picture with its name and amount. Its id is an item's or one of the TextureIds.
class UIResourceWidget final : public UIBaseControl
{
public:
    static void Describe(Fields<UIResourceWidget>& fields);

    /// Empty for a picture without a name.
    [[nodiscard]] static std::string GetObjectName(int objectId);

    void Display(int objectId, int amount);
    /// An empty text hides the amount's frame.
    void Display(int objectId, std::string_view amountText);

    // A layout may leave any of them out.
    [[nodiscard]] Ref<UIBaseImage> MainImage() const { return m_MainImage; }
    [[nodiscard]] Ref<UILabel> NameLabel() const { return m_NameLabel; }
    [[nodiscard]] Ref<UILabel> AmountLabel() const { return m_AmountLabel; }
    [[nodiscard]] Ref<SceneObject> AmountObject() const { return m_AmountObject; }

private:
    Ref<UIBaseImage> m_MainImage;
    Ref<UILabel> m_NameLabel, m_AmountLabel;
    Ref<SceneObject> m_AmountObject;
};

/// Picks the one thing that stands for a whole reward.
namespace UIResourceWidgetExtensions
{
/// Gold, else silver, else the first item.
void DisplayContractReward(UIResourceWidget& widget, const ContractItem* contractItem, std::string_view prefix);
/// A single piece shows no amount.
void DisplayLocationLevelReward(UIResourceWidget& widget, const LocationLevelReward* reward);
/// The first item, else gold, silver, experience or reputation, the last without an amount.
[[nodiscard]] std::optional<ItemPrice> ExtractItemPriceFromLocationLevelReward(const LocationLevelReward* reward);
} // namespace UIResourceWidgetExtensions
