#pragma once
#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

namespace game {

/// Percent-escapes every byte but the unreserved characters (A-Z a-z 0-9 - _ . ~) as UTF-8
/// escapes, so a blank is "%20", never "+", and no outside text reaches an address raw.
inline std::string UrlEscape(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

}  // namespace game
