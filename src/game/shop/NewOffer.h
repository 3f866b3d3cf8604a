/*
 * Holds the data of one offer in public fields, with accessors for reading them.
 */
#pragma once

#include "base/Object.h"
#include "game/common/Pay.h"

/// A time-limited offer. NewOfferManager owns it. TODO(offers)
class NewOffer final : public Object
{
public:
    // Refers to the offer's own list, so it is valid only while the offer lives.
    [[nodiscard]] const std::vector<ItemPrice>& RewardItems() const { return m_RewardItems; }
    [[nodiscard]] const std::string& TagText() const { return m_TagText; }
    [[nodiscard]] int ShieldIconItemId() const { return m_ShieldIconItemId; }
    /// In seconds.
    [[nodiscard]] float RemainTime() const { return m_RemainTime; }
    [[nodiscard]] int OriginalAmount() const { return m_OriginalAmount; }
    [[nodiscard]] int RemainingAmount() const { return m_RemainingAmount; }
    // The same for each offer; no field stands behind it.
    [[nodiscard]] bool IsLaboratoryPromoOffer() const { return false; }

    std::vector<ItemPrice> m_RewardItems;
    std::string m_TagText;
    int m_ShieldIconItemId = 0;
    // Nothing in this class counts it down; whoever holds the offer has to write the new value.
    float m_RemainTime = 0;
    int m_OriginalAmount = 0;
    int m_RemainingAmount = 0;
};
