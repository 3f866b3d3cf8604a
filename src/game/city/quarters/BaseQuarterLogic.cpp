/*
 * Carries a city quarter through its life: waiting for its plot, building, working, upgrading, and
 * back to waiting when it is destroyed. Both kinds of construction share one timer, which Tick()
 * advances; either Tick() or a paid Rapid() ends them through FinishConstruction(). State changes
 * go through SetState(), which tells the listeners. Item and timer are set before the state, as a
 * listener may read them at once. Routes are saved by id and linked again in Restore().
 */
#include "game/city/quarters/BaseQuarterLogic.h"

#include "base/Log.h"
#include "base/Ranges.h"
#include "game/city/CityLogic.h"
#include "game/city/CityScreenLogic.h"
#include "game/common/SaveTable.h"
#include "game/content/LocMan.h"
#include "game/content/profiles/CityScreenProfiles.h"
#include "game/core/time/LogicTimeManager.h"
#include "game/core/util/DelayedActionController.h"
#include "game/economy/ItemManager.h"
#include "game/economy/RapidFinish.h"
#include "game/economy/Spend.h"
#include "game/economy/Tools.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/gui/messages/MessageManager.h"
#include "game/gui/messages/PushMessage.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/quests/guide/Guide.h"
#include "game/services/statistics/StatisticsManager.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/routes/RouteManager.h"

namespace
{
constexpr const char* kStartSound = "sfx_025";
constexpr const char* kFinishSound = "sfx_012";

/// A fix action. It waits until the window that offered it has gone.
Action GuideLater(Ref<BaseQuarterLogic> quarter, void (*guide)(Ref<BaseQuarterLogic>))
{
    // The outer action only queues the inner one. The quarter may be gone by the time that runs,
    // hence the test.
    return [=] {
        DelayedActionController::Instance()->SetDelayedAction([=] {
            if (!quarter)
                return;
            WindowsManager::Instance()->CloseAllWindows();
            guide(quarter);
        });
    };
}
} // namespace

// A profile without a building zone describes a quarter that stands from the start; the others
// wait to be built.
BaseQuarterLogic::BaseQuarterLogic(CityScreenLogic& city, const QuarterProfile& profile)
    : m_Profile(profile), m_City(city), m_Item(FindItem<QuarterItem>(profile.m_QuarterItemId)),
      m_State(profile.m_BuildingZoneItemId == 0 ? QuarterState::Working : QuarterState::WaitForBuilding)
{}

int BaseQuarterLogic::Id() const
{
    return m_Profile.m_Id;
}

int BaseQuarterLogic::CityItemId() const
{
    return m_City->CityItemId();
}

int BaseQuarterLogic::ZoneBuildingId() const
{
    return m_Profile.m_BuildingZoneItemId;
}

const QuarterItem* BaseQuarterLogic::ItemNextUpgrade() const
{
    // An upgrade id of 0 marks the top level, which has no next item.
    return m_Item->m_upgradeItemId == 0 ? nullptr : FindItem<QuarterItem>(m_Item->m_upgradeItemId);
}

int BaseQuarterLogic::GetMaxLevel() const
{
    // Relies on the sequence ending with the highest level. At the top it is empty, and the
    // present level is the answer.
    const auto higher = ItemManager::Instance()->GetUpgradeSequenceNext(m_Item);
    return higher.empty() ? Level() : higher.back()->m_itemLevel;
}

int BaseQuarterLogic::CompareTo(const BaseQuarterLogic* other) const
{
    return m_Item->CompareTo(other ? other->m_Item : nullptr);
}

Ref<Contract> BaseQuarterLogic::ActiveContract() const
{
    return nullptr;
}

Ref<Contract> BaseQuarterLogic::OwnContract() const
{
    // A quarter's contract carries the quarter's own id.
    return ContractManager::Instance()->GetContract(Id());
}

void BaseQuarterLogic::SetState(QuarterState state)
{
    // m_State already holds the new value when the event goes out. Equal states are not filtered,
    // so setting the same one again raises the event too.
    const QuarterState previous = std::exchange(m_State, state);
    OnStateChanged(this, previous, state);
}

