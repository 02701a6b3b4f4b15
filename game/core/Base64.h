#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
class Base64 {
public:
    static std::string Encode(const std::vector<std::uint8_t>& bytes);
    /// Nothing for text that is not strict Base64: a length that is not a multiple of 4, a
    /// character outside the alphabet, or padding anywhere but at the end.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

}  // namespace game
