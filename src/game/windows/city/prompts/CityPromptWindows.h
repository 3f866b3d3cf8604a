#pragma once

#include "game/windows/city/prompts/UIBuildingZoneLevelWindowContext.h"
#include "game/windows/city/prompts/UINewQuarterWindowContext.h"
#include "game/windows/city/prompts/UINewSlotWindowContext.h"

#include "game/common/ITestScriptEntity.h"
#include "game/gui/windows/UIBaseWindow.h"

class UIBaseButton;
class UIBaseImage;
class UIBaseImagePlus;
class UILabel;
class UIWindowCaption;

/// Announces a plot that has opened, and has the guide lead there.
class UINewQuarterWindow final : public UIBaseWindow, public ITestScriptEntity
{
public:
    using ContextData = UINewQuarterWindowContext;

    static void Describe(Fields<UINewQuarterWindow>& fields);

    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;

private:
    void OnOpened(const Any& context) override;
    void ShowPlots();

    Ref<UIBaseImage> m_CharacterImage;
    Ref<UILabel> m_CharacterLabel, m_MessageLabel;
    Ref<UIBaseButton> m_ActionButton, m_CloseButton, m_CroseButton;

    Ref<CityScreenLogic> m_CityScreenLogic;
};

/// Announces a new service slot, and leads to the vehicles that could fill it.
class UINewSlotWindow final : public UIBaseWindow, public ITestScriptEntity
{
public:
    using Context = UINewSlotWindowContext;

    static void Describe(Fields<UINewSlotWindow>& fields);

    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;

private:
    void OnOpened(const Any& context) override;
    void OpenCraft();

    Ref<UIBaseButton> m_CloseButton, m_StartButton;
    Ref<UIWindowCaption> m_WindowCaption;
    Ref<UIBaseImagePlus> m_Image;
    Ref<UILabel> m_LabelText;

    TransportType m_TransportType = TransportType::Train;
};

/// Names the town hall level that a plot waits for, and has the guide lead to that upgrade.
class UIBuildingZoneLevelWindow final : public UIBaseWindow
{
public:
    using Context = UIBuildingZoneLevelWindowContext;

    static void Describe(Fields<UIBuildingZoneLevelWindow>& fields);

private:
    void OnOpened(const Any& context) override;

    Ref<UIBaseButton> m_closeButton, m_UpgradeButton;
    Ref<UILabel> m_restrictionMessageLabel;
};
