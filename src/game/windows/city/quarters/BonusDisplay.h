#pragma once

#include "engine/scene/Component.h"

class QuarterItem;
class UIBaseImage;
class UILabel;

/// What one level of a bonus quarter gives, in signed percentages: more reputation, or else better contracts.
class BonusDisplay final : public Component
{
public:
    static void Describe(Fields<BonusDisplay>& fields);

    void Show(const QuarterItem& item);

private:
    Ref<UILabel> m_LabelResourceFactor, m_LabelTimeFactor, m_LabelReputationFactor;
    Ref<SceneObject> m_ReputationContainer, m_ResourceContainer;
    Ref<UIBaseImage> m_ResourceTexture;
};
