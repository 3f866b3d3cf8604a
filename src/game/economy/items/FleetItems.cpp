/*
 * Ties the data of engines, wagons, engine modifications and researches to their members, and
 * derives prices, stars and stats from them. What engines and wagons share is described once, in
 * DeviceItem, and the derived classes list only their own additions. An engine's own values and
 * those of a modification level both end up as EngineModificationParameters, so that callers can
 * compare or swap them without knowing the source.
 */
#include "game/economy/items/FleetItems.h"

#include "engine/scene/Fields.h"

#include <algorithm>
#include <array>

void DeviceItem::Describe(Fields<DeviceItem>& fields)
{
    fields.Optional("m_AssemblePriceSilver", &DeviceItem::m_AssemblePriceSilver);
    fields.Optional("m_AssemblePriceGold", &DeviceItem::m_AssemblePriceGold);
    fields.Optional("m_AssemblePriceItems", &DeviceItem::m_AssemblePriceItems);
    // For an engine these two become the capacity and start pay factors of its default
    // modification parameters. For a wagon they yield its economy stat.
    fields.Optional("m_capacityKoef", &DeviceItem::m_capacityKoef);
    fields.Optional("m_startResourcesCoef", &DeviceItem::m_startResourcesCoef);
    fields.Optional("m_Size", &DeviceItem::m_Size);
    fields.Optional("m_Capacity", &DeviceItem::m_Capacity);
    // Drives the star rating as well as wear, so a change here also moves the stars that
    // GetStarsRating reports.
    fields.Optional("m_Durability", &DeviceItem::m_Durability);
    fields.Optional("m_Leasehold", &DeviceItem::m_Leasehold);
    fields.Optional("m_DismantleRandomReward", &DeviceItem::m_DismantleRandomReward);
    fields.Optional("m_RepairDuration", &DeviceItem::m_RepairDuration);
    fields.Optional("m_RepairPriceGameMoney", &DeviceItem::m_RepairPriceGameMoney);
    fields.Optional("m_RepairPriceRealMoney", &DeviceItem::m_RepairPriceRealMoney);
    fields.Optional("m_RepairPriceItems", &DeviceItem::m_RepairPriceItems);
    fields.Optional("m_RapidRepairPriceGameMoney", &DeviceItem::m_RapidRepairPriceGameMoney);
    fields.Optional("m_RapidRepairPriceRealMoney", &DeviceItem::m_RapidRepairPriceRealMoney);
    fields.Optional("m_RapidRepairPriceItems", &DeviceItem::m_RapidRepairPriceItems);
}
REGISTER_CLASS(DeviceItem);

void TransportItem::Describe(Fields<TransportItem>& fields)
{
    fields.Optional("m_transportType", &TransportItem::m_transportType);
    fields.Optional("m_behaviorMask", &TransportItem::m_behaviorMask);
    fields.Optional("m_SlotSize", &TransportItem::m_SlotSize);
    fields.Optional("m_wagonIds", &TransportItem::m_wagonIds);
    fields.Optional("m_EfficientWagonIds", &TransportItem::m_EfficientWagonIds);
    fields.Optional("m_WagonCountLimit", &TransportItem::m_WagonCountLimit);
    fields.Optional("m_speed", &TransportItem::m_speed);
    fields.Optional("m_ContractRewardFactor", &TransportItem::m_ContractRewardFactor);
    fields.Optional("m_ContractTimeFactor", &TransportItem::m_ContractTimeFactor);
    // Holds ids of EngineModificationItem entries, whose order gives the levels.
    fields.Optional("m_ModificationItemIds", &TransportItem::m_ModificationItemIds);
    fields.Optional("m_AutohealPriceGold", &TransportItem::m_AutohealPriceGold);
    fields.Optional("m_UpgradeDuration", &TransportItem::m_UpgradeDuration);
    fields.Optional("m_UpgradePriceGameMoney", &TransportItem::m_UpgradePriceGameMoney);
    fields.Optional("m_UpgradePriceRealMoney", &TransportItem::m_UpgradePriceRealMoney);
    fields.Optional("m_UpgradePriceItems", &TransportItem::m_UpgradePriceItems);
    // A rapid upgrade costs money only; there is no list of items as there is for a rapid repair.
    fields.Optional("m_RapidUpgradePriceGameMoney", &TransportItem::m_RapidUpgradePriceGameMoney);
    fields.Optional("m_RapidUpgradePriceRealMoney", &TransportItem::m_RapidUpgradePriceRealMoney);
    fields.Optional("m_MaxUpgradeRewardSilver", &TransportItem::m_MaxUpgradeRewardSilver);
    fields.Optional("m_MaxUpgradeRewardGold", &TransportItem::m_MaxUpgradeRewardGold);
    fields.Optional("m_MaxUpgradeRewardExp", &TransportItem::m_MaxUpgradeRewardExp);
    fields.Optional("m_MaxUpgradeRewardItems", &TransportItem::m_MaxUpgradeRewardItems);
}
REGISTER_CLASS(TransportItem);

