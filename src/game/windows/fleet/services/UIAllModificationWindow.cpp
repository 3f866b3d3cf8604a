/*
 * Fills a congratulation window from the engine given as context. OnOpened sets the texts, rating
 * and pictures, then walks the levels from 1 to the highest and fills the widget of each level
 * that has a modification. Only then does PlaceModifications move the widgets onto the group of
 * places whose name matches the number of levels. Both steps rely on the widgets standing in the
 * order of the levels.
 */
#include "game/windows/fleet/services/UIAllModificationWindow.h"

#include "base/Ranges.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/FleetItems.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/WindowKit.h"
#include "game/windows/fleet/cards/UIEngineWindowRating.h"

void UIAllModificationWindowModificationItem::Describe(Fields<UIAllModificationWindowModificationItem>& fields)
{
    fields.Required("m_ItemImage", &UIAllModificationWindowModificationItem::m_ItemImage);
    fields.Required("m_ItemName", &UIAllModificationWindowModificationItem::m_ItemName);
}
REGISTER_CLASS(UIAllModificationWindowModificationItem);

void UIAllModificationWindowModificationItem::Init(const BaseItem& item)
{
    m_ItemImage->SetTextureId(item.m_itemId);
    ShowText(m_ItemName, item.Name());
}

void UIAllModificationWindow::Describe(Fields<UIAllModificationWindow>& fields)
{
    fields.Required("m_WindowCaption", &UIAllModificationWindow::m_WindowCaption);
    fields.Required("m_MessageLabel", &UIAllModificationWindow::m_MessageLabel);
    fields.Required("m_Rating", &UIAllModificationWindow::m_Rating);
    fields.Required("m_EngineImage", &UIAllModificationWindow::m_EngineImage);
    fields.Required("m_ActionContent", &UIAllModificationWindow::m_ActionContent);
    fields.Required("m_ActionButton", &UIAllModificationWindow::m_ActionButton);
    fields.Required("m_CloseButton", &UIAllModificationWindow::m_CloseButton);
    fields.Required("m_ModificationItems", &UIAllModificationWindow::m_ModificationItems);
    fields.Required("m_ModificationItemsPositions", &UIAllModificationWindow::m_ModificationItemsPositions);
}
REGISTER_CLASS(UIAllModificationWindow);

void UIAllModificationWindow::OnOpened(const Any& context)
{
    CloseOnTap(this, {m_ActionButton, m_CloseButton});
    m_Engine = context.As<TransportEngine>();
    // The buttons are wired before this test; without an engine the window closes and none of its
    // content is filled.
    if (!m_Engine)
        return Close();
    const TransportItem& kind = *m_Engine->ItemData();
    const EngineModification& modification = m_Engine->Modification();
    const int level = modification.Level();
    ShowText(m_WindowCaption, kind.Name());
    // A level without a modification gives null here, and the message then gets an empty name.
    const EngineModificationItem* last = modification.GetModificationItemForLevel(level);
    ShowTextKey(m_MessageLabel, "top_upraded_congrats_desc", last ? last->Name() : std::string(), kind.Name());
    // The engine's level serves both as the value and as the maximum, which is what makes the row
    // full.
    m_Rating->SetValue(level, level, kind.m_InventoryBack == ItemInventoryBack::Gold);
    m_EngineImage->SetTextureId(kind.m_itemId);
    m_ActionButton->SetCaption(LocMan::GetStr("button_close"));
    m_ActionContent->SetLocalPosition(ACTION_CONTENT_POSITON_1);

    const int count = modification.MaxLevel();
    for (int shown = 1; shown <= count; ++shown)
    {
        // Levels count from 1 and widgets from 0, so level 1 fills widget 0. A level without an
        // item is skipped but keeps its index, so later levels don't move up. Widgets that are not
        // filled keep the active state they had.
        const EngineModificationItem* item = modification.GetModificationItemForLevel(shown);
        // The layout has a widget for each level of the longest line of modifications.
        if (item && shown <= static_cast<int>(m_ModificationItems.size()))
        {
            const Ref<UIAllModificationWindowModificationItem>& widget = m_ModificationItems[shown - 1];
            widget->SetActive(true);
            widget->Init(*item);
        }
    }
    PlaceModifications(count);
}

void UIAllModificationWindow::PlaceModifications(int count)
{
    // Counts other than 3, 4 and 5 use the "_6" group, smaller ones included. The first group
    // whose name contains the mark anywhere wins, so a group's name must not contain the mark of
    // another.
    const std::string_view mark = count == 3 ? "_3" : count == 4 ? "_4" : count == 5 ? "_5" : "_6";
    const Ref<SceneObject> group = FindFirst(m_ModificationItemsPositions, [&](const Ref<SceneObject>& candidate) {
        return candidate->Name().find(mark) != std::string::npos;
    });
    // Without a matching group the widgets stay where the layout put them.
    if (!group)
        return;
    const std::vector<Ref<SceneObject>> places = group->Children();
    // The first widget goes to the group's first child and so on, until either list runs out.
    for (std::size_t i = 0; i < places.size() && i < m_ModificationItems.size(); ++i)
    {
        SceneObject& widget = m_ModificationItems[i]->GetSceneObject();
        widget.SetParent(places[i]);
        // The position is relative to the parent, so it is zeroed after the move to put the widget
        // exactly on its place.
        widget.SetLocalPosition({});
    }
}
