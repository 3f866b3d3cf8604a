#pragma once

#include "game/city/CityBuildController.h"
#include "game/common/IStorable.h"
#include "game/common/ITickable.h"
#include "game/common/QuarterType.h"
#include "game/core/BaseManager.h"

class BaseQuarterLogic;
class CityScreen;
class CityScreenLogic;
class CityScreensProfileData;

/// Owns, ticks and saves the cities of the map. While the player is in a city it also holds their screens: the shown
/// one, its neighbours to either side in the ring of available cities, and the rest parked out of sight.
class CityScreenManager final : public Manager<CityScreenManager>, public IStorable, public ITickable
{
public:
    using QuarterList = std::vector<Ref<BaseQuarterLogic>>;

    Event<Ref<CityScreenLogic>> OnUpdateCityLevel, OnUpdateCityReputation;
    Event<Ref<CityScreenLogic>, Ref<BaseQuarterLogic>> OnQuarterBuildingCompleted, OnQuarterUpgradingCompleted;
    /// True for each city that comes into view, false for the last one on the way back to the map.
    Event<Ref<CityScreenLogic>, bool> OnEnableCityScreen;
    Event<bool> OnSelectionModeChanged;

    [[nodiscard]] const std::vector<Ptr<CityScreenLogic>>& Cities() const { return m_Cities; }
    [[nodiscard]] const CityBuildController& BuildController() const { return m_BuildController; }
    [[nodiscard]] Ref<CityScreenLogic> GetCity(int itemId) const;
    [[nodiscard]] Ref<CityScreenLogic> GetCityByObjectId(int objectId) const;
    /// The city of the quarter whose contract has that id.
    [[nodiscard]] Ref<CityScreenLogic> GetCityByContract(int contractId) const;
    [[nodiscard]] Ref<BaseQuarterLogic> FindQuarter(int quarterId) const;
    /// In an available city.
    [[nodiscard]] Ref<BaseQuarterLogic> FindWorkingQuarter(QuarterType type) const;
    /// Of the available cities, placed or not, lowest level first.
    [[nodiscard]] QuarterList GetQuarterList(QuarterType type) const;
    // Of all cities, in the order of CompereQuarter().
    [[nodiscard]] QuarterList GetAllQuarterList(QuarterType type) const;
    [[nodiscard]] QuarterList GetAllBuildebleQuarterList(QuarterType type) const;
    /// By level, then by the player level that the city's zone requires: -1, 0 or 1.
    [[nodiscard]] static int CompereQuarter(const BaseQuarterLogic& first, const BaseQuarterLogic& second);

    // The screens, which it shows from among the views (presentation/city/CityScreenManagerDisplay.cpp).
    // GameManager::ShowCityScreen() is the way in.

    [[nodiscard]] bool Visible() const { return m_Visible; }
    // Each is null while no city is shown, and the neighbours also for a lone city.
    [[nodiscard]] Ref<CityScreen> GetCityScreen() const { return m_cityScreen; }
    [[nodiscard]] Ref<CityScreen> CityScreenNext() const { return m_cityScreenNext; }
    [[nodiscard]] Ref<CityScreen> CityScreenPrev() const { return m_cityScreenPrev; }
    [[nodiscard]] Ref<CityScreenLogic> ShownCity() const;
    /// Of the shown city.
    [[nodiscard]] Ref<BaseQuarterLogic> GetQuarter(int quarterId) const;
    // 0 when the city has no neighbours.
    [[nodiscard]] int GetNextCityItemId(const CityScreenLogic& city) const { return NeighbourInRing(city, 1); }
    [[nodiscard]] int GetPrevCityItemId(const CityScreenLogic& city) const { return NeighbourInRing(city, -1); }

    /// Null when a city is shown already, or this one is not available.
    Ref<CityScreen> ShowCityScreen(int cityItemId);
    void HideCityScreen();
    // For the shown screen, once it has slid aside.
    void ShiftToNextScreen() { ShiftTo(m_cityScreenNext); }
    void ShiftToPrevScreen() { ShiftTo(m_cityScreenPrev); }
    /// Puts any city within one swipe.
    void ReplaceNextCity(int cityItemId);
    /// Passes a tap on to whatever is under the pointer.
    void OnClick();

    /// The mode in which the player picks a quarter to pull down.
    [[nodiscard]] bool SelectionModeActive() const { return m_SelectionModeActive; }
    void ActivateSelectionMode() { SetSelectionMode(true); }
    void DeactivateSelectionMode() { SetSelectionMode(false); }

    void Init() override;
    void OnInstanceStart() override;
    void Tick(float deltaTime) override;
    void Store(Dictionary& data) override;
    bool Restore(const Dictionary& data) override;

private:
    void OnQuarterBuilt(Ref<CityScreenLogic> city, Ref<BaseQuarterLogic> quarter);
    void SetSelectionMode(bool active);

    [[nodiscard]] std::vector<Ptr<CityScreenLogic>> Ring() const;
    [[nodiscard]] int NeighbourInRing(const CityScreenLogic& city, int step) const;
    void CreateScreenCache();
    void DestroyScreenCache();
    [[nodiscard]] Ref<CityScreen> FindCachedScreen(int cityItemId) const;
    [[nodiscard]] Ref<CityScreen> RetainScreen(int cityItemId);
    void ReleaseScreen(Ref<CityScreen> screen);
    void ReleaseScreensExcept(Ref<CityScreen> kept);
    void ShowWithNeighbours(Ref<CityScreen> screen);
    void ShiftTo(Ref<CityScreen> neighbour);
    void ArrangeScreens();
    void ShowCityBorder();

    /// The cities point into it.
    Ptr<CityScreensProfileData> m_Profiles;
    std::vector<Ptr<CityScreenLogic>> m_Cities;
    CityBuildController m_BuildController;

    Ref<CityScreen> m_cityScreenNext, m_cityScreen, m_cityScreenPrev;
    std::vector<Ref<CityScreen>> m_ScreenCache;
    /// Where the shown screen stood at the last swipe; the next one keeps its height.
    Vec3 m_currentCityLocalPosition{};
    bool m_Visible = false;
    bool m_SelectionModeActive = false;
};
