#pragma once

#include "engine/scene/Component.h"
#include "toolkit/tweens/Tween.h"

class UICheckbox;

/// Shows some objects while a checkbox is checked and others while it is not.
class UICheckboxAssistance final : public Component
{
public:
    static void Describe(Fields<UICheckboxAssistance>& fields);

private:
    void WhenFirstRun() override;
    void Apply();

    /// The one on its own object unless set.
    Ref<UICheckbox> m_Checkbox;
    std::vector<Ref<SceneObject>> m_CheckedObjects;
    std::vector<Ref<SceneObject>> m_UncheckedObjects;
};

/// Slides its object, the knob of a switch, between two places as a checkbox changes.
class CheckmarkMover final : public Component
{
public:
    static void Describe(Fields<CheckmarkMover>& fields);

private:
    void WhenFirstRun() override;
    /// Jumps there the first time, and slides on every change after.
    void Apply(bool checked);
    [[nodiscard]] Vec3 Place() const;

    Ref<UICheckbox> m_Checkbox;
    Vec3 m_TruePos{0};
    Vec3 m_FalsePos{0};
    bool m_FirstCheck = true;
    bool m_isChecked = false;
    Tween m_Tween;
};
