/*
 * Makes a text block act as a widget, with the object's vertical scale as font size.
 */
#include "toolkit/widgets/UILabel.h"

#include "engine/scene/Fields.h"
#include "toolkit/text/UIFont.h"

void UILabel::Describe(Fields<UILabel>& fields)
{
    DescribeText(fields);
}
REGISTER_CLASS(UILabel);

Vec2 UILabel::RelativeSize() const
{
    // A scale of zero yields no size instead of dividing by zero.
    return FontSize() > 0 ? PrintedSize() / FontSize() : Vec2(0);
}

float UILabel::FontSize() const
{
    return std::abs(GetSceneObject().LocalScale().y);
}

void UILabel::OnFill(UIGeometry& geometry, const Rect&)
{
    Print(geometry, GetColor());
}

void UILabel::WhenPaused(bool paused)
{
    if (!paused)
        ProcessTextAgain();
}
