#pragma once

#include "base/Event.h"
#include "game/economy/items/FleetItems.h"

enum class ResearchState
{
    NotResearched = 1,
    Researching = 2,
    Researched = 3
};

/// The player's progress with one research item. It takes no payment: ResearchManager, which owns it, does.
class Research final : public Object
{
public:
    explicit Research(const ResearchItem& item) : m_Item(&item) {}

    Event<Ref<Research>> ResearchingStart, ResearchingFinish;

    [[nodiscard]] const ResearchItem* Item() const { return m_Item; }
    [[nodiscard]] ResearchState State() const { return m_State; }
    // In seconds.
    [[nodiscard]] float RemainingTime() const { return m_RemainingTime; }
    [[nodiscard]] float GetResearchingDuration() const { return static_cast<float>(m_Item->m_deliveryTime); }
    [[nodiscard]] Pay GetStartResearchingPay() const { return m_Item->GetPrice(); }
    [[nodiscard]] Pay GetInstantFinishResearchingPay() const;

    bool CheckStartResearching(OptionalOut<GameError> error = nullptr);
    bool StartResearching();
    bool CheckFinishResearching(OptionalOut<GameError> error = nullptr);
    bool FinishResearching() { return CheckFinishResearching() && InstantFinishResearching(); }
    bool CheckInstantFinishResearching(OptionalOut<GameError> error = nullptr);
    bool InstantFinishResearching();
    /// Starts and finishes it, as far as that is still to do.
    void Grant();
    void Tick(float deltaTime);

    [[nodiscard]] Dictionary Store() const;
    void Restore(const Dictionary& data);

private:
    const ResearchItem* m_Item;
    ResearchState m_State = ResearchState::NotResearched;
    float m_RemainingTime = 0;
};
