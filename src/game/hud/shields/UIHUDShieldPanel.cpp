/*
 * Keeps one card for each piece of content and lays the cards out in a grid that grows to the
 * left. CreateShield picks the template and controller by the content's type, and Build makes the
 * card and adds it to m_Cards; RemoveShield takes it off the list and sends it out to the right.
 * Both end in Reposition, which moves all listed cards to their cells. The content is the key for
 * every lookup, so callers need not hold on to a card.
 */
#include "game/hud/shields/UIHUDShieldPanel.h"

#include "base/Ranges.h"
#include "engine/scene/Fields.h"
#include "game/content/DynamicContentProvider.h"
#include "game/content/device/RunOptions.h"
#include "game/core/GameManager.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/hud/UILeftHud.h"
#include "game/hud/shields/ShieldControllers.h"
#include "game/hud/shields/ShieldViews.h"
#include "game/hud/shields/UIFriendRequestMarker.h"
#include "game/hud/top/UIHudResource.h"
#include "game/hud/top/UITopHud.h"
#include "game/locations/Location.h"
#include "game/locations/LocationManager.h"
#include "game/locations/ReputationEventManager.h"
#include "game/quests/Quest.h"
#include "game/shop/offers/NewOffer.h"
#include "game/social/ConnectToSocialManager.h"
#include "game/social/FacebookMineAdminManager.h"
#include "game/social/GiftManager.h"

REGISTER_CLASS(UIHUDShieldPanel);

namespace
{
/// Cards enter from, and leave to, this many cells to the right.
constexpr float kOutsideCells = 3;
} // namespace

void UIHUDShieldPanel::Describe(Fields<UIHUDShieldPanel>& fields)
{
    fields.Required("m_Grid", &UIHUDShieldPanel::m_Grid);
}

// Null while there is no left HUD, so callers have to check.
Ref<UIHUDShieldPanel> UIHUDShieldPanel::Current()
{
    const Ref<UILeftHud> hud = GUIManager::Instance()->LeftHud();
    return hud ? hud->ShieldPanel() : nullptr;
}

void UIHUDShieldPanel::WhenFirstRun()
{
    FacebookMineAdminManager::Instance()->Change.Add(this, &UIHUDShieldPanel::ApplyHeightRule);
    GiftManager::Instance()->Change.Add(this, &UIHUDShieldPanel::ApplyHeightRule);
    ReputationEventManager::Instance()->OnPendingServerRewardsChange.Add(this, &UIHUDShieldPanel::ShowContestRewards);
    LocationManager::Instance()->EventLocationShieldsChange.Add(
        this, [this](const std::vector<Ref<Location>>& removed, const std::vector<Ref<Location>>& shown) {
            // Removal comes first, so a location in both lists gets a fresh card; the other way
            // round it would end up with none.
            for (const Ref<Location>& location : removed)
                RemoveShield(location);
            for (const Ref<Location>& location : shown)
                CreateShield(location);
        });
    // The list of goods unfolds over the cards, which stand aside until it folds again.
    if (const Ref<UITopHud> top = GUIManager::Instance()->TopHud(); top && top->ResourcesPanel())
        top->ResourcesPanel()->DropDownPanel()->OpenedChange.Add(
            this, [this](bool opened) { m_Grid->GetSceneObject().SetActive(!opened); });
    // These two calls draw what was already there before the events were hooked up.
    ApplyHeightRule();
    ShowContestRewards();
}

// The manager itself is the content, so there is one card however many rewards wait. A card is
// added only on the main map but removed anywhere, and repeated calls change nothing.
void UIHUDShieldPanel::ShowContestRewards()
{
    const Ref<ReputationEventManager> contest = ReputationEventManager::Instance();
    if (contest->PendingServerRewards().empty())
        RemoveShield(contest);
    else if (GameManager::IsOnMainMap())
        CreateShield(contest);
}

// The cards get less height while requests wait, which is when the friends' marker shows. The
// exchange returns the old height, so the cards are laid out again only when it really changes.
void UIHUDShieldPanel::ApplyHeightRule()
{
    const float height = UIFriendRequestMarker::PendingRequestCount() > 0 ? DEFAULT_MIN_HEIGHT : DEFAULT_MAX_HEIGHT;
    if (std::exchange(m_Height, height) != height)
        Reposition();
}

// The subject is the content in its own type, passed on to Init, and is left out for controllers
// that need none. If the template does not load, the result is null and no card is listed.
template <class Controller, class View, class... Content>
Ref<UIHUDShieldController> UIHUDShieldPanel::Build(const Any& content, std::string_view templateName,
                                                   Content&... subject)
{
    const auto original =
        DynamicContentProvider::Load<View>("Prefabs/GUI/Windows/GridItems/HUDShields/" + std::string(templateName));
    if (!original)
        return nullptr;
    const Ref<View> view = Instantiate(original, m_Grid->GetSceneObject());
    const Ref<Controller> controller = view->GetSceneObject().template AddComponent<Controller>();
    // Has to run before Reposition, which sorts by the m_ShieldType that Init sets.
    controller->Init(*view, subject...);
    m_Cards.push_back({content, view, controller});
    Reposition();
    return controller;
}

