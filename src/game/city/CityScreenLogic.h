#pragma once

#include "game/city/BuildingZoneLogic.h"
#include "game/city/quarters/BaseQuarterLogic.h"

#include <span>

class AdministrationQuarterLogic;
class BonusQuarterLogic;
class CityLogic;
class ResidentialQuarterLogic;
struct CityScreenProfile;
struct QuarterRestrictionProfile;

/// The rules of one city: its quarters and plots, its level and reputation, and the contracts whose rewards wait in
/// it. CityScreenManager owns it; CityLogic is the same city on the map.
class CityScreenLogic final : public Object, public IStorable
{
public:
    using QuarterList = std::vector<Ref<BaseQuarterLogic>>;
    using ZoneList = std::vector<Ref<BuildingZoneLogic>>;

    /// The profile must name a city item, and outlive the city.
    explicit CityScreenLogic(const CityScreenProfile& profile);

    /// Its zone of the map has opened.
    Event<> OnBecomeAvailable;
    Event<> OnCompletedContractsChanged;
    Event<Ref<CityScreenLogic>, int> OnUpdateCityLevel;
    Event<Ref<CityScreenLogic>> OnUpdateCityReputation;
    /// Before the reputation changes, with the amount as it was given.
    Event<Ref<CityScreenLogic>, int> OnAddReputation;
    Event<Ref<CityScreenLogic>, Ref<BaseQuarterLogic>> StartBuildingQuarterEvent, OnCityQuarterBuildingCompleted,
        OnCityQuarterUpgradingCompleted, OnDestroyQuarter;
    /// With the previous state and the new one.
    Event<Ref<CityScreenLogic>, Ref<BaseQuarterLogic>, QuarterState, QuarterState> OnCityQuarterStateChanged;

    [[nodiscard]] const CityScreenProfile& Profile() const { return m_Profile; }
    /// Never null.
    [[nodiscard]] const CityItem* Item() const { return m_Item; }
    [[nodiscard]] int CityItemId() const { return m_Item->m_itemId; }
    /// Null until the map's cities have been placed.
    [[nodiscard]] Ref<CityLogic> GetCityLogic() const { return m_CityLogic; }
    void BindCityLogic(CityLogic& cityLogic);
    /// Whether it is on the map, in an open zone.
    [[nodiscard]] bool IsAvailable() const;

    // Level and reputation

    /// One less than the level of the administration.
    [[nodiscard]] int Level() const;
    [[nodiscard]] int Reputation() const { return m_Reputation; }
    /// Null past the item's last entry, where the cap and the price are 0.
    [[nodiscard]] const CityItem::ReputationLevel* GetReputationLevel() const;
    [[nodiscard]] int MaxReputationForCurrentLevel() const;
    /// Of filling the reputation up to the cap.
    [[nodiscard]] Pay ReputationIncreasePrice() const;
    [[nodiscard]] bool IsMaxReputationLevel() const;
    void AddReputation(int amount);
    /// Shows the player what he lacks.
    bool BuyReputation();
    /// For the administration, once it has reached its new level.
    void LevelUp();

    // Quarters. Every plot has one for each thing that could be built on it, so most are not placed. The screen order
    // starts with those on no plot and goes on by the levels of the plots.

    /// In profile order.
    [[nodiscard]] const std::vector<Ptr<BaseQuarterLogic>>& Quarters() const { return m_Quarters; }
    [[nodiscard]] Ref<AdministrationQuarterLogic> AdministartionQuarter() const { return m_AdministartionQuarter; }
    [[nodiscard]] const std::vector<Ref<ResidentialQuarterLogic>>& ResidentialQuarters() const
    {
        return m_ResidentialQuarters;
    }
    [[nodiscard]] Ref<BaseQuarterLogic> GetQuarter(int quarterId) const;
    [[nodiscard]] bool HasBuildingQuarters() const;
    // In screen order.
    [[nodiscard]] const QuarterList& GetQuarters() const { return m_ScreenOrder; }
    [[nodiscard]] QuarterList GetQuarters(const std::vector<QuarterType>& quarterTypes) const;
    [[nodiscard]] Ref<BaseQuarterLogic> GetQuarterByID(int quarterId) const;
    [[nodiscard]] std::vector<Ref<BonusQuarterLogic>> GetBonusQuarters() const;
    // In profile order.
    [[nodiscard]] QuarterList GetQuartersByType(QuarterType type) const;
    [[nodiscard]] QuarterList GetQuartersByItemId(int quarterItemId) const;
    [[nodiscard]] QuarterList GetQuartersByItemId(std::span<const int> quarterItemIds) const;
    [[nodiscard]] QuarterList GetQuartersByContractIds(std::span<const int> contractsIds) const;

