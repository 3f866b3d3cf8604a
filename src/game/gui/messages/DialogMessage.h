#pragma once

#include "engine/scene/Component.h"

#include <vector>

class UILabel;
class UIPanel;
class UIResizer;

/// A speech bubble that fits its text, and that grows as it fades in.
class DialogMessage final : public Component
{
public:
    static void Describe(Fields<DialogMessage>& fields);

    /// The bubbles that are shown, faded in or not.
    [[nodiscard]] static const std::vector<Ref<DialogMessage>>& Shown();

    [[nodiscard]] float Alpha() const;
    void SetAlpha(float alpha);
    void SetText(std::string_view text);
    void SetTextKey(std::string_view key);

private:
    void WhenShown() override;
    void WhenHidden() override;

    Ref<UILabel> m_textLabel;
    Ref<UIPanel> m_panel;
    Ref<UIResizer> m_ResizeObject;
};
