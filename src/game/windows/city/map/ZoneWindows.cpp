/*
 * Runs the windows that show what a zone holds, sell it and greet it once opened. Those built on
 * the shared base take the zone from the context, fill the city and mine grids, and then stack the
 * blocks; the stacking skips hidden blocks, so it must come after the filling, which decides what
 * is shown. The window with extra requirements stands apart and has no such blocks. Both selling
 * windows make their price rows with the same helper, and a tap on a row goes through OnPurchase
 * to Buy, which runs the payment.
 */
#include "game/windows/city/map/ZoneWindows.h"

#include "base/Ranges.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/CityItems.h"
#include "game/economy/items/MapItems.h"
#include "game/economy/items/SimpleItems.h"
#include "game/gui/controls/UIBaseControl.h"
#include "game/gui/controls/display/UIResizer.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/items/CharacterUtility.h"
#include "game/gui/items/UIResourceItem.h"
#include "game/gui/windows/PaidAction.h"
#include "game/gui/windows/WindowKit.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/quests/guide/ActionQueue.h"
#include "game/quests/guide/GuideAnswers.h"
#include "game/social/FacebookManager.h"
#include "game/windows/city/map/UIOpenZoneWindowExContext.h"
#include "game/windows/city/map/ZoneRows.h"
#include "game/world/mines/MineGroupLogic.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"
#include "game/world/zones/GlobalMapZone.h"
#include "game/world/zones/ZoneOpening.h"
#include "toolkit/widgets/UILabel.h"

REGISTER_CLASS(UIZoneWindow);
REGISTER_CLASS(UIOpenZoneWindow);
REGISTER_CLASS(UIOpenZoneWindowEx);
REGISTER_CLASS(UIOpenZoneContentWindow);
REGISTER_CLASS(UINewZoneWindow);

namespace
{
// The types of quarter that AddMines lists beside the mines when it is asked for them; a city's
// other quarters are passed over.
constexpr QuarterType kSpecialQuarters[] = {QuarterType::TransportAir, QuarterType::Science, QuarterType::Office,
                                            QuarterType::ControlCenter};

// Taken from the end that Arrange answers: blocks that end at -370 put the action button at -470.
constexpr float kActionBelowBlocks = 100;
/// From the middle of the mark of a requirement to the start of its words.
constexpr float kMarkBeforeWords = 40;

/// A copy of the template in the grid, where the name sorts it.
template <class T>
Ref<T> AddRow(const Ref<T>& original, UIGridPlus& grid, const std::string& name)
{
    const Ref<T> row = Instantiate(original, grid.GetSceneObject());
    SceneObject& object = row->GetSceneObject();
    object.SetName(name);
    // The whole copy takes the grid's layer, children included, so no part of the row is left on
    // the template's layer.
    object.SetLayerRecursively(grid.GetSceneObject().Layer());
    object.SetLocalPosition({});
    object.SetLocalScale(Vec3(1));
    // The copy is switched on explicitly, so the template itself may stay inactive.
    object.SetActive(true);
    return row;
}

/// Silver, then gold, for whichever is asked.
template <class Window, class Handler>
std::vector<Ref<UIZonePurchaseItem>> AddPrices(Window* window, const AreaItem& area, UIGridPlus& grid,
                                               const Ref<UIZonePurchaseItem>& original, Handler onPurchase)
{
    // A price of zero or less makes no row. With 5000 in `m_priceGame` and 0 in `m_priceReal`
    // there is one silver row; with neither the answer is an empty list. The digits in the names
    // put silver before gold where the grid sorts by name.
    std::vector<Ref<UIZonePurchaseItem>> rows;
    const auto add = [&](std::string name, int id, int amount) {
        const Ref<UIZonePurchaseItem> row = rows.emplace_back(AddRow(original, grid, name));
        row->Refresh(id, amount);
        Listen(window, row->PurchaseButtonClicked, onPurchase);
    };
    if (area.m_priceGame > 0)
        add("00 Silver", UIResourceItem::SILVER, area.m_priceGame);
    if (area.m_priceReal > 0)
        add("01 Gold", UIResourceItem::GOLD, area.m_priceReal);
    return rows;
}

/// The one currency of the row that the player tapped.
void Buy(UIBaseWindow& window, Ref<GlobalMapZone> zone, const UIZonePurchaseItem& row)
{
    // The amount is taken anew from the zone's item; the row tells just the currency.
    const Pay price = ZoneOpening::PriceIn(*zone->Item(), row.ItemId() == UIResourceItem::GOLD);
    // Both lambdas hold copies of the zone and the price, so they stay valid even if they run
    // after this function has returned. The sound depends on ZoneOpening::Buy answering true, so a
    // purchase that fails is silent.
    PaidAction{
        .price = price,
        .check = [zone, price](OptionalOut<GameError> error) { return ZoneOpening::CheckBuy(*zone, price, error); },
        .act =
            [zone, price] {
                if (ZoneOpening::Buy(*zone, price))
                    SoundManager::Instance()->PlaySound("sfx_021");
            }}
        .Run(window);
}
} // namespace

