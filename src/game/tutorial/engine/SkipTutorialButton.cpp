/*
 * Ties the component's button to the layout's field m_Button, which the layout has to fill.
 */
#include "game/tutorial/engine/SkipTutorialButton.h"

#include "engine/scene/Fields.h"
#include "game/gui/controls/buttons/UIBaseButton.h"

void SkipTutorialButton::Describe(Fields<SkipTutorialButton>& fields)
{
    fields.Required("m_Button", &SkipTutorialButton::m_Button);
}
REGISTER_CLASS(SkipTutorialButton);
