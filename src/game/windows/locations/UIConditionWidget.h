#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <string>

class Location;
class LocationVictoryConditionResourceAmountFaster;
class LocationVictoryConditionResourceAmountGreater;
class UIBaseImage;
class UIGridPlus;
class UILabel;
class UIResourceItem;
class UITexturePlus;
class UITimer;

/// The time left until a location's finish, for its countdowns: "label_infinity" without a finish, nothing once it
/// is past.
[[nodiscard]] std::string LocationCountdown(std::int64_t finishTimestamp);

/// One summary of a location's victory condition, in the locations list, the start window and the victory panels.
/// Each is filled once, by Init().
class UIConditionWidget : public Component
{
public:
    virtual void Init(Ref<Location> location) {}
};

/// How long a race of having more than the rival lasts, and which resource counts.
class UITimeConditionWidget final : public UIConditionWidget
{
public:
    static void Describe(Fields<UITimeConditionWidget>& fields);

    void Init(Ref<Location> location) override;

private:
    Ref<UITimer> m_Timer;
    Ref<UIBaseImage> m_ResourceImage;
    Ref<LocationVictoryConditionResourceAmountGreater> m_Condition;
};

/// The amount of the resource that a race to a target asks for.
class UIResourceConditionWidget final : public UIConditionWidget
{
public:
    static void Describe(Fields<UIResourceConditionWidget>& fields);

    void Init(Ref<Location> location) override;

private:
    Ref<UIResourceItem> m_ResourceItem;
    Ref<LocationVictoryConditionResourceAmountFaster> m_Condition;
    Ref<Location> m_Location;
};

/// A race to a target within the location's time: before the start its price and the time left, while it runs the
/// resource, the amount against the target and the time left.
class UIResourceBeforeTimeoutWidget final : public UIConditionWidget
{
public:
    static void Describe(Fields<UIResourceBeforeTimeoutWidget>& fields);

    void Init(Ref<Location> location) override;

private:
    void ShowStart(const Location& location);
    void ShowContinue(const Location& location, const LocationVictoryConditionResourceAmountFaster& condition);

    Ref<UITimer> m_Timer;
    Ref<UILabel> m_TimerLabel;
    Ref<UIBaseImage> m_ResourceImage;
    Ref<UILabel> m_ResourceAmountLabel, m_ResourceName;
    Ref<UIGridPlus> m_Grid;
    Ref<SceneObject> m_StartPanel, m_ContinuePanel;
    Ref<LocationVictoryConditionResourceAmountFaster> m_Condition;
    Ref<Location> m_Location;
};

/// Shows the time or the resource condition widget, as the location's race asks.
class UILocationVictoryCondition1 final : public Component
{
public:
    static void Describe(Fields<UILocationVictoryCondition1>& fields);

    /// None hides both.
    void Set(Ref<Location> location);

private:
    Ref<UIResourceConditionWidget> m_ResourceConditionWidget;
    Ref<UITimeConditionWidget> m_TimeConditionWidget;
};

/// The start price of a location that is not running, and the time left before it closes to new starts.
class UILocationStartCondition final : public Component
{
public:
    static void Describe(Fields<UILocationStartCondition>& fields);

    /// Fills the price once; nothing for none.
    void Set(Ref<Location> location);

    [[nodiscard]] Ref<UIGridPlus> StartResourceList() const { return m_StartResourceList; }

private:
    void EachFrame() override;

    Ref<UIGridPlus> m_StartResourceList;
    Ref<UILabel> m_TimerLabel;
    Ref<Location> m_Location;
};

/// The running air event: what a start of its airship contract needs, and that contract's first reward.
class UILocationProgressCondition final : public Component
{
public:
    static void Describe(Fields<UILocationProgressCondition>& fields);

    /// Fills the panel once; nothing for none.
    void Set(Ref<Location> location);
    void CreateLargeItemPanel(int itemId, int amount, bool showAmount);

    [[nodiscard]] Ref<UIGridPlus> StartResourceList() const { return m_StartResourceList; }

private:
    void EachFrame() override;

    Ref<UIGridPlus> m_StartResourceList;
    Ref<UILabel> m_TimerLabel;
    Ref<UILabel> m_ItemName;
    Ref<UITexturePlus> m_Texture;
    Ref<Location> m_Location;
};