void WagonItem::Describe(Fields<WagonItem>& fields)
{
    fields.Optional("m_isCoach", &WagonItem::m_isCoach);
    fields.Optional("m_isTender", &WagonItem::m_isTender);
}
REGISTER_CLASS(WagonItem);

void EngineModificationItem::Describe(Fields<EngineModificationItem>& fields)
{
    // The members of a modification default to 0, while the factors in
    // EngineModificationParameters default to 1. As a level replaces the engine's values and
    // doesn't add to them, a factor left out of the data acts as 0 and not as "unchanged".
    fields.Optional("m_WagonsCountLimit", &EngineModificationItem::m_WagonsCountLimit);
    fields.Optional("m_Durability", &EngineModificationItem::m_Durability);
    fields.Optional("m_ContractStartPayFactor", &EngineModificationItem::m_ContractStartPayFactor);
    fields.Optional("m_ContractRandomRewardFactor", &EngineModificationItem::m_ContractRandomRewardFactor);
    fields.Optional("m_ContractDurationFactor", &EngineModificationItem::m_ContractDurationFactor);
    fields.Optional("m_CapacityFactor", &EngineModificationItem::m_CapacityFactor);
    fields.Optional("m_SlotSize", &EngineModificationItem::m_SlotSize);
    fields.Optional("m_DismantleRandomReward", &EngineModificationItem::m_DismantleRandomReward);
}
REGISTER_CLASS(EngineModificationItem);

void ResearchItem::Describe(Fields<ResearchItem>& fields)
{
    fields.Optional("m_ResearchType", &ResearchItem::m_ResearchType);
    // Only the items of the fast delivery price are listed here. GetFastDeliveryPrice takes the
    // two money parts from members that ResearchItem inherits.
    fields.Optional("m_FastDeliveryPriceItems", &ResearchItem::m_FastDeliveryPriceItems);
    fields.Optional("m_ResearchOnStart", &ResearchItem::m_ResearchOnStart);
}
REGISTER_CLASS(ResearchItem);

bool DeviceItem::IsAssemblable() const
{
    // One part of the price is enough. A device whose silver, gold and items are all unset counts
    // as not assemblable, not as free.
    return m_AssemblePriceSilver > 0 || m_AssemblePriceGold > 0 || !m_AssemblePriceItems.empty();
}

Pay DeviceItem::GetRapidRepairPrice() const
{
    return {m_RapidRepairPriceGameMoney, m_RapidRepairPriceRealMoney, m_RapidRepairPriceItems};
}

int DeviceItem::GetStarsRating() const
{
    // The lowest durability for the second, third, fourth and fifth star.
    constexpr std::array kExtraStarFrom{100, 200, 400, 600};
    // Each threshold reached adds a star to the first one, and the threshold itself counts: 99
    // gives 1, 100 gives 2, 250 passes 100 and 200 and gives 3, and 600 or more gives 5.
    return 1 +
           static_cast<int>(std::ranges::count_if(kExtraStarFrom, [this](int from) { return m_Durability >= from; }));
}

Pay TransportItem::GetMaxUpgradeRewardPay() const
{
    // Pay takes the experience last, after the items, though the members are declared the other
    // way round.
    return {m_MaxUpgradeRewardSilver, m_MaxUpgradeRewardGold, m_MaxUpgradeRewardItems, m_MaxUpgradeRewardExp};
}

EngineModificationParameters TransportItem::GetDefaultModificationParameters() const
{
    // Filled by position, so the order must follow the members of EngineModificationParameters:
    // wagons, durability, start pay, random reward, duration, capacity, slot size, table. Four
    // floats stand in a row, and swapping two of them would still compile. The last value points
    // into this item, which must outlive the result. The struct's == compares that pointer by
    // address, so results from two items differ even when their numbers agree.
    return {m_WagonCountLimit,    m_Durability,   m_startResourcesCoef, m_ContractRewardFactor,
            m_ContractTimeFactor, m_capacityKoef, m_SlotSize,           &m_DismantleRandomReward};
}

float WagonItem::GetEconomyStat() const
{
    // The start cost per unit of capacity, negated so that cheaper is larger. With a start
    // coefficient of 0.6 and a capacity of 0.3 it is -2, and with 0.3 and 0.3 it is -1, which is
    // better. A wagon without capacity, such as one that only adds cost, skips the division by
    // zero and uses its plain start coefficient.
    return m_capacityKoef == 0 ? -m_startResourcesCoef : -m_startResourcesCoef / m_capacityKoef;
}

EngineModificationParameters EngineModificationItem::GetParameters() const
{
    // Same order and same pointer rule as in GetDefaultModificationParameters; a member added to
    // the struct has to be filled in both places.
    return {m_WagonsCountLimit,
            m_Durability,
            m_ContractStartPayFactor,
            m_ContractRandomRewardFactor,
            m_ContractDurationFactor,
            m_CapacityFactor,
            m_SlotSize,
            &m_DismantleRandomReward};
}
