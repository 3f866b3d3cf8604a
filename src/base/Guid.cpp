#include "base/Guid.h"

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
    std::random_device source("/dev/urandom");
    std::string text(digits, '0');
    for (char& digit : text)
        digit = "0123456789abcdef"[source() % 16];
    return text;
}
