#pragma once

#include "engine/scene/Component.h"

class UISprite;
class UITweener;

/// A box that a click checks and unchecks. Those that share a radio root are checked one at a time.
/// Until it has first run, a change of state only sets the state that it starts in, and tells nobody.
class UICheckbox final : public Component
{
public:
    static void Describe(Fields<UICheckbox>& fields);

    /// After each click, with the state that the click left.
    Event<Ref<UICheckbox>, bool> OnCheckboxClick;
    /// On each change, by the player or by code.
    Event<Ref<UICheckbox>, bool> OnStateChangeAction;

    [[nodiscard]] bool IsChecked() const { return m_Started ? m_Checked : m_StartsChecked; }
    /// A checked radio button stays checked unless its group may be empty.
    void SetChecked(bool checked);
    [[nodiscard]] bool StartsChecked() const { return m_StartsChecked; }
    void SetRadioButtonRoot(Ref<SceneObject> root) { m_RadioButtonRoot = root; }

private:
    void WhenCreated() override;
    void WhenFirstRun() override;
    void OnClick();

    void Set(bool checked);
    void UncheckRestOfGroup();
    void ShowMark(bool instantly);

    Ref<UISprite> m_CheckSprite;
    Ref<UITweener> m_CheckAnimation;
    bool m_InstantTween = false;
    bool m_StartsChecked = true;
    Ref<SceneObject> m_RadioButtonRoot;
    bool m_OptionCanBeNone = false;
    Ref<SceneObject> m_EventReceiver;
    std::string m_FunctionName;

    bool m_Checked = false;
    bool m_Started = false;
};
