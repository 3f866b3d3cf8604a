#include "support/GuideMark.h"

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
    for (const Ref<GuidePointer>& shield :
         window ? window->GetComponentsInChildren<GuidePointer>() : Scenes::FindAll<GuidePointer>())
        return Spot(*shield);
    return std::nullopt;
}
