/*
 * Keeps the player's balances, experience, level, glory and identity. Init loads the level table
 * and starting money, Restore lays the saved profile over them, and OnInstanceStart then asks for
 * missing credentials, queues level windows still owed and follows the social profile. Changes to
 * money and level are stored through GameManager before their events go out. Game data travels in
 * the save under player_data, whereas ids and names live in the preferences and so are reachable
 * without an instance.
 */
#include "game/core/player/PlayerProfileManager.h"

#include "base/Maths.h"
#include "base/Ranges.h"
#include "engine/platform/Preferences.h"
#include "game/city/CityScreenManager.h"
#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/content/AndroidBridges.h"
#include "game/content/DynamicContentProvider.h"
#include "game/core/GameManager.h"
#include "game/core/commands/ProfileCommands.h"
#include "game/core/commands/ServerCommandTransport.h"
#include "game/core/player/PlayerStartupData.h"
#include "game/economy/ItemManager.h"
#include "game/economy/Tools.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/services/statistics/StatisticsManager.h"
#include "game/social/FacebookManager.h"

namespace
{
constexpr const char* kUserIdKey = "user_id";
constexpr const char* kAuthKeyKey = "auth_key";
constexpr const char* kSharedUserIdKey = "shared_user_id";
constexpr const char* kSharedUserNameKey = "shared_user_name";
constexpr const char* kFacebookIdKey = "user_facebook_id";
constexpr const char* kFacebookNameKey = "user_facebook_name";

// An empty value never erases a stored one, and an unchanged value raises no event. The new value
// is stored first, so listeners that read the preferences already find it.
void ChangeIdentity(const char* key, const std::string& value, const Event<std::string>& change)
{
    if (value.empty() || value == Preferences::GetString(key))
        return;
    Preferences::SetString(key, value);
    change(value);
}

void HandIdentityToAndroid()
{
    SafeRunner::Run([] {
        const JavaObject tools = JavaObject::Class(Java::kTools);
        tools.CallStatic("SetUserId", PlayerProfileManager::UserId());
        tools.CallStatic("SetAuthKey", PlayerProfileManager::AuthKey());
    });
}

/// Stops at the top rather than wrapping into a debt.
void Raise(int& balance, int amount)
{
    // The test subtracts because the sum itself could overflow: with a top of 2147483647, adding
    // 200000000 to 2000000000 is caught as 2000000000 > 1947483647. The amount must not be
    // negative, or the subtraction would overflow; callers see to that.
    balance = balance > kMaxInt - amount ? kMaxInt : balance + amount;
}
} // namespace

void PlayerProfileManager::Init()
{
    m_PlayerLevelData = DynamicContentProvider::Load<PlayerStartupData>(PlayerStartupData::kPath);
    m_MoneyGame = m_PlayerLevelData->m_startGameMoney;
    m_MoneyReal = m_PlayerLevelData->m_startRealMoney;
}

void PlayerProfileManager::OnInstanceStart()
{
    static constexpr int kControlCenterQuarterId = 2576;
    ValidateUserId();
    if (const auto centre = CityScreenManager::Instance()->FindQuarter(kControlCenterQuarterId);
        centre && centre->IsWorking())
        SetControlCenter();
    // The windows of the levels that came just before the last quit.
    AnnounceLevels();
    CopySocialNetworkProfile();
    if (const Ref<FacebookManager> social = FacebookManager::Instance())
        social->ProfileChangeEvent.Add(this,
                                       [this](const std::optional<FacebookUser>&) { CopySocialNetworkProfile(); });
}

// Runs at the start and again on each profile change. Without a profile the id and name copied
// earlier stay.
void PlayerProfileManager::CopySocialNetworkProfile()
{
    const Ref<FacebookManager> social = FacebookManager::Instance();
    if (!social || !social->Profile())
        return;
    SetUserFacebookId(social->Profile()->Id);
    SetUserFacebookName(social->Profile()->Name);
}

