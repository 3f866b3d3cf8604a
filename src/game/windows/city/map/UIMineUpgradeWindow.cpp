/*
 * Shows what the mine's next level adds and what it costs, and starts the upgrade when the price
 * can be met. OnOpened fills the info text before the price, because the text decides whether the
 * background resizer is enabled, and the price step updates just the enabled resizers. If items
 * are lacking, or a cell's find button is tapped, the player is offered a guide to the quarters
 * that supply experts. The guide itself is a static method, so it does not depend on this window.
 */
#include "game/windows/city/map/UIMineUpgradeWindow.h"

#include "base/Ranges.h"
#include "game/city/CityLogic.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/ContractItem.h"
#include "game/economy/items/MapItems.h"
#include "game/economy/items/SimpleItems.h"
#include "game/gui/controls/UIBaseControl.h"
#include "game/gui/controls/display/UIResizer.h"
#include "game/gui/dialogs/UIInfoWindowContext.h"
#include "game/gui/windows/PaidAction.h"
#include "game/gui/windows/WindowKit.h"
#include "game/quests/guide/GuideScript.h"
#include "game/world/mines/MineLogic.h"

REGISTER_CLASS(UIMineUpgradeWindow);

namespace
{
constexpr float kCollapsedHeight = 360;
/// The info text is this much narrower than its background.
constexpr int kInfoMargin = 200;
constexpr int kAirCity = 259, kOfficeCity = 1745;

// Counts the contracts open at the item's own level: with contracts of levels 1, 2 and 3, an item
// of level 2 gives 2.
int CountContractsUpTo(const MineItem& item)
{
    return CountOf(Filtered(ItemManager::Instance()->GetItems<ContractItem>(item.m_contractIds),
                            [&](const ContractItem* contract) { return contract->m_itemLevel <= item.m_itemLevel; }));
}
} // namespace

void UIMineUpgradeWindow::Describe(Fields<UIMineUpgradeWindow>& fields)
{
    fields.Required("m_InfoLabel", &UIMineUpgradeWindow::m_InfoLabel);
    fields.Optional("m_InfoBackground", &UIMineUpgradeWindow::m_InfoBackground);
    fields.Optional("m_BackgroundResizer", &UIMineUpgradeWindow::m_BackgroundResizer);
    // Guides send messages by this text, as GuideTo does for other windows, so it has to match on
    // both sides.
    fields.Message("ShowUpgradeGuide", &UIMineUpgradeWindow::ShowUpgradeGuide);
}

void UIMineUpgradeWindow::OnOpened(const Any& context)
{
    m_mine = context.As<MineLogic>();
    // A mine without a next level has nothing to offer. Later steps of the opening rely on both
    // values being there.
    if (!m_mine || !m_mine->NextItemData())
        return Close();
    CloseOnTap(this, {m_closeButton});
    OnTap(this, m_StartButton, &UIMineUpgradeWindow::Upgrade);
    ShowText(m_WindowCaption, m_mine->ItemData()->Name());
    ShowPicture(m_mine->NextItemData()->m_itemId);
    ShowInfo();
    CreateResourceList();
}

void UIMineUpgradeWindow::ShowInfo()
{
    const MineItem& current = *m_mine->ItemData();
    const MineItem& next = *m_mine->NextItemData();
    std::string text;
    const auto append = [&](std::string_view key) { text += (text.empty() ? "" : "\n") + LocMan::GetStr(key); };
    if (CountContractsUpTo(next) > CountContractsUpTo(current))
        append("mine_upgrade_window_more_contracts");
    // A capacity of 0 stands for endless stock, so it can't simply be compared by size. From 500
    // to 800 the text says more stock, from 500 to 0 it says infinite, and from 0 to 0 it says
    // nothing.
    if (next.m_capacity > current.m_capacity)
        append("mine_upgrade_window_more_stock");
    else if (next.m_capacity != current.m_capacity && next.m_capacity == 0)
        append("mine_upgrade_window_infinite_stock");

    ShowText(m_InfoLabel, text);
    m_ShowInfo = !text.empty();
    if (m_BackgroundResizer)
    {
        // With no text the resizer is switched off before the height is set by hand. Left on, it
        // would be updated again in CreateResourceList and could overwrite the collapsed height.
        m_BackgroundResizer->SetEnabled(m_ShowInfo);
        if (!m_ShowInfo)
        {
            SceneObject& background = m_BackgroundResizer->GetSceneObject();
            background.SetLocalScale({background.LocalScale().x, kCollapsedHeight, background.LocalScale().z});
        }
    }
    ShowPart(m_InfoBackground, m_ShowInfo);
    ShowPart(m_InfoLabel, m_ShowInfo);
}

