/*
 * Fills the bonus panel from one quarter item and switches between two containers, of which at
 * most one is active. A reputation factor other than zero takes precedence over contract bonuses,
 * and with neither both containers are hidden.
 */
#include "game/windows/city/quarters/BonusDisplay.h"

#include "base/Format.h"
#include "base/Maths.h"
#include "game/economy/items/CityItems.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/WindowKit.h"

namespace
{
/// 0.15 reads "+15%", -0.1 "-10%" and 0 "0%".
std::string SignedPercent(float factor)
{
    // Rounding comes first, so the sign is chosen from the whole number: 0.004 becomes 0 and reads
    // "0%", not "+0%".
    return ToText(RoundToInt(factor * 100), "+#;-#;0") + "%";
}
} // namespace

void BonusDisplay::Describe(Fields<BonusDisplay>& fields)
{
    fields.Required("m_LabelResourceFactor", &BonusDisplay::m_LabelResourceFactor);
    fields.Required("m_LabelTimeFactor", &BonusDisplay::m_LabelTimeFactor);
    fields.Required("m_LabelReputationFactor", &BonusDisplay::m_LabelReputationFactor);
    fields.Required("m_ReputationContainer", &BonusDisplay::m_ReputationContainer);
    fields.Required("m_ResourceContainer", &BonusDisplay::m_ResourceContainer);
    fields.Required("m_ResourceTexture", &BonusDisplay::m_ResourceTexture);
}
REGISTER_CLASS(BonusDisplay);

void BonusDisplay::Show(const QuarterItem& item)
{
    m_ResourceTexture->SetTextureId(item.m_resourceItemId);
    const bool reputation = item.m_ReputationFactor != 0;
    m_ReputationContainer->SetActive(reputation);
    // The test for an empty list here matches the one below, which guards front().
    m_ResourceContainer->SetActive(!reputation && !item.m_ContractBonuses.empty());
    if (reputation)
        ShowText(m_LabelReputationFactor, SignedPercent(item.m_ReputationFactor));
    else if (!item.m_ContractBonuses.empty())
    {
        // Only the first contract bonus is shown, however many the item has.
        ShowText(m_LabelResourceFactor, SignedPercent(item.m_ContractBonuses.front().m_RewardFactor));
        ShowText(m_LabelTimeFactor, SignedPercent(item.m_ContractBonuses.front().m_DurationFactor));
    }
}