// The content of a zone

void UIZoneWindow::Describe(Fields<UIZoneWindow>& fields)
{
    fields.Required("m_closeButton", &UIZoneWindow::m_closeButton);
    fields.Optional("m_Caption", &UIZoneWindow::m_Caption);
    fields.Required("m_CityBlock", &UIZoneWindow::m_CityBlock);
    fields.Required("m_MineBlock", &UIZoneWindow::m_MineBlock);
    fields.Required("m_BackgroundWidget", &UIZoneWindow::m_BackgroundWidget);
    fields.Required("m_CityGrid", &UIZoneWindow::m_CityGrid);
    fields.Required("m_MineGrid", &UIZoneWindow::m_MineGrid);
    fields.Required("m_CityItemTemplate", &UIZoneWindow::m_CityItemTemplate);
    fields.Required("m_MineItemTemplate", &UIZoneWindow::m_MineItemTemplate);
    // Optional, so Arrange tests it before use.
    fields.Optional("m_Resizer", &UIZoneWindow::m_Resizer);
    // The gap above the first block; the two sizes after it are the heights that the derived
    // windows hand to Arrange.
    fields.Required("m_SpaceBlockSize", &UIZoneWindow::m_SpaceBlockSize);
    fields.Required("m_CityBlockSize", &UIZoneWindow::m_CityBlockSize);
    fields.Required("m_MineBlockSize", &UIZoneWindow::m_MineBlockSize);
}

// Reads `m_Zone`, which a window must set first. With a null zone both lists are emptied and both
// blocks hidden.
void UIZoneWindow::ShowContent(bool specialQuarters)
{
    AddCities();
    AddMines(specialQuarters);
}

void UIZoneWindow::AddCities()
{
    // The rows and the references to them go together, so a second call neither doubles the list
    // nor keeps rows that were destroyed.
    m_CityGrid->GetSceneObject().DestroyChildren();
    m_CityItems.clear();
    if (m_Zone)
        for (const Ptr<CityScreenLogic>& city : CityScreenManager::Instance()->Cities())
            if (Contains(m_Zone->Item()->m_cityItemIds, city->CityItemId()))
                m_CityItems.emplace_back(AddRow(m_CityItemTemplate, *m_CityGrid, Format("{0:D3}", m_CityItems.size())))
                    ->Bind(city->Item());
    // A block with no rows is hidden, and Arrange then gives it no room.
    m_CityBlock->SetActive(m_Zone && !m_CityItems.empty());
}

