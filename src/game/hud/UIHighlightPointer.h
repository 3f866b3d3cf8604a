#pragma once

#include "engine/scene/Component.h"
#include "game/hud/ArrowBesideControl.h"

#include <optional>

class Camera;
class MapShield;

/// The layer of guide pointers, `GUIManager::m_Pointer`. It keeps each mark over a target in any camera's space.
/// Opening a window, or closing the last one, removes them all.
class UIHighlightPointer final : public Component
{
public:
    static constexpr float DEFAULT_DISPLAY_DURATION = 5;

    /// One mark, owned by the layer. Exactly one of its two events is raised when it goes.
    class Pointer final : public Object
    {
    public:
        Event<> OnRemoved, OnTimeEnd;

        /// Points down at the target; callers may turn it.
        Ref<SceneObject> m_PointerTransform;

    private:
        friend class UIHighlightPointer;

        Any m_Context;
        Ref<SceneObject> m_Anchor;
        Vec3 m_AnchorOffset{};
        /// What it stands beside, a pin at the anchor or the anchor as a control of a window, and where its tip rests
        /// there, in its units.
        Ref<SceneObject> m_TipOn;
        Vec3 m_Tip{};
        /// At a point of a sign: the sign's size when the side was chosen, which it chooses again when that changes,
        /// as while the sign pops up; 0 before. One that its caller has turned keeps its turn.
        float m_SignScale = 0;
        /// Whether the map's view was at rest at the last update: the names round the sign stand where they stay
        /// only then.
        bool m_ViewWasAtRest = false;
        bool m_TurnedByCaller = false;
        /// At a control of a window: it chooses its side again when the control has moved, unless its caller has
        /// turned it from the turn that it chose.
        bool m_AtAControl = false;
        /// Beside a pin, whose side it chooses again once the pin has come to rest elsewhere on the screen.
        bool m_AtAPin = false;
        float m_ChosenTurn = 0;
        ArrowWatch m_Watch;
        Ref<Camera> m_SourceCamera;
        /// Seconds left.
        float m_LifetimeThreshold = 0;
    };

    static void Describe(Fields<UIHighlightPointer>& fields);

    Event<> OnRemoveAllPointers;

    /// Without an anchor the offset is the point itself. `context` names the pointer for HidePointer().
    Ref<Pointer> ShowPointer(Ref<SceneObject> anchor, Vec3 anchorOffset, Ref<Camera> sourceCamera, Any context,
                             float lifeTime = DEFAULT_DISPLAY_DURATION);
    /// The oldest of that context, if there is any.
    void HidePointer(const Any& context);
    void HideSelectedPointer(Ref<Pointer> pointer);
    void RemoveAllPointers();
    /// Also raises OnRemoveAllPointers.
    void RemoveAllGuide();

    [[nodiscard]] const std::vector<Ptr<Pointer>>& Pointers() const { return m_Pointers; }

private:
    void WhenFirstRun() override;
    void AfterLateFrame() override;
    void Place(const Pointer& pointer) const;
    /// On the freest side of the pin's face, or on the side of that turn while it is as free as any.
    void StandBesideThePin(Pointer& pointer, MapShield& pin, std::optional<float> keepTurn) const;
    /// Beside the point of a sign that the offset gives.
    void StandBesideTheSign(Pointer& pointer) const;
    /// At the side of the control that is its anchor, there where it stands first while that hides nothing.
    void StandBesideTheControl(Pointer& pointer, ArrowPose first) const;
    void Remove(const Ptr<Pointer>& pointer, bool timeEnded);

    Ref<Camera> m_Camera;
    Ref<SceneObject> m_PointerObject;
    std::vector<Ptr<Pointer>> m_Pointers;
};
