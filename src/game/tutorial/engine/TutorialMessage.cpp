#include "game/tutorial/engine/TutorialMessage.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "game/content/LocMan.h"
#include "game/content/device/NotchHandler.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/SimpleItems.h"
#include "game/gui/controls/ScreenSize.h"
#include "game/tutorial/engine/TutorialMessagePanel.h"
#include "toolkit/widgets/layout/UIAnchor.h"

namespace
{
/// Far below the screen, from where a panel that was hidden springs in.
constexpr Vec3 kOutOfSight{0, -16000, 0};

/// Kept clear of a cutout at the side of the screen, in the overlay's units.
float NotchOffset()
{
    return NotchHandler::ActiveNotch().GetTutorialXOffset() * ScreenSize::Height() /
           static_cast<float>(Screen::Height());
}
} // namespace

void TutorialMessage::Describe(Fields<TutorialMessage>& fields)
{
    fields.Required("m_TargetPoint", &TutorialMessage::m_TargetPoint);
    fields.Required("m_Panel", &TutorialMessage::m_Panel);
}
REGISTER_CLASS(TutorialMessage);

void TutorialMessage::Show(int characterId, const std::string& message, TutorialMessageAnchor anchor)
{
    const CharacterItem* character = FindItem<CharacterItem>(characterId);
    m_Panel->Display(character ? characterId : 0, character ? LocMan::GetStr(character->m_itemNameKey) : "", message);
    if (!m_Panel->GetSceneObject().IsActive())
    {
        m_Panel->SetActive(true);
        m_Panel->GetSceneObject().SetLocalPosition(kOutOfSight);
    }
    if (anchor == m_CurrentAnchor)
        return m_Panel->PlayHighlightAnimation();
    m_CurrentAnchor = anchor;
    MoveTargetPoint(anchor);
}

void TutorialMessage::Hide()
{
    m_Panel->SetActive(false);
}

void TutorialMessage::MoveTargetPoint(TutorialMessageAnchor anchor)
{
    if (!m_ScreenAnchor)
    {
        m_ScreenAnchor = m_TargetPoint->AddComponent<UIAnchor>();
        m_ScreenAnchor->uiCamera = GetComponentInParents<Camera>();
    }
    const Vec2 size = m_Panel->Size();
    const float notch = NotchOffset();
    m_Panel->TargetPoint = m_TargetPoint;
    switch (anchor)
    {
    case TutorialMessageAnchor::BottomRight:
        m_ScreenAnchor->side = UIAnchor::Side::BottomRight;
        m_Panel->Offset = {-size.x, 0, 0};
        break;
    case TutorialMessageAnchor::Left:
        m_ScreenAnchor->side = UIAnchor::Side::Left;
        m_Panel->Offset = {notch, -size.y / 2, 0};
        break;
    case TutorialMessageAnchor::Right:
        m_ScreenAnchor->side = UIAnchor::Side::Right;
        m_Panel->Offset = {-size.x - notch, -size.y / 2, 0};
        break;
    default:
        m_ScreenAnchor->side = UIAnchor::Side::BottomLeft;
        m_Panel->Offset = {0, 0, 0};
        break;
    }
    m_ScreenAnchor->UpdatePosition();
}
