/*
 * Holds one flag and keeps two objects in opposite visibility to match it.
 */
#include "game/gui/controls/buttons/UISwitcher.h"

#include "engine/scene/Fields.h"
#include "game/gui/controls/UIBaseControl.h"

void UISwitcher::Describe(Fields<UISwitcher>& fields)
{
    fields.Optional("m_OnObject", &UISwitcher::m_OnObject);
    fields.Optional("m_OffObject", &UISwitcher::m_OffObject);
    fields.Optional("m_IsOn", &UISwitcher::m_IsOn);
}
REGISTER_CLASS(UISwitcher);

void UISwitcher::WhenCreated()
{
    m_IsOn = false;
    // Called directly, because SetOn(false) would do nothing while the flag is already false, and
    // the objects would keep their visibility from the layout.
    Show();
}

void UISwitcher::SetOn(bool on)
{
    if (std::exchange(m_IsOn, on) != on)
        Show();
}

void UISwitcher::Show()
{
    ShowPart(m_OnObject, m_IsOn);
    ShowPart(m_OffObject, !m_IsOn);
}
