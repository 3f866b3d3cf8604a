#pragma once

#include "game/common/ITestScriptEntity.h"
#include "game/gui/windows/UIBaseWindow.h"

class UIBaseButton;
class UICheckbox;
class UILabel;
class UISprite;

/// Asks for up to five stars. A happy player is led to the store's page, any other to the comment window.
class UIRateGameWindow final : public UIBaseWindow, public ITestScriptEntity
{
public:
    static void Describe(Fields<UIRateGameWindow>& fields);

    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;

private:
    void OnOpened(const Any& context) override;
    void OnStarClick(Ref<UICheckbox> star, bool checked);
    void SetRating(int stars);
    void Rate();
    void SendFeedbackAndClose();

    Ref<UIBaseButton> m_CloseButton, m_RateButton;
    Ref<SceneObject> m_CharacterAnchor;
    Ref<UILabel> m_CharacterName;
    Ref<UISprite> m_RateButtonSprite;
    std::vector<Ref<UICheckbox>> m_Stars;
    int m_Rating = 0;
};