void BaseQuarterLogic::SetTimer(float seconds)
{
    // Elapsed and remaining time are kept side by side: the first decides when construction ends,
    // the second prices the speed-up and goes to the listeners of OnUpdateTime.
    m_ElapsedTime = 0;
    m_RemainTime = seconds;
}

const QuarterItem* BaseQuarterLogic::ItemUnderConstruction() const
{
    // During an upgrade m_Item still holds the old level, so the target is the next item; a first
    // building works toward m_Item itself. Null means that nothing is under construction, which
    // Tick() and Rapid() depend on.
    if (m_State == QuarterState::Upgrading)
        return ItemNextUpgrade();
    return m_State == QuarterState::Building ? m_Item : nullptr;
}

Pay BaseQuarterLogic::UpgradePrice() const
{
    const QuarterItem* next = ItemNextUpgrade();
    return next ? next->GetPrice() : Pay::Empty();
}

Pay BaseQuarterLogic::RapidPriceOf(const QuarterItem* item) const
{
    if (!item)
        return Pay::Empty();
    return Tools::EvaluateRapidPrice(item->GetFastDeliveryPrice(), m_RemainTime,
                                     static_cast<float>(item->m_deliveryTime), item->m_AccelerateAlwaysByMoney);
}

bool BaseQuarterLogic::IsCanUpgrade()
{
    // HasUpgrade() has to stand first, because the test after it follows ItemNextUpgrade(), which
    // is null at the top level.
    return HasUpgrade() && ItemNextUpgrade()->CheckUnlock() && Tools::CanWithdraw(UpgradePrice());
}

bool BaseQuarterLogic::IsCanSpeedUp() const
{
    return IsUnderConstruction() && Tools::CanWithdraw(RapidPrice());
}

bool BaseQuarterLogic::CheckSpeedUp()
{
    return IsUnderConstruction() && Tools::CheckWithdraw(RapidPrice());
}

void BaseQuarterLogic::StartBuilding()
{
    SoundManager::Instance()->PlaySound(kStartSound);
    // Charges nothing, unlike StartUpgrading().
    SetTimer(static_cast<float>(m_Item->m_deliveryTime));
    SetState(QuarterState::Building);
}

void BaseQuarterLogic::StartUpgrading()
{
    // Both tests come before the payment. ForcingStartUpgrading() repeats only the second, takes
    // no price and does not look at the state.
    if (!IsWorking() || !HasUpgrade())
        return;
    const Pay price = UpgradePrice();
    const int purchasedGold = Tools::Spend(price, GameTransactionContextType::quarter, ItemId());
    StatisticsManager::Instance()->ReportQuarterBuildUpgradeStart(CityItemId(), ItemNextUpgrade()->m_itemId, price,
                                                                  purchasedGold);
    ForcingStartUpgrading();
}

void BaseQuarterLogic::ForcingStartUpgrading()
{
    if (!HasUpgrade())
        return;
    SetTimer(static_cast<float>(ItemNextUpgrade()->m_deliveryTime));
    SetState(QuarterState::Upgrading);
    OnStartUpgrading();
    SoundManager::Instance()->PlaySound(kStartSound);
}

void BaseQuarterLogic::FinishBuilding(bool rapid)
{
    SetTimer(0);
    SetState(QuarterState::Working);
    OnFinishBuilding(this);
    SoundManager::Instance()->PlaySound(kFinishSound);
    // A finish that was paid for sends no message; one that came with time does.
    if (!rapid)
        MessageManager::Instance()->EnqueueMessage(Make<PushMessageQuarter>(*this, PushMessageQuarterType::Building));
}

void BaseQuarterLogic::FinishUpgrading(bool rapid)
{
    SetTimer(0);
    // The new item goes in before the state and the events, so listeners see the new level.
    // Without a next item the quarter returns to work at its old level.
    if (HasUpgrade())
        m_Item = ItemNextUpgrade();
    SetState(QuarterState::Working);
    OnFinishUpgrading(this);
    SoundManager::Instance()->PlaySound(kFinishSound);
    if (!rapid)
        MessageManager::Instance()->EnqueueMessage(Make<PushMessageQuarter>(*this, PushMessageQuarterType::Upgrading));
}

