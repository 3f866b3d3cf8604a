/*
 * Small scene components, each with one job at a fixed moment. Alignment and font replacement act
 * once, on first run. The location watcher must be armed through Reset; it then polls each frame
 * for a new GameManager, subscribes to its start and answers with one of two callbacks.
 */
#include "game/core/components/SceneComponents.h"

#include "base/Maths.h"
#include "engine/scene/Fields.h"
#include "game/core/GameManager.h"
#include "toolkit/text/UIFont.h"

REGISTER_CLASS(AlignPosition);
REGISTER_CLASS(UIFontSwitcher);
REGISTER_CLASS(RoutineHost);

void AlignPosition::Describe(Fields<AlignPosition>& fields)
{
    fields.Optional("m_AlignPosX", &AlignPosition::m_AlignPosX);
    fields.Optional("m_AlignPosY", &AlignPosition::m_AlignPosY);
}

void AlignPosition::ForceAlign()
{
    // Odd numbers move away from zero, since % keeps the sign: 3.7 gives 3 + 1 = 4, 2.9 gives 2,
    // and -3 gives -3 - 1 = -4.
    const auto even = [](float coordinate) {
        const int whole = FloorToInt(coordinate);
        return static_cast<float>(whole + whole % 2);
    };
    const Vec3 position = GetSceneObject().Position();
    GetSceneObject().SetXY({m_AlignPosX ? even(position.x) : position.x, m_AlignPosY ? even(position.y) : position.y});
}

void UIFontSwitcher::Describe(Fields<UIFontSwitcher>& fields)
{
    fields.Required("m_FontsReferences", &UIFontSwitcher::m_FontsReferences);
    fields.Required("m_EuFonts", &UIFontSwitcher::m_EuFonts);
}

void UIFontSwitcher::WhenFirstRun()
{
    // The lists pair up by index. A filled entry without a counterpart makes at() throw.
    for (std::size_t index = 0; index < m_FontsReferences.size(); ++index)
        if (m_FontsReferences[index])
            m_FontsReferences[index]->SetReplacement(m_EuFonts.at(index));
}

void EventLocationWatcher::Reset(int targetLocationId, Action onLocationLoaded, Action onWrongLocationLoaded)
{
    m_TargetLocationId = targetLocationId;
    OnTargetLocationLoaded = std::move(onLocationLoaded);
    OnWrongLocationLoaded = std::move(onWrongLocationLoaded);
    // The level standing now is noted, so that EachFrame subscribes only to a different one.
    m_KnownLevel = GameManager::Instance();
}

void EventLocationWatcher::EachFrame()
{
    if (const auto level = GameManager::Instance(); level && std::exchange(m_KnownLevel, level) != level)
        level->Started.Add(this, &EventLocationWatcher::OnGameStarted);
}

void EventLocationWatcher::OnGameStarted()
{
    DestroyObject();
    Invoke(GameManager::LocationItemId() == m_TargetLocationId ? OnTargetLocationLoaded : OnWrongLocationLoaded);
}
