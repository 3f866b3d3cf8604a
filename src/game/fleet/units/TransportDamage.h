#pragma once

#include "base/Event.h"
#include "base/Vectors.h"
#include "game/common/Pay.h"
#include "game/core/util/WeightRandom.h"

/// Whatever wears out on contracts and can be healed.
class IDamageableTransport
{
public:
    virtual ~IDamageableTransport() = default;

    Event<Ref<IDamageableTransport>, int> CurrentDamageChangeEvent, MaxDamageChangeEvent;
    Event<Ref<IDamageableTransport>, bool> DamageableChangeEvent;

    [[nodiscard]] virtual int CurrentDamage() const = 0;
    /// Its durability when new.
    [[nodiscard]] virtual int MaxDamage() const = 0;
    /// The hidden damage at which it breaks. It is drawn when it is first asked for.
    virtual int CriticalDamage() = 0;
    virtual void InflictDamage(int amount) = 0;
    virtual void Heal(int amount) = 0;

    [[nodiscard]] bool Damageable() const { return MaxDamage() > 0; }
    /// The largest integer for one that never wears.
    [[nodiscard]] int GetCurrentDurability() const;
    /// From 0 to 1.
    [[nodiscard]] float GetCurrentDurabilityNormalized() const;
    /// 1 as good as new, 2 worn, 3 nearly worn out; 0 for one that never wears.
    [[nodiscard]] int GetDurabilityClass() const;
};

/// The wear of one engine or wagon, which owns it and whose damage events it raises.
class TransportDamageController
{
public:
    TransportDamageController(IDamageableTransport& owner, WeightRandom durabilityRandom);

    [[nodiscard]] int CurrentDamage() const { return m_CurrentDamage; }
    [[nodiscard]] int MaxDamage() const { return m_MaxDamage; }
    /// A draw of 0 counts as none, and is made again the next time.
    int CriticalDamage();
    [[nodiscard]] bool IsCurrentStateCritical() { return m_MaxDamage > 0 && m_CurrentDamage >= CriticalDamage(); }

    /// The current damage stays, even above the new maximum.
    void SetMaxDamage(int value);
    void InflictDamage(int amount);
    void Heal(int amount);
    /// Forgets the critical damage too.
    void Reset();

    [[nodiscard]] Dictionary Serialize() const;
    void Deserialize(const Dictionary& data);

private:
    void SetCurrentDamage(std::int64_t value);

    IDamageableTransport& m_Owner;
    WeightRandom m_DurabilityRandom;
    int m_CurrentDamage = 0;
    int m_MaxDamage = 0;
    int m_CriticalDamage = 0;
};

namespace TransportDamageUtility
{
/// What the parts in a pay are worth.
[[nodiscard]] int CalculateHealPoints(const Pay& pay);
[[nodiscard]] Color CalculateDurabilityClassColor(float normalizedDurability);
/// The parts that the automatic repairer would spend: the largest stocks first, and never more than the damage.
[[nodiscard]] Pay CalculateAutohealPay(const IDamageableTransport& damageableTransport);
} // namespace TransportDamageUtility
