/*
 * Pins a guide pointer to the map for a limited time. Show sets a deadline in real time; Hide
 * removes the pointer, either on request or when a call to HideWhenDue finds the deadline passed.
 */
#include "game/presentation/map/GuideHighlight.h"

#include "engine/Frame.h"
#include "engine/scene/SceneObject.h"
#include "game/content/GlobalParameters.h"
#include "game/presentation/map/MapLook.h"
#include "game/quests/guide/BaseGuide.h"

namespace
{
constexpr float kDefaultMinutes = 3;
}

void GuideHighlight::Show(Vec3 worldPosition)
{
    // While a pointer is shown, another call changes neither its place nor its deadline.
    if (std::exchange(m_IsShown, true))
        return;
    const float minutes =
        GlobalParameters::Current().GetFloat(GlobalParameters::Type::GuidePointerDisplayDuration, kDefaultMinutes);
    // The setting is in minutes, the clock in seconds: 3 becomes 180.
    m_GuideTimeThreshold = Time::RealTime() + minutes * 60;
    m_GuideShield = MapLook::PinToMap(GuidePointer::kTemplate, worldPosition);
    if (const auto pointer = m_GuideShield ? m_GuideShield->GetComponent<GuidePointer>() : nullptr)
        pointer->m_visibleTime = minutes * 60;
}

void GuideHighlight::Hide()
{
    m_IsShown = false;
    if (m_GuideShield)
        m_GuideShield->Destroy();
}

void GuideHighlight::HideWhenDue()
{
    if (m_IsShown && Time::RealTime() >= m_GuideTimeThreshold)
        Hide();
}