// Puts mines and quarters into one grid and one list, made from the same template. The mines come
// from the manager's groups, of which a group without an active mine is skipped; the quarters come
// from the zone's cities.
void UIZoneWindow::AddMines(bool specialQuarters)
{
    m_MineGrid->GetSceneObject().DestroyChildren();
    m_MineItems.clear();
    if (m_Zone)
    {
        // One counter numbers both kinds, and the prefix separates them. Two mines are named "002
        // 000" and "002 001", and a quarter added after them "001 002", which still sorts ahead of
        // both. Three digits keep the text order the same as the number order, up to 999. Without
        // `specialQuarters` the loop over cities runs on an empty list.
        const AreaItem& area = *m_Zone->Item();
        for (const Ptr<MineGroupLogic>& group : MineManager::Instance()->Groups())
            if (const Ref<MineLogic> mine = group->ActiveMine(); mine && Contains(area.m_mineGroupIds, group->Id()))
                m_MineItems
                    .emplace_back(AddRow(m_MineItemTemplate, *m_MineGrid, Format("002 {0:D3}", m_MineItems.size())))
                    ->Bind(mine->ItemData());
        // Named to come before the mines in a grid that sorts.
        for (const int cityId : specialQuarters ? area.m_cityItemIds : std::vector<int>{})
            if (const Ref<CityScreenLogic> city = CityScreenManager::Instance()->GetCity(cityId))
                for (const auto& quarter : city->GetQuarters())
                    if (Contains(kSpecialQuarters, quarter->Item()->m_type))
                        m_MineItems
                            .emplace_back(
                                AddRow(m_MineItemTemplate, *m_MineGrid, Format("001 {0:D3}", m_MineItems.size())))
                            ->Bind(quarter->Item());
    }
    m_MineBlock->SetActive(m_Zone && !m_MineItems.empty());
}

// Walks down from the top, with y growing more negative. With a space of 20, cities of 200 and
// mines of 150, the cities stand at -20 and the mines at -220, and the answer is -370. If the
// cities are hidden, the mines move up to -20 and the answer is -170. The order of the list is the
// order on the screen.
float UIZoneWindow::Arrange(std::initializer_list<std::pair<Ref<SceneObject>, float>> blocks)
{
    float offset = -m_SpaceBlockSize;
    // A null block is skipped like a hidden one, and neither adds to the height.
    for (const auto& [block, size] : blocks)
        if (block && block->IsActive())
        {
            block->SetLocalPosition({0, offset, 0});
            offset -= size;
        }
    const Vec3 scale = m_BackgroundWidget->LocalScale();
    // The frame's height is its y scale, so the negative offset is turned positive; x and z keep
    // their values.
    m_BackgroundWidget->SetLocalScale({scale.x, std::abs(offset), scale.z});
    // Runs once the background has its new height.
    if (m_Resizer)
        m_Resizer->UpdateSize();
    // Only the two grids of the base are laid out here. A window with a grid of its own has to
    // reposition that itself.
    m_CityGrid->Reposition();
    m_MineGrid->Reposition();
    return offset;
}

// Opening a zone for its price

void UIOpenZoneWindow::Describe(Fields<UIOpenZoneWindow>& fields)
{
    fields.Required("m_LockLabel", &UIOpenZoneWindow::m_LockLabel);
    fields.Required("m_PurchaseBlock", &UIOpenZoneWindow::m_PurchaseBlock);
    fields.Required("m_LockBlock", &UIOpenZoneWindow::m_LockBlock);
    fields.Required("m_PurchaseGrid", &UIOpenZoneWindow::m_PurchaseGrid);
    fields.Required("m_PurchaseItemTemplate", &UIOpenZoneWindow::m_PurchaseItemTemplate);
    fields.Required("m_PurchaseBlockSize", &UIOpenZoneWindow::m_PurchaseBlockSize);
    fields.Required("m_LockBlockSize", &UIOpenZoneWindow::m_LockBlockSize);
    fields.Message("ShowOpenZoneGuide", &UIOpenZoneWindow::ShowOpenZoneGuide);
}

