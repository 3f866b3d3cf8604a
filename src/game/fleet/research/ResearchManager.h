#pragma once

#include "game/common/IStorable.h"
#include "game/common/ITickable.h"
#include "game/common/OptionalOut.h"
#include "game/core/BaseManager.h"

class Research;

/// Owns one Research for each research item, on all maps alike, and sells them.
class ResearchManager final : public Manager<ResearchManager>, public IStorable, public ITickable
{
public:
    /// Not raised for what is granted while the level starts.
    Event<Ref<Research>> ResearchingStart, ResearchingFinish;

    /// In catalogue order.
    [[nodiscard]] const std::vector<Ptr<Research>>& Researches() const { return m_Researches; }
    [[nodiscard]] Ref<Research> FindResearch(int researchItemId) const;

    bool CheckStartResearching(Ref<Research> research, OptionalOut<GameError> error = nullptr) const;
    bool StartResearching(Ref<Research> research, OptionalOut<GameError> error = nullptr);
    bool CheckInstantFinishResearching(Ref<Research> research, OptionalOut<GameError> error = nullptr) const;
    bool InstantFinishResearching(Ref<Research> research, OptionalOut<GameError> error = nullptr);

    void Init() override;
    void OnInstanceStart() override;
    void Tick(float deltaTime) override;
    void Store(Dictionary& data) override;
    bool Restore(const Dictionary& data) override;

private:
    static void ShowResearchCompletedWindow(Ref<Research> research);

    std::vector<Ptr<Research>> m_Researches;
    bool m_OwnedTransportResearchOnceFlag = false;
};