Ref<UIHUDShieldController> UIHUDShieldPanel::CreateShield(const Any& content)
{
    // Asking twice for the same content gives back the first card's controller.
    if (const Card* card = Find(content))
        return card->controller;
    // The promotion is a NewOffer too, so it must be tested before the plain offers or it would
    // get their card.
    if (const auto offer = content.As<NewOffer>(); offer && offer->IsLaboratoryPromoOffer())
        return Build<UIHudShieldControllerLaboratoryPromo, UIHUDShieldViewOffer>(content, "UILaboratoryPromoShield");
    if (const auto offer = content.As<NewOffer>())
        return Build<UIHUDShieldControllerOffer, UIHUDShieldViewOffer>(content, "UIOfferShield", *offer);
    if (const auto location = content.As<Location>())
        return Build<UIHUDShieldControllerLocation, UIHUDShieldViewLocation>(content, "UILocationShield", *location);
    if (content.Is<ReputationEventManager>())
        return Build<UIHUDShieldControllerReward, UIHUDShieldViewOffer>(content, "UIOfferShield");
    if (const auto quest = content.As<Quest>())
        return Build<UIHUDShieldControllerQuest, UIHUDShieldViewSocial>(content, "UISocialShield", *quest);
    if (const auto offer = content.As<ConnectToSocialManager>())
        return Build<UIHUDShieldControllerSocial, UIHUDShieldViewSocial>(content, "UISocialShield", *offer);
    // Content of any other type gets no card.
    return nullptr;
}

// The pointer leads into m_Cards, so everything needed from the card is done before the erase; its
// distance from the start is the index, 2 for the third card. Once off the list, the leaving card
// is not touched by Reposition, whose Move would kill the slide that ends in its destruction.
void UIHUDShieldPanel::RemoveShield(const Any& content)
{
    const Card* card = Find(content);
    if (!card)
        return;
    card->controller->Remove();
    const Vec3 position = card->view->GetSceneObject().LocalPosition();
    card->view->Move({kOutsideCells * m_Grid->cellWidth, position.y, position.z}, 0, true);
    m_Cards.erase(m_Cards.begin() + (card - m_Cards.data()));
    Reposition();
}

// The pointer holds only until m_Cards next grows or shrinks.
auto UIHUDShieldPanel::Find(const Any& content) const -> const Card*
{
    const auto found = std::ranges::find(m_Cards, content, &Card::content);
    return found == m_Cards.end() ? nullptr : &*found;
}

Ref<UIHUDShieldController> UIHUDShieldPanel::GetController(const Any& content) const
{
    const Card* card = Find(content);
    return card ? card->controller : nullptr;
}

Ref<UIHUDShieldView> UIHUDShieldPanel::GetView(const Any& content) const
{
    const Card* card = Find(content);
    return card ? card->view : nullptr;
}

std::vector<Ref<UIHUDShieldView>> UIHUDShieldPanel::ShieldViews() const
{
    return Mapped(m_Cards, &Card::view);
}

void UIHUDShieldPanel::Reposition()
{
    const float scale = RunOptions::Container().HUDScale.GetValue();
    // The height is divided by the scale twice. With a height of 600 and cells of 150, a scale of
    // 1 gives 4 rows, while 1.2 gives 600 / 1.44 / 150 = 2.8, cut to 2. At least one row is kept,
    // as the division below needs it.
    const int rows = std::max(1, static_cast<int>(m_Height / (scale * scale) / m_Grid->cellHeight));
    std::vector<Ref<UIHUDShieldView>> views = ShieldViews();
    // Sorts a copy, so m_Cards keeps the order of arrival, and the stable sort keeps that order
    // among cards of one type.
    std::ranges::stable_sort(views, {}, &UIHUDShieldView::m_ShieldType);
    for (int index = 0; const Ref<UIHUDShieldView>& view : views)
    {
        // Fills a column from the top down and then goes on to the left: with 4 rows, the card at
        // index 5 stands in column 1, row 1, one cell left and one cell down.
        const auto [column, row] = std::div(index++, rows);
        const Vec3 target = -Vec3(column, row, 0) * Vec3(m_Grid->cellWidth, m_Grid->cellHeight, 0);
        // A card marked for placing starts outside, level with its own row, and slides in. The
        // mark is cleared at once, so later moves start from where the card stands.
        if (std::exchange(view->m_NeedReposition, false))
            view->GetSceneObject().SetLocalPosition({kOutsideCells * m_Grid->cellWidth, target.y, 0});
        view->Move(target);
    }
}
