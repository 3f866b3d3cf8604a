#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

class UIBaseButton;
class UIBaseImage;
class UILabel;

/// A large tile of one item: its picture and name, what the player holds of an amount needed, a mark once he holds
/// enough, and a button that reports the item.
class UILargeItemPanel : public Component
{
public:
    static void Describe(Fields<UILargeItemPanel>& fields);

    /// Without `showAmount` the tile shows the item alone.
    void Init(int ID, int Amount, bool showAmount);

    [[nodiscard]] int ItemId() const { return m_ItemID; }
    [[nodiscard]] Ref<UILabel> AmountLabel() const { return m_AmountLabels; }

    /// The argument is the tile's item id.
    Event<int> OnButtonClick;

private:
    void WhenCreated() override;

    Ref<UILabel> m_Label;
    Ref<UIBaseImage> m_Image;
    Ref<UIBaseButton> m_Button;
    Ref<UILabel> m_AmountLabels;
    Ref<SceneObject> m_ComleteObject;
    int m_ItemID = 0;
};
