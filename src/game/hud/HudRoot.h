#pragma once

#include "engine/scene/Component.h"

/// One of the three parts of the HUD that GUIManager creates. It answers the messages that hide and show it.
class HudRoot : public Component
{
public:
    static void Describe(Fields<HudRoot>& fields);

    void Show(bool immediate = false) { SetShown(true, immediate); }
    void Hide(bool immediate = false) { SetShown(false, immediate); }

protected:
    static constexpr float kSlideSeconds = 0.5f;

    virtual void SetShown(bool shown, bool immediate) = 0;
    /// Ends the part's running move first.
    static void MovePart(SceneObject& part, Vec3 position, bool immediate, float seconds = kSlideSeconds);

private:
    void ShowHud() { Show(); }
    void HideHud() { Hide(); }
    void ForceShowHud() { Show(true); }
    void ForceHideHud() { Hide(true); }
};
