#pragma once

#include "engine/scene/Component.h"

class UILabel;
class UIPanel;
class UIResizer;

/// A speech bubble that fits its text, and that grows as it fades in.
class DialogMessage final : public Component
{
public:
    static void Describe(Fields<DialogMessage>& fields);

    [[nodiscard]] float Alpha() const;
    void SetAlpha(float alpha);
    void SetText(std::string_view text);
    void SetTextKey(std::string_view key);

private:
    Ref<UILabel> m_textLabel;
    Ref<UIPanel> m_panel;
    Ref<UIResizer> m_ResizeObject;
};
