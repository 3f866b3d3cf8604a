/*
 * Holds up a sign over a map event's transport for as long as the event waits for a click.
 * WhenCreated subscribes to the event beside it, and each change of state runs Refresh, which
 * switches the sign on or off and resets its parts. While it shows, EachFrame fills the red ring
 * and FollowTransport keeps the sign over the moving transport.
 */
#include "game/presentation/map/objects/MapEventSign.h"

#include "base/Maths.h"
#include "engine/scene/Fields.h"
#include "game/economy/items/MapItems.h"
#include "game/gui/controls/UIBaseControl.h"
#include "game/presentation/map/MapLook.h"
#include "game/world/events/MapEvent.h"
#include "toolkit/sprites/Sprite.h"
#include "toolkit/widgets/UISprite.h"

REGISTER_CLASS(MapEventSign);

namespace
{
constexpr float kShieldLayer = -7000;
}

void MapEventSign::Describe(Fields<MapEventSign>& fields)
{
    fields.Optional("m_Attention", &MapEventSign::m_Attention);
    fields.Optional("m_Work", &MapEventSign::m_Work);
    fields.Optional("m_RedBackground", &MapEventSign::m_RedBackground);
    fields.Optional("m_BlueBackground", &MapEventSign::m_BlueBackground);
}

void MapEventSign::WhenCreated()
{
    // Before the event is initialised, whose first state hides the sign.
    m_Event = GetComponent<MapEvent>();
    if (!m_Event)
        return;
    m_Event->StateChanged.Add(this, &MapEventSign::Refresh);
    // An event that already has its data may have changed state before the subscription, so the
    // sign catches up here.
    if (m_Event->ItemData())
        Refresh();
}

void MapEventSign::Refresh()
{
    const bool isWaiting = m_Event->State() == MapEvent::ShieldState::WaitForClick;
    SetActive(isWaiting);
    if (!isWaiting)
        return;
    ShowPart(m_Attention, true);
    ShowPart(m_Work, false);
    ShowPart(m_BlueBackground, false);
    if (m_RedBackground)
        m_RedBackground->SetFillAmount(0);
    // Placed at once, so that it does not appear where the last wait left it.
    FollowTransport();
}

void MapEventSign::FollowTransport()
{
    if (!m_Event || !m_Event->Route())
        return;
    GetSceneObject().SetLocalScaleXY(Vec2(MapLook::ShieldScale()));
    GetSceneObject().SetPosition({Vec2(m_Event->Place()), kShieldLayer});
}

void MapEventSign::EachFrame()
{
    // The share of the waiting time that has gone by: 30 of 120 gives 0.25.
    if (m_RedBackground && m_Event && m_Event->ItemData())
        m_RedBackground->SetFillAmount(InverseLerp(0, m_Event->ItemData()->m_Duration, m_Event->ElapsedTime()));
}

void MapEventSign::OnHover(bool hover)
{
    MapLook::TintUnlessSelecting(GetComponentsInChildren<Sprite>(Inactive::Include), hover);
}
