/*
 * Lets a window answer a step of the guide: it checks that the message names its own object, then
 * puts a shield or a pointer on a control.
 */
#include "game/quests/guide/GuideAnswers.h"

#include "base/Ranges.h"
#include "game/economy/Tools.h"
#include "game/gui/GUIManager.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/hud/UIHighlightPointer.h"
#include "game/quests/guide/ActionQueue.h"
#include "game/quests/guide/BaseGuide.h"

bool Guide::IsMeant(const std::vector<int>& ids, int ownId)
{
    if (Contains(ids, ownId))
        return true;
    // False has a side effect: the queue is already cancelled when the caller gets it.
    ActionQueue::CancelActionQueue();
    return false;
}

void Guide::ShowShield(Ref<Component> control)
{
    if (control)
        BaseGuide::ShowOn(*control);
}

void Guide::ShowShieldIfAffordable(Ref<Component> button, const Pay& price)
{
    if (Tools::CanWithdraw(price))
        ShowShield(button);
    else
        ActionQueue::CancelActionQueue();
}

void Guide::ShowPointer(UIBaseWindow& window, Ref<Component> control)
{
    // Without a pointer layer or a control, nothing happens.
    if (const auto pointers = GUIManager::Instance()->m_Pointer; pointers && control)
        pointers->ShowPointer(control->GetSceneObject(), {}, window.WindowCamera(), window);
}
