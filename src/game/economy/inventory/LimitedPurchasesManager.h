#pragma once

#include "game/common/IStorable.h"
#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"

#include <optional>

class BaseItem;
class LimitedPurchasesManager;

/// Tells whether one of the shop's free crates of parts can be taken now. LimitedPurchasesManager owns it.
class FreeDetailsCrateTrackingController final : public Object
{
public:
    explicit FreeDetailsCrateTrackingController(LimitedPurchasesManager& manager);

    Event<> AvailabilityChanged;

    [[nodiscard]] bool AnyLimitedDetailsCrateAvailableForPurchase() const { return m_AnyAvailable; }
    /// While none is available, the one that last was.
    [[nodiscard]] const BaseItem* FirstLimitedDetailsCrateAvailableForPurchase() const { return m_FirstAvailable; }
    void UpdateAnyLimitedDetailsCrateAvailability();

private:
    Ref<LimitedPurchasesManager> m_Manager;
    bool m_AnyAvailable = false;
    const BaseItem* m_FirstAvailable = nullptr;
};

/// Counts down the cooldowns of items that may be bought only once in a while.
class LimitedPurchasesManager final : public Manager<LimitedPurchasesManager>, public IStorable, public ITickable
{
public:
    struct CooldownData
    {
        int itemId;
        float cooldownInSeconds;
    };

    /// With the item's id.
    Event<int> CooldownStarted, CooldownFinished;

    [[nodiscard]] static bool IsPurchasingLimited(const BaseItem& item);
    [[nodiscard]] static float GetInitialPurchasingCooldownInSeconds(const BaseItem& item);
    /// 0 when none runs.
    [[nodiscard]] float GetCurrentPurchasingCooldownInSeconds(const BaseItem& item) const;
    [[nodiscard]] std::optional<CooldownData> GetRawCooldownDataForItem(const BaseItem& item) const;
    void RegisterPurchase(const BaseItem& item);
    /// The next tick then ends it.
    void ResetItemCooldown(int itemId);

    /// Null until the game has started.
    [[nodiscard]] Ref<FreeDetailsCrateTrackingController> GetFreeDetailsCrateTrackingController() const
    {
        return m_FreeCrates;
    }

    void OnInstanceStart() override;
    void Tick(float deltaTime) override;
    void Store(Dictionary& data) override;
    bool Restore(const Dictionary& data) override;

private:
    std::vector<CooldownData> m_Cooldowns;
    Ptr<FreeDetailsCrateTrackingController> m_FreeCrates;
};
