#pragma once
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

/// Value names of an enumeration, for scene data ("enumerations by value name").
/// Specialise with VANTREL_ENUM_NAMES at namespace scope engine-wide.
template <typename E>
struct EnumNames {
    static constexpr bool defined = false;
};

template <typename E>
std::optional<E> EnumFromName(std::string_view name) {
    if constexpr (EnumNames<E>::defined) {
        for (auto& [value, text] : EnumNames<E>::table)
            if (text == name) return static_cast<E>(value);
    }
    return std::nullopt;
}

template <typename E>
std::string_view EnumToName(E value) {
    if constexpr (EnumNames<E>::defined) {
        for (auto& [v, text] : EnumNames<E>::table)
            if (v == static_cast<long long>(value)) return text;
    }
    return {};
}

}  // namespace engine

/// VANTREL_ENUM_NAMES(game::Kind, {0, "None"}, {1, "Clip"}) — give the values explicitly.
#define VANTREL_ENUM_NAMES(EnumType, ...)                                                   \
    template <>                                                                            \
    struct engine::EnumNames<EnumType> {                                                   \
        static constexpr bool defined = true;                                              \
        static constexpr std::pair<long long, std::string_view> table[] = {__VA_ARGS__};   \
    };
