#pragma once

#include "game/common/ITestScriptEntity.h"
#include "game/windows/city/map/UIConstructionWindow.h"

class Contract;
class ContractItem;
class MapBuildingItem;
class MapBuildingLogic;
class UIResourceList;
class UILabel;
class UISprite;
class UITimer;

/// Building work on a map building, which also shows what the level being built will earn from each run of its work.
class UIMapBuildingWorkWindow : public UIConstructionWindow
{
public:
    static void Describe(Fields<UIMapBuildingWorkWindow>& fields);

protected:
    void ShowEarnings(MapBuildingLogic& building, const MapBuildingItem& level);

private:
    Ref<UIResourceItem> m_EarningsItem;
    /// Instead of the item, for work that pays only in what it finds.
    Ref<UILabel> m_RandomRewardLabel;
};

/// Builds a map building that waits for it. The context is the MapBuildingLogic.
class UIMapBuildingBuildWindow final : public UIMapBuildingWorkWindow, public ITestScriptEntity
{
public:
    static void Describe(Fields<UIMapBuildingBuildWindow>& fields);

    /// Item ids of its chain.
    void ShowBuildGuide(const std::vector<int>& ids);
    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;

private:
    void OnOpened(const Any& context) override;
    void PlaySoundOnOpen() override;
    void Build();

    Ref<UIBaseButton> m_CloseBackground;
    Ref<MapBuildingLogic> Logic;
};

/// Raises a working map building to the next item of its chain. The context is the MapBuildingLogic.
class UIMapBuildingUpgradeWindow final : public UIMapBuildingWorkWindow
{
public:
    static void Describe(Fields<UIMapBuildingUpgradeWindow>& fields);

    /// Item ids of its chain.
    void ShowUpgradeGuide(const std::vector<int>& ids);

private:
    void OnOpened(const Any& context) override;
    void Upgrade();

    Ref<MapBuildingLogic> m_MapBuilding;
};

/// What the exchange of an idle, working map building costs and pays, and its start. The context is the
/// MapBuildingLogic.
class UIMapBuildingExchangeWindow final : public UIBaseWindow, public ITestScriptEntity
{
public:
    static void Describe(Fields<UIMapBuildingExchangeWindow>& fields);

    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;

private:
    void OnOpened(const Any& context) override;
    void PlaySoundOnOpen() override;
    void Start();
    void OpenUpgrade();

    Ref<UIBaseButton> m_CloseButton, m_StartButton, m_UpgradeButton;
    Ref<UIWindowCaption> m_WindowCaption;
    Ref<UIBaseImage> m_Image;
    Ref<UIResourceItem> m_ExchangeFromItem, m_ExchangeToItem;
    Ref<UITimer> m_Timer;
    Ref<UILabel> m_RandomRewardLabel;
    Ref<MapBuildingLogic> Logic;
};

/// The exchange under way at a map building, with the way to its upgrade. The context is the MapBuildingLogic.
class UIMapBuildingRapidWindow final : public UIBaseWindow
{
public:
    static void Describe(Fields<UIMapBuildingRapidWindow>& fields);

    void ShowUpgradeGuidePointerIDs(const std::vector<int>& ids);

private:
    void OnOpened(const Any& context) override;
    void PlaySoundOnOpen() override;
    void EachFrame() override;
    void ShowContract(const Contract& contract);
    void Upgrade();

    Ref<UIBaseButton> m_CloseButton, m_CloseBackground, m_DropItem, m_UpgradeButton;
    Ref<UIWindowCaption> m_WindowCaption;
    Ref<UIBaseImage> m_Image;
    Ref<UIResourceItem> m_Resource;
    Ref<UITimer> m_Timer;
    Ref<UISprite> m_UpgradeButtonSprite;
    Ref<MapBuildingLogic> Logic;
};

/// What the random part of an exchange's reward may hold. The context is the ContractItem.
class UIMapBuildingDropWindow final : public UIBaseWindow
{
public:
    static void Describe(Fields<UIMapBuildingDropWindow>& fields);

private:
    void OnOpened(const Any& context) override;
    void PlaySoundOnOpen() override;

    Ref<UIBaseButton> m_CloseButton;
    Ref<UIWindowCaption> m_WindowCaption;
    Ref<UIResourceList> m_ResourceList;
};
