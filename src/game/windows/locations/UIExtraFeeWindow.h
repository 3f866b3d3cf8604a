#pragma once

#include "game/gui/windows/UIBaseWindow.h"

class UIBaseButton;
class UIGridPlus;
class UIResizer;

/// Tells the player what has just been delivered to this map although it was granted while another map was loaded.
/// The pay has been deposited before the window was queued. The context is the UIExtraFeeWindowContext.
class UIExtraFeeWindow final : public UIBaseWindow
{
public:
    static void Describe(Fields<UIExtraFeeWindow>& fields);

    [[nodiscard]] Ref<UIGridPlus> Grid() const { return m_Grid; }

private:
    void OnOpened(const Any& context) override;
    /// The background grows by the rows beyond the first, and the resizers follow it.
    void GrowByRows(int iconCount);

    Ref<UIBaseButton> m_ActionButton, m_CloseButton;
    Ref<UIGridPlus> m_Grid;
    Ref<SceneObject> m_scaleObject;
    std::vector<Ref<UIResizer>> m_resizers;
    /// What stands on the background's lower edge, and moves down as it grows.
    std::vector<Ref<SceneObject>> m_bottomObjects;
};
