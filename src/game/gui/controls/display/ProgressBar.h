#pragma once

#include "engine/scene/Component.h"

class UILabel;
class UISlider;

/// A slider with a text on it.
class ProgressBar final : public Component
{
public:
    static void Describe(Fields<ProgressBar>& fields);

    void ChangeProgress(float progress, std::string_view text);

private:
    Ref<UISlider> m_slider;
    Ref<UILabel> m_label;
};
