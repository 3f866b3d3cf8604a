/*
 * Runs an endless row of contract cards by sliding one parent object, m_Slots, and hanging the
 * cards anew under four slots around the active one. Initialize builds the cards and lamps, and
 * Arrange puts them in place. Buttons and lamps start a slide; during a slide or a drag,
 * EachLateFrame watches the local x of the slots and, past a threshold, changes the active index
 * and arranges again. FinishMove then eases the slots to zero. From the start of a drag until that
 * settling ends, m_DontOpenWindows keeps taps on the cards from being passed on.
 */
#include "game/windows/contracts/cards/UIContractContainer.h"

#include "game/content/device/UIScaler.h"
#include "game/core/TweenerExtentions.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UISwitcher.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/controls/scrolling/UIScrollableArea.h"
#include "game/gui/windows/WindowKit.h"
#include "game/windows/contracts/cards/UIContractPanelBig.h"

REGISTER_CLASS(UIContractContainer);
REGISTER_CLASS(UILampButton);

namespace
{
// How far the slots go before the previous or the next card takes the centre.
constexpr float kPrevThreshold = 500;
constexpr float kNextThreshold = -600;
constexpr float kStepSeconds = 0.5f;
constexpr int kLongestMoveSeconds = 2;

// Walks back from the end past disabled contracts: of three with the last one disabled it gives 1.
// An empty list starts at -1, skips the loop and is raised to 0; a list with all disabled also
// ends at 0.
int LastEnabledIndex(const std::vector<UIContractPanelItemData>& contracts)
{
    int index = static_cast<int>(contracts.size()) - 1;
    while (index > 0 && contracts[index].IsDisabled())
        --index;
    return std::max(index, 0);
}
} // namespace

void UIContractContainer::Describe(Fields<UIContractContainer>& fields)
{
    fields.Required("m_CardTemplate", &UIContractContainer::m_CardTemplate);
    fields.Required("m_Slots", &UIContractContainer::m_Slots);
    fields.Required("m_ActiveSlot", &UIContractContainer::m_ActiveSlot);
    fields.Required("m_NextSlot", &UIContractContainer::m_NextSlot);
    fields.Required("m_PrevSlot", &UIContractContainer::m_PrevSlot);
    fields.Required("m_InactiveSlot", &UIContractContainer::m_InactiveSlot);
    fields.Optional("m_ScaleObject", &UIContractContainer::m_ScaleObject);
    fields.Required("m_LampsGrid", &UIContractContainer::m_LampsGrid);
    fields.Required("m_LampTemplate", &UIContractContainer::m_LampTemplate);
    fields.Required("m_ScrollableContent", &UIContractContainer::m_ScrollableContent);
    fields.Optional("m_PagingControls", &UIContractContainer::m_PagingControls);
    fields.Message("MoveNext", &UIContractContainer::MoveNext);
    fields.Message("MovePrev", &UIContractContainer::MovePrev);
}

void UIContractContainer::WhenCreated()
{
    m_ScrollableArea = GetComponent<UIScrollableArea>();
    if (!m_ScrollableArea)
        return;
    m_ScrollableArea->OnFinishMove.Add(this, &UIContractContainer::FinishMove);
    m_ScrollableArea->OnStartDrag.Add(this, &UIContractContainer::OnStartDrag);
}

void UIContractContainer::Initialize(std::vector<UIContractPanelItemData> contractDatas)
{
    // Slide moves the slots through Position, so its distance takes the scale factor; the paging
    // in EachLateFrame works on the local x and uses the plain kSlotWidth.
    if (m_ScaleObject)
        m_SlotSize = m_ScaleObject->GetScaleFactor() * kSlotWidth;
    m_ActiveContractIndex = 0;
    m_ContractsCount = static_cast<int>(contractDatas.size());
    const int startIndex = LastEnabledIndex(contractDatas);
    // m_ContractsCount is taken before the doubling, so it stays 2 while m_ContractPanels holds 4.
    // Lamps go by the first and the ring of cards by the second: card 3 lights lamp 3 % 2 = 1.
    if (m_ContractsCount == 2)
        contractDatas = {contractDatas[0], contractDatas[1], contractDatas[0], contractDatas[1]};
    if (m_ContractsCount == 1)
        m_ScrollableContent->SetActive(false);
    for (const Ref<SceneObject>& control : m_PagingControls)
        control->SetActive(m_ContractsCount > 1);

    // Cards and lamps must both exist before Arrange, which indexes the two lists. MoveTo only
    // starts a slide from card 0; the active index changes later, as EachLateFrame pages.
    CreateCards(contractDatas);
    if (!GUIManager::Instance()->m_ContractAutoScrollLock)
        MoveTo(startIndex, false);
    CreateLamps();
    Arrange();
}

