#include "engine/scene/Fields.h"
#include "game/core/GameManager.h"

/// Wipes the player's profile and starts the game afresh when its object is clicked: for developers' layouts only.
class ButtonClearProfile final : public Component
{
public:
    static void Describe(Fields<ButtonClearProfile>& fields)
    {
        fields.Message("OnClick", &ButtonClearProfile::OnClick);
    }

    void OnClick() { GameManager::Instance()->ClearProfile(); }
};
REGISTER_CLASS(ButtonClearProfile);

/// Marks the start button of a train in a layout; it has no behaviour of its own.
class ButtonStartTrain final : public Component
{
public:
    static void Describe(Fields<ButtonStartTrain>&) {}
};
REGISTER_CLASS(ButtonStartTrain);
