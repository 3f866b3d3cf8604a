/*
 * Registers the component with its one optional field, and finds the guide beside a view to call
 * ShowGuide() on it.
 */
#include "game/quests/BaseGuide.h"

#include "engine/scene/Fields.h"

void BaseGuide::Describe(Fields<BaseGuide>& fields)
{
    fields.Optional("m_GuidePosition", &BaseGuide::m_GuidePosition);
}
REGISTER_CLASS(BaseGuide);

Ref<BaseGuide> BaseGuide::ShowOn(const Component& view, float time)
{
    const auto guide = view.GetComponent<BaseGuide>();
    if (guide)
        guide->ShowGuide(time);
    return guide;
}