void BaseQuarterLogic::FinishConstruction(bool rapid)
{
    // Any state but Upgrading is taken for Building, so this may be called only while something is
    // under construction. An override of FinishUpgrading() is reached from here, as the town hall
    // needs in order to raise its city's level.
    if (m_State == QuarterState::Upgrading)
        FinishUpgrading(rapid);
    else
        FinishBuilding(rapid);
}

void BaseQuarterLogic::SpeedUpBuilding()
{
    if (CheckSpeedUp())
        Rapid();
}

bool BaseQuarterLogic::Rapid()
{
    const QuarterItem* target = ItemUnderConstruction();
    const RapidFinish finish{
        .due = target != nullptr,
        .price = RapidPrice(),
        .purpose = {State() == QuarterState::Upgrading ? "shop_purpose_rapid_upgrade" : "shop_purpose_rapid_build",
                    Item()->m_itemNameKey},
        .context = GameTransactionContextType::quarter,
        .contextItemId = ItemId(),
        .report = [city = CityItemId(), target](const Pay& price, int boughtGold) {
            StatisticsManager::Instance()->ReportQuarterBuildUpgradeAccelerate(city, target->m_itemId, price,
                                                                               boughtGold);
        }};
    // Check() receives Rapid() itself as a callback. Take() runs only after Check() has passed,
    // and construction ends only when both succeed; otherwise it goes on as before.
    if (!finish.Check(Bind(this, &BaseQuarterLogic::Rapid)) || !finish.Take())
        return false;
    FinishConstruction(true);
    return true;
}

void BaseQuarterLogic::Destroy()
{
    // Goes back to the item of the lowest level, so a quarter pulled down at level 3 is built anew
    // from the bottom of its sequence. Should the cast fail, m_Item stays as it is.
    const auto levels = ItemManager::Instance()->GetUpgradeSequenceFull(m_Item);
    if (const auto* first = dynamic_cast<const QuarterItem*>(std::ranges::min(levels, {}, &BaseItem::m_itemLevel)))
        m_Item = first;
    SetState(QuarterState::WaitForBuilding);
}

void BaseQuarterLogic::Click()
{
    // Click() and RequireClick() switch between Working and NeedClick and do nothing in other
    // states, so neither can break off a construction.
    if (m_State == QuarterState::NeedClick)
        SetState(QuarterState::Working);
}

void BaseQuarterLogic::RequireClick()
{
    if (IsWorking())
        SetState(QuarterState::NeedClick);
}

void BaseQuarterLogic::Tick(float deltaTime)
{
    const QuarterItem* target = ItemUnderConstruction();
    if (!target)
        return;
    // With the timer disabled both clocks stand still, but the progress events below go out all
    // the same.
    if (LogicTimeManager::Instance()->QuarterTimerEnabled())
    {
        m_ElapsedTime += deltaTime;
        m_RemainTime -= deltaTime;
    }
    (m_State == QuarterState::Upgrading ? OnUpdateUpgradingProgress : OnUpdateBuildingProgress)();
    // Elapsed time decides, not remaining time. With 59.5 of 60 seconds gone, a deltaTime of 1
    // makes them 60.5 and -0.5; finishing clears the timer, so OnUpdateTime then reports 0 and not
    // -0.5. A delivery time of 0 ends on the first tick.
    if (m_ElapsedTime >= static_cast<float>(target->m_deliveryTime))
        FinishConstruction(false);
    OnUpdateTime(m_RemainTime);
}

std::string BaseQuarterLogic::LabelByState(std::string_view buildingKey, std::string_view upgradingKey) const
{
    // Empty outside construction, where neither text applies.
    if (!IsUnderConstruction())
        return {};
    return LocMan::GetStr(m_State == QuarterState::Building ? buildingKey : upgradingKey);
}

std::string BaseQuarterLogic::TitleLabel() const
{
    return LabelByState("fast_building_window_caption", "fast_upgrading_window_caption");
}

std::string BaseQuarterLogic::TimerLabel() const
{
    return LabelByState("building_label", "upgrading_time_label");
}

std::string BaseQuarterLogic::PriceLabel() const
{
    return LabelByState("fast_building_price_label", "fast_upgrading_price_label");
}

std::string BaseQuarterLogic::CannotLinkRouteMessage() const
{
    // The prefix is part of the key, so a quarter type with its own prefix needs its own text for
    // this and the two labels below.
    return LocMan::GetStr(std::string(RouteTextPrefix()) + "quarter_not_builded");
}

