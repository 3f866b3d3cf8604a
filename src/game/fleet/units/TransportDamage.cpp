/*
 * Tracks wear, grades it into durability classes and works out which stocked parts would heal it.
 * The controller changes the numbers and raises the events of its owner, while the interface
 * derives durability from the owner's current and maximum damage. Inflicting, healing and
 * resetting all pass through SetCurrentDamage(), which keeps the value in range; Deserialize()
 * writes the fields directly and raises no event.
 */
#include "game/fleet/units/TransportDamage.h"

#include "base/Convert.h"
#include "base/Maths.h"
#include "game/economy/ItemManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/items/RecipeItems.h"

namespace
{
int DurabilityClassOf(float normalizedDurability)
{
    // The bounds belong to the better class: 0.8 is still class 1 and 0.3 still class 2.
    return normalizedDurability >= 0.8f ? 1 : normalizedDurability >= 0.3f ? 2 : 3;
}

struct PartStock
{
    const RecipeIngredientItem* part;
    int amount;
};

/// The largest stocks come first, and among equal ones the cheapest parts.
std::vector<PartStock> HealingPartsInOrderOfUse()
{
    std::vector<PartStock> stocks;
    for (const auto* part : ItemManager::Instance()->GetItems<RecipeIngredientItem>())
        if (const int amount = InventoryManager::Instance()->GetSlot(part->m_itemId)->Amount();
            amount > 0 && part->m_HealPoints > 0)
            stocks.push_back({part, amount});
    // The item id comes last so that parts equal in all else still have a fixed order.
    std::ranges::sort(stocks, {}, [](const PartStock& stock) {
        return std::tuple(-stock.amount, stock.part->m_itemLevel, stock.part->m_sortIndex, stock.part->m_itemId);
    });
    return stocks;
}
} // namespace

int IDamageableTransport::GetCurrentDurability() const
{
    return Damageable() ? MaxDamage() - CurrentDamage() : kMaxInt;
}

float IDamageableTransport::GetCurrentDurabilityNormalized() const
{
    // The clamp matters after the maximum has dropped below the current damage, when the
    // durability is negative.
    return Damageable() ? Clamp01(static_cast<float>(GetCurrentDurability()) / static_cast<float>(MaxDamage())) : 1;
}

int IDamageableTransport::GetDurabilityClass() const
{
    return Damageable() ? DurabilityClassOf(GetCurrentDurabilityNormalized()) : 0;
}

TransportDamageController::TransportDamageController(IDamageableTransport& owner, WeightRandom durabilityRandom)
    : m_Owner(owner), m_DurabilityRandom(std::move(durabilityRandom))
{}

int TransportDamageController::CriticalDamage()
{
    // A draw of 0.85 on a maximum of 200 breaks the unit at 170. The result is kept until Reset(),
    // so repeated questions get the same answer.
    if (m_CriticalDamage < 1 && m_MaxDamage > 0)
        m_CriticalDamage = RoundToInt(m_DurabilityRandom.NextFloat() * static_cast<float>(m_MaxDamage));
    return m_CriticalDamage;
}

void TransportDamageController::SetMaxDamage(int value)
{
    m_MaxDamage = value;
    m_Owner.MaxDamageChangeEvent(m_Owner, value);
    m_Owner.DamageableChangeEvent(m_Owner, value > 0);
}

void TransportDamageController::InflictDamage(int amount)
{
    // The sum is formed in 64 bits, so a huge amount ends at the maximum instead of overflowing.
    if (amount > 0 && m_MaxDamage > 0)
        SetCurrentDamage(std::int64_t{m_CurrentDamage} + amount);
}

void TransportDamageController::Heal(int amount)
{
    if (amount > 0)
        SetCurrentDamage(std::int64_t{m_CurrentDamage} - amount);
}

void TransportDamageController::Reset()
{
    // Cleared before the event below, so that a handler asking for the critical damage gets a
    // fresh draw for the next period of wear.
    m_CriticalDamage = 0;
    SetCurrentDamage(0);
}

void TransportDamageController::SetCurrentDamage(std::int64_t value)
{
    m_CurrentDamage = static_cast<int>(Clamp(value, 0, std::max(m_MaxDamage, 0)));
    m_Owner.CurrentDamageChangeEvent(m_Owner, m_CurrentDamage);
}

Dictionary TransportDamageController::Serialize() const
{
    return {{"damage", m_CurrentDamage}, {"crit_damage", m_CriticalDamage}};
}

void TransportDamageController::Deserialize(const Dictionary& data)
{
    m_CurrentDamage = GetInt(data, "damage");
    m_CriticalDamage = GetInt(data, "crit_damage");
}

int TransportDamageUtility::CalculateHealPoints(const Pay& pay)
{
    int points = 0;
    for (const auto [itemId, amount] : pay.m_Items)
        if (const auto* part = FindItem<RecipeIngredientItem>(itemId))
            points += amount * part->m_HealPoints;
    return points;
}

Color TransportDamageUtility::CalculateDurabilityClassColor(float normalizedDurability)
{
    constexpr std::array kColors{Color::FromBytes(168, 227, 0), Color::FromBytes(236, 209, 45),
                                 Color::FromBytes(244, 20, 29)};
    // Classes run from 1 to 3, the colours from 0 to 2.
    return kColors[DurabilityClassOf(normalizedDurability) - 1];
}

Pay TransportDamageUtility::CalculateAutohealPay(const IDamageableTransport& damageableTransport)
{
    Pay pay;
    int remaining = damageableTransport.CurrentDamage();
    for (const auto [part, stock] : HealingPartsInOrderOfUse())
        if (const int taken = std::min(stock, remaining / part->m_HealPoints); taken > 0)
        {
            pay.m_Items.push_back({part->m_itemId, taken});
            remaining -= taken * part->m_HealPoints;
        }
    return pay;
}