void UIContractContainer::CreateCards(const std::vector<UIContractPanelItemData>& contracts)
{
    for (const Ref<UIContractPanelBig>& card : std::exchange(m_ContractPanels, {}))
    {
        card->OnStartClick.RemoveAll(this);
        card->OnTransportClick.RemoveAll(this);
        card->DestroyObject();
    }
    // Each handler refers to one of the container's own events and reads m_DontOpenWindows at the
    // time of the tap, so a drag also silences cards that were built long before.
    const auto passOn = [this](Event<Ref<UIContractPanelBig>>& event) {
        return [this, &event](Ref<UIContractPanelBig> card) {
            if (!m_DontOpenWindows)
                event(card);
        };
    };
    for (const UIContractPanelItemData& data : contracts)
    {
        const Ref<UIContractPanelBig> card = Instantiate(m_CardTemplate, m_InactiveSlot);
        card->GetSceneObject().SetName(Format("{0} - Contract Panel", m_ContractPanels.size()));
        card->SetActive(true);
        card->OnStartClick.Add(this, passOn(OnStartButtonClicked));
        card->OnTransportClick.Add(this, passOn(OnTransportButtonClicked));
        card->Initialize(data);
        m_ContractPanels.push_back(card);
    }
}

void UIContractContainer::CreateLamps()
{
    m_Indicators.clear();
    RebuildChildren(m_LampsGrid->GetSceneObject(), m_LampTemplate, std::views::iota(0, m_ContractsCount),
                    [this](UISwitcher& lamp, int number) {
                        lamp.GetSceneObject().SetName(Format("{0}_Lamp", number));
                        if (const auto button = lamp.GetComponent<UILampButton>())
                        {
                            button->m_Number = number;
                            button->m_ContractContainer = this;
                        }
                        m_Indicators.emplace_back(&lamp);
                    });
}

void UIContractContainer::Arrange()
{
    const int count = static_cast<int>(m_ContractPanels.size());
    for (int i = 0; i < count; ++i)
    {
        // The distance ahead of the active card round the ring. Adding count keeps the remainder
        // from going negative: with four cards and card 1 active, card 0 gives (0 - 1 + 4) % 4 =
        // 3, the previous slot, and card 3 gives 2, the inactive one.
        const int ahead = (i - m_ActiveContractIndex + count) % count;
        SceneObject& card = m_ContractPanels[i]->GetSceneObject();
        card.SetParentKeepingLocal(ahead == 0           ? m_ActiveSlot
                                   : ahead == 1         ? m_NextSlot
                                   : ahead == count - 1 ? m_PrevSlot
                                                        : m_InactiveSlot);
        card.SetLocalPosition({});
    }
    for (int i = 0; i < m_ContractsCount; ++i)
        m_Indicators[i]->SetOn(m_ActiveContractIndex % m_ContractsCount == i);
}

void UIContractContainer::Refresh()
{
    for (const Ref<UIContractPanelBig>& card : m_ContractPanels)
        card->Refresh();
}

Ref<UIContractPanelBig> UIContractContainer::ActivePanel() const
{
    return m_ContractPanels.empty() ? nullptr : m_ContractPanels[m_ActiveContractIndex];
}

Ref<UIContractPanelBig> UIContractContainer::FindPanel(int contractItemId) const
{
    const auto found = std::ranges::find(m_ContractPanels, contractItemId, &UIContractPanelBig::ContractItemId);
    return found == m_ContractPanels.end() ? nullptr : *found;
}

// Later cards lie to the right, so the slots go left: from card 0 to card 2 the distance is -2
// slot sizes, run in 2 seconds. The way follows the index and not the shorter side of the ring, so
// 0 to 3 passes cards 1 and 2.
void UIContractContainer::MoveTo(int index, bool showGuide)
{
    if (m_IsMoving)
    {
        m_MoveTweener.Kill();
        m_Slots->SetLocalPosition({});
        m_DontOpenWindows = m_IsMoving = false;
        m_SlotsMovePos = {};
    }
    const auto pointAtCard = [this, showGuide] {
        if (showGuide && ActivePanel())
            ActivePanel()->ShowStartButtonGuide();
    };
    const int cards = m_ActiveContractIndex - index;
    if (cards == 0)
        return pointAtCard();
    Slide(m_SlotSize * static_cast<float>(cards), static_cast<float>(std::min(std::abs(cards), kLongestMoveSeconds)))
        .OnComplete(this, [this, pointAtCard] {
            FinishMove();
            pointAtCard();
        });
}