std::string BaseQuarterLogic::BuildQuarterLabel() const
{
    return LocMan::GetStr(std::string(RouteTextPrefix()) + "build_quarter");
}

std::string BaseQuarterLogic::RapidBuildQuarterLabel() const
{
    return LocMan::GetStr(std::string(RouteTextPrefix()) + "rapid_build_quarter");
}

CheckResult BaseQuarterLogic::CanLinkRoute(RouteLogic& route)
{
    if (IsBuilt())
        return CheckResult::DefaultSuccess();

    CheckResult refusal{.m_Message = CannotLinkRouteMessage()};
    const auto zone = m_City->GetBuildingZoneByItemId(ZoneBuildingId());
    // A quarter whose zone is not found counts as within reach. On an occupied plot no fix is
    // offered, and the refusal carries the message alone.
    const bool plotInReach = !zone || zone->IsVacant();
    if (m_State == QuarterState::Building)
        refusal.m_FixAction = GuideLater(this, &Guide::RapidBuildQuarter);
    else if (m_State == QuarterState::WaitForBuilding && plotInReach)
        refusal.m_FixAction = GuideLater(this, &Guide::BuildQuarter);
    if (refusal.m_FixAction)
        refusal.m_FixActionMessage = BuildQuarterLabel();
    return refusal;
}

void BaseQuarterLogic::LinkRoute(RouteLogic& route)
{
    if (!CanLinkRoute(route))
    {
        Log::Info("Cannot connect route {0} to quarter {1}", route.Id(), Id());
        return;
    }
    Log::Info("Route {0} connected to quarter {1}", route.Id(), Id());
    // A route that is linked again is kept once.
    if (!Contains(m_LinkedRoutes, &route))
        m_LinkedRoutes.emplace_back(route);
}

void BaseQuarterLogic::Store(Dictionary& data)
{
    data["quarterId"] = Id();
    data["itemId"] = ItemId();
    data["state"] = m_State;
    data["buildElapsedTime"] = m_ElapsedTime;
    data["remainTime"] = m_RemainTime;
    data["linked_routes"] = ToList(Mapped(m_LinkedRoutes, &RouteLogic::Id));
}

bool BaseQuarterLogic::Restore(const Dictionary& data)
{
    // A record of another quarter is refused before anything is changed.
    if (const int storedId = GetInt(data, "quarterId"); storedId != Id())
    {
        Log::Error("Wrong data for quarterId({0}), gameData({1}", Id(), storedId);
        return false;
    }
    // A record without an item keeps the present one, and an id unknown to the catalogue falls
    // back to the item of the profile. This has to precede the state check below, since the next
    // upgrade depends on m_Item.
    const auto* storedItem = FindItem<QuarterItem>(GetInt(data, "itemId", ItemId()));
    m_Item = storedItem ? storedItem : FindItem<QuarterItem>(m_Profile.m_QuarterItemId);
    m_ElapsedTime = GetFloat(data, "buildElapsedTime");
    m_RemainTime = GetFloat(data, "remainTime");

    auto state = static_cast<QuarterState>(GetInt(data, "state"));
    if (state == QuarterState::Upgrading && !HasUpgrade()) // The catalogue has lost the level.
    {
        // Left in Upgrading without a next item, the quarter would have no target in Tick() and
        // would never return to work.
        state = QuarterState::Working;
        SetTimer(0);
    }
    SetState(state);
    RestoreLinkedRoutes(GetList(data, "linked_routes"));
    return true;
}

void BaseQuarterLogic::RestoreLinkedRoutes(const List& routeIds)
{
    for (const Value& stored : routeIds)
    {
        // Unreadable ids, and routes that RouteManager does not hold, are skipped; the routes
        // therefore have to be there before the quarters are restored.
        const std::optional<int> id = ReadableId(stored);
        if (const auto route = id ? RouteManager::Instance()->GetRoute(*id) : nullptr)
        {
            // Goes straight into the list without CanLinkRoute(), and the route is told of its
            // node in turn, so that the link is restored from both ends.
            m_LinkedRoutes.push_back(route);
            route->RestoreNodeLink(m_City->GetCityLogic(), this);
        }
    }
}
