/*
 * Two windows draw what a contest place pays, both through the same grid filler. The first takes a
 * granted reward from its context, and its three buttons all lead to Accept, which asks
 * ReputationEventManager for the payment, shares the story if told to, and closes. Payment and
 * animation are kept apart: Accept notes in m_Paid whether the manager paid, and OnClosed reads
 * that flag to decide whether anything flies. A window closed in another way leaves the flag
 * false. The second window draws the reward it is given and keeps nothing.
 */
#include "game/windows/contest/UIReputationRewardWindows.h"

#include "game/content/DynamicContentProvider.h"
#include "game/core/rewards/ServerPendingReward.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/CityItems.h"
#include "game/economy/items/CrateItem.h"
#include "game/gui/UiUtility.h"
#include "game/gui/controls/display/UITexturePlus.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/items/UIResourceItem.h"
#include "game/gui/windows/WindowKit.h"
#include "game/locations/ReputationEventManager.h"
#include "game/locations/UIReputationRewardWindowContext.h"
#include "game/social/FacebookGraphStory.h"
#include "game/social/FacebookManager.h"
#include "game/social/profiles/PlayerProfileCityInfo.h"
#include "game/windows/social/UIPlayerProfileCityItem.h"
#include "game/windows/social/UISharePanel.h"

namespace
{
// Places 1 to 3 have a picture of their own; for other places the picture is hidden.
constexpr int kMedalPlaces = 3;

/// Experience, silver and gold first, then the items in their order; the icons show what the player receives.
std::vector<ItemPrice> ShownParts(const Pay& pay)
{
    std::vector<ItemPrice> parts;
    // Only these three amounts are filtered. With 50 experience, 0 silver, 2 gold and one item the
    // list is experience, gold, item; the items are copied below whatever their amount.
    for (const auto& [amount, id] :
         {std::pair{pay.m_Experience, UIResourceItem::EXPERIENCE}, std::pair{pay.m_GameMoney, UIResourceItem::SILVER},
          std::pair{pay.m_RealMoney, UIResourceItem::GOLD}})
        if (amount > 0)
            parts.push_back({id, amount});
    std::ranges::copy(pay.m_Items, std::back_inserter(parts));
    return parts;
}

/// An amount above 1 on the icon with its amount, a single item on its picture alone. What the player receives is
/// never marked as lacking: a reward of more silver than he holds would read as a price he cannot pay.
void FillRewardGrid(UIGridPlus& grid, const Pay& pay)
{
    SceneObject& row = grid.GetSceneObject();
    // The old icons go first, so filling the grid again replaces them instead of adding to them.
    row.DestroyChildren();
    for (const ItemPrice& part : ShownParts(pay))
    {
        const Ref<SceneObject> original = DynamicContentProvider::Load<SceneObject>(
            part.m_Amount > 1 ? "Prefabs/GUI/Windows/GridItems/ResourceItem"
                              : "Prefabs/GUI/Windows/GridItems/ResourceItemImage");
        // A prefab that does not load, or yields no icon, costs only its own cell; the rest of the
        // reward is still drawn.
        const Ref<UIResourceItem> icon = original ? Tools::CreateResourceItem(row, original) : nullptr;
        if (!icon)
            continue;
        icon->SetEnableLack(false);
        icon->Init(part.m_ItemId, part.m_Amount, true);
    }
    // The layout is done once, when the last icon has been added.
    grid.Reposition();
}

/// A crate that shows its own window when it is opened does not fly.
bool Flies(const ItemPrice& item)
{
    // An id that is not a crate gives null here, and such an item flies whenever its amount is
    // above 0.
    const CrateItem* crate = FindItem<CrateItem>(item.m_ItemId);
    return item.m_Amount > 0 && !(crate && crate->m_ShowCollectWindow);
}
} // namespace

// m_PlaceTexture is the one optional entry, which is why OnOpened tests it before use while the
// other members are used directly.
void UIReputationRewardWindow::Describe(Fields<UIReputationRewardWindow>& fields)
{
    fields.Required("m_TopLabel", &UIReputationRewardWindow::m_TopLabel);
    fields.Required("m_closeButton", &UIReputationRewardWindow::m_closeButton);
    fields.Required("m_screenPlane", &UIReputationRewardWindow::m_screenPlane);
    fields.Required("m_AcceptButton", &UIReputationRewardWindow::m_AcceptButton);
    fields.Required("m_AcceptButtonLabel", &UIReputationRewardWindow::m_AcceptButtonLabel);
    fields.Required("m_ItemsGrid", &UIReputationRewardWindow::m_ItemsGrid);
    fields.Optional("m_PlaceTexture", &UIReputationRewardWindow::m_PlaceTexture);
    fields.Required("m_CityPlace", &UIReputationRewardWindow::m_CityPlace);
    fields.Required("m_CityTemplate", &UIReputationRewardWindow::m_CityTemplate);
    fields.Required("m_SharePanel", &UIReputationRewardWindow::m_SharePanel);
}
REGISTER_CLASS(UIReputationRewardWindow);

