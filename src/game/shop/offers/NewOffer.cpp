/*
 * Turns the server's answer into NewOffer objects, and compares and merges them.
 * UpdateOffersCommand checks the status, parses each entry on its own and hands over the finished
 * list. NewOfferManager then pairs the new objects with its listed ones through SimilarTo() and
 * copies the news into the latter with UpdateInfo().
 */
#include "game/shop/offers/NewOffer.h"

#include "base/Convert.h"
#include "base/Log.h"
#include "base/Text.h"

namespace
{
/// The rewards in the order of the object; any other value gives none.
std::vector<ItemPrice> ReadRewards(const Value& items)
{
    std::vector<ItemPrice> rewards;
    if (const Dictionary* entries = items.IfDictionary())
        for (const auto& [key, amount] : *entries)
            Guarded("reward " + key, [&] {
                const std::optional<int> itemId = Text::ParseInt(key);
                if (!itemId)
                    throw std::runtime_error("Offer reward id is no number: " + key);
                // A bad id or amount throws before anything is added, so {"12": 3, "x": 5} yields
                // one reward, 3 of item 12.
                rewards.push_back({.m_ItemId = *itemId, .m_Amount = Convert::ToInt(amount)});
            });
    return rewards;
}
} // namespace

Ptr<NewOffer> NewOffer::Parse(const Dictionary& json)
{
    const Ptr<NewOffer> offer = Make<NewOffer>();
    offer->m_Id = RequiredInt(json, "id");
    offer->m_InGamePriceSilver = RequiredInt(json, "money_game");
    offer->m_InGamePriceGold = RequiredInt(json, "money_real");
    offer->m_OriginalAmount = GetInt(json, "count");
    offer->m_RemainingAmount = GetInt(json, "left_count");
    offer->m_ExpireTime = GetLong(json, "end_time");
    // A float, because the manager subtracts fractions of a second from it each frame.
    offer->m_RemainTime = static_cast<float>(GetLong(json, "left_time"));
    offer->m_Disposable = GetInt(json, "close_on_execute") != 0;
    offer->m_CharacterItemid = GetInt(json, "person_item_id");
    offer->m_NameKey = GetString(json, "name_key");
    offer->m_DescKey = GetString(json, "desc_key");
    offer->m_TagText = GetString(json, "event_tag");
    offer->m_LocationItemId = GetInt(json, "item_map_instance_item_id");
    offer->m_ShieldIconItemId = GetInt(json, "icon_item_id");
    offer->m_IsLaboratoryPromoOffer = GetInt(json, "promo_laboratory") != 0;
    if (const Value* items = json.Find("items"))
        offer->m_RewardItems = ReadRewards(*items);
    return offer;
}

// A changed price makes another deal: when the same id comes at 80 instead of 100 gold, the
// manager drops the listed object and adds the new one.
bool NewOffer::SimilarTo(const NewOffer& other) const
{
    return m_Id == other.m_Id && m_Disposable == other.m_Disposable && m_InGamePriceGold == other.m_InGamePriceGold &&
           m_InGamePriceSilver == other.m_InGamePriceSilver &&
           m_IsLaboratoryPromoOffer == other.m_IsLaboratoryPromoOffer;
}

// A new field has to be copied here too, or a listed offer keeps its old value after a refresh.
void NewOffer::UpdateInfo(const NewOffer* other)
{
    if (!other || other == this)
        return;
    m_Id = other->m_Id;
    m_InGamePriceSilver = other->m_InGamePriceSilver;
    m_InGamePriceGold = other->m_InGamePriceGold;
    m_OriginalAmount = other->m_OriginalAmount;
    m_RemainingAmount = other->m_RemainingAmount;
    m_ExpireTime = other->m_ExpireTime;
    // Overrides the local countdown with the server's time.
    m_RemainTime = other->m_RemainTime;
    m_Disposable = other->m_Disposable;
    m_CharacterItemid = other->m_CharacterItemid;
    m_NameKey = other->m_NameKey;
    m_DescKey = other->m_DescKey;
    m_TagText = other->m_TagText;
    m_LocationItemId = other->m_LocationItemId;
    m_ShieldIconItemId = other->m_ShieldIconItemId;
    m_IsLaboratoryPromoOffer = other->m_IsLaboratoryPromoOffer;
    m_RewardItems = other->m_RewardItems;
}

Pay NewOffer::Price() const
{
    return {.m_GameMoney = m_InGamePriceSilver, .m_RealMoney = m_InGamePriceGold};
}

void UpdateOffersCommand::OnRequestSucceeded(const Dictionary& payload)
{
    // Throws on a bad status, which leaves Succeeded() false and the list empty.
    RequireSuccess(payload, "Invalid status={0}");
    std::vector<Ptr<NewOffer>> offers;
    // Without this key, or with no list under it, the command still succeeds with no offers, and
    // the manager then empties its own list.
    if (const Value* list = payload.Find("store_event"))
        if (const List* entries = list->IfList())
            for (const Value& entry : *entries)
                Guarded(*this, [&] {
                    if (!entry.IfDictionary())
                        throw std::runtime_error("Offer entry is no object");
                    offers.push_back(NewOffer::Parse(entry.AsDictionary()));
                });
    m_NewOffers = std::move(offers);
    m_Succeeded = true;
}
