#include "game/core/Format.h"

#include <cstdio>

namespace game {

std::string Format::Bold(std::string_view message, bool bold) {
    if (!bold) return std::string(message);
    return engine::Fmt::Format("<b>{0}</b>", message);
}

std::string Format::Colored(std::string_view message, const engine::Color& color) {
    return engine::Fmt::Format("<color={0}>{1}</color>", ColorToHex(engine::Color32(color)), message);
}

std::string Format::ColorToHex(const engine::Color32& color) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", color.r, color.g, color.b);
    return text;
}

}  // namespace game
