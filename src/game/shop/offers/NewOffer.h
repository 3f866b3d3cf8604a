#pragma once

#include "base/Event.h"
#include "base/Value.h"
#include "game/common/Pay.h"
#include "game/core/commands/ServerCommand.h"

/// A time-limited or amount-limited deal that the game server grants the player: reward items for a price in silver
/// or gold. NewOfferManager owns the listed ones; the HUD's shields and the windows that sell one share the object, so
/// offers are told apart by identity, and SimilarTo() says whether two of them are the same deal.
class NewOffer final : public Object
{
public:
    static constexpr int CHRISTMAS_OFFER_ID = 7;

    /// Throws when "id", "money_game" or "money_real" is missing or no integer. Any other key that cannot be read is
    /// logged and gives its default; so is an entry of "items" that cannot be read, which is skipped.
    [[nodiscard]] static Ptr<NewOffer> Parse(const Dictionary& json);

    /// The same deal: the same id, prices, disposability and kind. Times, amounts, texts and rewards may differ.
    [[nodiscard]] bool SimilarTo(const NewOffer& other) const;
    /// Takes every field of the other, keeping the subscribers of OnOfferClose.
    void UpdateInfo(const NewOffer* other);
    /// Whole seconds, truncated.
    [[nodiscard]] std::int64_t GetRemainingTime() const { return static_cast<std::int64_t>(m_RemainTime); }
    /// Raises OnOfferClose. Nothing in the game calls it yet.
    void Close() { OnOfferClose(); }

    [[nodiscard]] int Id() const { return m_Id; }
    [[nodiscard]] int InGamePriceSilver() const { return m_InGamePriceSilver; }
    [[nodiscard]] int InGamePriceGold() const { return m_InGamePriceGold; }
    /// Below 1 for an offer without an amount limit.
    [[nodiscard]] int OriginalAmount() const { return m_OriginalAmount; }
    [[nodiscard]] int RemainingAmount() const { return m_RemainingAmount; }
    /// The server's end time, which the game only keeps.
    [[nodiscard]] std::int64_t ExpireTime() const { return m_ExpireTime; }
    /// Seconds; above 0 for a timed offer. The manager counts it down to 0.
    [[nodiscard]] float RemainTime() const { return m_RemainTime; }
    /// Leaves the list once bought.
    [[nodiscard]] bool Disposable() const { return m_Disposable; }
    [[nodiscard]] int CharacterItemid() const { return m_CharacterItemid; }
    /// The windows' caption, and what a purchase names when money is lacking.
    [[nodiscard]] const std::string& NameKey() const { return m_NameKey; }
    [[nodiscard]] const std::string& DescKey() const { return m_DescKey; }
    /// Shown as it stands on the shield and the special window's badge.
    [[nodiscard]] const std::string& TagText() const { return m_TagText; }
    /// The location item whose map the offer belongs to; below 1 for none.
    [[nodiscard]] int LocationItemId() const { return m_LocationItemId; }
    [[nodiscard]] int ShieldIconItemId() const { return m_ShieldIconItemId; }
    /// Shown as the laboratory's promotion shield, and never opens a window by itself.
    [[nodiscard]] bool IsLaboratoryPromoOffer() const { return m_IsLaboratoryPromoOffer; }
    /// In the order of the server's object: the first sets the picture and the price comparison.
    [[nodiscard]] const std::vector<ItemPrice>& RewardItems() const { return m_RewardItems; }
    /// The price in silver and gold, nothing else.
    [[nodiscard]] Pay Price() const;

    Event<> OnOfferClose;

    int m_Id = 0;
    int m_InGamePriceSilver = 0;
    int m_InGamePriceGold = 0;
    int m_OriginalAmount = 0;
    int m_RemainingAmount = 0;
    std::int64_t m_ExpireTime = 0;
    float m_RemainTime = 0;
    bool m_Disposable = false;
    int m_CharacterItemid = 0;
    std::string m_NameKey;
    std::string m_DescKey;
    std::string m_TagText;
    int m_LocationItemId = 0;
    int m_ShieldIconItemId = 0;
    bool m_IsLaboratoryPromoOffer = false;
    std::vector<ItemPrice> m_RewardItems;
};

/// "game.store_events": the offers that the server grants now. A status other than 100 or a payload that cannot be
/// read fails it; an entry that cannot be read is logged and skipped.
class UpdateOffersCommand final : public ServerCommand
{
public:
    UpdateOffersCommand() : ServerCommand("game.store_events") {}

    [[nodiscard]] bool Succeeded() const { return m_Succeeded; }
    /// In the server's order.
    [[nodiscard]] const std::vector<Ptr<NewOffer>>& NewOffers() const { return m_NewOffers; }

private:
    void OnRequestSucceeded(const Dictionary& payload) override;

    bool m_Succeeded = false;
    std::vector<Ptr<NewOffer>> m_NewOffers;
};

/// "game.store_event_complete": tells the server that the player bought the offer. Nothing waits for its answer.
class ApplyOfferCommand final : public ServerCommand
{
public:
    explicit ApplyOfferCommand(int offerId) : ServerCommand("game.store_event_complete", {{"id", offerId}}) {}
};
