/*
 * Lists what dismantling the subject may yield and, when the subject is a unit of the player's,
 * runs the dismantling itself. Setting the data picks a reward table and builds the strip of items
 * from it. The button leads through AskToDismantle and a confirmation to Dismantle, which calls
 * the craft controller. Success leaves through the ObjectDismantle event, and a refusal goes to
 * GameErrorHandler.
 */
#include "game/windows/fleet/engine/UIEngineWindowDismantleContent.h"

#include "game/economy/GameErrorHandler.h"
#include "game/economy/items/FleetItems.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportUnit.h"
#include "game/gui/UiUtility.h"
#include "game/gui/controls/scrolling/UICustomDraggablePanel.h"
#include "game/gui/dialogs/UIActionWindowContext.h"
#include "game/gui/windows/WindowKit.h"
#include "game/windows/fleet/engine/UIEngineWindowListSections.h"

namespace
{
// OnInitialize takes the caption from this constant and OnDataChanged the rest of the look, so
// both draw on one description of the strip.
const ItemStripLook kRewards{UIEngineWindowDismantleContent::LIST_ELEMENT_WIDTH, 5, "transinfo_win_dismantle_header",
                             "Prefabs/GUI/Engine/Dismantle Item", true};

/// An engine's table follows its installed modification; a kind's is its own.
const RewardContainer* RewardsOf(const EngineWindowSubject& subject)
{
    // The unit is asked first, so the table of the item kind is used only when the subject has no
    // unit. The pointer returned is borrowed, and it is null for a subject of any other kind.
    if (const Ref<TransportUnit> unit = subject.Unit())
        return unit->DismantleRandomReward();
    if (subject.kind == EngineWindowSubject::Kind::EngineItem)
        return &subject.engineItem->m_DismantleRandomReward;
    if (subject.kind == EngineWindowSubject::Kind::WagonItem)
        return &subject.wagonItem->m_DismantleRandomReward;
    return nullptr;
}
} // namespace

void UIEngineWindowDismantleContent::Describe(Fields<UIEngineWindowDismantleContent>& fields)
{
    using Section = UIEngineWindowDismantleContent;
    fields.Required("m_Container", &Section::m_Container);
    fields.Required("m_DraggablePanel", &Section::m_DraggablePanel);
    fields.Required("m_CaptionLabel", &Section::m_CaptionLabel);
    fields.Required("m_ScrollLeftButton", &Section::m_ScrollLeftButton);
    fields.Required("m_ScrollRightButton", &Section::m_ScrollRightButton);
    fields.Required("m_DismantleButton", &Section::m_DismantleButton);
}
REGISTER_CLASS(UIEngineWindowDismantleContent);

void UIEngineWindowDismantleContent::OnInitialize()
{
    ShowTextKey(m_CaptionLabel, kRewards.captionKey);
    m_DismantleButton->SetCaption(LocMan::GetStr("transinfo_win_dismantle_btn"));
    // Both arrows move the panel by the same distance, and the sign gives the direction: -400 for
    // left, 400 for right.
    OnTap(this, m_ScrollLeftButton, [this] { m_DraggablePanel->Scroll(-SCROLL_AMOUNT, 1); });
    OnTap(this, m_ScrollRightButton, [this] { m_DraggablePanel->Scroll(SCROLL_AMOUNT, 1); });
    OnTap(this, m_DismantleButton, &UIEngineWindowDismantleContent::AskToDismantle);
}

void UIEngineWindowDismantleContent::OnDataChanged()
{
    // The list is drawn once: it does not follow a modification installed while the window is open.
    ShowPart(m_DismantleButton, static_cast<bool>(Data().Unit()));
    // The old items go before the table is looked up, so a subject without rewards leaves the
    // container empty instead of showing the previous subject's items.
    m_Container->DestroyChildren();
    if (const RewardContainer* rewards = RewardsOf(Data()))
        ShowItemStrip(kRewards, *m_Container, *m_DraggablePanel, m_ScrollLeftButton, m_ScrollRightButton,
                      rewards->GetRewardItemIds());
}

// Nothing is dismantled here. The question only depends on the unit's state, with a text of its
// own for a broken one, and any answer but Ok ends the matter.
void UIEngineWindowDismantleContent::AskToDismantle()
{
    const Ref<TransportUnit> unit = Data().Unit();
    if (!unit)
        return;
    UiUtility::ShowConfirmationWindow(
        LocMan::GetStr("transinfo_win_tab_dismantle"),
        LocMan::GetStr(unit->Broken() ? "transinfo_win_dismantle_broken_confirm" : "transinfo_win_dismantle_confirm"),
        Bind(this, [this](DialogResult answer) {
            if (answer == DialogResult::Ok)
                Dismantle();
        }));
}

void UIEngineWindowDismantleContent::Dismantle()
{
    TransportCraftController& craft = TransportManager::Instance()->CraftController();
    Ptr<GameError> error;
    // A unit that left the fleet while the question was open is refused by the rules.
    const std::optional<DismantleResult> result = Data().engine  ? craft.DismantleEngine(Data().EngineInFleet(), &error)
                                                  : Data().wagon ? craft.DismantleWagon(Data().WagonInFleet(), &error)
                                                                 : std::nullopt;
    // The event fires only with a result in hand. A subject with neither engine nor wagon gives no
    // result and no error, so nothing happens.
    if (result)
        ObjectDismantle(this, *result);
    else if (error)
        GameErrorHandler::Handle(error);
}
