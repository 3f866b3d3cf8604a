#pragma once

#include "engine/scene/Component.h"

class UICheckbox;

/// The player's switch for sharing his progress on the social network. It hides itself whenever it is shown, so the
/// switch cannot be reached; what it does is kept for when the network comes.
class UISharePanel final : public Component
{
public:
    /// Where the switch is kept besides the player's sharing flag.
    static constexpr std::string_view PREFERENCE_KEY = "PlayerSharingEnabled";

    static void Describe(Fields<UISharePanel>& fields);

    /// As a tap on the checkbox leaves it.
    void OnCheckboxClick(bool checked);

private:
    void WhenShown() override;

    Ref<SceneObject> m_Container;
    Ref<UICheckbox> m_FacebookCheckbox;
};
