#pragma once

#include "engine/assets/Asset.h"
#include "game/common/Pay.h"

/// What one segment of a route costs at one route level.
struct RouteSegmentParameters
{
    static void Describe(Fields<RouteSegmentParameters>& fields);

    [[nodiscard]] Pay GetPrice() const { return {m_GameMoneyPrice, m_RealMoneyPrice, m_ItemsPrice}; }
    [[nodiscard]] Pay GetRapidPrice() const
    {
        return {m_RapidGameMoneyPrice, m_RapidRealMoneyPrice, m_RapidItemsPrice};
    }

    int m_Level = 0;
    float m_ContractTimeFactor = 1;
    /// In seconds.
    float m_BuildingDuration = 60;
    int m_GameMoneyPrice = 0;
    int m_RealMoneyPrice = 0;
    std::vector<ItemPrice> m_ItemsPrice;
    int m_RapidGameMoneyPrice = 0;
    int m_RapidRealMoneyPrice = 0;
    std::vector<ItemPrice> m_RapidItemsPrice;
};

/// The balance numbers that belong to no catalogue item. A data asset, held by GameManager.
class GlobalParameters final : public Asset
{
public:
    enum class Type
    {
        DefaultRouteSegmentBuildGameMoneyPrice = 1,
        NonBreakTransportPlayerLevel = 2,
        StartMoneyGame = 3,
        StartMoneyReal = 4,
        MineDecayingDuration = 5,
        DefaultTransportSpeed = 6,
        MineSellFactor = 7,
        TransportSellFactor = 8,
        DefaultRouteSegmentRapidBuildGameMoneyPrice = 9,
        GuidePointerDisplayDuration = 10,
        MapEventsCount = 11,
        MapEventMinTime = 12,
        MapEventMaxTime = 13,
        ReputationCoeff = 14,
        RealToGameMoneyRate = 15,
        AdministratorDropProbability = 17,
        DestroyPriceMultiplier = 18,
        WinRTContractDropMultiplyer = 24,
        ChristmasHackContractDurationFactor = 25,
        ChristmasHackEngineSpeedFactor = 26,
        CollectAllContractsPrice = 27,
        ChangeResourceSilver = 31,
        ChangeResourceCoal = 32,
        ChangeResourceFree = 33,
        ResourceRefreshRates = 34,
        BrokenTechnicsDismantleFactor = 35,
        ResearchFeatureLockLevel = 36,
        ResearchFeatureLockQuest = 37,
        JP_MaxPlayerLevel = 39,
        TransportDurabilityWeights = 40,
        TransportAutohealPercentage = 42
    };

    struct Parameter
    {
        static void Describe(Fields<Parameter>& fields);

        Type id{};
        std::string data;
    };

    static void Describe(Fields<GlobalParameters>& fields);
    /// The table of the running game.
    [[nodiscard]] static GlobalParameters& Current();

    // These two throw when the text is no such number.
    [[nodiscard]] int GetInt(Type type, int fallback = 0) const;
    [[nodiscard]] float GetFloat(Type type, float fallback = 0) const;
    [[nodiscard]] std::optional<std::string> GetString(Type type) const;
    /// Does nothing when the table lacks the parameter.
    void SetValue(Type type, std::string value);
    void AddParameter(Type type, std::string value);

    // A level outside the table takes the nearest row.
    [[nodiscard]] const RouteSegmentParameters& GetTrainSegmentParameters(int level) const;
    [[nodiscard]] const RouteSegmentParameters& GetWaterSegmentParameters(int level) const;
    /// Also limited by the map being played.
    [[nodiscard]] int GetMaxTrainRouteLevel() const;
    [[nodiscard]] int GetMaxWaterRouteLevel() const;
    [[nodiscard]] const std::vector<float>& GetTransportDurabilityWheights() const
    {
        return m_TransportDurabilityhWeights;
    }

    std::vector<Parameter> m_parameters;
    std::vector<float> m_TransportDurabilityhWeights;
    std::vector<RouteSegmentParameters> m_TrainSegments;
    std::vector<RouteSegmentParameters> m_WaterSegments;
};
