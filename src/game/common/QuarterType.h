/*
 * The values run from 1 to 14 without a gap, so a zero-initialised variable matches no enumerator.
 */
#pragma once

/// The kinds of city quarter.
enum class QuarterType
{
    Administartion = 1,
    TransportTrain = 2,
    TransportWater = 3,
    TransportAir = 4,
    Storage = 5,
    Residential = 6,
    Trade = 7,
    Industrial = 8,
    Office = 9,
    ControlCenter = 10,
    BonusQuarter = 11,
    Lab = 12,
    Science = 13,
    Industrial2 = 14
};