void UIContractContainer::MoveToContractItem(int contractItemId, bool showGuide)
{
    const auto found = std::ranges::find(m_ContractPanels, contractItemId, &UIContractPanelBig::ContractItemId);
    if (found != m_ContractPanels.end())
        MoveTo(static_cast<int>(found - m_ContractPanels.begin()), showGuide);
}

// Only starts the slide; the active index follows in EachLateFrame. A positive direction moves the
// slots right and brings in the previous card, which is why MoveNext passes -1.
void UIContractContainer::Step(int direction)
{
    if (m_ContractsCount > 1)
        Slide(m_SlotSize * static_cast<float>(direction), kStepSeconds)
            .OnComplete(this, &UIContractContainer::FinishMove);
}

// The target counts from the present m_SlotsMovePos, not from the end of the slide it replaces: a
// second press 300 units into a step of 1140 aims at 1440, and FinishMove eases away what is left
// over.
Tween UIContractContainer::Slide(float distance, float seconds)
{
    m_IsMoving = true;
    m_MoveTweener.Kill();
    // Left running, the last move's settling would hold the slots in place and swallow this one.
    m_SnapTweener.Kill();
    return m_MoveTweener = Tweens::To(
               this, [this] { return m_SlotsMovePos; }, [this](Vec3 position) { SetSlotsMovePos(position); },
               {m_SlotsMovePos.x + distance, 0, 0}, seconds);
}

void UIContractContainer::SetSlotsMovePos(Vec3 position)
{
    m_Slots->SetPosition(m_Slots->Position() + (position - m_SlotsMovePos));
    m_SlotsMovePos = position;
}

void UIContractContainer::EachLateFrame()
{
    // A card is dimmed as it leaves the front, opaque all the way, so that nothing shows through it.
    for (const Ref<UIContractPanelBig>& card : m_ContractPanels)
        card->SetShade(std::abs(card->GetSceneObject().TransformTo(GetSceneObject()).origin.x) / kSlotWidth);
    if (m_ContractsCount < 2 || !(m_IsMoving || (m_ScrollableArea && m_ScrollableArea->ShouldMove())))
        return;
    const float x = m_Slots->LocalPosition().x;
    const int step = x > kPrevThreshold ? -1 : x < kNextThreshold ? 1 : 0;
    if (step == 0)
        return;
    const int count = static_cast<int>(m_ContractPanels.size());
    // At x = -700 the step is 1, the slots go to 440 and the next card becomes active. Moving the
    // parent back by a width while the cards change slots leaves them where they were on screen,
    // provided the slots lie kSlotWidth apart.
    m_Slots->SetLocalX(x + kSlotWidth * static_cast<float>(step));
    m_ActiveContractIndex = (m_ActiveContractIndex + step + count) % count;
    Arrange();
}

// Ends both slides and drags. After a drag, taps stay blocked until the snap has run its half
// second. m_SlotsMovePos can go to zero at once, ahead of the slots, because SetSlotsMovePos
// applies only its changes.
void UIContractContainer::FinishMove()
{
    m_MoveTweener.Kill();
    m_SnapTweener.Kill();
    m_SnapTweener = TweenerExtentions::SavedDOLocalMove(m_Slots, {}, kStepSeconds).OnComplete(this, [this] {
        m_DontOpenWindows = false;
    });
    m_IsMoving = false;
    m_SlotsMovePos = {};
}

void UIContractContainer::OnStartDrag()
{
    m_DontOpenWindows = true;
    for (const Ref<UIContractPanelBig>& card : m_ContractPanels)
        card->HideStartButtonGuide();
    m_MoveTweener.Kill();
    m_SnapTweener.Kill();
}

void UILampButton::Describe(Fields<UILampButton>& fields)
{
    fields.Message("OnClick", &UILampButton::OnClick);
}

// With two contracts the number is 0 or 1, so a lamp leads to the first pair of cards and not to
// their copies.
void UILampButton::OnClick()
{
    if (m_ContractContainer)
        m_ContractContainer->MoveTo(m_Number, false);
}