void UIMineUpgradeWindow::CreateResourceList()
{
    const MineItem& next = *m_mine->NextItemData();
    for (const Ref<UIResourceItem>& icon : ShowPrice(next.GetPrice(), next.m_deliveryTime))
    {
        icon->m_OnFindButtonClick = Bind(this, [this](int) { ShowSpecialItemHelp(); });
        // The find button appears on cells whose item is a ThingItem; a cell without a positive
        // item id, or with another kind of item, gets none.
        icon->SetEnableFindButton(icon->ItemId() > 0 && FindItem<ThingItem>(icon->ItemId()));
    }
    // Read after ShowPrice, which may have widened the frame. A background 900 wide gives lines of
    // 700.
    if (m_BackgroundResizer)
        m_InfoLabel->SetLineWidth(
            static_cast<float>(static_cast<int>(m_BackgroundResizer->GetSceneObject().LocalScale().x) - kInfoMargin));
    // A resizer that goes by another one's size may come before it in the list; the second pass
    // lets it take up the new size.
    for (int pass = 0; pass < 2; ++pass)
        for (const Ref<UIResizer>& resizer : GetComponentsInChildren<UIResizer>())
            if (resizer->IsEnabled())
                resizer->UpdateSize();
}

void UIMineUpgradeWindow::Upgrade()
{
    // Read afresh on each call, since Upgrade also serves as the retry and the mine may have moved
    // on by then.
    const MineItem* next = m_mine->NextItemData();
    if (!next)
        return;
    const Action again = [this] { Upgrade(); };
    // Otherwise the mine would refuse, and the window close as though it had started.
    if (Ptr<GameError> error; !next->CheckUnlock(&error))
        return HandleRefusal(*this, error, again);
    // A retry goes through Upgrade again, so the unlock check is repeated as well. A lack of items
    // leads to the help on experts.
    PaidAction{.price = next->GetPrice(),
               .retry = again,
               .lackFallback = [this](const std::vector<ItemPrice>&) { ShowSpecialItemHelp(); },
               .act = [this] { m_mine->StartUpgrading(); }}
        .Run(*this);
}

// Does nothing unless the mine stands exactly at SPECIAL_ITEM_LEVEL and the next level costs
// items. The first item of that price is taken to be the expert, and if its id is unknown the
// message goes out with an empty name.
void UIMineUpgradeWindow::ShowSpecialItemHelp()
{
    const MineItem* next = m_mine ? m_mine->NextItemData() : nullptr;
    if (m_mine->ItemData()->m_itemLevel != SPECIAL_ITEM_LEVEL || !next || next->m_priceItems.empty())
        return;
    const ItemPrice& expert = next->m_priceItems.front();
    const BaseItem* item = FindItem(expert.m_ItemId);
    const auto button = [](std::string_view key, Action guide) {
        return UIInfoWindowExButtonData{.m_ButtonText = LocMan::GetStr(key), .m_ButtonAction = std::move(guide)};
    };
    // The button actions capture nothing and call a static method, so they stay valid even if this
    // window is gone when one is tapped.
    WindowsManager::Instance()->OpenWindow(
        "UIInfoWindowEx",
        UIInfoWindowExContext{
            .m_Message = LocMan::GetStrFormat("require_gold_mine_admin", expert.m_Amount, item ? item->Name() : ""),
            .m_Buttons = {button("item_name_342",
                                 [] {
                                     GuideTo(kAirCity, QuarterType::TransportAir, "UIAirTransportQuarterWindow",
                                             "ShowContractGuide", 0);
                                 }),
                          button("item_name_2222", [] {
                              GuideTo(kOfficeCity, QuarterType::Office, "UIAcademyWindow", "ShowOfficeGuide", 1);
                          })}});
}

// Builds the guide step by step, and nothing runs before Start. An available city gets the full
// path: city, quarter, then the message to the quarter's window. For a city that is not yet
// available the guide points at its map zone instead, and the result is still true.
bool UIMineUpgradeWindow::GuideTo(int cityItemId, QuarterType type, const std::string& window,
                                  const std::string& message, int id)
{
    // Event maps may lack the city, or its quarter.
    const Ref<CityScreenLogic> city = CityScreenManager::Instance()->GetCity(cityItemId);
    // The decltype operand is never evaluated, so a null city is not touched here and yields an
    // empty list.
    const auto quarters = city ? city->GetQuartersByType(type) : decltype(city->GetQuartersByType(type)){};
    if (!city || !city->GetCityLogic() || quarters.empty())
        return false;
    GuideScript guide;
    if (city->GetCityLogic()->IsAvailable())
    {
        guide.PointAtCity(*city);
        guide.PointAtQuarter(*quarters.front());
        guide.MessageWithId(window, message, id);
        // The air quarter takes one step more, in the window that follows its own.
        if (type == QuarterType::TransportAir)
            guide.MessageWithId("UIAirTransportWindow", "ShowAirGuide", 1);
    }
    else
        guide.PointAtZone(city->GetCityLogic()->MapZone());
    guide.Start();
    return true;
}

void UIMineUpgradeWindow::ShowUpgradeGuide(const std::vector<int>& mineIds)
{
    AnswerGuide(mineIds, m_mine->ID());
}

bool UIMineUpgradeWindow::CallEvent(ComponentId id, UIEventId event, int)
{
    return TestHook::Send(id, event, {{ComponentId::ButtonUpgrade, m_StartButton}});
}