// Fills the window from the reward's meta and pay. A context of another type, or one without a
// reward, closes the window before m_Reward is set or a button is wired.
void UIReputationRewardWindow::OnOpened(const Any& context)
{
    const auto data = context.As<UIReputationRewardWindowContext>();
    if (!data || !data->m_Reward)
        return Close();
    m_Reward = data->m_Reward;
    // The caption depends on the player's sharing setting, which can change while the window is
    // open.
    Listen(this, FacebookManager::Instance()->PlayerSharingEnabledChangeEvent, [this] { ShowAcceptCaption(); });

    const int place = m_Reward->Meta().LeaderboardPlace;
    // Place 2 shows RatingPlace_2; place 4 hides the picture, and only the text names the place.
    const bool medal = place >= 1 && place <= kMedalPlaces;
    ShowPart(m_PlaceTexture, medal);
    if (m_PlaceTexture && medal)
        m_PlaceTexture->SetTextureName("Textures/Dynamic/RatingPlace_" + std::to_string(place));
    ShowTextKey(m_TopLabel, "reputation_reward_window_place", ToText(place));
    ShowCity(m_Reward->Meta().CityItemId);

    // These two take the reward without sharing. The accept button reads the sharing setting at
    // the moment of the tap, so a change made while the window is open counts.
    OnTap(this, m_closeButton, [this] { Accept(false); });
    OnTap(this, m_screenPlane, [this] { Accept(false); });
    OnTap(this, m_AcceptButton, [this] { Accept(FacebookManager::Instance()->PlayerSharingEnabled()); });
    ShowAcceptCaption();
    FillRewardGrid(*m_ItemsGrid, m_Reward->GetPay());
}

// Clears the holder before making the card, so that a second call leaves one town and not two. The
// copy is moved to the holder's origin, whatever position the template had.
void UIReputationRewardWindow::ShowCity(int cityItemId)
{
    m_CityPlace->DestroyChildren();
    const Ref<UIPlayerProfileCityItem> city = Instantiate(m_CityTemplate, m_CityPlace);
    city->GetSceneObject().SetLocalPosition({0, 0, 0});
    city->Initialize({.CityItemId = cityItemId});
    city->ShowInFullColour();
}

// The sharing caption needs both the application's and the player's switch; with either one off
// the button reads as a plain "get_reward".
void UIReputationRewardWindow::ShowAcceptCaption()
{
    const FacebookManager& social = *FacebookManager::Instance();
    ShowTextKey(m_AcceptButtonLabel, social.AppSharingEnabled() && social.PlayerSharingEnabled()
                                         ? "reputation_reward_window_button"
                                         : "get_reward");
}

void UIReputationRewardWindow::Accept(bool share)
{
    // A tap that comes after the window has closed must not ask for the reward again.
    if (!IsOpen())
        return;
    // The call stands to the left of ||, so it runs on every accept, and a later refusal cannot
    // wipe out a payment already noted. This has to come before Close, since OnClosed reads the
    // flag.
    m_Paid = ReputationEventManager::Instance()->AcceptPendingReward(m_Reward->Id()) || m_Paid;
    if (share)
        FacebookManager::Instance()->ShareGraphStory(
            FacebookGraphStoryBuilder::BuildReputationReward(m_Reward->Meta().LeaderboardPlace,
                                                             m_Reward->Meta().CityItemId),
            true);
    Close();
}

void UIReputationRewardWindow::OnClosed()
{
    // Reads the flag and clears it in one step, so one payment flies once, even if the same window
    // is opened again.
    if (!std::exchange(m_Paid, false))
        return;
    // Everything starts from the accept button, even when the close button or the screen plane
    // took the reward.
    const Vec3 from = UiUtility::TopLayerPosition(m_AcceptButton);
    const Pay& pay = m_Reward->GetPay();
    if (pay.m_Experience > 0)
        UiUtility::ShowFlyAnimationForExp(from, pay.m_Experience);
    if (pay.m_GameMoney > 0)
        UiUtility::ShowFlyAnimationForSilver(from, pay.m_GameMoney);
    if (pay.m_RealMoney > 0)
        UiUtility::ShowFlyAnimationForGold(from, pay.m_RealMoney);
    for (const ItemPrice& item : pay.m_Items)
        if (Flies(item))
            UiUtility::ShowFlyAnimationForItem(from, item.m_Amount, item.m_ItemId);
}

// All four entries are required, so OnOpened uses them without testing for null.
void UIReputationRevardInfoWindow::Describe(Fields<UIReputationRevardInfoWindow>& fields)
{
    fields.Required("m_contractDescriptionLabel", &UIReputationRevardInfoWindow::m_contractDescriptionLabel);
    fields.Required("m_closeButton", &UIReputationRevardInfoWindow::m_closeButton);
    fields.Required("m_screenPlane", &UIReputationRevardInfoWindow::m_screenPlane);
    fields.Required("m_ItemsGrid", &UIReputationRevardInfoWindow::m_ItemsGrid);
}
REGISTER_CLASS(UIReputationRevardInfoWindow);

// A context that holds no ReputationEventRevardData closes the window before anything is drawn or
// wired.
void UIReputationRevardInfoWindow::OnOpened(const Any& context)
{
    const auto* reward = context.As<ReputationEventRevardData>();
    if (!reward)
        return Close();
    ShowTextKey(m_contractDescriptionLabel, "reputation_reward_info_window_label", ToText(reward->m_Place));
    CloseOnTap(this, {m_closeButton, m_screenPlane});
    FillRewardGrid(*m_ItemsGrid, reward->GetPay());
}
