/*
 * Runs the windows that announce how an event map ended. The base class reads the result, given
 * directly or parsed from the text of an assured request, finds its location and only then lets
 * the derived window draw. The buttons report the request as seen before they close the window. On
 * closing, a window that has a result takes the player off the ended map. The derived windows
 * differ in how they show the rival, the scores and the reward.
 */
#include "game/windows/locations/results/LocationResultWindows.h"

#include "base/Format.h"
#include "game/common/ids/TextureIds.h"
#include "game/core/GameManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/SimpleItems.h"
#include "game/gui/controls/display/UITexturePlus.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/items/CharacterUtility.h"
#include "game/gui/windows/WindowContext.h"
#include "game/gui/windows/WindowKit.h"
#include "game/hud/locations/LocationRace.h"
#include "game/locations/LocationCompletedWindowContext.h"
#include "game/locations/LocationManager.h"
#include "game/quests/windows/UIQuestRewardPanel.h"
#include "game/social/FacebookManager.h"
#include "toolkit/widgets/scrolling/UIDraggablePanel.h"

namespace
{
// Applied to the message on the event that is not the Christmas one, where the snow is hidden.
constexpr float kWinterMessageHeight = 175;
constexpr float kDefeatMessageHeightWithoutScores = 80;

// Null when the location's character is not found as a CharacterItem; the callers check before
// they use it.
const CharacterItem* CharacterOf(const LocationItem& item)
{
    return FindItem<CharacterItem>(item.m_CharacterItemId);
}

void MoveToHeight(UILabel& label, float height)
{
    label.GetSceneObject().SetLocalY(height);
}
} // namespace

// The protocol of every result window

void UILocationResultWindow::Describe(Fields<UILocationResultWindow>& fields)
{
    fields.Required("m_CloseButton", &UILocationResultWindow::m_CloseButton);
    fields.Required("m_MessageLabel", &UILocationResultWindow::m_MessageLabel);
    fields.Optional("m_AcceptButton", &UILocationResultWindow::m_AcceptButton);
    fields.Optional("m_AcceptButtonLabel", &UILocationResultWindow::m_AcceptButtonLabel);
    fields.Optional("m_PlayerScoreLabel", &UILocationResultWindow::m_PlayerScoreLabel);
    fields.Optional("m_OpponentScoreLabel", &UILocationResultWindow::m_OpponentScoreLabel);
    fields.Optional("m_OpponentNameLabel", &UILocationResultWindow::m_OpponentNameLabel);
    fields.Message("OnCloseButtonClicked", &UILocationResultWindow::OnCloseButtonClicked);
}
REGISTER_CLASS(UILocationResultWindow);

UILocationResultWindow::UILocationResultWindow() = default;
UILocationResultWindow::~UILocationResultWindow() = default;

// The order is one that derived windows rely on: context and location first, then the buttons,
// then DisplayContent, in which Context() and GetLocation() dereference their pointers unchecked.
void UILocationResultWindow::OnOpened(const Any& context)
{
    if (!ExtractContext(context))
    {
        // A kept request that no window can show would come back every few seconds and hold back every later result.
        ReportAssuredWindowView();
        // ExtractContext may have stored a context before it failed on the location. Dropping it
        // keeps OnClosed from loading the main map for a result that was not shown.
        m_Context.reset();
        return Close();
    }
    OnTap(this, m_CloseButton, &UILocationResultWindow::OnCloseButtonClicked);
    if (m_AcceptButton)
    {
        OnTap(this, m_AcceptButton, &UILocationResultWindow::OnAcceptButtonClicked);
        // Sharing may be switched while the window is open, so the label follows the event; the
        // call below sets its first text.
        Listen(this, FacebookManager::Instance()->PlayerSharingEnabledChangeEvent,
               &UILocationResultWindow::OnSharingChange);
        RefreshAcceptButtonLabel();
    }
    DisplayContent();
}

// Tries the result itself first, then the assured request. Text that cannot be parsed leaves
// m_Context empty and fails, as does a location that is unknown or has no item.
bool UILocationResultWindow::ExtractContext(const Any& context)
{
    if (const auto result = context.As<LocationCompletedWindowContext>())
        m_Context = std::make_unique<LocationCompletedWindowContext>(*result);
    else if (const auto assured = context.As<AssuredWindowContext>())
    {
        // Stored before the parsing, so that OnOpened can report the request even when its text
        // cannot be read.
        m_AssuredWindowRequestId = assured->m_AssuredWindowRequestId;
        if (auto parsed = LocationCompletedWindowContext::TryParseContextString(assured->m_ContextString))
            m_Context = std::make_unique<LocationCompletedWindowContext>(std::move(*parsed));
    }
    if (!m_Context)
        return false;
    m_Location = LocationManager::Instance()->FindLocation(m_Context->m_LocationItemId);
    if (!m_Location || !m_Location->Item())
    {
        Log::Error("{0} is the result of the unknown map {1}", Name(), m_Context->m_LocationItemId);
        return false;
    }
    return true;
}

