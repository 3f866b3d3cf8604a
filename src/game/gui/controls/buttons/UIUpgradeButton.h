#pragma once

#include "game/gui/controls/buttons/UIBaseButton.h"

class UISprite;
class UITexture;

/// A button with a picture for each stage of an upgrade.
class UIUpgradeButton final : public UIBaseButton
{
public:
    enum class State
    {
        Normal,
        Upgrade,
        SpeedUp,
        Disabled,
    };

    static void Describe(Fields<UIUpgradeButton>& fields);

    void SetState(State state);

private:
    Ref<UISprite> m_target;
    Ref<UITexture> m_icon;
    std::string m_normalSprite;
    std::string m_upgradeSprite;
    std::string m_speedUpSprite;
    std::string m_disabledSprite;
};