    // Building (CityScreenLogicBuilding.cpp)

    [[nodiscard]] const QuarterRestrictionProfile* GetQuarterTypeRestrictions(QuarterType type) const;
    /// 0 for a type without a limit.
    [[nodiscard]] int GetMaxQuartersCountForType(QuarterType type) const;
    [[nodiscard]] int CountPlacedQuarters(QuarterType type) const;
    /// Whether the build list may offer the item.
    [[nodiscard]] bool CheckQuarterForBuild(int quarterItemId) const;
    [[nodiscard]] QuarterList GetAvalableForBuildingQuarters(const std::vector<QuarterType>& quarterTypes) const;
    // Neither looks at the price; see CityBuildController.
    bool CheckStartBuildingQuarter(int quarterId, OptionalOut<GameError> failureReason = nullptr) const;
    bool StartBuildingQuarter(int quarterId, OptionalOut<GameError> failureReason = nullptr);
    void DestroyQuarter(BaseQuarterLogic& quarter);

    [[nodiscard]] const std::vector<Ptr<BuildingZoneLogic>>& BuildingZones() const { return m_BuildingZones; }
    [[nodiscard]] Ref<BuildingZoneLogic> GetBuildingZoneByItemId(int zoneItemId) const;
    /// The free plots that offer the item.
    [[nodiscard]] ZoneList GetBuildingZonesByQuarter(int quarterItemId) const;
    [[nodiscard]] ZoneList GetBuildingZonesByQuarter(std::span<const int> quarterItemIds) const;
    /// The same for plots that wait for a higher city level.
    [[nodiscard]] ZoneList GetBuildingZonesLevelRequieredByQuarter(int quarterItemId) const;
    [[nodiscard]] ZoneList GetBuildingZonesLevelRequieredByQuarter(std::span<const int> quarterItemIds) const;

    /// The contracts whose rewards wait. The last is collected first: silver comes before goods, and goods without
    /// room come last.
    [[nodiscard]] const std::vector<Ptr<Contract>>& CompletedContracts() const { return m_CompletedContracts; }

    void OnInstanceStart();
    void Tick(float deltaTime);
    void Store(Dictionary& data) override;
    bool Restore(const Dictionary& data) override;

private:
    friend class CityBuildController;

    void AddQuarter(const QuarterProfile& profile);
    void ArrangeQuarters();
    void SetReputation(int reputation);
    [[nodiscard]] QuarterList QuartersWhere(const std::function<bool(const BaseQuarterLogic&)>& test) const;

    void PlaceQuarter(BaseQuarterLogic& quarter);
    /// Null for the id 0, and with a warning for any other that the city lacks.
    [[nodiscard]] Ref<BuildingZoneLogic> ExpectBuildingZone(int buildingZoneId) const;
    void SetBuildingZoneState(int buildingZoneId, BuildingZoneState state);
    void EnableBuildingZone(int buildingZoneId, bool enable);
    [[nodiscard]] ZoneList ZonesOffering(std::span<const int> quarterItemIds, BuildingZoneState state) const;
    void OnZoneOpened(Ref<BuildingZoneLogic> zone, BuildingZoneState state);

    // CityScreenLogicContracts.cpp
    void RegisterContract(Ref<Contract> contract);
    [[nodiscard]] bool IsOwnContract(const Contract& contract) const;
    [[nodiscard]] bool IsPassengerRouteEnd(int routeId) const;
    void PushToCompletedContractsList(Ref<Contract> completedContract);
    void PopFromCompletedContractsList(Ref<Contract> completedContract);
    void SortCompletedContractsList();

    const CityScreenProfile& m_Profile;
    const CityItem* m_Item;
    Ref<CityLogic> m_CityLogic;
    std::vector<Ptr<BaseQuarterLogic>> m_Quarters;
    OrderedMap<int, Ref<BaseQuarterLogic>> m_QuartersLookup;
    QuarterList m_ScreenOrder;
    Ref<AdministrationQuarterLogic> m_AdministartionQuarter;
    std::vector<Ref<ResidentialQuarterLogic>> m_ResidentialQuarters;
    std::vector<Ptr<BuildingZoneLogic>> m_BuildingZones;
    std::vector<Ptr<Contract>> m_CompletedContracts;
    int m_Reputation = 0;
};
