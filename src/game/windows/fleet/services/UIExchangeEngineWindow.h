#pragma once

#include "game/common/IDefaultButtonContainer.h"
#include "game/fleet/transport/EngineExchange.h"
#include "game/gui/windows/UIBaseWindow.h"

class UIBaseImage;
class UIGridPlus;
class UILabel;
class UIRating;
class UIResourceItem;

/// Swaps an owned engine for a new engine of another kind at a price: the festive engine of the winter event and
/// back. The context is a UIExchangeEngineWindowContext.
class UIExchangeEngineWindow final : public UIBaseWindow, public IDefaultButtonContainer
{
public:
    static void Describe(Fields<UIExchangeEngineWindow>& fields);

    [[nodiscard]] Ref<UIBaseButton> DefaultButton() const override { return m_UpgradeButton; }

private:
    void OnOpened(const Any& context) override;
    /// From the engine's check on, also when the mini shop has sold what was lacking: an engine that has changed
    /// meanwhile is neither paid for nor exchanged, and the window stays.
    void Exchange();

    Ref<UIBaseImage> m_ItemImage1, m_ItemImage2;
    Ref<UILabel> m_ItemNameLabel1, m_ItemNameLabel2;
    Ref<UIRating> m_ItemRating1, m_ItemRating2;
    Ref<UIBaseButton> m_UpgradeButton, m_CloseButton;
    Ref<UIGridPlus> m_ResourceItemGrid;
    std::vector<Ref<UIResourceItem>> m_ResourceItems;
    EngineExchange m_Exchange;
};
