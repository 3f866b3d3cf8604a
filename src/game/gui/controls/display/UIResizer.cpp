/*
 * Turns the size of a content widget, plus borders, into the scale of its own object.
 */
#include "game/gui/controls/display/UIResizer.h"

#include "engine/scene/Fields.h"
#include "toolkit/widgets/UIWidget.h"

void UIResizer::Describe(Fields<UIResizer>& fields)
{
    fields.Optional("m_contentSource", &UIResizer::m_contentSource);
    fields.Optional("m_resizeWidth", &UIResizer::m_resizeWidth);
    fields.Optional("m_resizeHeight", &UIResizer::m_resizeHeight);
    fields.Optional("m_borderSize", &UIResizer::m_borderSize);
    fields.Optional("m_minSize", &UIResizer::m_minSize);
}
REGISTER_CLASS(UIResizer);

void UIResizer::UpdateSize()
{
    if (!m_contentSource)
        return;
    // Content of 100 by 40 with a border of 10 by 5 gives 120 by 50, unless the minimum is larger
    // on an axis.
    const Vec2 fitting = glm::max(m_contentSource->Size() + 2.f * m_borderSize, m_minSize);
    const Vec2 scale = GetSceneObject().LocalScale();
    // An axis whose flag is off keeps its present scale; with both off nothing changes.
    GetSceneObject().SetLocalScaleXY({m_resizeWidth ? fitting.x : scale.x, m_resizeHeight ? fitting.y : scale.y});
}