void UIOpenZoneWindow::OnOpened(const Any& context)
{
    // A null zone is borne: the window still opens, with its four blocks hidden and the caption
    // untouched.
    m_Zone = context.As<GlobalMapZone>();
    Refresh();
    CloseOnTap(this, {m_closeButton});
}

void UIOpenZoneWindow::Refresh()
{
    if (m_Zone)
        ShowText(m_Caption, m_Zone->Item()->Name());
    // The special quarters are left out of this window. This call and ShowPrices settle which
    // blocks are active, so both must come before Arrange.
    ShowContent(false);
    ShowPrices();
    Arrange({{m_CityBlock, m_CityBlockSize},
             {m_MineBlock, m_MineBlockSize},
             {m_PurchaseBlock, m_PurchaseBlockSize},
             {m_LockBlock, m_LockBlockSize}});
    // Arrange does not know this grid, so its new rows are laid out here.
    m_PurchaseGrid->Reposition();
}

// Ends in one of three states: no zone, with both blocks hidden; level too low, with the lock
// block alone; or level reached, with the prices alone. The old rows are dropped first in each
// case, so a locked zone leaves `m_PurchaseItems` empty.
void UIOpenZoneWindow::ShowPrices()
{
    m_PurchaseGrid->GetSceneObject().DestroyChildren();
    m_PurchaseItems.clear();
    if (!m_Zone)
    {
        m_PurchaseBlock->SetActive(false);
        m_LockBlock->SetActive(false);
        return;
    }
    const AreaItem& area = *m_Zone->Item();
    // Reaching the level is enough: for a zone of level 10, a player at 9 is locked out and a
    // player at 10 sees the prices.
    const bool locked = PlayerProfileManager::Instance()->PlayerLevel() < area.PlayerLevel();
    m_LockBlock->SetActive(locked);
    m_PurchaseBlock->SetActive(!locked);
    if (locked)
        ShowTextKey(m_LockLabel, "player_req_level", area.PlayerLevel());
    else
        m_PurchaseItems = AddPrices(this, area, *m_PurchaseGrid, m_PurchaseItemTemplate,
                                    &std::remove_pointer_t<decltype(this)>::OnPurchase);
}

void UIOpenZoneWindow::OnPurchase(Ref<UIZonePurchaseItem> row)
{
    // The rows may outlast the state they were built for, so the zone is asked again at the tap
    // whether it is open already.
    if (!m_Zone || m_Zone->Opened())
        return;
    // Otherwise a zone that is locked or not offered would take the money and stay shut.
    if (!m_Zone->CanOpen(true))
        return;
    Buy(*this, m_Zone, *row);
}

void UIOpenZoneWindow::ShowOpenZoneGuide(const std::vector<int>& ids)
{
    // The guide names zones by item id. When it means this one, each price row is marked, silver
    // and gold alike.
    if (!m_Zone || !Guide::IsMeant(ids, m_Zone->Item()->m_itemId))
        return;
    // None while the player lacks the zone's level.
    for (const Ref<UIZonePurchaseItem>& row : m_PurchaseItems)
        Guide::ShowShield(row->GetPurchaseButton());
}

// Opening a zone that asks for more

