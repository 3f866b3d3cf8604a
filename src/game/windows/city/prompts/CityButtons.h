#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

class CityItem;
class UILabel;

/// Beside a collider: a click leaves the city for the map.
class UICloseCityScreen final : public Component
{
public:
    static void Describe(Fields<UICloseCityScreen>& fields);

private:
    void OnClick();
};

/// A button that stands for one city in a choice of cities.
class UICityButton final : public Component
{
public:
    static void Describe(Fields<UICityButton>& fields);

    Event<Ref<UICityButton>> OnButtonClick;

    /// Any other id than a city item's leaves it blank.
    void BindCity(int cityItemId);
    [[nodiscard]] const CityItem* GetCityItem() const { return m_CityItem; }
    [[nodiscard]] bool ButtonEnabled() const { return m_ButtonObject->IsActive(); }
    void SetButtonEnabled(bool enabled) { m_ButtonObject->SetActive(enabled); }

private:
    void OnClick() { OnButtonClick(this); }

    Ref<UILabel> m_ButtonLabel;
    Ref<SceneObject> m_ButtonObject;
    const CityItem* m_CityItem = nullptr;
};
