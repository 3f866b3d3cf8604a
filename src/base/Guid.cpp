#include "base/Guid.h"

#include <cstdint>
#include <random>

std::string Guid::New()
{
    constexpr int kVersionDigit = 14;
    constexpr int kVariantDigit = 19;
    std::string text = RandomHex(36);
    text[8] = text[13] = text[18] = text[23] = '-';
    text[kVersionDigit] = '4';
    text[kVariantDigit] = "89ab"[text[kVariantDigit] % 4];
    return text;
}

std::string Guid::RandomHex(int digits)
{
    // Each draw is a read from the system, which a game asks for with each load in the background: one gives eight
    // digits.
    std::random_device source("/dev/urandom");
    std::string text(digits, '0');
    std::uint32_t bits = 0;
    for (int i = 0; i < digits; ++i)
    {
        if (i % 8 == 0)
            bits = source();
        text[i] = "0123456789abcdef"[bits & 15U];
        bits >>= 4U;
    }
    return text;
}
