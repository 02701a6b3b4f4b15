#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// A 128-bit identifier. New ones are random (version 4) from the secure source.
class Guid {
public:
    Guid() = default;
    static Guid NewGuid();
    static Guid Empty() { return Guid(); }

    /// 36 characters, lower-case hex in 8-4-4-4-12 groups.
    std::string ToString() const;
    /// The hyphenated form, either case. False (and `out` untouched) otherwise.
    static bool TryParse(std::string_view text, Guid& out);

    const std::array<std::uint8_t, 16>& Bytes() const { return bytes; }
    bool operator==(const Guid&) const = default;

private:
    std::array<std::uint8_t, 16> bytes{};
};

}  // namespace engine
