#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// SHA-256 and random bytes from the operating system's secure source. (Base64 is the core
/// services' own, next to the preference encodings that use it.)
class Crypto {
public:
    using Digest = std::array<std::uint8_t, 32>;

    /// `count` bytes fit for keys and tokens. Never seeded by the game's random source.
    static std::vector<std::uint8_t> RandomBytes(size_t count);

    static Digest Sha256(const void* data, size_t size);
    /// The digest of the text's bytes (UTF-8 as stored).
    static Digest Sha256(std::string_view text) { return Sha256(text.data(), text.size()); }
    /// Lower-case hex of the digest, 64 characters.
    static std::string Sha256Hex(std::string_view text);
    static std::string Hex(const std::uint8_t* data, size_t size);
};

}  // namespace engine
