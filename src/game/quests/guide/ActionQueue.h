#pragma once

#include "engine/scene/Component.h"

class BaseAction;
enum class GlobalEvent;

/// The steps of the guide that is under way; there is one at a time. It moves one step for every change of view, and
/// is dropped when the player goes somewhere that the next step does not expect, or leaves a step alone for its whole
/// time. A load that a tap collects and that finds no room brings a window that says so: the guide marks Sell there,
/// and once the window has gone it starts again the step whose tap collected the load, so that the player can still
/// take it or sell it later. A window that the game puts up by itself, unasked, as the daily bonus, is no way that the
/// player went: the step waits under it, and starts again once the screen that it stood over is back. Once torn down
/// it ignores all calls.
class ActionQueue final : public Component
{
public:
    /// Cancels the live queue.
    static Ref<ActionQueue> CreateActionQueue();
    static void CancelActionQueue();
    /// Null when there is none.
    [[nodiscard]] static Ref<ActionQueue> Live();
    /// The player has taken what the marked place offered first, such as its reward: the step that marks it starts
    /// again with its full time, so that the guide goes on from there. A step whose time has run out stays as it is.
    static void RestartCurrentStep();

    void AddAction(BaseAction& action);
    /// The first step must accept the latest event, unless a later step is meant for the window on top, where the
    /// guide then goes on. Nothing starts during a tutorial.
    void StartQueue();
    void CancelQueue();

    [[nodiscard]] const std::vector<Ref<BaseAction>>& Actions() const { return m_queue; }
    /// Null until it has started.
    [[nodiscard]] Ref<BaseAction> CurrentAction() const { return m_CurrentAction; }

private:
    void WhenCreated() override;
    void ChangeState(GlobalEvent event, const Any& context);
    /// Whether the event belongs to the detour through the window of a load that finds no room.
    bool TakesTheDetour(GlobalEvent event, const Any& context);
    /// Whether the event belongs to the windows that the game puts up unasked, or to the player's way back from them.
    bool WaitsUnderAnUnaskedWindow(GlobalEvent event, const Any& context);
    [[nodiscard]] std::size_t FirstStepFor(GlobalEvent event, const Any& context) const;
    void StartOrCancel(std::size_t index, GlobalEvent event, const Any& context);
    void TearDown();

    std::vector<Ref<BaseAction>> m_queue;
    Ref<BaseAction> m_CurrentAction;
    std::size_t m_CurrentActionIndex = 0;
    /// Made when the window of a load that finds no room first comes.
    Ref<BaseAction> m_Detour;
    /// The current step waits under a window that the game put up unasked.
    bool m_WaitsUnderAnUnaskedWindow = false;
};
