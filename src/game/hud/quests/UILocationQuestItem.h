#pragma once

#include "engine/scene/Component.h"

class Location;
class UIBaseButton;
class UIBaseImage;
class UILabel;

/// A row with the state of an event location. A tap goes there while its event runs.
class UILocationQuestItem final : public Component
{
public:
    static void Describe(Fields<UILocationQuestItem>& fields);

    [[nodiscard]] Ref<Location> GetLocation() const { return m_Location; }
    void SetLocation(Ref<Location> location);
    void Refresh();

private:
    void WhenCreated() override;
    void EachFrame() override;

    Ref<UIBaseImage> m_CharacterImage;
    Ref<UILabel> m_MessageLabel;
    Ref<UIBaseButton> m_MainButton;
    Ref<Location> m_Location;
};
