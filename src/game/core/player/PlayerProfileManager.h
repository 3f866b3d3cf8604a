#pragma once

#include "game/common/SaveTable.h"
#include "game/core/BaseManager.h"

class PlayerStartupData;
struct PlayerLevelData;

/// The player's balances, level and identities. The rest of the game changes the balances through Tools::Deposit()
/// and Tools::Withdraw(). The identities live in the preferences rather than in the profile.
class PlayerProfileManager final : public Manager<PlayerProfileManager>, public IStorable
{
public:
    static constexpr int DEFAULT_LEVEL_LIMIT = 2048;
    static constexpr float REQUEST_USERID_INTERVAL = 5;

    Event<> OnUpdateMoney;
    /// With the signed change.
    Event<int> OnSilverChange, OnGoldChange, OnPurchasedGoldChange;
    /// With the new total.
    Event<int> OnGloryChange;
    Event<> OnUpdatePlayerExperience;
    /// Both for each level gained.
    Event<> OnLevelChange;
    Event<int> OnLevelUp;
    Event<std::string> UserIdChange, SharedUserIdChange, SharedUserNameChange, UserFacebookIdChange,
        UserFacebookNameChange;

    /// Silver.
    [[nodiscard]] int MoneyGame() const { return m_MoneyGame; }
    /// Gold, bought or earned.
    [[nodiscard]] int MoneyReal() const { return m_MoneyReal; }
    /// The part of the gold that was bought; it is spent last.
    [[nodiscard]] int PurchasedMoneyReal() const { return m_PurchasedMoneyReal; }
    [[nodiscard]] int Experience() const { return m_Experience; }
    [[nodiscard]] int PlayerLevel() const { return m_PlayerLevel; }
    [[nodiscard]] int Glory() const { return m_Glory; }
    [[nodiscard]] bool ControlCenterBuilded() const { return m_ControlCenterBuilded; }

    void AddMoney(int game, int real, int purchasedReal = 0);
    /// Never more than there is.
    void SpendMoney(int game, int real);
    void AddExperience(int experience);
    void AddGlory(int glory);
    /// The player has seen the window of that level. Those of the levels after it come again at the next start.
    void SetLevelAnnounced(int level);
    void SetControlCenter() { m_ControlCenterBuilded = true; }

    [[nodiscard]] const PlayerLevelData* CurrentPlayerLevelData() const
    {
        return FindPlayerLevelDataForLevel(m_PlayerLevel);
    }
    /// Null at the top of the table.
    [[nodiscard]] const PlayerLevelData* NextPlayerLevelData() const
    {
        return FindPlayerLevelDataForLevel(m_PlayerLevel + 1);
    }
    [[nodiscard]] const PlayerLevelData* FindPlayerLevelDataForLevel(int level) const;
    [[nodiscard]] const PlayerLevelData* FindPlayerLevelDataForExp(int exp) const;

    [[nodiscard]] static std::string UserId();
    [[nodiscard]] static std::string AuthKey();
    /// Whether signed commands can be sent.
    [[nodiscard]] static bool HasCredentials();
    [[nodiscard]] static std::string SharedUserId();
    [[nodiscard]] static std::string SharedUserName();
    [[nodiscard]] static std::string UserFacebookId();
    [[nodiscard]] static std::string UserFacebookName();
    /// The social network's name for the player, else the game service's.
    [[nodiscard]] static std::string UserName();
    [[nodiscard]] static bool IsSharedOrFacebookUserIdDefined();
    static void SetUserId(std::string_view value);
    static void SetAuthKey(std::string_view value);
    // These four ignore an empty or unchanged value.
    void SetSharedUserId(const std::string& value);
    void SetSharedUserName(const std::string& value);
    void SetUserFacebookId(const std::string& value);
    void SetUserFacebookName(const std::string& value);
    /// Takes the social network's id and name for the player's, when the network knows him.
    void CopySocialNetworkProfile();

    void Init() override;
    void OnInstanceStart() override;
    void Store(Dictionary& data) override;
    bool Restore(const Dictionary& data) override;

private:
    void Persist(SaveTable table);
    void AnnounceMoney(int game, int real, int purchasedReal);
    void GainLevel(const PlayerLevelData& level);
    /// Asks for the window of each level that has not had one in this run and that the player has not seen.
    void AnnounceLevels();
    void ExtractGloryFromInventory();
    void ValidateUserId();
    void RequestUserId(float delay);

    Ptr<PlayerStartupData> m_PlayerLevelData;
    int m_MoneyGame = 0;
    int m_MoneyReal = 0;
    int m_PurchasedMoneyReal = 0;
    int m_Experience = 0;
    int m_PlayerLevel = 1;
    /// The last level whose window the player has seen, and the last that has asked for one in this run.
    int m_AnnouncedLevel = 1;
    int m_QueuedLevel = 1;
    int m_Glory = 0;
    bool m_ControlCenterBuilded = false;
};
