#pragma once
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Format.h"
#include "engine/math/Color.h"

namespace game {

/// Rich-text wrappers for log lines. The forms with trailing arguments use the result as a format
/// text ("{0}" holes) for them.
class Format {
public:
    /// Bold when `bold` is set, the message as it is otherwise.
    template <std::same_as<bool> B, typename... A>
    static std::string Log(std::string_view message, B bold, const A&... args) {
        return Apply(Bold(message, bold), args...);
    }
    /// The message followed by `options`, then `close`.
    template <typename... A>
    static std::string Log(std::string_view message, std::string_view options, std::string_view close,
                           const A&... args) {
        std::string text(message);
        text += options;
        text += close;
        return Apply(text, args...);
    }
    template <typename... A>
    static std::string Log(std::string_view message, const engine::Color& color, const A&... args) {
        return Apply(Colored(message, color), args...);
    }
    template <std::same_as<bool> B, typename... A>
    static std::string Log(std::string_view message, B bold, const engine::Color& color, const A&... args) {
        return Apply(Colored(Bold(message, bold), color), args...);
    }

    /// "#RRGGBB" in upper-case hexadecimal; alpha is not written.
    static std::string ColorToHex(const engine::Color32& color);

private:
    static std::string Bold(std::string_view message, bool bold);
    static std::string Colored(std::string_view message, const engine::Color& color);
    template <typename... A>
    static std::string Apply(const std::string& text, const A&... args) {
        if constexpr (sizeof...(A) == 0)
            return text;
        else
            return engine::Fmt::FormatStrings(text, std::vector<std::string>{engine::Fmt::Arg(args)...});
    }
};

}  // namespace game
