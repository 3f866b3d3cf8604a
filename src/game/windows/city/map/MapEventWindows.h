#pragma once

#include "game/common/ITestScriptEntity.h"
#include "game/gui/windows/UIBaseWindow.h"

class MapEvent;
class UIBaseButton;
class UIBaseImage;
class UIGridPlus;
class UILabel;
class UIResourceItem;

/// The request of a map event, with what helping costs. The context is the MapEvent, which waits meanwhile.
class UIMapEventWindow final : public UIBaseWindow, public ITestScriptEntity
{
public:
    static void Describe(Fields<UIMapEventWindow>& fields);

    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;

private:
    void OnOpened(const Any& context) override;
    void OnClosed() override;
    void ShowPrice();
    void OnStartClick();
    void StartEvent();
    void OnEndClick();
    void OnCloseWindowButtonClicked();

    Ref<UIBaseButton> m_ScreenPlane, m_StartButton, m_EndButton, m_CloseButton;
    Ref<UILabel> m_WindowTitle, m_TextLabel, m_CharacterNameLabel, m_StartButtonLabel;
    Ref<UIBaseImage> m_CharacterImage;
    Ref<UIResourceItem> m_ResourceItem;
    Ref<SceneObject> m_DescriptionFrameSprite;
    Ref<MapEvent> m_MapEvent;
};

/// How helping at a map event turned out. Closing it, however, applies the outcome once. The context is a
/// UIMapEventResultWindowContext.
class UIMapEventResultWindow final : public UIBaseWindow, public ITestScriptEntity
{
public:
    static void Describe(Fields<UIMapEventResultWindow>& fields);

    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;

private:
    void OnOpened(const Any& context) override;
    void OnClosed() override;
    void AddResourceItem(int id, int amount);

    Ref<UIBaseButton> m_ScreenPlane, m_OKButton, m_CloseButton;
    Ref<UILabel> m_WindowTitle, m_TextLabel, m_CharacterNameLabel, m_ResultLabel;
    Ref<UIBaseImage> m_CharacterImage;
    Ref<UIGridPlus> m_ResourceGrid;
    Ref<UIResourceItem> m_ResourceItemTemplate;
    Ref<SceneObject> m_DescriptionFrameSprite;
    Ref<MapEvent> m_MapEvent;
    bool m_IsSuccess = false;
    int m_RowCount = 0;
};

/// What map events are. Its text is all in its layout.
class UIMapEventInfoWindow final : public UIBaseWindow, public ITestScriptEntity
{
public:
    static void Describe(Fields<UIMapEventInfoWindow>& fields);

    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;

private:
    void OnOpened(const Any& context) override;

    Ref<UIBaseButton> m_closeButton, m_screenPlane;
};
