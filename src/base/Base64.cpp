/*
 * Converts between bytes and padded Base64 by shifting bits through an unsigned buffer, where
 * count is the number of bits still waiting.
 */
#include "base/Base64.h"

#include <stdexcept>

namespace
{
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
}

std::string Base64::Encode(std::string_view bytes)
{
    std::string text;
    unsigned bits = 0;
    int count = 0;
    for (const unsigned char byte : bytes)
    {
        bits = bits << 8 | byte;
        // For "M", byte 77, this emits 77 >> 2 = 19, "T", and keeps 2 bits. The step below pads
        // them to 16, "Q", giving "TQ==".
        for (count += 8; count >= 6; count -= 6)
            text += kAlphabet[bits >> (count - 6) & 63];
    }
    if (count > 0)
        text += kAlphabet[bits << (6 - count) & 63];
    return text.append((4 - text.size() % 4) % 4, '=');
}

std::string Base64::Decode(std::string_view text)
{
    std::string bytes;
    unsigned bits = 0;
    int count = 0;
    int padding = 0;
    for (const char letter : text)
    {
        if (letter == '=')
            ++padding;
        else if (const std::size_t digit = kAlphabet.find(letter); digit != std::string_view::npos && padding == 0)
        {
            bits = bits << 6 | digit;
            count += 6;
            if (count >= 8)
            {
                count -= 8;
                bytes += static_cast<char>(bits >> count);
            }
        }
        else if (letter != ' ' && letter != '\t' && letter != '\r' && letter != '\n')
            throw std::runtime_error("The text is not Base64");
    }
    // Two letters leave 4 bits and need two "=", three leave 2 and need one. "T===" would match
    // with 6 bits, so the padding is limited separately.
    if (padding > 2 || count != padding * 2)
        throw std::runtime_error("The Base64 text has a wrong length");
    return bytes;
}