// Purchased gold is a part of the real balance, not a third purse: SpendMoney reckons with it that
// way. It is not added to m_MoneyReal here, so the caller has to include it in real as well.
// Negative amounts count as 0.
void PlayerProfileManager::AddMoney(int game, int real, int purchasedReal)
{
    if (game < 1 && real < 1 && purchasedReal < 1)
        return;
    game = std::max(game, 0);
    real = std::max(real, 0);
    purchasedReal = std::max(purchasedReal, 0);
    Raise(m_MoneyGame, game);
    Raise(m_MoneyReal, real);
    Raise(m_PurchasedMoneyReal, purchasedReal);
    AnnounceMoney(game, real, purchasedReal);
}

// Takes no more than there is and does not tell the caller about a shortfall, so whether the price
// can be paid must be checked beforehand. The events carry the amounts really taken.
void PlayerProfileManager::SpendMoney(int game, int real)
{
    if (game < 1 && real < 1)
        return;
    game = std::max(std::min(game, m_MoneyGame), 0);
    real = std::max(std::min(real, m_MoneyReal), 0);
    // Purchased gold goes last. With 100 in all, 30 of it purchased, spending 80 takes 80 + 30 -
    // 100 = 10 from the purchased part, while spending 60 gives -10 and so takes 0. Both balances
    // must still be the old ones here.
    const int purchasedReal = std::max(real + m_PurchasedMoneyReal - m_MoneyReal, 0);
    m_MoneyGame -= game;
    m_MoneyReal -= real;
    m_PurchasedMoneyReal -= purchasedReal;
    AnnounceMoney(-game, -real, -purchasedReal);
}

// Takes signed changes, negative for spending. The general event always fires, the others only for
// a balance that changed.
void PlayerProfileManager::AnnounceMoney(int game, int real, int purchasedReal)
{
    GameManager::Instance()->Store();
    OnUpdateMoney();
    if (game != 0)
        OnSilverChange(game);
    if (real != 0)
        OnGoldChange(real);
    if (purchasedReal != 0)
        OnPurchasedGoldChange(purchasedReal);
}

void PlayerProfileManager::AddExperience(int experience)
{
    if (experience < 1)
        return;
    Raise(m_Experience, experience);
    // Experience is a running total that is not reduced by a new level, so one large gain can pass
    // several levels. The next level is looked up again on each turn because GainLevel has moved
    // it, and a missing entry ends the climb.
    while (m_PlayerLevel < DEFAULT_LEVEL_LIMIT && NextPlayerLevelData() &&
           m_Experience >= NextPlayerLevelData()->m_experience)
        GainLevel(*NextPlayerLevelData());
    OnUpdatePlayerExperience();
}

// The level is raised first, so that the deposit, the windows and the save all see the new one.
// The events come last, when the reward has been paid out and the save requested.
void PlayerProfileManager::GainLevel(const PlayerLevelData& level)
{
    ++m_PlayerLevel;
    Tools::Deposit({level.m_rewardGameMoney, level.m_rewardRealMoney, level.m_rewardItems},
                   GameTransactionContextType::levelUp, level.m_id, true);
    AnnounceLevels();
    GameManager::Instance()->Store();
    OnLevelChange();
    OnLevelUp(m_PlayerLevel);
}

void PlayerProfileManager::AnnounceLevels()
{
    // With 3 queued and the player at 5, windows for 4 and 5 are added. A level without data gets
    // no window but is still passed, so it is not tried again.
    for (; m_QueuedLevel < m_PlayerLevel; ++m_QueuedLevel)
        // Whatever closes all windows before it opens, such as a guide that leads the way, must not take it away.
        if (const PlayerLevelData* level = FindPlayerLevelDataForLevel(m_QueuedLevel + 1))
            WindowsManager::Instance()->EnqueueWindow("UILevelUpWindow", *level, true);
}

