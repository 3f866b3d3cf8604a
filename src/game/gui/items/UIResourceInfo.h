#pragma once

#include "engine/scene/Component.h"
#include "toolkit/tweens/Tween.h"

class UILabel;
class UIPanel;
class UIResizer;

/// A bubble of text that pops up and fades by itself. The whole interface shows one at a time.
class UIResourceInfo final : public Component
{
public:
    static void Describe(Fields<UIResourceInfo>& fields);
    /// How long it stands in full before it fades.
    static constexpr float kStaySeconds = 3;

    /// The bubble that was shown last.
    [[nodiscard]] static Ref<UIResourceInfo> ResourceInfo();
    /// Fades that one out, if there is any.
    static void HideCurrent();

    void Init(std::string_view text);
    /// The item's name; nothing for an unknown id.
    void Init(int itemId);
    void Hide();

private:
    void WhenCreated() override;
    Tween FadeOut(float seconds);

    Ref<UILabel> m_Label;
    Ref<UIPanel> m_Container;
    std::vector<Ref<UIResizer>> m_Resizers;
    Tween m_Fade;
};
