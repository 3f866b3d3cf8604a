#pragma once

#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/common/ITransportSlotProvider.h"

/// A quarter that gives service slots of one transport type while it works and its city is available.
class TransportQuarterLogic : public BaseQuarterLogic, public ITransportSlotProvider
{
public:
    [[nodiscard]] TransportType GetTransportType() const { return m_TransportType; }

    int GetProvidedSlotsCount(TransportType type) const override;
    void FinishBuilding(bool rapid) override;
    void FinishUpgrading(bool rapid) override;

protected:
    TransportQuarterLogic(CityScreenLogic& city, const QuarterProfile& profile, TransportType type);

private:
    void OnCityBecomeAvailable() { ProvidedSlotsCountChange(); }
    void AnnounceSlots(bool rapid);

    TransportType m_TransportType;
};

/// The station, where rail routes end.
class TrainQuarterLogic final : public TransportQuarterLogic
{
public:
    TrainQuarterLogic(CityScreenLogic& city, const QuarterProfile& profile)
        : TransportQuarterLogic(city, profile, TransportType::Train)
    {}

private:
    std::string_view RouteTextPrefix() const override { return "train_"; }
};

/// The harbour, where water routes end.
class WaterQuarterLogic final : public TransportQuarterLogic
{
public:
    WaterQuarterLogic(CityScreenLogic& city, const QuarterProfile& profile)
        : TransportQuarterLogic(city, profile, TransportType::Water)
    {}

private:
    std::string_view RouteTextPrefix() const override { return "water_"; }
};

/// The airfield, where air contracts are offered.
class AirQuarterLogic final : public TransportQuarterLogic
{
public:
    AirQuarterLogic(CityScreenLogic& city, const QuarterProfile& profile)
        : TransportQuarterLogic(city, profile, TransportType::Air)
    {}

    int ResourceId() const override;
    int ResourceTextureId() const override;
    /// A flight whose reward waits, else the one that ends first.
    Ref<Contract> ActiveContract() const override;
    bool InstantFinishContractEnabled() const override { return false; }
};