// Records how far the windows have been seen. The mark only rises and never passes the player's
// level. Restore begins queueing from it, so a window queued but not yet marked comes again after
// a restart.
void PlayerProfileManager::SetLevelAnnounced(int level)
{
    if (level <= m_AnnouncedLevel)
        return;
    m_AnnouncedLevel = std::min(level, m_PlayerLevel);
    GameManager::Instance()->Store();
}

// The event carries the new total, unlike the gold and silver events, which carry the change.
void PlayerProfileManager::AddGlory(int glory)
{
    m_Glory += glory;
    OnGloryChange(m_Glory);
}

// Turns glory that arrives as an inventory item into the glory counter. What already lies in the
// slot is taken at once, and later additions through the slot's event.
void PlayerProfileManager::ExtractGloryFromInventory()
{
    if (!FindItem(ResourceIds::kGlory))
        return;
    // Empties the whole slot and ignores the number passed in. The amount is copied first, since
    // the withdrawal changes the slot.
    const auto extract = [this](Ref<InventorySlot> slot, int) {
        const int amount = slot->Amount();
        AddGlory(amount);
        Tools::Withdraw({.m_Items = {{ResourceIds::kGlory, amount}}}, GameTransactionContextType::Unknown,
                        ResourceIds::kGlory);
    };
    const auto slot = InventoryManager::Instance()->GetSlot(ResourceIds::kGlory);
    if (slot->Amount() > 0)
        extract(slot, 0);
    slot->OnItemAdd.Add(this, extract);
}

const PlayerLevelData* PlayerProfileManager::FindPlayerLevelDataForLevel(int level) const
{
    return FindBy(m_PlayerLevelData->m_levelsData, &PlayerLevelData::m_level, level);
}

// Finds the last level whose threshold is not above exp, which needs the table sorted by
// experience. With thresholds 0, 100 and 250, 120 stops at 250 and steps back to 100; 300 finds
// nothing beyond and gives the last. An empty table or a value below the first threshold gives
// null.
const PlayerLevelData* PlayerProfileManager::FindPlayerLevelDataForExp(int exp) const
{
    const auto& levels = m_PlayerLevelData->m_levelsData;
    const auto beyond = std::ranges::find_if(levels, [exp](const auto& level) { return level.m_experience > exp; });
    return beyond == levels.begin() ? nullptr : &*std::prev(beyond);
}

// Serves both reading and writing, so each line has to make sense in both directions and the keys
// must stay as they are for existing saves.
void PlayerProfileManager::Persist(SaveTable table)
{
    // The current value doubles as the default, so a save without this key keeps the starting
    // money from Init.
    table.Field("money_game", m_MoneyGame, m_MoneyGame);
    table.Field("money_real", m_MoneyReal, m_MoneyReal);
    table.Field("purchased_money_real", m_PurchasedMoneyReal);
    table.Field("expirience", m_Experience);
    // The save counts levels from zero: level 5 is written as 4 and becomes 5 again below, held
    // within the limit. This must be settled before announced_level, which uses the player's level
    // as default and upper bound.
    int levelFromZero = m_PlayerLevel - 1;
    table.Field("player_level", levelFromZero);
    m_PlayerLevel = Clamp(levelFromZero, 0, DEFAULT_LEVEL_LIMIT - 1) + 1;
    // A profile of before knew of no window still to come.
    table.Field("announced_level", m_AnnouncedLevel, m_PlayerLevel);
    m_AnnouncedLevel = Clamp(m_AnnouncedLevel, 1, m_PlayerLevel);
    table.Field("glory", m_Glory);
    table.Flag("control_center_builded", m_ControlCenterBuilded);
}

void PlayerProfileManager::Store(Dictionary& data)
{
    Dictionary player;
    Persist(SaveTable::Writing(player));
    data["player_data"] = std::move(player);
}

