#pragma once

#include "base/Vectors.h"
#include "game/city/quarters/BaseQuarterLogic.h"

class Drop;

/// The town hall. Its level makes the city's, an upgrade needs the reputation at its cap, and once a day it holds a
/// tax.
class AdministrationQuarterLogic final : public BaseQuarterLogic
{
public:
    /// Seconds from one tax to the next.
    static constexpr float m_TaxTimeConst = 86400;

    AdministrationQuarterLogic(CityScreenLogic& city, const QuarterProfile& profile);

    Event<Ref<CityScreenLogic>> OnUpdateCityReputation;
    Event<float> OnUpdateTaxRemainingTime;
    Event<> OnTaxStateChange;

    [[nodiscard]] float RemainingTaxTime() const { return m_remainingTaxTime; }
    [[nodiscard]] int GetTaxSilverAmount() const { return Item()->m_taxMoneyGame; }
    [[nodiscard]] Ptr<Drop> BuildTaxDrop() const;
    [[nodiscard]] bool CanTaxPull() const;
    /// Starts the next period and gives nothing: the caller hands out BuildTaxDrop().
    void TaxPull();
    /// Both steps, with the silver scattered at a place of the world. False when no tax is due.
    bool EmitTax(Vec3 position);

    [[nodiscard]] bool CheckReputationWithoutWindow() const;
    /// Opens the window that explains a lack.
    bool CheckReputation() const;

    bool IsCanUpgrade() override;
    void FinishUpgrading(bool rapid) override;
    void Tick(float deltaTime) override;
    void Store(Dictionary& data) override;
    bool Restore(const Dictionary& data) override;

private:
    void TickTax(float deltaTime);

    float m_remainingTaxTime = m_TaxTimeConst;
};