void UILocationResultWindow::OnCloseButtonClicked()
{
    // A tap that arrives when the window is no longer open must not report the request again.
    if (!IsOpen())
        return;
    ReportAssuredWindowView();
    Close();
}

void UILocationResultWindow::OnAcceptButtonClicked()
{
    if (!IsOpen())
        return;
    ReportAssuredWindowView();
    // The player's setting is read at the tap, so a change made while the window was open counts.
    // With sharing off, the button does the same as the close button.
    if (const auto social = FacebookManager::Instance(); social->PlayerSharingEnabled())
        social->ShareGraphStory(FacebookGraphStoryBuilder::BuildLocationVictory(m_Context->m_LocationItemId), false);
    Close();
}

void UILocationResultWindow::ReportAssuredWindowView() const
{
    // A window opened with the result itself has no request id and nothing to report.
    if (m_AssuredWindowRequestId)
        WindowsManager::Instance()->ReportAssuredWindowView(*m_AssuredWindowRequestId);
}

void UILocationResultWindow::OnClosed()
{
    // The context is missing after a failed opening, and ReturnToMainLocation dereferences it.
    if (m_Context)
        ReturnToMainLocation();
}

// Loads the main map when the map being played is the ended one. A result that comes up on the
// main map or on another event's map leaves the player there.
void UILocationResultWindow::ReturnToMainLocation() const
{
    const int playing = GameManager::LocationItemId();
    if (playing != Location::DEFAULT_ITEM_ID && playing == m_Context->m_LocationItemId)
        GameManager::Instance()->LoadLocation(Location::DEFAULT_ITEM_ID);
}

void UILocationResultWindow::OnSharingChange(bool)
{
    RefreshAcceptButtonLabel();
}

void UILocationResultWindow::RefreshAcceptButtonLabel() const
{
    const auto social = FacebookManager::Instance();
    ShowTextKey(m_AcceptButtonLabel, social->AppSharingEnabled() && social->PlayerSharingEnabled()
                                         ? "share_label"
                                         : "level_up_window_accept");
}

// A race to a target sets both scores against the same target, such as "40 / 100" and "100 / 100";
// a race for the greater amount shows bare numbers, such as "40" and "55". Under other conditions
// the labels are not touched.
void UILocationResultWindow::ShowScores() const
{
    const LocationVictoryConditionInfo& info = m_Context->m_VictoryConditionInfo;
    const RaceKind race = KindOfRace(*m_Location);
    if (race == RaceKind::Faster)
    {
        ShowText(m_PlayerScoreLabel, Format("{0} / {1}", info.m_PlayerResourceAmount, info.m_TargetResourceAmount));
        ShowText(m_OpponentScoreLabel, Format("{0} / {1}", info.m_OpponentResourceAmount, info.m_TargetResourceAmount));
    }
    else if (race == RaceKind::Greater)
    {
        ShowText(m_PlayerScoreLabel, std::to_string(info.m_PlayerResourceAmount));
        ShowText(m_OpponentScoreLabel, std::to_string(info.m_OpponentResourceAmount));
    }
}

void UILocationResultWindow::ShowOpponentName() const
{
    // An unknown character leaves the label's text as it was.
    if (const CharacterItem* character = CharacterOf(*m_Location->Item()))
        ShowText(m_OpponentNameLabel, character->Name());
}

// The victory on a race

void UILocationVictoryWindow::Describe(Fields<UILocationVictoryWindow>& fields)
{
    fields.Required("m_CharacterContainer", &UILocationVictoryWindow::m_CharacterContainer);
    fields.Required("m_RewardGrid", &UILocationVictoryWindow::m_RewardGrid);
    fields.Required("m_RewardDraggablePanel", &UILocationVictoryWindow::m_RewardDraggablePanel);
    fields.Optional("m_ScrollLeftButton", &UILocationVictoryWindow::m_ScrollLeftButton);
    fields.Optional("m_ScrollRightButton", &UILocationVictoryWindow::m_ScrollRightButton);
}
REGISTER_CLASS(UILocationVictoryWindow);

void UILocationVictoryWindow::DisplayContent()
{
    const LocationItem& item = *GetLocation().Item();
    // Whatever the container already holds goes first, or the new character would stand among it.
    m_CharacterContainer->DestroyChildren();
    CharacterUtility::CreateCharacterFull(m_CharacterContainer, item.m_CharacterItemId);
    ShowTextKey(m_MessageLabel, item.m_VictoryMessageKey);
    ShowOpponentName();
    ShowScores();
    CreateRewardPanel();
    ScrollRewardsBy(*m_RewardDraggablePanel, m_ScrollLeftButton, m_ScrollRightButton);
    // A row wider than the strip begins at its first tile, not cut off at both ends about its middle.
    After(EndOfFrame(), [this] {
        // A row that fits keeps its place.
        if (m_RewardDraggablePanel->ShouldMoveHorizontally())
            m_RewardDraggablePanel->ResetPosition();
    });
}

