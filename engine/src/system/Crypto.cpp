/*
 * Wraps OpenSSL for random bytes and SHA-256 digests, and writes bytes as lower-case hex text.
 */
#include "engine/system/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <random>

#include "engine/core/Log.h"

namespace engine {

std::vector<std::uint8_t> Crypto::RandomBytes(size_t count) {
    std::vector<std::uint8_t> out(count);
    // A count of zero skips the call and returns an empty vector. RAND_bytes reports success only
    // by 1, so any other result takes the fallback, which overwrites every byte.
    if (count && RAND_bytes(out.data(), static_cast<int>(count)) != 1) {
        // Still the operating system's source (getrandom), never the game's seeded one.
        Log::Error("The secure random source failed; using the system's random device");
        std::random_device device;
        for (auto& b : out) b = static_cast<std::uint8_t>(device());
    }
    return out;
}

Crypto::Digest Crypto::Sha256(const void* data, size_t size) {
    Digest d{};
    unsigned int length = 0;
    EVP_Digest(data, size, d.data(), &length, EVP_sha256(), nullptr);
    return d;
}

std::string Crypto::Hex(const std::uint8_t* data, size_t size) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (size_t i = 0; i < size; ++i) {
        // The high half of the byte comes first, so 0xAF becomes "af" and the text is twice as
        // long as the data.
        out += hex[data[i] >> 4];
        out += hex[data[i] & 15];
    }
    return out;
}

std::string Crypto::Sha256Hex(std::string_view text) {
    Digest d = Sha256(text);
    return Hex(d.data(), d.size());
}

}  // namespace engine
