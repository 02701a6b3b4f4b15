/*
 * Creates random identifiers and converts them between 16 bytes and the dashed 36-character text
 * form.
 */
#include "engine/system/Guid.h"

#include <algorithm>

#include "engine/system/Crypto.h"

namespace engine {

Guid Guid::NewGuid() {
    Guid g;
    auto random = Crypto::RandomBytes(16);
    std::copy(random.begin(), random.end(), g.bytes.begin());
    // Keeps the low four bits and forces the high four to 4, so 0xAB becomes 0x4B.
    g.bytes[6] = static_cast<std::uint8_t>((g.bytes[6] & 0x0f) | 0x40);  // version 4
    // Keeps the low six bits and sets the top two to binary 10, so 0xFF becomes 0xBF.
    g.bytes[8] = static_cast<std::uint8_t>((g.bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
    return g;
}

std::string Guid::ToString() const {
    std::string hex = Crypto::Hex(bytes.data(), bytes.size());
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) +
           "-" + hex.substr(20);
}

bool Guid::TryParse(std::string_view text, Guid& out) {
    // 36 characters less the four dashes leave 32 hex digits, which fill the 16 bytes exactly and
    // keep the index below in range.
    if (text.size() != 36) return false;
    Guid g;
    int nibble = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
            continue;
        }
        int v = c >= '0' && c <= '9'   ? c - '0'
                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                       : -1;
        if (v < 0) return false;
        // Two digits go into each byte, the high one first: 'a' then 'f' gives 0x0a, then 0xaf.
        g.bytes[nibble / 2] = static_cast<std::uint8_t>(g.bytes[nibble / 2] << 4 | v);
        ++nibble;
    }
    out = g;
    return true;
}

}  // namespace engine
