#pragma once

#include "game/gui/controls/buttons/UIBaseButton.h"

class UILabelPlus;
class UISprite;
class UISpritePlus;

struct PanelButtonConfig
{
    enum class BackgroundColor
    {
        None,
        Grey,
        Green,
        Blue,
        Red,
        Gold,
    };

    PanelButtonConfig(BackgroundColor color, std::string labelText);

    std::string ButtonSpriteName;
    std::string LabelText;
};

/// A button whose face and text are set together. It may be made of widgets or stand outside any panel.
class UIPanelButton : public UIBaseButton
{
public:
    static void Describe(Fields<UIPanelButton>& fields);

    void Init(const PanelButtonConfig& config);

private:
    Ref<UILabelPlus> m_LabelPlus;
    Ref<UISpritePlus> m_BackgroundPlus;
    Ref<UILabel> m_Label;
    Ref<UISprite> m_Background;
};
