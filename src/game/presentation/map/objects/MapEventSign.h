#pragma once

#include "engine/scene/Component.h"
#include "game/common/IHoverable.h"

class MapEvent;
class Sprite;
class UISprite;

/// The shield over a transport that a map event holds up, while it waits for the player: the red ring closes as his
/// time runs out. It sits beside the MapEvent on the event's object, and follows it by its events.
class MapEventSign final : public Component, public IHoverable
{
public:
    static void Describe(Fields<MapEventSign>& fields);

    void OnHover(bool hover) override;

private:
    void WhenCreated() override;
    void EachFrame() override;
    void AfterLateFrame() override { FollowTransport(); }

    void Refresh();
    void FollowTransport();

    Ref<Sprite> m_Attention, m_Work;
    Ref<UISprite> m_RedBackground, m_BlueBackground;

    Ref<MapEvent> m_Event;
};