void UIOpenZoneWindowEx::Describe(Fields<UIOpenZoneWindowEx>& fields)
{
    fields.Required("m_closeButton", &UIOpenZoneWindowEx::m_closeButton);
    fields.Optional("m_Caption", &UIOpenZoneWindowEx::m_Caption);
    fields.Optional("m_DetailsButton", &UIOpenZoneWindowEx::m_DetailsButton);
    fields.Required("m_DescriptionLabel", &UIOpenZoneWindowEx::m_DescriptionLabel);
    fields.Required("m_CityLevelLabel", &UIOpenZoneWindowEx::m_CityLevelLabel);
    // The two marks may be absent, so ShowCityLevel tests each before moving it.
    fields.Optional("m_CityLevelMet", &UIOpenZoneWindowEx::m_CityLevelMet);
    fields.Optional("m_CityLevelUnmet", &UIOpenZoneWindowEx::m_CityLevelUnmet);
    fields.Optional("m_MetColor", &UIOpenZoneWindowEx::m_MetColor);
    fields.Optional("m_UnmetColor", &UIOpenZoneWindowEx::m_UnmetColor);
    fields.Required("m_CharacterLabel", &UIOpenZoneWindowEx::m_CharacterLabel);
    fields.Required("m_CharacterContainer", &UIOpenZoneWindowEx::m_CharacterContainer);
    fields.Required("m_RequirementGrid", &UIOpenZoneWindowEx::m_RequirementGrid);
    fields.Required("m_PurchaseGrid", &UIOpenZoneWindowEx::m_PurchaseGrid);
    fields.Required("m_RequirementTemplate", &UIOpenZoneWindowEx::m_RequirementTemplate);
    fields.Optional("m_RequirementTitle", &UIOpenZoneWindowEx::m_RequirementTitle);
    fields.Required("m_PurchaseItemTemplate", &UIOpenZoneWindowEx::m_PurchaseItemTemplate);
    fields.Message("ShowOpenZoneGuide", &UIOpenZoneWindowEx::ShowOpenZoneGuide);
}

void UIOpenZoneWindowEx::OnOpened(const Any& context)
{
    // The context here is a struct that holds the zone, not the zone itself as in the other zone
    // windows.
    const auto* data = context.As<UIOpenZoneWindowExContext>();
    m_Zone = data ? data->m_Zone : nullptr;
    // Refresh and the methods it calls read `m_Zone` without a test, so a window without a zone
    // closes before it gets there.
    if (!m_Zone)
        return Close();
    Refresh();
    CloseOnTap(this, {m_closeButton});
    // Passes the bare zone, since that is the context which the content window reads.
    OnTap(this, m_DetailsButton, [this] { WindowsManager::Instance()->OpenWindow("UIOpenZoneContentWindow", m_Zone); });
}

void UIOpenZoneWindowEx::Refresh()
{
    const AreaItem& area = *m_Zone->Item();
    ShowText(m_Caption, area.Name());
    ShowText(m_DescriptionLabel, area.Description());
    // Emptied before the portrait is made, or a second Refresh would put another one beside the
    // first.
    m_CharacterContainer->DestroyChildren();
    CharacterUtility::CreateCharacterHalf(m_CharacterContainer, area.m_CharacterItemId);
    const CharacterItem* character = FindItem<CharacterItem>(area.m_CharacterItemId);
    ShowText(m_CharacterLabel, character ? character->Name() : "");
    ShowRequirements();
    ShowCityLevel();

    // No level is compared here, so the prices are shown whether or not the requirements are met;
    // OnPurchase asks the zone before it takes payment.
    m_PurchaseGrid->GetSceneObject().DestroyChildren();
    m_PurchaseItems = AddPrices(this, area, *m_PurchaseGrid, m_PurchaseItemTemplate,
                                &std::remove_pointer_t<decltype(this)>::OnPurchase);
    // Both grids are laid out last, when their rows are all in place.
    m_RequirementGrid->Reposition();
    m_PurchaseGrid->Reposition();
}

