/*
 * Plays a reward back as a queue. OnOpened splits it into parts in m_Reward, and Advance, run once
 * on opening and again for each tap on either button, takes the next part from the front, shows it
 * and lets it bounce in. When a tap finds the queue empty, the window closes.
 */
#include "game/gui/rewards/UIPurchaseCompleteWindowEx.h"

#include "game/common/ids/CharacterIds.h"
#include "game/core/TweenerExtentions.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/FleetItems.h"
#include "game/gui/items/CharacterUtility.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/items/UIResourceItem.h"
#include "game/gui/rewards/RewardParts.h"
#include "game/gui/windows/WindowKit.h"

namespace
{
constexpr float kBounceSeconds = 0.5f;
} // namespace

void UIPurchaseCompleteWindowEx::Describe(Fields<UIPurchaseCompleteWindowEx>& fields)
{
    using Self = UIPurchaseCompleteWindowEx;
    fields.Required("m_GetButton", &Self::m_GetButton);
    fields.Required("m_CloseButton", &Self::m_CloseButton);
    fields.Required("m_CharacterAnchor", &Self::m_CharacterAnchor);
    fields.Required("m_Item", &Self::m_Item);
    fields.Required("m_MainImage", &Self::m_MainImage);
    fields.Required("m_ScaleTransform", &Self::m_ScaleTransform);
    fields.Optional("m_NameTransform", &Self::m_NameTransform);
    fields.Optional("m_TransportNamePos", &Self::m_TransportNamePos);
    fields.Optional("m_BaseNamePos", &Self::m_BaseNamePos);
}
REGISTER_CLASS(UIPurchaseCompleteWindowEx);

void UIPurchaseCompleteWindowEx::OnOpened(const Any& context)
{
    // A context of another type gives null here; the queue then stays empty and the first Advance
    // closes the window at once.
    if (const ContextData* data = context.As<ContextData>())
        std::ranges::copy(RewardParts(data->m_Reward), std::back_inserter(m_Reward));
    CharacterUtility::CreateCharacterFull(m_CharacterAnchor, CharacterIds::kMerchant);
    // Neither button lets the player skip a part.
    OnTap(this, m_GetButton, &UIPurchaseCompleteWindowEx::Advance);
    OnTap(this, m_CloseButton, &UIPurchaseCompleteWindowEx::Advance);
    Advance();
}

void UIPurchaseCompleteWindowEx::Advance()
{
    // With three parts, opening shows the first, two taps show the others and the third tap
    // closes.
    if (m_Reward.empty())
        return Close();
    // Shown before it is popped, because the reference to the front dies with the pop.
    ShowPart(m_Reward.front());
    m_Reward.pop_front();

    // A quick tap can come while the last part is still growing; its tween must not go on driving
    // the scale that is reset here.
    m_Tweener.Kill();
    m_ScaleTransform->SetLocalScale({0, 0, 1});
    m_Tweener = TweenerExtentions::SavedDOScale(m_ScaleTransform, Vec3(1), kBounceSeconds).SetEase(Ease::OutBounce);
}

void UIPurchaseCompleteWindowEx::ShowPart(const ItemPrice& part)
{
    // Whether the part is an engine decides which of the two pictures is active, so exactly one of
    // them shows.
    const bool isTransport = FindItem<TransportItem>(part.m_ItemId);
    m_Item->SetActive(!isTransport);
    ShowRewardPart(*m_Item, part);
    m_MainImage->SetActive(isTransport);
    if (isTransport)
        m_MainImage->SetTextureId(part.m_ItemId);
    if (m_NameTransform)
        m_NameTransform->SetLocalPosition(isTransport ? m_TransportNamePos : m_BaseNamePos);
}
