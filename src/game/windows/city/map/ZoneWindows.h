#pragma once

#include "game/common/ITestScriptEntity.h"
#include "game/gui/windows/UIBaseWindow.h"

class GlobalMapZone;
class UIBaseButton;
class UIGridPlus;
class UILabel;
class UIResizer;
class UIResourceItem;
class UIWindowCaption;
class UIZoneCityItem;
class UIZoneMineItem;
class UIZonePurchaseItem;

/// Base of the windows that list a zone's cities and mines in blocks stacked from the top, whose frame is as long as
/// they are.
class UIZoneWindow : public UIBaseWindow
{
public:
    static void Describe(Fields<UIZoneWindow>& fields);

    [[nodiscard]] Ref<GlobalMapZone> Zone() const { return m_Zone; }

protected:
    /// `specialQuarters` adds the airfields, academies, institutes and signal towers of the zone's cities.
    void ShowContent(bool specialQuarters);
    /// Stacks the blocks that are shown, each with its height, and fits the frame to them. Answers where they end.
    float Arrange(std::initializer_list<std::pair<Ref<SceneObject>, float>> blocks);

    Ref<GlobalMapZone> m_Zone;
    Ref<UIBaseButton> m_closeButton;
    /// Names the zone, where the window says so.
    Ref<UIWindowCaption> m_Caption;
    Ref<SceneObject> m_CityBlock, m_MineBlock, m_BackgroundWidget;
    Ref<UIGridPlus> m_CityGrid, m_MineGrid;
    Ref<UIZoneCityItem> m_CityItemTemplate;
    Ref<UIZoneMineItem> m_MineItemTemplate;
    Ref<UIResizer> m_Resizer;
    float m_SpaceBlockSize = 0, m_CityBlockSize = 0, m_MineBlockSize = 0;
    std::vector<Ref<UIZoneCityItem>> m_CityItems;
    std::vector<Ref<UIZoneMineItem>> m_MineItems;

private:
    void AddCities();
    void AddMines(bool specialQuarters);
};

/// Opens a zone that asks for no more than its price, or tells the level that it needs. The context is the
/// GlobalMapZone.
class UIOpenZoneWindow final : public UIZoneWindow
{
public:
    static void Describe(Fields<UIOpenZoneWindow>& fields);

    /// As the extended window's: a guide that opens a zone meets either.
    void ShowOpenZoneGuide(const std::vector<int>& ids);

private:
    void OnOpened(const Any& context) override;
    void Refresh();
    void ShowPrices();
    void OnPurchase(Ref<UIZonePurchaseItem> row);

    Ref<UILabel> m_LockLabel;
    Ref<SceneObject> m_PurchaseBlock, m_LockBlock;
    Ref<UIGridPlus> m_PurchaseGrid;
    Ref<UIZonePurchaseItem> m_PurchaseItemTemplate;
    float m_PurchaseBlockSize = 0, m_LockBlockSize = 0;
    std::vector<Ref<UIZonePurchaseItem>> m_PurchaseItems;
};

/// Opens a zone that also asks for things, engines, a rating or a city's level. The context is a
/// UIOpenZoneWindowExContext.
class UIOpenZoneWindowEx final : public UIBaseWindow, public ITestScriptEntity
{
public:
    static void Describe(Fields<UIOpenZoneWindowEx>& fields);

    [[nodiscard]] Ref<GlobalMapZone> Zone() const { return m_Zone; }
    void ShowOpenZoneGuide(const std::vector<int>& ids);
    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;

private:
    void OnOpened(const Any& context) override;
    void Refresh();
    void ShowRequirements();
    /// The town's level that the zone asks for, marked and coloured by whether the town has it.
    void ShowCityLevel();
    void OnPurchase(Ref<UIZonePurchaseItem> row);

    Ref<GlobalMapZone> m_Zone;
    Ref<UIBaseButton> m_closeButton, m_DetailsButton;
    Ref<UIWindowCaption> m_Caption;
    Ref<UILabel> m_DescriptionLabel, m_CityLevelLabel, m_CharacterLabel, m_RequirementTitle;
    /// Marks that stand before the town's level, one where the town has it and one where it has not.
    Ref<SceneObject> m_CityLevelMet, m_CityLevelUnmet;
    Color m_MetColor = Colors::kGreen, m_UnmetColor = Colors::kRed;
    Ref<SceneObject> m_CharacterContainer;
    Ref<UIGridPlus> m_RequirementGrid, m_PurchaseGrid;
    Ref<UIResourceItem> m_RequirementTemplate;
    Ref<UIZonePurchaseItem> m_PurchaseItemTemplate;
    std::vector<Ref<UIZonePurchaseItem>> m_PurchaseItems;
    std::vector<Ref<UIResourceItem>> m_ResourcesItems;
};

/// What a zone holds, before it is bought. The context is the GlobalMapZone.
class UIOpenZoneContentWindow final : public UIZoneWindow
{
private:
    void OnOpened(const Any& context) override;
};

/// Greets a zone that has just opened, and offers to tell friends. The context is the GlobalMapZone.
class UINewZoneWindow final : public UIZoneWindow, public ITestScriptEntity
{
public:
    static void Describe(Fields<UINewZoneWindow>& fields);

    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;

private:
    void OnOpened(const Any& context) override;
    void OnClosed() override;
    void ShowActionLabel();
    void OnAction();

    Ref<UIBaseButton> m_ActionButton;
    Ref<UILabel> m_ActionLabel;
};