void UIOpenZoneWindowEx::ShowRequirements()
{
    m_RequirementGrid->GetSceneObject().DestroyChildren();
    m_ResourcesItems.clear();
    // Adds one icon with its needed amount and keeps it in `m_ResourcesItems`, whose emptiness
    // later decides the title. Rows of one kind share a name, so the name orders the kinds but not
    // the rows within a kind. It is set again after Init, so the sorting name stands whatever Init
    // does with the object.
    const auto add = [this](std::string name, int id, int amount) {
        const Ref<UIResourceItem> icon =
            m_ResourcesItems.emplace_back(AddRow(m_RequirementTemplate, *m_RequirementGrid, name));
        icon->SetEnableLack(true);
        icon->Init(id, amount, true);
        // The name orders the grid: things, engines, rating.
        icon->GetSceneObject().SetName(name);
    };
    const ItemLockParameterContainer& locks = m_Zone->Item()->m_LockParametersEx;
    for (const ItemLockParameter& item : locks.m_Items)
        add("00_Resource", item.m_Id, item.m_Value);
    // Water and air are told apart by id, and any other id is shown as trains.
    for (const ItemLockParameter& engines : locks.m_Transport)
        add("01_Transport",
            engines.m_Id == static_cast<int>(TransportType::Water) ? UIResourceItem::WATER_TRANSPORT
            : engines.m_Id == static_cast<int>(TransportType::Air) ? UIResourceItem::AIR_TRANSPORT
                                                                   : UIResourceItem::TRAIN_TRANSPORT,
            engines.m_Value);
    // A rating of zero means that none is asked for, and adds no row.
    if (locks.m_UserRating > 0)
        add("02_UserRating", UIResourceItem::USER_RATING, locks.m_UserRating);
    // The title goes when there is nothing to list under it.
    ShowPart(m_RequirementTitle, !m_ResourcesItems.empty());
}

// Handles one town at most: just the first entry of the list is read, and further ones are not
// shown.
void UIOpenZoneWindowEx::ShowCityLevel()
{
    const auto& cityLevels = m_Zone->Item()->m_LockParametersEx.m_CityLevel;
    // Stays null when no level is asked for or the town is not found. The test of `city` below
    // then stops before `front()` is called on a list that may be empty. For a demand of 5, a town
    // whose Level() is 4 meets it, as 4 + 1 = 5, while one at 3 does not.
    const Ref<CityScreenLogic> city =
        cityLevels.empty() ? nullptr : CityScreenManager::Instance()->GetCity(cityLevels.front().m_Id);
    // As the zone's lock counts: the town's first level is its level 0.
    const bool met = city && city->Level() + 1 >= cityLevels.front().m_Value;
    // With no town both conditions are false, so both marks are hidden before the early return.
    ShowPart(m_CityLevelMet, city && met);
    ShowPart(m_CityLevelUnmet, city && !met);
    if (!city)
        return ShowText(m_CityLevelLabel, "");
    // One text for both, which reads true before and after: the mark and the colour tell whether the town has it.
    ShowTextKey(m_CityLevelLabel, "open_zone_window_city_level_label", city->Item()->Name(),
                cityLevels.front().m_Value);
    // The colour follows the same `met` as the marks, so the two cannot disagree.
    m_CityLevelLabel->SetColor(met ? m_MetColor : m_UnmetColor);
    // The mark stands just before the words, which are centred and as long as the town's name makes them.
    const float start = m_CityLevelLabel->GetSceneObject().LocalPosition().x - m_CityLevelLabel->PrintedSize().x / 2;
    // The label's text must be set before its width is measured. A label at x 0 that prints 240
    // wide starts at -120, which puts the mark at -160. Both marks are moved, though at most one
    // of them is shown.
    for (const Ref<SceneObject>& mark : {m_CityLevelMet, m_CityLevelUnmet})
        if (mark)
            mark->SetLocalX(start - kMarkBeforeWords);
}

void UIOpenZoneWindowEx::OnPurchase(Ref<UIZonePurchaseItem> row)
{
    // Asked before the payment starts, so a zone that cannot be opened does not reach Buy.
    if (!m_Zone || !m_Zone->CanOpen(true))
        return;
    Buy(*this, m_Zone, *row);
}

void UIOpenZoneWindowEx::ShowOpenZoneGuide(const std::vector<int>& ids)
{
    if (!Guide::IsMeant(ids, m_Zone->Item()->m_itemId))
        return;
    for (const Ref<UIZonePurchaseItem>& row : m_PurchaseItems)
        Guide::ShowShield(row->GetPurchaseButton());
}

