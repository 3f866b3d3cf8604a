/*
 * Declares the row that stands for one quarter in the build list. Its owner calls Init, subscribes
 * to BuildRequestEvent and reads the row back through the accessors.
 */
#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

class BaseQuarterLogic;
class UIBaseButton;
class UIBaseImage;
class UIGridPlus;
class UILabel;
class UIResourceItem;
class UISprite;

/// One offer of the build list: what the quarter looks like, what it costs, and why it cannot be started yet.
class UIQarterListItem final : public Component
{
public:
    static void Describe(Fields<UIQarterListItem>& fields);

    // Raised by a tap on the build button or on the picture, whether or not the quarter can be
    // started. It carries the row itself, from which the listener gets the quarter.
    Event<Ref<UIQarterListItem>> BuildRequestEvent;

    void Init(Ref<BaseQuarterLogic> quarter);

    [[nodiscard]] Ref<BaseQuarterLogic> Quarter() const { return m_Quarter; }
    [[nodiscard]] int QuarterItemId() const;
    [[nodiscard]] Ref<UIBaseButton> BuildButton() const { return m_buildButton; }
    [[nodiscard]] Ref<UIBaseButton> InfoButton() const { return m_infoButton; }
    [[nodiscard]] Ref<UIBaseImage> QuarterTypeImage() const { return m_QuarterTypeImage; }

private:
    void ShowPrice();
    void ShowAvailability();
    void RequestBuild() { BuildRequestEvent(this); }
    void ShowInfo();

    // Filled through Describe, where m_buildButtonIcon alone is optional and may be null.
    Ref<UILabel> m_quarterNameLabel, m_unavailableLevel;
    Ref<UIBaseImage> m_quarterImageTexture, m_QuarterTypeImage;
    Ref<SceneObject> m_unavailableGroup;
    Ref<UIBaseButton> m_buildButton, m_quarterImageButton, m_infoButton;
    Ref<UISprite> m_buildButtonBackground, m_buildButtonIcon;
    Ref<UIGridPlus> m_resourceGrid;
    Ref<UIResourceItem> m_ClockItem;

    // Null until Init is given a quarter.
    Ref<BaseQuarterLogic> m_Quarter;
};