// Collects the tiles in a fixed order: silver, gold, experience, items, reputations. A reward of
// 500 silver, no gold, no experience, two items of amount 1 and one reputation of 0 gives four
// tiles.
void UILocationVictoryWindow::CreateRewardPanel()
{
    const Pay& reward = Context().m_Reward;
    std::vector<RewardTile> tiles;
    // Leaves out an amount below `least`, so that a currency missing from the reward makes no
    // tile.
    const auto add = [&](const char* name, int textureId, int amount, int least) {
        if (amount >= least)
            tiles.push_back({name, textureId, amount});
    };
    add("01", TextureIds::kSilver, reward.m_GameMoney, 1);
    add("02", TextureIds::kGold, reward.m_RealMoney, 1);
    add("03", TextureIds::kExperience, reward.m_Experience, 1);
    for (const ItemPrice& part : reward.m_Items)
        add("04", part.m_ItemId, part.m_Amount, 1);
    // A town's reputation is shown whatever its amount.
    for (const CityReputation& reputation : reward.m_CityReputations)
        tiles.push_back({"05", TextureIds::kReputation, reputation.m_Amount});
    ShowRewardTiles(*m_RewardGrid, tiles);
}

// Lets a test script press the close button, the one component mapped here; the item id plays no
// part.
bool UILocationVictoryWindow::CallEvent(ComponentId id, UIEventId event, int)
{
    return TestHook::Send(id, event, {{ComponentId::ButtonClose, m_CloseButton}});
}

// The victory on the winter or the air event

void UILocationVictoryWinterWindow::Describe(Fields<UILocationVictoryWinterWindow>& fields)
{
    fields.Required("m_CharacterAnchor", &UILocationVictoryWinterWindow::m_CharacterAnchor);
    fields.Required("m_BackgroundTexture", &UILocationVictoryWinterWindow::m_BackgroundTexture);
    fields.Optional("m_Snow", &UILocationVictoryWinterWindow::m_Snow);
}
REGISTER_CLASS(UILocationVictoryWinterWindow);

void UILocationVictoryWinterWindow::DisplayContent()
{
    const LocationItem& item = *GetLocation().Item();
    CharacterUtility::CreateCharacterFull(m_CharacterAnchor, item.m_CharacterItemId);
    ShowTextKey(m_MessageLabel, item.m_VictoryMessageKey);
    // The location's id alone tells the events apart: any map but the Christmas one gets the
    // zeppelin picture.
    const bool winter = Context().m_LocationItemId == Location::CHRISTMAS_ITEM_ID;
    m_BackgroundTexture->SetTextureName(winter ? "Textures/Dynamic/win_back" : "Textures/Dynamic/win_zeppelin_back");
    // On the Christmas map the message and the snow stay as the layout has them; the steps below
    // adapt both for the other event.
    if (winter)
        return;
    MoveToHeight(*m_MessageLabel, kWinterMessageHeight);
    if (m_Snow)
        m_Snow->SetActive(false);
}

// Every defeat

void UILocationDefeatWindow::Describe(Fields<UILocationDefeatWindow>& fields)
{
    fields.Required("m_CharacterContainer", &UILocationDefeatWindow::m_CharacterContainer);
    fields.Required("m_CharacterLabel", &UILocationDefeatWindow::m_CharacterLabel);
    fields.Required("m_ResultsPanel", &UILocationDefeatWindow::m_ResultsPanel);
}
REGISTER_CLASS(UILocationDefeatWindow);

void UILocationDefeatWindow::DisplayContent()
{
    const LocationItem& item = *GetLocation().Item();
    using enum LocationVictoryConditionType;
    // These two conditions compare the player with a rival, so there are two scores to show. Under
    // any other, the panel is hidden and the message moves to the height used without it.
    if (item.m_ConditionType == ResourceAmountFasterThanOpponent ||
        item.m_ConditionType == ResourceAmountGreaterThanOpponent)
        ShowScores();
    else
    {
        MoveToHeight(*m_MessageLabel, kDefeatMessageHeightWithoutScores);
        m_ResultsPanel->SetActive(false);
    }
    // Without a known character the names and the portrait are skipped, but the defeat message
    // below still appears.
    if (const CharacterItem* character = CharacterOf(item))
    {
        ShowText(m_OpponentNameLabel, character->Name());
        ShowText(m_CharacterLabel, character->Name());
        CharacterUtility::CreateCharacterHalf(m_CharacterContainer, character->m_itemId);
    }
    ShowTextKey(m_MessageLabel, item.m_DefeatMessageKey);
}
