/*
 * Looks up the place where the guide asks for a tap, trying the interface's pointers before the
 * shields. GuideMark takes the first candidate as it comes, while SeenGuideMark tests one after
 * another and goes on past those that are off the screen.
 */
#include "support/GuideMark.h"

#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "game/gui/GUIManager.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/UIHighlightPointer.h"
#include "game/quests/guide/BaseGuide.h"

std::optional<Spot> GuideMark()
{
    const auto& pointers = GUIManager::Instance()->m_Pointer->Pointers();
    if (!pointers.empty())
        return Spot(*pointers.front()->m_PointerTransform);
    const auto window = WindowsManager::Instance()->ActiveWindow();
    // The loop returns in its first pass, so it means "the first shield, if there is one"; an
    // empty list falls through to nullopt.
    for (const Ref<GuidePointer>& shield :
         window ? window->GetComponentsInChildren<GuidePointer>() : Scenes::FindAll<GuidePointer>())
        return Spot(*shield);
    return std::nullopt;
}

std::optional<Spot> SeenGuideMark()
{
    // Only what stands on the screen counts.
    const auto seen = [](const SceneObject& mark) -> std::optional<Spot> {
        // A Spot that cannot be made throws; caught here, it costs only this candidate and the
        // search goes on.
        try
        {
            const Spot spot(mark);
            // The far edges are outside: at a width of 1280, x = 1279 counts and 1280 does not.
            if (spot.point.x >= 0 && spot.point.y >= 0 && spot.point.x < Screen::Width() &&
                spot.point.y < Screen::Height())
                return spot;
        }
        catch (const std::runtime_error&) // NOLINT(bugprone-empty-catch): a mark that has gone is not seen
        {}
        return std::nullopt;
    };
    for (const auto& pointer : GUIManager::Instance()->m_Pointer->Pointers())
        if (pointer->m_PointerTransform)
            if (const auto spot = seen(*pointer->m_PointerTransform))
                return spot;
    // Under a window only the window's own shields can be seen.
    const Ref<UIBaseWindow> window = WindowsManager::Instance()->ActiveWindow();
    for (const Ref<GuidePointer>& shield : Scenes::FindAll<GuidePointer>())
        if (shield->GetSceneObject().IsActiveInHierarchy() &&
            (!window || shield->GetSceneObject().IsChildOf(window->GetSceneObject())))
            if (const auto spot = seen(shield->GetSceneObject()))
                return spot;
    return std::nullopt;
}
