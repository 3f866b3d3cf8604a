#pragma once

// The steps of a guide that show marks of the pointer layer.

#include "game/hud/UIHighlightPointer.h"
#include "game/quests/guide/actions/BaseAction.h"

class RouteLogic;
class SettingsPanel;
class TransportLogic;
class UIBaseButton;

/// Keeps the pointers that it shows, and takes them down when the queue moves on.
class PointerAction : public BaseAction
{
protected:
    using BaseAction::BaseAction;

    bool CheckEvent(GlobalEvent event, const Any&) const override { return event == m_GlobalEvent; }
    void OnTerminated() override;

    /// Null in a level without an interface.
    Ref<UIHighlightPointer::Pointer> PointAt(SceneObject& target, Ref<Camera> sourceCamera, Vec3 offset = {});
    void HidePointers();

private:
    std::vector<Ref<UIHighlightPointer::Pointer>> m_GuideObjects;
};

/// Points at a button of the HUD until it is tapped. It shows nothing while a window is open.
class ActionHighlightGuiButton final : public PointerAction
{
public:
    Ref<UIBaseButton> m_Button;

private:
    bool CheckEvent(GlobalEvent, const Any&) const override { return true; }
    void OnStarted(GlobalEvent event, const Any& context) override;
    void OnTerminated() override;
    void Show();
};

/// Points at the settings button and, once its panel is open, at a button inside.
class ActionHighlightSettings final : public PointerAction
{
public:
    Ref<UIBaseButton> m_HighlightButton;

private:
    bool CheckEvent(GlobalEvent, const Any&) const override { return true; }
    void OnStarted(GlobalEvent event, const Any& context) override;
    void OnTerminated() override { StopListening(); }
    void FollowPanel();
    /// Follows the panel until the pointer is removed. Null when there is nothing to point at.
    Ref<UIHighlightPointer::Pointer> PointAndListen(Ref<UIBaseButton> button);
    void StopListening();

    Ref<SettingsPanel> m_Panel;
};

class ActionHighlightObjects final : public PointerAction
{
public:
    std::vector<Ref<SceneObject>> m_HighlightObjercts;

private:
    void OnStarted(GlobalEvent event, const Any& context) override;
};

class ActionHighlightTransport final : public PointerAction
{
public:
    Ref<TransportLogic> m_Transport;

private:
    void OnStarted(GlobalEvent event, const Any& context) override;
    void OnTerminated() override {}
};

/// Points at the panels by which routes are chosen.
class ActionHighlightRoadShield final : public PointerAction
{
public:
    ActionHighlightRoadShield() : PointerAction(GlobalEvent::ActivateSelectionRoute) {}

    std::vector<Ref<RouteLogic>> Routes;

private:
    void OnStarted(GlobalEvent event, const Any& context) override;
};
