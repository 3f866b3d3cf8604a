#pragma once

#include "engine/scene/Component.h"

#include <optional>

class UILabel;

/// A text field. A press on its collider gives it the keyboard; a press elsewhere, or Return, takes that away.
class UIInput final : public Component
{
public:
    static void Describe(Fields<UIInput>& fields);

    [[nodiscard]] const std::string& Text() const { return m_Text; }
    void SetText(std::string_view text);
    /// Shown while the field is empty and not in use.
    void SetDefaultText(std::string_view text);

    [[nodiscard]] bool IsSelected() const { return m_Selected; }
    void SetSelected(bool selected);

private:
    void WhenFirstRun() override;
    void WhenHidden() override { SetSelected(false); }
    void EachFrame() override;
    void OnPress(bool isDown);
    void OnSelect(bool selected);

    void Edit(std::string_view text);
    void Show();

    Ref<UILabel> m_Label;
    std::string m_Text;
    /// Taken from the label when a layout gives none.
    std::optional<std::string> m_DefaultText;
    /// 0 is no limit.
    int m_MaxChars = 0;
    bool m_MultiLine = false;
    std::optional<Color> m_ActiveColor;
    Ref<SceneObject> m_EventReceiver;
    std::string m_FunctionName;
    std::string m_ChangeFunctionName;

    std::optional<Color> m_DefaultColor;
    bool m_Selected = false;
};
