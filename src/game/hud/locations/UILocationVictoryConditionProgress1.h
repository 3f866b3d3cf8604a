#pragma once

#include "engine/scene/Component.h"

class Location;
class UIBaseImage;
class UILabel;

/// The start window's summary of a race that runs already: both sides' figures and the time left, or, without a
/// rival, the amount reached of the target. It only reads the location.
class UILocationVictoryConditionProgress1 final : public Component
{
public:
    static void Describe(Fields<UILocationVictoryConditionProgress1>& fields);

    /// None hides the figures.
    void Set(Ref<Location> location);

private:
    void EachFrame() override;

    Ref<UIBaseImage> m_ResourceImage;
    Ref<UILabel> m_TimerLabel, m_TimerLabelInfinity, m_PlayerResourceLabel, m_OpponentResourceLabel;
    Ref<SceneObject> m_ConditionWithOpponentRoot, m_ConditionGetItemRoot, m_ConditionGetItemResourceItem;
    Ref<UILabel> m_ConditionGetItemResourceItemCaption;

    Ref<Location> m_Location;
};