bool PlayerProfileManager::Restore(const Dictionary& data)
{
    Persist(SaveTable::Reading(GetData(data, "player_data")));
    m_QueuedLevel = m_AnnouncedLevel;
    // Comes after Persist, which would otherwise overwrite the glory just added from the
    // inventory.
    ExtractGloryFromInventory();
    return true;
}

// Android gets whatever is stored, even if empty, and gets it again once the server has answered.
// Either half missing leads to a new request.
void PlayerProfileManager::ValidateUserId()
{
    HandIdentityToAndroid();
    if (!HasCredentials())
        RequestUserId(0);
}

void PlayerProfileManager::RequestUserId(float delay)
{
    // An answer lacking either half is thrown away and asked for again after the interval, without
    // a limit on attempts. A full one is saved before the report and the event, so that whoever
    // reacts finds the credentials in place.
    const auto onAnswer = [this](const GetUserIdCommand& command) {
        if (command.UserId().empty() || command.AuthKey().empty())
            return RequestUserId(REQUEST_USERID_INTERVAL);
        SetUserId(command.UserId());
        SetAuthKey(command.AuthKey());
        Preferences::Save();
        StatisticsManager::Instance()->ReportRegisteredProfileToDB();
        HandIdentityToAndroid();
        UserIdChange(command.UserId());
    };
    After(Seconds(delay), [this, onAnswer] {
        ServerCommandTransport::Instance()->EnqueueCommand(Make<GetUserIdCommand>(), this, onAnswer);
    });
}

bool PlayerProfileManager::HasCredentials()
{
    return !UserId().empty() && !AuthKey().empty();
}

// The Facebook name takes precedence over the shared one; the result is empty if neither is known.
std::string PlayerProfileManager::UserName()
{
    const std::string name = UserFacebookName();
    return name.empty() ? SharedUserName() : name;
}

bool PlayerProfileManager::IsSharedOrFacebookUserIdDefined()
{
    return !UserFacebookId().empty() || !SharedUserId().empty();
}

std::string PlayerProfileManager::UserId()
{
    return Preferences::GetString(kUserIdKey);
}

// Neither saves the preferences nor raises UserIdChange. RequestUserId does both once the key is
// set as well, so listeners do not meet a new id with an old key.
void PlayerProfileManager::SetUserId(std::string_view value)
{
    Preferences::SetString(kUserIdKey, value);
}

std::string PlayerProfileManager::AuthKey()
{
    return Preferences::GetString(kAuthKeyKey);
}

void PlayerProfileManager::SetAuthKey(std::string_view value)
{
    Preferences::SetString(kAuthKeyKey, value);
}

std::string PlayerProfileManager::SharedUserId()
{
    return Preferences::GetString(kSharedUserIdKey);
}

void PlayerProfileManager::SetSharedUserId(const std::string& value)
{
    ChangeIdentity(kSharedUserIdKey, value, SharedUserIdChange);
}

std::string PlayerProfileManager::SharedUserName()
{
    return Preferences::GetString(kSharedUserNameKey);
}

void PlayerProfileManager::SetSharedUserName(const std::string& value)
{
    ChangeIdentity(kSharedUserNameKey, value, SharedUserNameChange);
}

std::string PlayerProfileManager::UserFacebookId()
{
    return Preferences::GetString(kFacebookIdKey);
}

// The copy made at every start passes through here, and ChangeIdentity keeps it silent unless the
// account differs from the stored one.
void PlayerProfileManager::SetUserFacebookId(const std::string& value)
{
    ChangeIdentity(kFacebookIdKey, value, UserFacebookIdChange);
}

std::string PlayerProfileManager::UserFacebookName()
{
    return Preferences::GetString(kFacebookNameKey);
}

void PlayerProfileManager::SetUserFacebookName(const std::string& value)
{
    ChangeIdentity(kFacebookNameKey, value, UserFacebookNameChange);
}
