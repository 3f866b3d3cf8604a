#pragma once

#include "game/common/IHoverable.h"
#include "game/presentation/map/MapSprite.h"

#include <optional>

class BaseGuide;
class CityItem;
class CityLogic;
class Contract;
class CityScreenLogic;
class MapShield;
class UILabel;
struct CityProfile;

/// A city on the map: its picture in two layers, its name, and a shield for whatever waits to be collected in it.
/// A tap on the city enters it; a tap on the shield collects. It shares its object with the CityLogic.
class CityMapSprite final : public MapBuilding, public IHoverable
{
public:
    static void Describe(Fields<CityMapSprite>& fields);

    void Initialize(const CityProfile& profile);

    [[nodiscard]] const CityProfile& Profile() const { return *m_Profile; }
    [[nodiscard]] const CityItem* ItemData() const;
    /// Null for a city that cannot be entered.
    [[nodiscard]] Ref<CityScreenLogic> GetCityScreenLogic() const { return m_cityScreenLogic; }
    [[nodiscard]] Ref<MapShield> Shield() const { return m_CityShield; }
    [[nodiscard]] Ref<SceneObject> ShieldPosition() const { return m_shieldPosition; }
    /// The plate with its name, under the city.
    [[nodiscard]] Ref<SceneObject> NamePlate() const { return m_CityLabelObject; }
    /// What the plate covers in the world; none while it is put away.
    [[nodiscard]] std::optional<Bounds> NamePlateBounds() const;
    /// Null for a template without a guide.
    Ref<BaseGuide> ShowGuide(float seconds);
    // The guides of quests point the player here, whatever the quarter or contract.
    void ShowGuideBuildQuarter(int quarterItemId) { ShowGuide(kGuideSeconds); }
    void ShowGuideUseQuarter(int quarterItemId) { ShowGuide(kGuideSeconds); }
    void ShowGuideContractExecution(int contractItemId) { ShowGuide(kGuideSeconds); }
    /// The shield collects, so there is nothing to close here.
    void CloseCompletedContract(const Ref<Contract>& contract) {}

    void RefreshCityShield();
    void OnClick();
    void OnHover(bool hover) override;

private:
    static constexpr float kGuideSeconds = 5;

    void LinkRoutes();
    void CreateShield();
    /// A window hides the name where it is drawn over part of it: a name cut off at the window's edge, as beside a
    /// glimpse of a carousel's card, would read as written on the window. So does a speech bubble of the HUD, as a
    /// race's rival's, while it is shown.
    void AfterLateFrame() override;
    Routine FollowCityOnceStarted();
    void OnMapShieldClicked();
    /// The tax or the finished contract that the shield shows; false when it shows neither.
    bool CollectFromShield();

    Ref<Sprite> m_bottomSprite, m_topSprite;
    Ref<UILabel> m_cityLabel;
    Ref<SceneObject> m_CityLabelObject;
    /// Where the name stood when it was last shown, in the world, and whether a window or a bubble hides it; what else
    /// puts the name away stays so.
    std::optional<Bounds> m_NameShownAt;
    bool m_NameDrawnOver = false;
    Ref<SceneObject> m_shieldPosition;

    const CityProfile* m_Profile = nullptr;
    Ref<CityLogic> m_CityLogic;
    Ref<CityScreenLogic> m_cityScreenLogic;
    Ref<MapShield> m_CityShield;
    Ref<BaseGuide> m_GuideObject;
    /// The finished contract whose reward the shield shows.
    Ref<Contract> m_CurrentContract;
    std::vector<Ref<Sprite>> m_HoverSprites;
};

/// The picture of a city as scenery, with no rules behind it.
class CityMapSpriteDummy final : public Component
{
public:
    static void Describe(Fields<CityMapSpriteDummy>& fields);

private:
    void WhenFirstRun() override;

    Ref<Sprite> m_bottomSprite, m_topSprite;
    Ref<UILabel> m_cityLabel;
    Ref<SceneObject> m_CityLabelObject;
    /// The city item whose picture it borrows.
    int m_CityId = 0;
    /// Empty for no label.
    std::string m_LabelTextKey;
};
