/*
 * Draws one buildable quarter as a row and passes the player's taps on. Init stores the quarter
 * and fills the row in two passes, price first and availability second, because the second
 * overrides part of the first. Building isn't started here: a tap raises BuildRequestEvent and the
 * listener decides. The info button is dealt with on the spot.
 */
#include "game/windows/city/building/UIQarterListItem.h"

#include "game/city/CityScreenLogic.h"
#include "game/city/quarters/QuarterUtility.h"
#include "game/common/GameError.h"
#include "game/common/ToolsFormat.h"
#include "game/common/ids/TextureIds.h"
#include "game/economy/Tools.h"
#include "game/gui/UiUtility.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/items/PriceRow.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/WindowKit.h"
#include "game/windows/city/quarters/UILabInfoWindowContext.h"
#include "toolkit/widgets/UISprite.h"

void UIQarterListItem::Describe(Fields<UIQarterListItem>& fields)
{
    fields.Required("m_quarterNameLabel", &UIQarterListItem::m_quarterNameLabel);
    fields.Required("m_quarterImageTexture", &UIQarterListItem::m_quarterImageTexture);
    fields.Required("m_unavailableGroup", &UIQarterListItem::m_unavailableGroup);
    fields.Required("m_unavailableLevel", &UIQarterListItem::m_unavailableLevel);
    fields.Required("m_buildButton", &UIQarterListItem::m_buildButton);
    fields.Required("m_buildButtonBackground", &UIQarterListItem::m_buildButtonBackground);
    // The one optional field, which is why ShowAvailability tests it before changing its sprite.
    fields.Optional("m_buildButtonIcon", &UIQarterListItem::m_buildButtonIcon);
    fields.Required("m_quarterImageButton", &UIQarterListItem::m_quarterImageButton);
    fields.Required("m_infoButton", &UIQarterListItem::m_infoButton);
    fields.Required("m_resourceGrid", &UIQarterListItem::m_resourceGrid);
    fields.Required("m_ClockItem", &UIQarterListItem::m_ClockItem);
    fields.Required("m_QuarterTypeImage", &UIQarterListItem::m_QuarterTypeImage);
}
REGISTER_CLASS(UIQarterListItem);

int UIQarterListItem::QuarterItemId() const
{
    // 0 stands for a row without a quarter, so the call is fine before Init.
    return m_Quarter ? m_Quarter->ItemId() : 0;
}

void UIQarterListItem::Init(Ref<BaseQuarterLogic> quarter)
{
    // The quarter is stored even when null, which empties the row's reference; the labels are then
    // left as they were and no taps are bound.
    m_Quarter = quarter;
    if (!quarter)
        return;
    const QuarterItem& item = *quarter->Item();
    ShowText(m_quarterNameLabel, item.Name());
    m_quarterImageTexture->SetTextureId(item.m_itemId);
    m_QuarterTypeImage->SetTextureId(QuarterUtility::GetQuarterTypeTextureId(item.m_type));
    // ShowPrice must come before ShowAvailability. Both set the sprite of the button's background,
    // and in the other order the price's sprite would cover the grey one of a locked quarter.
    ShowPrice();
    ShowAvailability();
    OnTap(this, m_buildButton, &UIQarterListItem::RequestBuild);
    // The picture works like the build button, so a tap on either raises the same request.
    OnTap(this, m_quarterImageButton, &UIQarterListItem::RequestBuild);
    OnTap(this, m_infoButton, &UIQarterListItem::ShowInfo);
}

void UIQarterListItem::ShowPrice()
{
    const QuarterItem& item = *m_Quarter->Item();
    FillPriceRow(*m_resourceGrid, item.GetPrice(), {.itemTemplate = "TinyResourceItem"});
    m_buildButtonBackground->SetSpriteName(std::string(PriceButtonSprite(item.GetPrice())));
    m_ClockItem->Init("", TextureIds::kClock, Tools::GetHHMMSStime(static_cast<float>(item.m_deliveryTime)));
}

// Availability is checked once, while the row is being filled, so the row shows the state at that
// moment. Whoever handles the request has to check again.
void UIQarterListItem::ShowAvailability()
{
    Ptr<GameError> error;
    const bool startable = m_Quarter->GetCityScreenLogic()->CheckStartBuildingQuarter(m_Quarter->Id(), &error);
    m_unavailableGroup->SetActive(!startable);
    // The reason is written only if the check supplied one; without it the group is still shown,
    // with its label unchanged.
    if (!startable && error)
        ShowText(m_unavailableLevel, error->GetMessage());
    // A quarter that cannot be started says so on its button as well; a tap on it still tells why.
    ShowTextKey(m_buildButton->CaptionLabel(), startable ? "start_build" : "quarter_locked_button");
    // A quarter that can be started keeps the background that ShowPrice chose from the price.
    if (startable)
        return;
    m_buildButtonBackground->SetSpriteName("grey_button");
    if (m_buildButtonIcon)
        m_buildButtonIcon->SetSpriteName("icon_lock");
}

void UIQarterListItem::ShowInfo()
{
    const QuarterItem& item = *m_Quarter->Item();
    // Labs have a window of their own, opened here without its bottom button. The other types get
    // a message built from the item and its city.
    if (item.m_type == QuarterType::Lab)
        WindowsManager::Instance()->OpenWindow("UILabInfoWindow", UILabInfoWindowContext{.m_HideBottomButton = true},
                                               true);
    else
        UiUtility::ShowMessage(QuarterUtility::BuildQuarterInfoMessage(*m_Quarter->GetCityScreenLogic(), item));
}
