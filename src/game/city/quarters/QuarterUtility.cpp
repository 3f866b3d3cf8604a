/*
 * Builds the localised names, info texts and picture ids of quarter types from the numeric values
 * of QuarterType, so renumbering that enum changes both the text keys and the pictures.
 */
#include "game/city/quarters/QuarterUtility.h"

#include "base/Ranges.h"
#include "game/city/CityScreenLogic.h"
#include "game/content/LocMan.h"

// A type with the value 3 reads the key block_type3.
std::string QuarterUtility::GetQuarterTypeName(QuarterType type)
{
    return LocMan::GetStr(Format("block_type{0}", static_cast<int>(type)));
}

std::string QuarterUtility::BuildQuarterInfoMessage(const CityScreenLogic& city, const QuarterItem& quarterItem)
{
    const QuarterType type = quarterItem.m_type;
    const std::string count =
        LocMan::GetStrFormat("info_block_template", GetQuarterTypeName(type), city.CountPlacedQuarters(type),
                             city.GetMaxQuartersCountForType(type));
    return count + '\n' + quarterItem.Description();
}

int QuarterUtility::GetQuarterTypeTextureId(QuarterType type)
{
    using enum QuarterType;
    static constexpr int kGeneralPicture = 990100;
    static constexpr QuarterType kWithOwnPicture[] = {TransportWater, Storage,      Residential, Trade,
                                                      Industrial,     BonusQuarter, Lab,         Industrial2};
    // A listed type with the value 4 gets 990104; one that is not listed gets the general picture,
    // 990100.
    return kGeneralPicture + (Contains(kWithOwnPicture, type) ? static_cast<int>(type) : 0);
}
