#pragma once

#include "game/gui/rewards/UIPurchaseCompleteWindowExContext.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "toolkit/tweens/Tween.h"

#include <deque>

class UIBaseButton;
class UIBaseImage;
class UIResourceItem;

/// Presents a reward that has been deposited already, one part for each tap.
class UIPurchaseCompleteWindowEx final : public UIBaseWindow
{
public:
    using ContextData = UIPurchaseCompleteWindowExContext;

    static void Describe(Fields<UIPurchaseCompleteWindowEx>& fields);

private:
    void OnOpened(const Any& context) override;
    void Advance();
    void ShowPart(const ItemPrice& part);

    Ref<UIBaseButton> m_GetButton, m_CloseButton;
    Ref<SceneObject> m_CharacterAnchor, m_ScaleTransform, m_NameTransform;
    Ref<UIResourceItem> m_Item;
    /// Takes the item's place for an engine.
    Ref<UIBaseImage> m_MainImage;
    Vec3 m_TransportNamePos{0}, m_BaseNamePos{0};
    /// The parts not yet shown, by UIResourceItem's ids.
    std::deque<ItemPrice> m_Reward;
    Tween m_Tweener;
};
