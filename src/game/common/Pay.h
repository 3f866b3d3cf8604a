#pragma once

#include "base/Value.h"
#include "game/common/ids/ResourceIds.h"

#include <optional>
#include <string>
#include <vector>

template <class T>
class Fields;

/// An amount of one catalogue item.
struct ItemPrice
{
    static void Describe(Fields<ItemPrice>& fields);

    [[nodiscard]] Dictionary Store() const;
    bool Restore(const Dictionary& data);
    [[nodiscard]] std::string ToString() const;
    bool operator==(const ItemPrice&) const = default;

    int m_ItemId = 0;
    int m_Amount = 0;
};

/// In a Pay, reputation awarded to a city; elsewhere the resource that a city wants, with its coefficient.
struct CityReputation
{
    static void Describe(Fields<CityReputation>& fields);

    [[nodiscard]] Dictionary Store() const;
    bool Restore(const Dictionary& data);
    bool operator==(const CityReputation&) const = default;

    int m_CityItemId = 0;
    int m_ResourceId = ResourceIds::kCoal;
    int m_Amount = 1;
};

/// Every price and every reward, as in `Pay{.m_GameMoney = 100, .m_Items = {{kCoal, 5}}}`. Amounts may be 0 or
/// negative.
struct Pay
{
    [[nodiscard]] static Pay Empty() { return {}; }
    /// Merges items by id and reputations by city, in the order of first appearance.
    [[nodiscard]] static Pay Add(const Pay& first, const Pay& second);
    /// Nothing falls below 0, and the result has no reputations.
    [[nodiscard]] static Pay Substract(const Pay& from, const Pay& part);
    /// Rounds single-precision products up, so 100 x 1.2 is 121.
    [[nodiscard]] static Pay Multiply(const Pay& pay, float rewardFactor, float reputationFactor = 1);

    /// Reputations do not count.
    [[nodiscard]] bool IsEmpty() const;
    /// Unlike a copy it drops the reputations, and the items whose amount is not above 0.
    [[nodiscard]] Pay Clone() const;
    /// The first item of class T with an amount above 0. Defined in ItemManager.h.
    template <class T>
    [[nodiscard]] std::optional<ItemPrice> GetFirstItemPrice() const;

    [[nodiscard]] Dictionary Store() const;
    bool Restore(const Dictionary& data);
    [[nodiscard]] std::string ToString() const;
    bool operator==(const Pay&) const = default;

    /// Silver.
    int m_GameMoney = 0;
    /// Gold.
    int m_RealMoney = 0;
    std::vector<ItemPrice> m_Items;
    int m_Experience = 0;
    std::vector<CityReputation> m_CityReputations;
};
