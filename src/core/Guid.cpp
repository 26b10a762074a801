#include "core/Guid.h"

#include "core/Random.h"

namespace Korv {

std::string Guid::NewGuid() {
    unsigned char bytes[16];
    for (unsigned char& b : bytes) b = static_cast<unsigned char>(Random::Range(0, 256));
    // Version 4 (random) and the standard variant, as any random identifier carries them.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    static constexpr char Hex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(Hex[bytes[i] >> 4]);
        text.push_back(Hex[bytes[i] & 0x0F]);
    }
    return text;
}

}  // namespace Korv