bool UIOpenZoneWindowEx::CallEvent(ComponentId id, UIEventId event, int)
{
    // Answers for the purchase button alone; any other id is reported as not handled.
    if (id != ComponentId::ButtonPurshaseTerritory)
        return false;
    // Finds the rows in the scene and sends the event to the first one's button. With no rows the
    // answer is false and nothing is sent.
    const auto rows = GetComponentsInChildren<UIZonePurchaseItem>();
    return !rows.empty() && TestHook::Send(rows.front()->GetPurchaseButton(), event);
}

// What a zone holds

void UIOpenZoneContentWindow::OnOpened(const Any& context)
{
    m_Zone = context.As<GlobalMapZone>();
    // Unlike the plain selling window, this one lists the special quarters too. It offers no
    // prices, so Arrange gets just two blocks.
    ShowContent(true);
    Arrange({{m_CityBlock, m_CityBlockSize}, {m_MineBlock, m_MineBlockSize}});
    CloseOnTap(this, {m_closeButton});
}

// A new zone

void UINewZoneWindow::Describe(Fields<UINewZoneWindow>& fields)
{
    fields.Required("m_ActionButton", &UINewZoneWindow::m_ActionButton);
    fields.Required("m_ActionLabel", &UINewZoneWindow::m_ActionLabel);
}

void UINewZoneWindow::OnOpened(const Any& context)
{
    m_Zone = context.As<GlobalMapZone>();
    // Without a zone the caption keeps its own text, and the window opens with both blocks hidden.
    if (m_Zone)
        ShowTextKey(m_Caption, "new_zone_window_named", m_Zone->Item()->Name());
    ShowContent(true);
    // The end is known only once the blocks are stacked, so the button below them is placed after
    // this call.
    const float end = Arrange({{m_CityBlock, m_CityBlockSize}, {m_MineBlock, m_MineBlockSize}});
    // On the lower edge of the frame, which ends a little below the blocks.
    m_ActionButton->GetSceneObject().SetLocalY(end - kActionBelowBlocks);
    ShowActionLabel();
    // The label is set once above and again at each change. The event's value is ignored, because
    // ShowActionLabel reads the settings itself.
    Listen(this, FacebookManager::Instance()->PlayerSharingEnabledChangeEvent, [this](bool) { ShowActionLabel(); });
    CloseOnTap(this, {m_closeButton});
    OnTap(this, m_ActionButton, &UINewZoneWindow::OnAction);
}

// Does nothing more when there is no current map camera.
void UINewZoneWindow::OnClosed()
{
    // The zone's mines, towns and plots put up their signs as its clouds clear, and some may come up under the HUD.
    if (const Ref<MapCameraController> camera = MapCameraController::Current())
        camera->StepAsideForNewSigns();
}

void UINewZoneWindow::ShowActionLabel()
{
    const auto social = FacebookManager::Instance();
    // Sharing is offered only when both the app and the player allow it; otherwise the button
    // reads as a plain close.
    ShowTextKey(m_ActionLabel,
                social->AppSharingEnabled() && social->PlayerSharingEnabled() ? "share_label" : "button_close");
}

void UINewZoneWindow::OnAction()
{
    // The story is built from the zone's item, so a window without a zone shares nothing. The
    // window closes in either case, and sharing comes first.
    if (const auto social = FacebookManager::Instance(); social->PlayerSharingEnabled() && m_Zone)
        social->ShareGraphStory(FacebookGraphStoryBuilder::BuildZoneUnlock(*m_Zone->Item()), true);
    Close();
}

bool UINewZoneWindow::CallEvent(ComponentId id, UIEventId event, int)
{
    // Tests can reach the close button here; the action button is not in the map.
    return TestHook::Send(id, event, {{ComponentId::ButtonClose, m_closeButton}});
}
