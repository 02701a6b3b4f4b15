/*
 * Converts between key codes and their names through one table indexed by the code's numeric
 * value.
 */
#include "engine/input/KeyCode.h"

#include <array>

namespace engine {

namespace {

// Each listed identifier becomes its own text, so the list order must match the numeric codes.
constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
#define VANTREL_KEYCODE_TEXT(name) #name,
    VANTREL_KEYCODES(VANTREL_KEYCODE_TEXT)
#undef VANTREL_KEYCODE_TEXT
};

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

}  // namespace

// Ignores ASCII case; an unknown name gives nullopt.
std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    for (int i = 0; i < kKeyCodeCount; ++i)
        if (EqualNoCase(kNames[static_cast<size_t>(i)], name)) return static_cast<KeyCode>(i);
    return std::nullopt;
}

// An invalid code yields the first name instead of reading outside the table.
std::string_view KeyCodeName(KeyCode key) {
    return IsValidKeyCode(key) ? kNames[static_cast<size_t>(key)] : kNames[0];
}

}  // namespace engine
